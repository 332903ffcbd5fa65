#include "server/Antworten.h"

#include "core/basis/Datum.h"
#include "core/basis/Text.h"
#include "core/draws/Csv.h"
#include "server/Kugelbilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Antwort falsch(const QString& grund) {
    return {400, (u("Fehlerhafte Anfrage: ") + grund + QLatin1Char('\n')).toUtf8()};
}

// Exactly the given parameters, each once; their values in that order.
std::optional<QStringList> genau(const Datenserver::Parameter& p, const QStringList& namen,
                                 QString& grund) {
    QStringList werte(namen.size());
    QList<bool> gesehen(namen.size(), false);
    for (const auto& [name, wert] : p) {
        const auto i = namen.indexOf(name);
        if (i < 0) {
            grund = u("unbekannter Parameter \"%1\"").arg(name.left(40));
            return std::nullopt;
        }
        if (gesehen[i]) {
            grund = u("Parameter \"%1\" doppelt").arg(name);
            return std::nullopt;
        }
        gesehen[i] = true;
        werte[i] = wert;
    }
    for (qsizetype i = 0; i < namen.size(); ++i)
        if (!gesehen[i]) {
            grund = u("Parameter \"%1\" fehlt").arg(namen[i]);
            return std::nullopt;
        }
    return werte;
}

QString kugeln(const TZiehung& z) {
    QString s;
    for (const auto n : z.Zahlen)
        s += QStringLiteral("<img src=\"kugeln/%1.gif\" alt=\"%1\" width=\"%2\" height=\"%2\"> ")
                 .arg(n)
                 .arg(Kugelbilder::Groesse);
    return s;
}

QString zusatz(const TZiehung& z, const char* satz) {
    if (z.Zusatzzahl == 0) return {};
    return QStringLiteral("<p>Zusatzzahl%1: <img src=\"kugeln/%2.gif\" alt=\"%2\" width=\"%3\" "
                          "height=\"%3\"></p>\n")
        .arg(QLatin1String(satz))
        .arg(z.Zusatzzahl)
        .arg(Kugelbilder::Groesse);
}

} // namespace

Eingang::Eingang(QString pfad, qint64 hoechstgroesse)
    : m_pfad(std::move(pfad)), m_hoechstgroesse(hoechstgroesse) {}

QString Eingang::pfadFuer(const QFileInfo& daten, const QString& programmordner,
                          const QString& xdgDataHome, const QString& heim) {
    const QString name = daten.completeBaseName() + QStringLiteral("-eingereicht.csv");
    QString ordner = QFileInfo(daten.absolutePath()).canonicalFilePath();
    if (ordner.isEmpty()) ordner = daten.absolutePath();
    const QString geteilt = QDir::cleanPath(programmordner + QStringLiteral("/../share"));
    const auto unter = [&ordner](const QString& wurzel) {
        return ordner == wurzel || ordner.startsWith(wurzel + QLatin1Char('/'));
    };
    if (!unter(QStringLiteral("/usr")) && !unter(geteilt)) return QDir(ordner).filePath(name);
    // Only an absolute XDG_DATA_HOME counts (the base directory rule).
    const QString basis = QDir::isAbsolutePath(xdgDataHome)
                              ? xdgDataHome
                              : QDir(heim).filePath(QStringLiteral(".local/share"));
    return QDir(basis).filePath(QStringLiteral("kugelwerk/") + name);
}

bool Eingang::beschreibbar() const {
    const QFileInfo f(m_pfad);
    if (f.exists()) return f.isFile() && f.isWritable();
    return QDir().mkpath(f.absolutePath()) && QFileInfo(f.absolutePath()).isWritable();
}

