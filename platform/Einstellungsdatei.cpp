#include "platform/Einstellungsdatei.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Uhr.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <cstdio>

namespace {

const QString Unterpfad = QStringLiteral("kugelwerk/kugelwerk.reg");

QString ohneWurzel(QString pfad) {
    // "HKEY_CURRENT_USER\SOFTWARE\..." and "\SOFTWARE\..." name the same key here.
    if (pfad.startsWith(QLatin1String("HKEY_"), Qt::CaseInsensitive) ||
        pfad.startsWith(QLatin1String("HKCU"), Qt::CaseInsensitive) ||
        pfad.startsWith(QLatin1String("HKLM"), Qt::CaseInsensitive)) {
        const auto i = pfad.indexOf(QLatin1Char('\\'));
        pfad = i < 0 ? QString() : pfad.mid(i);
    }
    if (!pfad.startsWith(QLatin1Char('\\'))) pfad.prepend(QLatin1Char('\\'));
    while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('\\')))
        pfad.chop(1);
    return pfad;
}

// A quoted string from position i (at the opening quote); moves i past the closing
// quote. Nothing when the quote is not closed.
std::optional<QString> zitat(const QString& zeile, qsizetype& i) {
    if (i >= zeile.size() || zeile[i] != QLatin1Char('"')) return std::nullopt;
    QString text;
    for (++i; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == QLatin1Char('"')) {
            ++i;
            return text;
        }
        if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
            const QChar n = zeile[++i];
            text += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('r') ? QChar(u'\r') : n;
            continue;
        }
        text += c;
    }
    return std::nullopt;
}

QString maskiert(const QString& text) {
    QString m;
    m.reserve(text.size() + 2);
    m += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            m += QLatin1Char('\\') + c;
        else if (c == QChar(u'\n'))
            m += QLatin1String("\\n");
        else if (c == QChar(u'\r'))
            m += QLatin1String("\\r");
        else
            m += c;
    }
    m += QLatin1Char('"');
    return m;
}

std::optional<Einstellungswert> wertLesen(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype i = 0;
        auto t = zitat(text, i);
        if (!t || !text.mid(i).trimmed().isEmpty()) return std::nullopt;
        return Einstellungswert::ausText(*t);
    }
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString ziffern = text.mid(6).trimmed();
        bool ok = false;
        const uint z = ziffern.toUInt(&ok, 16);
        // More than 32 bits, signs and blanks are no dword.
        if (!ok || ziffern.isEmpty() || ziffern.size() > 8 || ziffern.startsWith(QLatin1Char('+')))
            return std::nullopt;
        return Einstellungswert::ausZahl(qint32(z));
    }
    if (text.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        QByteArray bytes;
        const QString rest = text.mid(4).trimmed();
        if (rest.isEmpty()) return Einstellungswert::ausBytes(bytes);
        for (const auto& teil : rest.split(QLatin1Char(','))) {
            const QString t = teil.trimmed();
            bool ok = false;
            const uint b = t.toUInt(&ok, 16);
            if (!ok || t.isEmpty() || t.size() > 2) return std::nullopt;
            bytes.append(char(b));
        }
        return Einstellungswert::ausBytes(bytes);
    }
    return std::nullopt;
}

QString wertSchreiben(const Einstellungswert& w) {
    switch (w.art) {
    case Einstellungswert::Art::Zahl:
        return QStringLiteral("dword:%1").arg(quint32(w.zahl), 8, 16, QLatin1Char('0'));
    case Einstellungswert::Art::Text:
        return maskiert(w.text);
    case Einstellungswert::Art::Bytes:
        return QStringLiteral("hex:") + QString::fromLatin1(w.bytes.toHex(','));
    }
    return {};
}

void einfuegen(QList<EinstellungenImSpeicher::Abschnitt>& abschnitte, int abschnitt,
               const QString& name, const Einstellungswert& wert) {
    // The last of two equal names wins, as an import does.
    abschnitte[abschnitt].setzen(name, wert);
}

} // namespace

