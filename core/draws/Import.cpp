#include "core/draws/Import.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsregel.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Import {

namespace {

bool leer(const QString& feld) {
    return feld.isEmpty() || feld == QLatin1String("--");
}

template <std::size_t N>
void ziffern(const QString& feld, std::array<std::uint8_t, N>& ziel, int zeile, const char* name) {
    if (leer(feld)) return;
    const bool ok =
        feld.size() == qsizetype(N) && std::all_of(feld.begin(), feld.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    if (!ok)
        throw Fehler(u("Zeile %1: %2 \"%3\" besteht nicht aus %4 Ziffern.")
                         .arg(zeile)
                         .arg(QLatin1String(name), feld)
                         .arg(N));
    for (std::size_t i = 0; i < N; ++i)
        ziel[i] = static_cast<std::uint8_t>(feld.at(qsizetype(i)).unicode() - '0');
}

QString ersteZeile(const QString& text) {
    const qsizetype ende = text.indexOf(QLatin1Char('\n'));
    QString z = text.left(ende < 0 ? text.size() : ende).trimmed();
    if (z.startsWith(QChar(0xFEFF))) z.remove(0, 1);
    return z;
}

// A Zahlen08.dat: whole records only, the first of them dated on a day a
// calendar can hold. Whether every record is a drawing is checked afterwards, so
// that a damaged database is named as such.
bool istDatenbank(const QByteArray& inhalt) {
    if (inhalt.isEmpty() || inhalt.size() % TZiehung::Groesse != 0) return false;
    const auto erste = Ziehungsdatei::entpacken(inhalt.left(TZiehung::Groesse)).front();
    return erste.Datum >= 1 && erste.Datum < 2958466 && erste.Datum == std::floor(erste.Datum);
}

// Every record a drawing, in date order; the first bad one named by its position.
void pruefen(const std::vector<TZiehung>& liste, Format format, double heute) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TZiehung& z = liste[i];
        auto was = z.schaden(heute);
        if (!was && format == Format::Datenbank && i > 0 && z.Datum < liste[i - 1].Datum)
            was = u("das Datum liegt vor dem des Datensatzes davor");
        if (!was) continue;
        if (format == Format::Datenbank)
            throw Fehler(u("Datensatz %1 (ab Byte %2): %3.")
                             .arg(i + 1)
                             .arg(qint64(i) * TZiehung::Groesse)
                             .arg(*was));
        throw Fehler(u("Ziehung %1 der Datei (%2): %3.")
                         .arg(i + 1)
                         .arg(Datum::darstellbar(z.Datum) ? Datum::text(z.Datum) : QString())
                         .arg(*was));
    }
}

// A results export line (one drawing), or nothing for lines without a drawing.
std::optional<TZiehung> exportzeileLesen(QString zeile, int nr, bool& kopf) {
    if (nr == 1 && zeile.startsWith(QChar(0xFEFF))) zeile.remove(0, 1);
    if (!zeile.contains(QLatin1Char(';'))) return std::nullopt; // blank lines, notes, footer
    QStringList f = zeile.split(QLatin1Char(';'));
    for (auto& feld : f)
        feld = feld.trimmed();
    if (f[0] == QLatin1String("Datum")) {
        kopf = true;
        return std::nullopt;
    }
    if (f.size() < 13)
        throw Fehler(
            u("Zeile %1: mindestens 13 Felder erwartet, %2 gefunden.").arg(nr).arg(f.size()));
    const auto datum = Datum::lesen(f[0]);
    if (!datum)
        throw Fehler(u("Zeile %1: \"%2\" ist kein Datum der Form TT.MM.JJJJ.").arg(nr).arg(f[0]));
    TZiehung z;
    z.Datum = *datum;
    for (int k = 0; k < 6; ++k) {
        z.Zahlen[k] = static_cast<std::uint8_t>(
            Csv::zahlfeld(f[2 + k], 1, 49, nr, u("die %1. Zahl").arg(k + 1)));
        for (int j = 0; j < k; ++j)
            if (z.Zahlen[j] == z.Zahlen[k])
                throw Fehler(u("Zeile %1: die Zahl %2 steht zweimal in der Ziehung.")
                                 .arg(nr)
                                 .arg(z.Zahlen[k]));
    }
    if (!leer(f[9]))
        z.Zusatzzahl =
            static_cast<std::uint8_t>(Csv::zahlfeld(f[9], 1, 49, nr, u("die Zusatzzahl")));
    if (!leer(f[10]))
        z.Superzahl = static_cast<std::uint8_t>(Csv::zahlfeld(f[10], 0, 9, nr, u("die Superzahl")));
    ziffern(f[11], z.Spiel77, nr, "Spiel 77");
    ziffern(f[12], z.Super6, nr, "Super 6");
    return z;
}

