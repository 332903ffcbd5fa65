// Every command checks what it writes: a full disk on standard output or under a
// file ends with a message on stderr and exit 1, and a file that could not be
// written whole leaves the one before it in place.
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

using Hilfe::lesen;

} // namespace

TEST(AusgabeCli, VolleStandardausgabeIstEinFehler) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
                                   Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3)});
    const QString einstellungen = dir.filePath(q("k.reg"));
    ASSERT_EQ(Hilfe::cli({q("--settings"), einstellungen, q("settings"), q("set"), q("Edit1"),
                          q("text"), q("7")})
                  .status,
              0);
    const QStringList befehle[] = {
        {q("export")},
        {q("stats"), q("frequency")},
        {q("settings"), q("list")},
        {q("show")},
    };
    for (const auto& befehl : befehle) {
        QProcess p;
        p.setStandardOutputFile(q("/dev/full"));
        p.start(q(KUGELWERK_CLI), QStringList{q("--db"), db, q("--settings"), einstellungen,
                                              q("--today"), q("10.10.2015")} +
                                      befehl);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << befehl.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(q("Die Ausgabe kann nicht geschrieben werden")))
            << befehl.join(' ').toStdString() << fehler.toStdString();
    }
}

TEST(AusgabeCli, HalbesPdfErsetztNichtDasAlte) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(q("schein.pdf"));
    const QStringList aufruf = {q("--folder"), dir.path(), q("ticket"), q("--pdf"), pdf};
    auto a = Hilfe::cli(aufruf);
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    const QByteArray vorher = lesen(pdf);
    ASSERT_TRUE(vorher.startsWith("%PDF"));
    {
        const Hilfe::Schreibgrenze grenze(vorher.size() / 4);
        a = Hilfe::cli(aufruf + QStringList{q("--pos"), q("Edit1=7")});
    }
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.fehler.contains(q("schein.pdf"))) << a.fehler.toStdString();
    EXPECT_EQ(lesen(pdf), vorher);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{q("schein.pdf")});
}

// Standard output fails after the work is done: the message says the work is done, so
// that nobody runs an import or a mail again on its account.
TEST(AusgabeCli, VolleAusgabeNachGetanerArbeit) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    QProcess p;
    p.setStandardOutputFile(q("/dev/full"));
    p.start(q(KUGELWERK_CLI), {q("--db"), db, q("import"), Hilfe::historieCsv()});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(fehler.contains(q("Der Befehl selbst ist ausgeführt"))) << fehler.toStdString();
    EXPECT_GT(QFile(db).size(), 0); // the drawings are stored

    // A command that failed says nothing of the kind.
    p.start(q(KUGELWERK_CLI), {q("--db"), dir.filePath(q("fehlt.dat")), q("show")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_FALSE(QString::fromUtf8(p.readAllStandardError()).contains(q("ausgeführt")));
}

// A file size limit (ulimit -f) is a write that fails with a message, not a death by
// SIGXFSZ; the database stays as it was.
TEST(AusgabeCli, DateigrenzeIstEinFehlerMitMeldung) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4)});
    const QByteArray vorher = lesen(db);
    QProcess p;
    // The shell sets the limit and becomes the tool; SIGXFSZ is not ignored on the way.
    p.start(q("/bin/sh"), {q("-c"), q("ulimit -f 8 && exec \"$0\" \"$@\""), q(KUGELWERK_CLI),
                           q("--db"), db, q("import"), Hilfe::historieCsv()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.contains(q("kann nicht geschrieben werden"))) << fehler.toStdString();
    EXPECT_EQ(lesen(db), vorher);
}
