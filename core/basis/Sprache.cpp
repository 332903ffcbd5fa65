#include "core/basis/Sprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Sprache {

QString code(const QByteArray& lcAll, const QByteArray& lcMessages, const QByteArray& lang) {
    QByteArray wert = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // "de_AT.UTF-8@euro" -> "de"
    for (const char trenner : {'_', '.', '@'})
        if (const auto i = wert.indexOf(trenner); i >= 0) wert.truncate(i);
    static const QHash<QByteArray, QString> dateicode = {
        {"de", QStringLiteral("de")}, {"en", QStringLiteral("en")}, {"fr", QStringLiteral("fr")},
        {"es", QStringLiteral("sp")}, {"tr", QStringLiteral("tr")}, {"ru", QStringLiteral("ru")},
        {"nl", QStringLiteral("nl")}, {"cs", QStringLiteral("cz")}, {"pl", QStringLiteral("pl")},
    };
    return dateicode.value(wert.toLower(), QStringLiteral("en"));
}

QString ausUmgebung() {
    return code(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

QString zeileLesen(const QString& zeile) {
    QString text;
    text.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == QLatin1Char('\\') && i + 1 < zeile.size()) {
            const QChar n = zeile[++i];
            text += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n;
        } else {
            text += zeile[i];
        }
    }
    return text;
}

QString zeileSchreiben(const QString& text) {
    QString z = text;
    z.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    z.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return z;
}

} // namespace Sprache

namespace {

// The lines of a language file (UTF-8 with byte-order mark, CR LF); none when it is missing.
QStringList zeilen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray inhalt = f.read(4 * 1024 * 1024);
    if (inhalt.startsWith("\xef\xbb\xbf")) inhalt.remove(0, 3);
    QStringList z = QString::fromUtf8(inhalt).split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

void einlesen(QHash<QString, QString>& texte, const QString& ordner, const QString& code) {
    const auto deutsch = zeilen(ordner + QStringLiteral("/befehlszeile.txt.de"));
    const auto uebersetzt = zeilen(ordner + QStringLiteral("/befehlszeile.txt.") + code);
    for (qsizetype i = 0; i < std::min(deutsch.size(), uebersetzt.size()); ++i)
        if (uebersetzt[i] != deutsch[i] && !uebersetzt[i].isEmpty())
            texte.insert(Sprache::zeileLesen(deutsch[i]), Sprache::zeileLesen(uebersetzt[i]));
}

QString landOrdner() {
    // Also before (and without) a QCoreApplication: the help of a program is read first.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString ordner = QFileInfo(exe).absolutePath();
    for (const QString& kandidat :
         {ordner + QStringLiteral("/land"), ordner + QStringLiteral("/../share/kugelwerk/land")})
        if (QFileInfo::exists(kandidat + QStringLiteral("/befehlszeile.txt.de")))
            return QDir::cleanPath(kandidat);
    return {};
}

} // namespace

Sprachkatalog::Sprachkatalog(const QString& landOrdner, const QString& code) : m_code(code) {
    if (code == QLatin1String("de")) return;
    // English stands in for a text the language does not have yet.
    if (code != QLatin1String("en")) einlesen(m_texte, landOrdner, QStringLiteral("en"));
    QHash<QString, QString> eigene;
    einlesen(eigene, landOrdner, code);
    m_texte.insert(eigene);
}

QString Sprachkatalog::text(const QString& deutsch) const {
    return m_texte.value(deutsch, deutsch);
}

const Sprachkatalog& Sprachkatalog::aktiv() {
    static const Sprachkatalog katalog(landOrdner(), Sprache::ausUmgebung());
    return katalog;
}

QString ue(const char* deutsch) {
    return Sprachkatalog::aktiv().text(QString::fromUtf8(deutsch));
}

QString ue(const QString& deutsch) {
    return Sprachkatalog::aktiv().text(deutsch);
}