// The lines of a text read as a stream: a line that is longer than any line of
// the three forms ends the reading, so that no single line can fill the memory.
class Zeilenquelle {
public:
    explicit Zeilenquelle(QIODevice& ein) : m_ein(ein) {
        // UTF-16 cannot be split at byte 0x0A; such a file (rare, and as small as
        // any history) is decoded whole.
        const QByteArray anfang = ein.peek(2);
        if (anfang == "\xFF\xFE" || anfang == "\xFE\xFF") {
            const QByteArray alles = ein.read(Hoechstgroesse + 1);
            if (alles.size() > Hoechstgroesse)
                throw Fehler(u("Die Datei ist größer als %1 Bytes.").arg(Hoechstgroesse));
            static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
            m_ganz = Dateien::textDekodieren(alles).split(umbruch);
            m_ganzGelesen = true;
        } else if (ein.peek(3) == "\xEF\xBB\xBF") {
            ein.read(3);
            m_utf8 = true;
        }
    }
    // The next line without its end, and its 1-based number; false at the end.
    bool naechste(QString& zeile, int& nr) {
        if (m_ganzGelesen) {
            if (m_ganzPos >= m_ganz.size()) return false;
            zeile = m_ganz[m_ganzPos++];
            nr = ++m_nr;
            return true;
        }
        if (m_ein.atEnd()) return false;
        // A line ends at LF, CR LF or a lone CR (old Macintosh files).
        const QByteArray vorschau = m_ein.peek(Zeilenlaenge + 2);
        qsizetype ende = 0;
        while (ende < vorschau.size() && vorschau[ende] != '\n' && vorschau[ende] != '\r')
            ++ende;
        if (ende > Zeilenlaenge)
            throw Fehler(u("Zeile %1: länger als %2 Zeichen; so sieht keine Zeile einer "
                           "Ziehungsliste aus.")
                             .arg(m_nr + 1)
                             .arg(Zeilenlaenge));
        QByteArray bytes = m_ein.read(ende);
        if (ende < vorschau.size()) {
            m_ein.read(1);
            if (vorschau[ende] == '\r' && ende + 1 < vorschau.size() && vorschau[ende + 1] == '\n')
                m_ein.read(1);
        }
        QString text;
        if (m_utf8) {
            text = QString::fromUtf8(bytes);
        } else {
            text = Dateien::textDekodieren(bytes);
        }
        zeile = text;
        nr = ++m_nr;
        return true;
    }

    static constexpr qint64 Zeilenlaenge = 4096;
    static constexpr qint64 Hoechstgroesse = 64 * 1024 * 1024;

private:
    QIODevice& m_ein;
    bool m_utf8 = false;
    bool m_ganzGelesen = false;
    QStringList m_ganz;
    qsizetype m_ganzPos = 0;
    int m_nr = 0;
};

// Counts what a source holds while it is read: more drawings than the whole
// history can have since 1955 is no history, and the reading stops right there.
class Obergrenze {
public:
    explicit Obergrenze(double heute) : m_hoechst(Ziehungsdatei::hoechstanzahl(heute)) {}
    void noch(std::vector<TZiehung>& liste, const TZiehung& z) {
        if (qint64(liste.size()) >= m_hoechst)
            throw Fehler(u("Die Datei hält mehr als %1 Ziehungen; so viele kann es seit 1955 "
                           "nicht geben.")
                             .arg(m_hoechst));
        liste.push_back(z);
    }

private:
    qint64 m_hoechst;
};

std::vector<TZiehung> csvLesen(QIODevice& ein, double heute) {
    Zeilenquelle quelle(ein);
    Csv::Leser leser;
    Obergrenze grenze(heute);
    std::vector<TZiehung> liste;
    QString zeile;
    int nr = 0;
    while (quelle.naechste(zeile, nr))
        if (auto z = leser.zeile(zeile, nr)) grenze.noch(liste, *z);
    leser.ende();
    return liste;
}