Einstellungsdatei::Gelesen Einstellungsdatei::lesenAus(const QByteArray& inhalt) {
    Gelesen g;
    if (inhalt.size() > Hoechstgroesse) {
        g.unbrauchbar = true;
        return g;
    }
    // A byte-order mark or an ANSI export decides for the whole file; otherwise each
    // line is UTF-8 or kept as it is.
    const bool ganz = inhalt.startsWith("\xEF\xBB\xBF") || inhalt.startsWith("\xFF\xFE") ||
                      inhalt.startsWith("\xFE\xFF") || inhalt.startsWith("REGEDIT4");
    QStringList roh;
    QList<QByteArray> rohBytes; // each line's bytes when it is no UTF-8, else empty
    auto zeilenTeilen = [](QString text) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text.split(QLatin1Char('\n'));
    };
    if (ganz) {
        roh = zeilenTeilen(Dateien::textDekodieren(inhalt));
        for (qsizetype i = 0; i < roh.size(); ++i)
            rohBytes.append(QByteArray());
    } else {
        QByteArray bytes = inhalt;
        bytes.replace("\r\n", "\n");
        bytes.replace('\r', '\n');
        for (const QByteArray& zeile : bytes.split('\n')) {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString text = utf8(zeile);
            roh.append(utf8.hasError() ? QString() : text);
            rohBytes.append(utf8.hasError() ? zeile : QByteArray());
        }
    }
    // No text file holds a NUL: this is binary junk.
    for (qsizetype i = 0; i < roh.size(); ++i)
        if (roh[i].contains(QChar(u'\0')) || rohBytes[i].contains('\0')) {
            g.unbrauchbar = true;
            return g;
        }

    int abschnitt = -1;
    int gute = 0;
    QHash<QString, int> abschnittIndex; // case-folded key path -> position
    for (qsizetype z = 0; z < roh.size(); ++z) {
        if (!rohBytes[z].isEmpty()) {
            g.rohzeilen.append({int(z + 1),
                                abschnitt < 0 ? QString() : g.abschnitte[abschnitt].pfad,
                                rohBytes[z]});
            continue;
        }
        QString zeile = roh[z].trimmed();
        // A long hex value may go on over lines ending in a backslash.
        while (zeile.endsWith(QLatin1Char('\\')) &&
               zeile.contains(QLatin1String("=hex"), Qt::CaseInsensitive) && z + 1 < roh.size()) {
            zeile.chop(1);
            zeile += roh[++z].trimmed();
        }
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) ||
            zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile == QLatin1String("REGEDIT4") ||
            zeile.startsWith(QLatin1String("Windows Registry Editor"))) {
            ++gute;
            continue;
        }
        if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
            const QString pfad = zeile.mid(1, zeile.size() - 2).trimmed();
            if (pfad.startsWith(QLatin1Char('-'))) { // a deletion in an export: no key here
                abschnitt = -1;
                ++gute;
                continue;
            }
            const QString normal = ohneWurzel(pfad);
            const auto it = abschnittIndex.constFind(normal.toCaseFolded());
            if (it != abschnittIndex.constEnd()) {
                abschnitt = *it;
            } else {
                g.abschnitte.append({normal, {}});
                abschnitt = int(g.abschnitte.size() - 1);
                abschnittIndex.insert(normal.toCaseFolded(), abschnitt);
            }
            ++gute;
            continue;
        }
        // "Name"=value or @=value (the key's default value).
        QString name;
        qsizetype i = 0;
        if (zeile.startsWith(QLatin1Char('@'))) {
            i = 1;
            name = QStringLiteral("@");
        } else if (auto n = zitat(zeile, i)) {
            name = *n;
        } else {
            ++g.fehlerzeilen;
            continue;
        }
        while (i < zeile.size() && zeile[i].isSpace())
            ++i;
        if (abschnitt < 0 || i >= zeile.size() || zeile[i] != QLatin1Char('=')) {
            ++g.fehlerzeilen;
            continue;
        }
        const QString wertText = zeile.mid(i + 1).trimmed();
        if (wertText == QLatin1String("-")) { // a deletion in an export
            ++gute;
            continue;
        }
        const auto wert = wertLesen(wertText);
        if (!wert) {
            ++g.fehlerzeilen;
            continue;
        }
        einfuegen(g.abschnitte, abschnitt, name, *wert);
        ++gute;
    }
    if (gute == 0 && (g.fehlerzeilen > 0 || !g.rohzeilen.isEmpty())) {
        g.unbrauchbar = true;
        g.abschnitte.clear();
        g.rohzeilen.clear();
    }
    return g;
}

