// The three programs speak the user's language on the command line: help and messages
// follow LC_ALL, LC_MESSAGES and LANG, English where none of the nine languages is named;
// the exit status is the same in every language.
#include "core/basis/Sprache.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

struct Lauf {
    int status = -1;
    QString aus, fehler;
};

Lauf starten(const QString& programm, const QStringList& argumente,
             const QList<QPair<const char*, const char*>>& gebiet) {
    QTemporaryDir leer;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"})
        umgebung.remove(q(n));
    for (const auto& [name, wert] : gebiet)
        umgebung.insert(q(name), q(wert));
    umgebung.insert(q("XDG_CONFIG_HOME"), leer.path());
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(Sprache, CodeAusDenGebietsvariablen) {
    struct Fall {
        const char *lcAll, *lcMessages, *lang, *code;
    } faelle[] = {
        {"", "", "", "en"},
        {"C", "", "de_DE.UTF-8", "en"}, // LC_ALL wins, even as C
        {"POSIX", "", "", "en"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
        {"", "", "de_AT.UTF-8@euro", "de"},
        {"es_ES", "", "", "sp"},
        {"cs_CZ.UTF-8", "", "", "cz"},
        {"", "", "pt_BR.UTF-8", "en"}, // no files: English
        {"", "", "C.UTF-8", "en"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sprache::code(f.lcAll, f.lcMessages, f.lang).toStdString(), f.code)
            << f.lcAll << "|" << f.lcMessages << "|" << f.lang;
}

TEST(Sprache, KatalogMitEnglischAlsAushilfe) {
    QTemporaryDir dir;
    auto schreiben = [&dir](const char* name, const QByteArray& zeilen) {
        QFile f(dir.filePath(q(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xef\xbb\xbf" + zeilen);
    };
    schreiben("befehlszeile.txt.de", "Aufruf:\r\nZwei\\nZeilen\r\nNur deutsch\r\n");
    schreiben("befehlszeile.txt.en", "Usage:\r\nTwo\\nlines\r\nNur deutsch\r\n");
    // French lacks its second text; the tool leaves the German text where one is missing.
    schreiben("befehlszeile.txt.fr", "Utilisation :\r\nZwei\\nZeilen\r\n");
    const Sprachkatalog fr(dir.path(), q("fr"));
    EXPECT_EQ(fr.text(q("Aufruf:")), q("Utilisation :"));
    EXPECT_EQ(fr.text(q("Zwei\nZeilen")), q("Two\nlines"));
    EXPECT_EQ(fr.text(q("Nur deutsch")), q("Nur deutsch"));
    EXPECT_EQ(fr.text(q("unbekannt")), q("unbekannt"));
    EXPECT_EQ(Sprachkatalog(dir.path(), q("de")).text(q("Aufruf:")), q("Aufruf:"));
    // Without any files, every text stays German rather than empty.
    EXPECT_EQ(Sprachkatalog(dir.filePath(q("fehlt")), q("en")).text(q("Aufruf:")), q("Aufruf:"));
}

TEST(SpracheCli, HilfeUndMeldungenInDerSpracheDesNutzers) {
    struct Fall {
        QList<QPair<const char*, const char*>> gebiet;
        const char *aufruf, *unbekannt;
    } faelle[] = {
        {{}, "Usage: ", "unknown option \"--gibtsnicht\""},
        {{{"LANG", "C.UTF-8"}}, "Usage: ", "unknown option"},
        {{{"LANG", "de_DE.UTF-8"}}, "Aufruf: ", "unbekannte Option \"--gibtsnicht\""},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "Usage: ", "unknown option"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
         "Utilisation : ",
         "option inconnue « --gibtsnicht »"},
        {{{"LC_ALL", "ru_RU.UTF-8"}}, "Использование: ", "неизвестный параметр"},
        {{{"LC_ALL", "ja_JP.UTF-8"}}, "Usage: ", "unknown option"},
    };
    for (const char* programm : {KUGELWERK_CLI, KUGELWERK_SERVER, KUGELWERK_APP}) {
        const QString name = QFileInfo(q(programm)).fileName();
        for (const auto& f : faelle) {
            SCOPED_TRACE(name.toStdString() + " " + f.aufruf);
            const auto hilfe = starten(q(programm), {q("--help")}, f.gebiet);
            EXPECT_EQ(hilfe.status, 0);
            EXPECT_TRUE(hilfe.aus.startsWith(q(f.aufruf) + name + QLatin1Char(' ')))
                << hilfe.aus.left(200).toStdString();
            const auto falsch = starten(q(programm), {q("--gibtsnicht")}, f.gebiet);
            EXPECT_EQ(falsch.status, 2);
            EXPECT_TRUE(falsch.fehler.startsWith(name + q(": ") + q(f.unbekannt)))
                << falsch.fehler.toStdString();
        }
    }
}

// In every language the help fits a terminal of 80 columns.
TEST(SpracheCli, HilfeInJederSpracheHoechstens80Spalten) {
    for (const char* gebiet :
         {"de_DE", "en_US", "fr_FR", "es_ES", "tr_TR", "ru_RU", "nl_NL", "cs_CZ", "pl_PL"})
        for (const char* programm : {KUGELWERK_CLI, KUGELWERK_SERVER, KUGELWERK_APP}) {
            const auto hilfe = starten(q(programm), {q("--help")}, {{"LC_ALL", gebiet}});
            EXPECT_EQ(hilfe.status, 0) << gebiet << " " << programm;
            for (const auto& zeile : hilfe.aus.split(QLatin1Char('\n')))
                EXPECT_LE(zeile.size(), 80) << gebiet << ": " << zeile.toStdString();
        }
}
