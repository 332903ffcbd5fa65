#pragma once
// The language of the command line: the help, the manual pages and the messages of the
// three programs follow the user's locale, through the same language folder as the
// window ("land/befehlszeile.txt.XX", one text a line). A text's German form is its key,
// so a text that has no translation yet still reads in German; what a script reads (the
// machine lines) never goes through here.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace Sprache {

// The code of the language files ("de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl")
// that the first set one of LC_ALL, LC_MESSAGES and LANG names, as the C library chooses
// the language of its messages; English for "C", "POSIX" and any language without files.
QString code(const QByteArray& lcAll, const QByteArray& lcMessages, const QByteArray& lang);
// The same from the process environment.
QString ausUmgebung();

// A line of the language files and the text it stands for: a line break is "\n", a
// backslash "\\".
QString zeileLesen(const QString& zeile);
QString zeileSchreiben(const QString& text);

} // namespace Sprache

class Sprachkatalog {
public:
    Sprachkatalog() = default; // German: every text as it is
    // The texts of language code from the files in landOrdner; a text the file of the
    // language lacks comes in English, else in German.
    Sprachkatalog(const QString& landOrdner, const QString& code);

    QString text(const QString& deutsch) const;
    const QString& code() const { return m_code; }

    // The catalogue of this process: the language of the environment, the files of the
    // program's land folder (beside the executable, else in share/kugelwerk of its prefix).
    static const Sprachkatalog& aktiv();

private:
    QString m_code = QStringLiteral("de");
    QHash<QString, QString> m_texte;
};

// A text in the user's language; the German text is the key (tools/sprachdateien.py
// gathers every literal written as ue("...") and ueb("...") into the language files).
QString ue(const char* deutsch);
QString ue(const QString& deutsch);
// A text stored in German to be translated where it is shown (a help table).
inline QString ueb(const char* deutsch) {
    return QString::fromUtf8(deutsch);
}
