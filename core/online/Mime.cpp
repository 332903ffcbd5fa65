#include "core/online/Mime.h"

#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace Mime {

namespace {

bool hatSteuerzeichen(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

void headerPruefen(const QString& wert, const QString& feld) {
    if (hatSteuerzeichen(wert))
        throw Fehler(QStringLiteral("Das Feld \"%1\" enthält einen Zeilenumbruch oder ein "
                                    "Steuerzeichen; so wird keine Mail gesendet.")
                         .arg(feld));
}

bool istAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 0x7e) return false;
    return true;
}

// RFC 2047 encoded words, each at most 75 characters, never splitting a character.
QByteArray kodiertesWort(const QString& text) {
    QList<QByteArray> woerter;
    QByteArray stueck;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString zeichen(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size()) zeichen += text[++i];
        const QByteArray b = zeichen.toUtf8();
        if (stueck.size() + b.size() > 45) {
            woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
            stueck.clear();
        }
        stueck += b;
    }
    if (!stueck.isEmpty() || woerter.isEmpty()) woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
    return woerter.join("\r\n ");
}

QByteArray headertext(const QString& text) {
    if (istAscii(text) && text.size() <= 900) return text.toLatin1();
    return kodiertesWort(text);
}

QByteArray anzeigename(const QString& name) {
    if (name.isEmpty()) return {};
    if (!istAscii(name)) return kodiertesWort(name);
    QString q = name;
    q.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return '"' + q.toLatin1() + '"';
}

QByteArray adresszeile(const Mailadresse& a) {
    const QByteArray name = anzeigename(a.name);
    const QByteArray adr = '<' + a.adresse.toUtf8() + '>';
    return name.isEmpty() ? adr : name + ' ' + adr;
}

QByteArray adresszeilen(const QList<Mailadresse>& l) {
    QList<QByteArray> teile;
    for (const auto& a : l)
        teile << adresszeile(a);
    return teile.join(",\r\n ");
}

QByteArray zeilenendenCrLf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray b = t.toUtf8();
    b.replace('\n', "\r\n");
    if (!b.endsWith("\r\n")) b += "\r\n";
    return b;
}

QByteArray quotedPrintable(const QByteArray& crlfText) {
    QByteArray aus;
    const QList<QByteArray> zeilen = crlfText.split('\n');
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        QByteArray zeile = zeilen[z];
        if (zeile.endsWith('\r')) zeile.chop(1);
        if (z == zeilen.size() - 1 && zeile.isEmpty()) break;
        int laenge = 0;
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            const auto c = static_cast<unsigned char>(zeile[i]);
            QByteArray stueck;
            const bool letztes = i == zeile.size() - 1;
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !letztes))
                stueck = QByteArray(1, char(c));
            else
                stueck = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            if (laenge + stueck.size() > 75) {
                aus += "=\r\n";
                laenge = 0;
            }
            aus += stueck;
            laenge += int(stueck.size());
        }
        aus += "\r\n";
    }
    return aus;
}

QByteArray base64Zeilen(const QByteArray& daten) {
    const QByteArray b = daten.toBase64();
    QByteArray aus;
    for (qsizetype i = 0; i < b.size(); i += 76)
        aus += b.mid(i, 76) + "\r\n";
    return aus;
}

struct Teil {
    QByteArray kopf;   // header lines, each ending in CR LF
    QByteArray inhalt; // the encoded body; or the children of a multipart
    QList<Teil> kinder;
    QByteArray mehrteilig; // "alternative"/"mixed" when it holds children
};

Teil textteil(const QString& text, const char* art) {
    const QByteArray b = zeilenendenCrLf(text);
    bool lang = false;
    for (const auto& z : b.split('\n'))
        if (z.size() > 990) lang = true;
    Teil t;
    t.kopf = QByteArray("Content-Type: ") + art + "; charset=UTF-8\r\n";
    if (lang) {
        // 8bit forbids lines over 998 bytes; such a text goes quoted-printable.
        t.kopf += "Content-Transfer-Encoding: quoted-printable\r\n";
        t.inhalt = quotedPrintable(b);
    } else {
        t.kopf += "Content-Transfer-Encoding: 8bit\r\n";
        t.inhalt = b;
    }
    return t;
}