QByteArray Einstellungsdatei::inhaltVon(const QList<Abschnitt>& abschnitte, const QString& wurzel,
                                        const QList<Rohzeile>& rohzeilen) {
    auto rohVon = [&](const QString& pfad) {
        QByteArray bytes;
        for (const auto& r : rohzeilen)
            if (r.abschnitt.compare(pfad, Qt::CaseInsensitive) == 0) bytes += r.bytes + '\n';
        return bytes;
    };
    QByteArray ergebnis;
    QString text = QStringLiteral(
        "; Velmars Kugelwerk - Einstellungen (UTF-8, von Hand bearbeitbar)\n"
        "; \"Name\"=dword:0000000c  Schalter (0/1) und Zahlen, 32 Bit hexadezimal\n"
        "; \"Name\"=\"Text\"          Texte, darin \\\\ \\\" \\n \\r\n"
        "; \"Name\"=hex:..          Datum (8 Bytes, Double little-endian), Schriftstil (1 Byte)\n");
    ergebnis = text.toUtf8() + rohVon(QString());
    QStringList geschrieben = {QString()};
    for (const auto& a : abschnitte) {
        text = QStringLiteral("\n[%1%2]\n").arg(wurzel, a.pfad);
        for (const auto& [name, wert] : a.werte)
            text += (name == QLatin1String("@") ? name : maskiert(name)) + QLatin1Char('=') +
                    wertSchreiben(wert) + QLatin1Char('\n');
        ergebnis += text.toUtf8() + rohVon(a.pfad);
        geschrieben << a.pfad.toCaseFolded();
    }
    // Kept lines of a key that holds no value any more stay under their key.
    for (const auto& r : rohzeilen)
        if (!geschrieben.contains(r.abschnitt.toCaseFolded())) {
            ergebnis += QStringLiteral("\n[%1%2]\n").arg(wurzel, r.abschnitt).toUtf8() +
                        rohVon(r.abschnitt);
            geschrieben << r.abschnitt.toCaseFolded();
        }
    return ergebnis;
}

Einstellungsdatei::Einstellungsdatei(QString pfad, bool nurLesen)
    : m_pfad(std::move(pfad)), m_nurLesen(nurLesen) {
    laden();
}

QString Einstellungsdatei::benutzerpfad() {
    // A relative value is invalid by the XDG rules and is ignored.
    QString basis = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.config");
    return QDir(basis).filePath(Unterpfad);
}

QString Einstellungsdatei::benutzerdatei(const QString& name, const QString& alterPfad) {
    const QString ordner = QFileInfo(benutzerpfad()).absolutePath();
    const QString ziel = QDir(ordner).filePath(name);
    if (alterPfad.isEmpty() || QFileInfo::exists(ziel) || !QFileInfo(alterPfad).isFile())
        return ziel;
    // Moved, not copied: two files would drift apart. Across file systems a rename
    // fails; then a copy, and the old file goes only when the copy is complete.
    QDir().mkpath(ordner);
    if (!QFile::rename(alterPfad, ziel) && QFile::copy(alterPfad, ziel)) QFile::remove(alterPfad);
    // It names the mail account: for its owner's eyes only.
    if (QFileInfo::exists(ziel)) QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    return ziel;
}