bool Eingang::aufnehmen(const TZiehung& z) {
    std::lock_guard lock(m_sperre);
    const int fd = ::open(QFile::encodeName(m_pfad).constData(),
                          O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    qint64 groesse = st.st_size;
    if (groesse >= m_hoechstgroesse) return false;
    // A line torn by an earlier failure (a full disk, a crash) goes first, so that
    // the next upload starts on a line of its own and the file stays importable.
    if (groesse > 0) {
        char letztes = 0;
        if (::pread(fd, &letztes, 1, groesse - 1) != 1) return false;
        if (letztes != '\n') {
            qint64 ende = groesse;
            QByteArray block;
            while (ende > 0) {
                const qint64 anfang = std::max<qint64>(0, ende - 4096);
                block.resize(qsizetype(ende - anfang));
                if (::pread(fd, block.data(), std::size_t(block.size()), anfang) != block.size())
                    return false;
                const auto nl = block.lastIndexOf('\n');
                if (nl >= 0) {
                    ende = anfang + nl + 1;
                    break;
                }
                ende = anfang;
            }
            if (::ftruncate(fd, ende) != 0) return false;
            groesse = ende;
        }
    }
    // The rule of the database holds for the review file too.
    if (groesse != m_gelesen) {
        QByteArray inhalt(qsizetype(groesse), '\0');
        if (::pread(fd, inhalt.data(), std::size_t(groesse), 0) != groesse) return false;
        m_sammlung.lesen(inhalt);
        m_gelesen = groesse;
    }
    if (const auto a = m_sammlung.pruefen(z); a != Ziehungsregel::Sammlung::Aufnahme::Neu)
        return a == Ziehungsregel::Sammlung::Aufnahme::Vorhanden;
    // One CSV line per upload; the header once, so the file can be checked and imported.
    const QByteArray csv = Csv::schreiben(std::span<const TZiehung>(&z, 1));
    const QByteArray zeile = groesse == 0 ? csv : csv.mid(csv.indexOf('\n') + 1);
    if (groesse > 0 && letztesDatum(fd, groesse) > z.Datum) return einfuegen(fd, groesse, z, zeile);
    // One write of the whole line; whatever part of it a failure leaves is cut off again.
    const ssize_t n = ::write(fd, zeile.constData(), std::size_t(zeile.size()));
    if (n != zeile.size() || ::fsync(fd) != 0) {
        [[maybe_unused]] const int abgeschnitten = ::ftruncate(fd, groesse);
        return false;
    }
    m_sammlung.aufnehmen(z);
    m_letztes = groesse == 0 ? z.Datum : std::max(m_letztes, z.Datum);
    m_gelesen = m_letztesBei = groesse + zeile.size();
    return true;
}

std::optional<double> Eingang::zeilendatum(QByteArrayView zeile) {
    const auto komma = zeile.indexOf(',');
    if (komma <= 0) return std::nullopt;
    return Datum::eingabeLesen(QString::fromLatin1(zeile.first(komma))).tage;
}

double Eingang::letztesDatum(int fd, qint64 groesse) {
    if (groesse == m_letztesBei) return m_letztes;
    QByteArray inhalt(qsizetype(groesse), '\0');
    if (::pread(fd, inhalt.data(), std::size_t(groesse), 0) != groesse) return 0;
    m_letztes = 0;
    for (const QByteArray& z : inhalt.split('\n'))
        if (const auto d = zeilendatum(z)) m_letztes = std::max(m_letztes, *d);
    m_letztesBei = groesse;
    return m_letztes;
}

bool Eingang::einfuegen(int fd, qint64 groesse, const TZiehung& z, const QByteArray& zeile) {
    // The file is importable only in date order: the line goes before the first later
    // one, and the file is replaced as a whole. Lines that are no drawing stay where
    // they are.
    QByteArray inhalt(qsizetype(groesse), '\0');
    if (::pread(fd, inhalt.data(), std::size_t(groesse), 0) != groesse) return false;
    qsizetype stelle = inhalt.indexOf('\n') + 1; // after the header
    while (stelle < inhalt.size()) {
        qsizetype ende = inhalt.indexOf('\n', stelle);
        if (ende < 0) ende = inhalt.size();
        const auto d = zeilendatum(QByteArrayView(inhalt).sliced(stelle, ende - stelle));
        if (d && *d > z.Datum) break;
        stelle = ende + 1;
    }
    inhalt.insert(stelle, zeile);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    QByteArray neu = QFile::encodeName(m_pfad) + ".neu-XXXXXX";
    const int nfd = ::mkstemp(neu.data());
    if (nfd < 0) return false;
    const bool gut =
        ::write(nfd, inhalt.constData(), std::size_t(inhalt.size())) == inhalt.size() &&
        ::fchmod(nfd, st.st_mode & 07777) == 0 && ::fsync(nfd) == 0;
    ::close(nfd);
    if (!gut || ::rename(neu.constData(), QFile::encodeName(m_pfad).constData()) != 0) {
        ::unlink(neu.constData());
        return false;
    }
    if (const int dfd = ::open(QFile::encodeName(QFileInfo(m_pfad).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    m_sammlung.aufnehmen(z);
    m_gelesen = m_letztesBei = inhalt.size();
    return true;
}

namespace Antworten {

Antwort ziehungen(const Bestand& b, const Datenserver::Parameter& p) {
    QString grund;
    const auto werte = genau(p, {QStringLiteral("Programm"), QStringLiteral("Datum")}, grund);
    if (!werte) return falsch(grund);
    if ((*werte)[0] != QLatin1String(Datenserver::Programm))
        return falsch(u("unbekanntes Programm"));
    const auto datum = Datenserver::datumLesen((*werte)[1]);
    if (!datum) return falsch(u("Datum muss ein Tag der Form JJJJMMTT sein"));
    const auto it = b.nachDatum.find(*datum);
    // 500 is what the program understands as "no drawing for this day (yet)".
    if (it == b.nachDatum.end()) {
        Antwort a{500, (u("Keine Ziehung am ") + Datum::text(*datum) + QLatin1Char('\n')).toUtf8()};
        a.cache = Cache::NochNicht;
        return a;
    }
    Antwort a;
    a.cache = it->first < b.ziehungen.back().Datum ? Cache::Unveraenderlich : Cache::Neuester;
    a.etag = true;
    for (const auto& z : it->second)
        a.inhalt += Datenserver::antwortzeile(z);
    return a;
}

Antwort hochladen(Eingang& eingang, const Datenserver::Parameter& p, double heute) {
    const auto ergebnis = Datenserver::uploadLesen(p);
    if (const auto* grund = std::get_if<QString>(&ergebnis)) return falsch(*grund);
    const TZiehung& z = std::get<TZiehung>(ergebnis);
    // Only what could be a drawing goes to the review: none before the first one of
    // 1955, none after today.
    if (const auto was = z.schaden(heute)) return falsch(*was);
    if (z.Datum > heute) return falsch(u("das Datum liegt nach dem heutigen Tag"));
    if (!eingang.aufnehmen(z))
        return {503, QByteArrayLiteral("Einsendungen werden zur Zeit nicht angenommen.\n")};
    return {200, QByteArrayLiteral("OK\n")};
}

Antwort ergebnisseite(const Bestand& b, const Datenserver::Parameter& p) {
    QString grund;
    const auto werte = genau(p, {QStringLiteral("content"), QStringLiteral("nr")}, grund);
    if (!werte) return falsch(grund);
    if ((*werte)[0] != QLatin1String("statistik/gwz_lotto.php"))
        return falsch(u("unbekannter Inhalt"));
    const QString& nrText = (*werte)[1];
    bool ok = nrText.size() <= 9 && !nrText.isEmpty() &&
              std::all_of(nrText.begin(), nrText.end(),
                          [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    const long long nr = ok ? nrText.toLongLong() : 0;
    if (nr < 1) return falsch(u("nr muss eine Zahl ab 1 sein"));

    Antwort a;
    a.art = "text/html; charset=utf-8";
    const auto anzahl = static_cast<long long>(b.ausspielungen.size());
    a.cache = nr < anzahl    ? Cache::Unveraenderlich
              : nr == anzahl ? Cache::Neuester
                             : Cache::NochNicht;
    a.etag = true;
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width\">"
                       "<title>6 aus 49</title></head><body>\n");
    if (nr > static_cast<long long>(b.ausspielungen.size())) {
        html += u("<p>Zu dieser Nummer liegen keine Daten vor.</p>\n");
    } else {
        const auto saetze = b.ausspielungen[std::size_t(nr - 1)];
        const TZiehung& erster = saetze[0];
        html += QStringLiteral("<h1>Ausspielung %1 vom <b>%2</b></h1>\n")
                    .arg(nr)
                    .arg(Datum::text(erster.Datum));
        if (saetze.size() == 1) {
            html += QStringLiteral("<p>Lottozahlen: ") + kugeln(erster) + QStringLiteral("</p>\n") +
                    zusatz(erster, "");
            html += QStringLiteral("<p>Superzahl: <b>%1</b></p>\n").arg(erster.Superzahl);
        } else {
            html += QStringLiteral("<p>Lottozahlen A: ") + kugeln(saetze[0]) +
                    QStringLiteral("</p>\n") + zusatz(saetze[0], " A");
            html += QStringLiteral("<p>Lottozahlen B: ") + kugeln(saetze[1]) +
                    QStringLiteral("</p>\n") + zusatz(saetze[1], " B");
            html += QStringLiteral("<p>Superzahl: <b>%1&nbsp;;&nbsp;%2</b></p>\n")
                        .arg(saetze[0].Superzahl)
                        .arg(saetze[1].Superzahl);
        }
    }
    html += QStringLiteral("</body></html>\n");
    a.inhalt = html.toUtf8();
    return a;
}

Antwort kugelbild(int zahl) {
    Antwort a{200, Kugelbilder::gif(zahl)};
    a.art = "image/gif";
    a.cache = Cache::Unveraenderlich;
    a.etag = true;
    return a;
}

Antwort sinnbild() {
    return kugelbild(49);
}

} // namespace Antworten
