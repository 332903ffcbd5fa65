#pragma once
// The mail as the mail window sends it: plain text and/or HTML, file attachments,
// a read receipt. Built into one MIME message; what goes into a header is checked,
// so no field can add a header or a recipient of its own.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct Mailadresse {
    QString name;
    QString adresse;
};

struct Mail {
    Mailadresse von;
    Mailadresse an;
    QString cc;  // address lists as typed: "a@b.de, Name <c@d.de>; e@f.de"
    QString bcc; // goes to the envelope only, never into a header
    QString betreff;
    QString text;
    QString html;
    QStringList anhaenge; // file paths, one per line of the attachments memo
    bool empfangsbestaetigung = false;
};

namespace Mime {

inline constexpr const char* Mailprogramm = "Velmar Software";
// Larger attachments are refused before anything is sent.
inline constexpr qint64 HoechstgroesseAnhaenge = 25 * 1024 * 1024;

// The address alone, checked: one "@" between a non-empty local part and domain,
// no blanks, control characters or the characters that end an address in a
// header. Raises Fehler naming the field otherwise.
QString adressePruefen(const QString& adresse, const QString& feld);
// "a@b.de, Name <c@d.de>; e@f.de": every entry checked as above. Empty text: none.
QList<Mailadresse> adressliste(const QString& text, const QString& feld);

struct Nachricht {
    QByteArray daten;             // the whole message, CR LF line ends
    QString absender;             // envelope sender
    QStringList empfaenger;       // envelope recipients: To, CC and BCC
    QStringList fehlendeAnhaenge; // lines naming no existing file; they are skipped
};

// "multipart/alternative" without attachments, else "multipart/mixed" with the
// text parts (in an alternative container when both bodies are there) first and
// the attachments after them, typed from the file extension. Raises Fehler for an
// invalid address, a line break in a header field, an attachment that cannot be
// read or attachments larger than HoechstgroesseAnhaenge together.
// The Date: header and the Message-ID carry jetzt, by default the clock's (Uhr::jetzt).
Nachricht bauen(const Mail& mail, const QDateTime& jetzt);
Nachricht bauen(const Mail& mail);

} // namespace Mime