QString Einstellungsdatei::systempfad() {
    QString ordner = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (ordner.isEmpty()) ordner = QStringLiteral("/etc/xdg");
    for (const auto& o : ordner.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(o)) continue;
        const QString pfad = QDir(o).filePath(Unterpfad);
        if (QFileInfo(pfad).isFile()) return pfad;
    }
    return {};
}

Einstellungsdatei Einstellungsdatei::systemweit() {
    return Einstellungsdatei(systempfad(), true);
}

void Einstellungsdatei::laden() {
    if (m_pfad.isEmpty()) return;
    if (!m_nurLesen) resteEntfernen();
    QFile datei(m_pfad);
    if (!datei.exists()) return;
    // Short enough for the status bar: the folder is the one the README names.
    auto name = [](const QString& pfad) { return QFileInfo(pfad).fileName(); };
    auto beiseite = [&](const char* warum) {
        const QString neu = m_nurLesen ? QString() : beiseitelegen(false);
        m_hinweis = neu.isEmpty() ? QStringLiteral("Einstellungen %1; es gelten die Vorgaben.")
                                        .arg(QString::fromUtf8(warum))
                                  : QStringLiteral("Einstellungen %1, als %2 beiseitegelegt; es "
                                                   "gelten die Vorgaben.")
                                        .arg(QString::fromUtf8(warum), name(neu));
    };
    // A FIFO or a device of that name would never end, or never open: it is no store,
    // and nothing is read from it or set aside.
    if (!QFileInfo(m_pfad).isFile()) {
        m_hinweis = QStringLiteral("Einstellungen nicht lesbar (%1 ist keine gewöhnliche Datei); "
                                   "es gelten die Vorgaben.")
                        .arg(name(m_pfad));
        return;
    }
    if (datei.size() > Hoechstgroesse) {
        beiseite("zu groß"); // not even read
        return;
    }
    QByteArray inhalt;
    try {
        inhalt = Dateien::regulaerLesen(m_pfad, Hoechstgroesse);
    } catch (const Fehler& f) {
        m_hinweis = QStringLiteral("Einstellungen nicht lesbar (%1); es gelten die Vorgaben.")
                        .arg(f.text());
        return;
    }
    m_gelesen = inhalt;
    Gelesen g = lesenAus(inhalt);
    if (g.unbrauchbar) {
        beiseite("unlesbar");
        return;
    }
    abschnitteSetzen(std::move(g.abschnitte));
    m_rohzeilen = g.rohzeilen;
    QString ungelesen;
    if (!g.rohzeilen.isEmpty()) {
        QStringList nummern;
        for (const auto& r : g.rohzeilen)
            nummern << QString::number(r.nummer);
        ungelesen = QStringLiteral("Einstellungen: %1 kein UTF-8; nicht gelesen, in der Datei "
                                   "unverändert behalten.")
                        .arg(nummern.size() == 1 ? QStringLiteral("Zeile %1 ist").arg(nummern[0])
                                                 : QStringLiteral("die Zeilen %1 sind")
                                                       .arg(nummern.join(QStringLiteral(", "))));
        m_hinweis = ungelesen;
    }
    if (g.fehlerzeilen > 0) {
        const QString kopie = m_nurLesen ? QString() : beiseitelegen(true);
        m_hinweis = QStringLiteral("Einstellungen: %1 übergangen%2.")
                        .arg(g.fehlerzeilen == 1
                                 ? QStringLiteral("eine unlesbare Zeile")
                                 : QStringLiteral("%1 unlesbare Zeilen").arg(g.fehlerzeilen),
                             kopie.isEmpty() ? QString()
                                             : QStringLiteral(", Kopie als %1").arg(name(kopie)));
        if (!ungelesen.isEmpty()) m_hinweis += QLatin1Char(' ') + ungelesen;
    }
}