QByteArray dateinameParameter(const char* schluessel, const QString& name) {
    QString n = name;
    for (auto& c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char('_');
    if (istAscii(n)) {
        n.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QByteArray(schluessel) + "=\"" + n.toLatin1() + '"';
    }
    return QByteArray(schluessel) + "*=UTF-8''" + QUrl::toPercentEncoding(n);
}

Teil anhangteil(const QString& pfad, const QByteArray& daten) {
    static const QMimeDatabase db;
    const QFileInfo info(pfad);
    const QString art = db.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
    Teil t;
    t.kopf = "Content-Type: " + art.toLatin1() + ";\r\n " +
             dateinameParameter("name", info.fileName()) +
             "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment;\r\n " +
             dateinameParameter("filename", info.fileName()) + "\r\n";
    t.inhalt = base64Zeilen(daten);
    return t;
}

Teil mehrteil(const char* art, QList<Teil> kinder) {
    Teil t;
    t.mehrteilig = art;
    t.kinder = std::move(kinder);
    return t;
}

QByteArray neueGrenze() {
    // "=_" cannot stand in base64 or quoted-printable text at a line start.
    return "=_KW_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

QByteArray schreiben(const Teil& t, bool mitKopf) {
    if (t.mehrteilig.isEmpty()) return (mitKopf ? t.kopf + "\r\n" : QByteArray()) + t.inhalt;
    QByteArray koerper;
    QByteArray grenze;
    QList<QByteArray> kinder;
    for (const auto& k : t.kinder)
        kinder << schreiben(k, true);
    // A boundary that happens to stand in a text part is drawn again.
    do {
        grenze = neueGrenze();
    } while (std::any_of(kinder.begin(), kinder.end(),
                         [&](const QByteArray& k) { return k.contains(grenze); }));
    QByteArray aus;
    if (mitKopf)
        aus +=
            "Content-Type: multipart/" + t.mehrteilig + ";\r\n boundary=\"" + grenze + "\"\r\n\r\n";
    else
        aus += "\r\n";
    for (const auto& k : kinder)
        aus += "--" + grenze + "\r\n" + k + (k.endsWith("\r\n") ? "" : "\r\n");
    aus += "--" + grenze + "--\r\n";
    if (!mitKopf)
        return "Content-Type: multipart/" + t.mehrteilig + ";\r\n boundary=\"" + grenze + "\"\r\n" +
               aus;
    return aus;
}

} // namespace

QString adressePruefen(const QString& adresse, const QString& feld) {
    const QString a = adresse.trimmed();
    static const QRegularExpression form(
        QStringLiteral("^[^\\s@<>()\\[\\]\\\\,;:\"]+@[^\\s@<>()\\[\\]\\\\,;:\"]+$"));
    if (hatSteuerzeichen(adresse) || !form.match(a).hasMatch())
        throw Fehler(QStringLiteral("\"%1\" ist keine gültige E-Mail-Adresse (Feld \"%2\").")
                         .arg(a.left(80), feld));
    return a;
}

QList<Mailadresse> adressliste(const QString& text, const QString& feld) {
    headerPruefen(text, feld);
    QList<Mailadresse> l;
    static const QRegularExpression mitName(QStringLiteral("^(.*)<([^<>]*)>$"));
    // Entries end at "," or ";" outside a quoted display name.
    QStringList eintraege{QString()};
    bool zitat = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) zitat = !zitat;
        if (!zitat && (c == QLatin1Char(',') || c == QLatin1Char(';')))
            eintraege << QString();
        else
            eintraege.last() += c;
    }
    for (const QString& roh : eintraege) {
        const QString e = roh.trimmed();
        if (e.isEmpty()) continue;
        const auto m = mitName.match(e);
        Mailadresse a;
        if (m.hasMatch()) {
            a.name = m.captured(1).trimmed();
            if (a.name.size() >= 2 && a.name.startsWith(QLatin1Char('"')) &&
                a.name.endsWith(QLatin1Char('"')))
                a.name = a.name.mid(1, a.name.size() - 2);
            a.adresse = adressePruefen(m.captured(2), feld);
        } else {
            a.adresse = adressePruefen(e, feld);
        }
        l << a;
    }
    return l;
}