std::vector<TZiehung> exportLesen(QIODevice& ein, double heute) {
    Zeilenquelle quelle(ein);
    Obergrenze grenze(heute);
    std::vector<TZiehung> liste;
    bool kopf = false;
    QString zeile;
    int nr = 0;
    while (quelle.naechste(zeile, nr))
        if (auto z = exportzeileLesen(zeile, nr, kopf)) grenze.noch(liste, *z);
    if (!kopf && liste.empty())
        throw Fehler(u("Die Datei enthält keine Ziehungen des Ergebnisexports."));
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    return liste;
}

std::vector<TZiehung> datenbankLesen(QIODevice& ein, double heute) {
    Obergrenze grenze(heute);
    std::vector<TZiehung> liste;
    for (;;) {
        const QByteArray block = ein.read(qint64(Ziehungsdatei::Blockgroesse) * TZiehung::Groesse);
        if (block.isEmpty()) break;
        for (const auto& z : Ziehungsdatei::entpacken(block))
            grenze.noch(liste, z);
    }
    return liste;
}

Gelesen erkennen(QIODevice& ein, qint64 groesse, double heute) {
    // The form shows in the first lines; the rest is read as a stream.
    const QByteArray anfang = ein.peek(64 * 1024);
    const QString text = Dateien::textDekodieren(anfang);
    const QString erste = ersteZeile(text);
    if (Csv::istKopf(erste)) return {Format::Csv, csvLesen(ein, heute)};
    static const QRegularExpression exportzeile(
        QStringLiteral("^\\s*(Datum|\\d{1,2}\\.\\d{1,2}\\.\\d{4})\\s*;"),
        QRegularExpression::MultilineOption);
    if (exportzeile.match(text).hasMatch())
        return {Format::Ergebnisexport, exportLesen(ein, heute)};
    if (groesse % TZiehung::Groesse == 0 && istDatenbank(anfang.left(TZiehung::Groesse)))
        return {Format::Datenbank, datenbankLesen(ein, heute)};
    if (Csv::beginntWieCsv(erste))
        return {Format::Csv, csvLesen(ein, heute)}; // a CSV with a wrong header: say what is wrong
    throw Fehler(
        u("Die Datei ist weder eine CSV-Datei (Kopfzeile \"%1\") noch ein Ergebnisexport der "
          "Lottogesellschaften noch eine Ziehungsdatei.")
            .arg(QLatin1String(Csv::Kopf)));
}

Gelesen lesenAus(QIODevice& ein, qint64 groesse, double heute) {
    if (groesse == 0) throw Fehler(u("Die Datei ist leer."));
    Ziehungsdatei::uhrPruefen(heute);
    Gelesen g = erkennen(ein, groesse, heute);
    pruefen(g.ziehungen, g.format, heute);
    auto bereinigt = Ziehungsregel::bereinigen(std::move(g.ziehungen), u("Die Datei"));
    g.ziehungen = std::move(bereinigt.liste);
    g.doppelt = bereinigt.doppelt;
    return g;
}

} // namespace

QString formatname(Format f) {
    switch (f) {
    case Format::Csv:
        return u("CSV");
    case Format::Ergebnisexport:
        return u("Ergebnisexport der Lottogesellschaften");
    case Format::Datenbank:
        return u("Ziehungsdatei");
    }
    return {};
}

std::vector<TZiehung> ergebnisexportLesen(const QString& text) {
    QByteArray bytes = text.toUtf8();
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    return exportLesen(puffer, Uhr::heuteTag());
}

Gelesen lesen(const QByteArray& inhalt, double heute) {
    QByteArray kopie = inhalt;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    return lesenAus(puffer, kopie.size(), heute);
}

Datei dateiMitInhalt(const QString& pfad, double heute) {
    Datei d;
    d.inhalt = Dateien::regulaerLesen(pfad, Zeilenquelle::Hoechstgroesse);
    try {
        d.gelesen = lesen(d.inhalt, heute);
    } catch (const Fehler& f) {
        throw Fehler(pfad + QStringLiteral(", ") + f.text());
    }
    return d;
}

Gelesen dateiLesen(const QString& pfad, double heute) {
    auto fehler = [&](const QString& grund) {
        return Fehler(u("Die Datei %1 kann nicht gelesen werden: %2").arg(pfad, grund));
    };
    // Only a regular file: a device would never end, a FIFO never open (O_NONBLOCK).
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw fehler(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw fehler(u("Sie ist keine gewöhnliche Datei."));
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fehler(datei.errorString());
    }
    try {
        return lesenAus(datei, st.st_size, heute);
    } catch (const Fehler& f) {
        throw Fehler(pfad + QStringLiteral(", ") + f.text());
    }
}

} // namespace Import