QString Einstellungsdatei::beiseitelegen(bool kopieren) {
    // One copy a day: every start with the same bad line must not add another file.
    // The copy of the day holds the newest damaged state.
    const QString ziel = m_pfad + QStringLiteral("-defekt-") + Datum::dateiname(Uhr::heuteTag());
    if (QFileInfo::exists(ziel)) {
        QFile alt(ziel), jetzt(m_pfad);
        if (kopieren && alt.size() == jetzt.size() && alt.open(QIODevice::ReadOnly) &&
            jetzt.open(QIODevice::ReadOnly) && alt.readAll() == jetzt.readAll())
            return ziel;
    }
    if (kopieren) {
        try {
            Dateien::atomarSchreiben(ziel, Dateien::regulaerLesen(m_pfad, Hoechstgroesse));
            return ziel;
        } catch (const Fehler&) {
            return {};
        }
    }
    return ::rename(QFile::encodeName(m_pfad).constData(), QFile::encodeName(ziel).constData()) == 0
               ? ziel
               : QString();
}

void Einstellungsdatei::resteEntfernen() const {
    // A writer that was killed leaves its temporary file ("<name>~" and six
    // characters). A write takes a moment: a file older than an hour is nobody's.
    const QFileInfo info(m_pfad);
    const QString name = info.fileName();
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QFileInfo& rest : info.absoluteDir().entryInfoList(
             {name + QStringLiteral("~??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (rest.fileName().size() != name.size() + 7 || rest.lastModified().toUTC() > grenze)
            continue;
        QFile::remove(rest.absoluteFilePath());
    }
}

bool Einstellungsdatei::ablegen(const QString& schluessel, const QString& name,
                                const std::optional<Einstellungswert>& wert) {
    if (!EinstellungenImSpeicher::ablegen(schluessel, name, wert)) return false;
    m_aenderungen.append({schluessel, name, wert});
    return true;
}

void Einstellungsdatei::uebertragen() {
    if (m_nurLesen || m_pfad.isEmpty())
        throw Fehler(QStringLiteral("Die Einstellungen %1 können nur gelesen werden.").arg(m_pfad));
    const QString ordner = QFileInfo(m_pfad).absolutePath();
    if (!QDir().mkpath(ordner))
        throw Fehler(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ordner));

    // The file as it is now, with this store's changes on top; the working copy when
    // the file is gone or no store.
    QList<Abschnitt> neu = abschnitte();
    QByteArray jetzt;
    bool gelesen = false;
    if (QFileInfo(m_pfad).isFile()) {
        try {
            jetzt = Dateien::regulaerLesen(m_pfad, Hoechstgroesse);
            gelesen = true;
        } catch (const Fehler&) {
            // Too large or gone: the working copy is written.
        }
    }
    if (gelesen) {
        Gelesen g = lesenAus(jetzt);
        if (!g.unbrauchbar) {
            // A hand edit made since the last read loses its unreadable lines here:
            // keep them aside as at start-up.
            if (g.fehlerzeilen > 0 && jetzt != m_gelesen) beiseitelegen(true);
            neu = std::move(g.abschnitte);
            m_rohzeilen = g.rohzeilen;
            for (const auto& a : m_aenderungen)
                ablegenIn(neu, a.schluessel, a.name, a.wert);
        }
    }
    // What was not understood is written back as it was found.
    const QByteArray inhalt = inhaltVon(neu, QStringLiteral("HKEY_CURRENT_USER"), m_rohzeilen);
    Dateien::atomarSchreiben(m_pfad, inhalt);
    // The player's settings (addresses, a portal's user number) are for their owner's
    // eyes only, whatever the umask; every later write keeps the permissions.
    QFile::setPermissions(m_pfad, QFile::ReadOwner | QFile::WriteOwner);
    m_gelesen = inhalt;
    abschnitteSetzen(std::move(neu));
    m_aenderungen.clear();
}