Nachricht bauen(const Mail& mail, const QDateTime& jetzt) {
    headerPruefen(mail.von.name, QStringLiteral("From-Name"));
    headerPruefen(mail.an.name, QStringLiteral("To-Name"));
    headerPruefen(mail.betreff, QStringLiteral("Betreff"));
    Nachricht n;
    const Mailadresse von{mail.von.name,
                          adressePruefen(mail.von.adresse, QStringLiteral("From-Email"))};
    const Mailadresse an{mail.an.name, adressePruefen(mail.an.adresse, QStringLiteral("To-Email"))};
    const auto cc = adressliste(mail.cc, QStringLiteral("CC"));
    const auto bcc = adressliste(mail.bcc, QStringLiteral("BCC"));
    n.absender = von.adresse;
    n.empfaenger << an.adresse;
    for (const auto& a : cc + bcc)
        if (!n.empfaenger.contains(a.adresse, Qt::CaseInsensitive)) n.empfaenger << a.adresse;

    QList<Teil> anhaenge;
    qint64 summe = 0;
    for (const QString& zeile : mail.anhaenge) {
        const QString pfad = zeile.trimmed();
        if (pfad.isEmpty()) continue;
        const QFileInfo info(pfad);
        if (!info.exists() || !info.isFile()) {
            n.fehlendeAnhaenge << pfad;
            continue;
        }
        QFile f(pfad);
        summe += info.size();
        if (summe > HoechstgroesseAnhaenge)
            throw Fehler(QStringLiteral("Die Anhänge sind zusammen größer als %1 MB; so wird keine "
                                        "Mail gesendet.")
                             .arg(HoechstgroesseAnhaenge / (1024 * 1024)));
        if (!f.open(QIODevice::ReadOnly))
            throw Fehler(QStringLiteral("Der Anhang \"%1\" kann nicht gelesen werden: %2")
                             .arg(pfad, f.errorString()));
        const QByteArray daten = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw Fehler(QStringLiteral("Der Anhang \"%1\" kann nicht gelesen werden: %2")
                             .arg(pfad, f.errorString()));
        anhaenge << anhangteil(pfad, daten);
    }

    QList<Teil> texte;
    if (!mail.text.isEmpty()) texte << textteil(mail.text, "text/plain");
    if (!mail.html.isEmpty()) texte << textteil(mail.html, "text/html");
    // A multipart needs one part at least: a mail without text and attachments
    // carries one empty text part.
    if (texte.isEmpty() && anhaenge.isEmpty()) texte << textteil(QString(), "text/plain");

    Teil wurzel;
    if (anhaenge.isEmpty()) {
        wurzel = mehrteil("alternative", texte);
    } else {
        QList<Teil> kinder;
        if (texte.size() == 2)
            kinder << mehrteil("alternative", texte);
        else
            kinder << texte;
        kinder << anhaenge;
        wurzel = mehrteil("mixed", kinder);
    }

    QByteArray kopf;
    kopf += "Date: " + jetzt.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    kopf += "From: " + adresszeile(von) + "\r\n";
    kopf += "To: " + adresszeile(an) + "\r\n";
    if (!cc.isEmpty()) kopf += "Cc: " + adresszeilen(cc) + "\r\n";
    kopf += "Subject: " + headertext(mail.betreff) + "\r\n";
    kopf += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
            "." + QByteArray::number(jetzt.toSecsSinceEpoch()) + "@kugelwerk.invalid>\r\n";
    if (mail.empfangsbestaetigung)
        kopf += "Disposition-Notification-To: " + adresszeile(von) + "\r\n";
    kopf += QByteArray("X-Mailer: ") + Mailprogramm + "\r\n";
    kopf += "MIME-Version: 1.0\r\n";
    n.daten = kopf + schreiben(wurzel, false);
    return n;
}

Nachricht bauen(const Mail& mail) {
    return bauen(mail, Uhr::jetzt());
}

} // namespace Mime
