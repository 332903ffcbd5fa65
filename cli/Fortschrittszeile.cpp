#include "cli/Fortschrittszeile.h"

#include "core/basis/Sprache.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A terminal redraws far faster than anyone reads; a few times a second is enough.
constexpr qint64 TaktMs = 100;

void fehlerausgabe(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

Fortschrittszeile::Fortschrittszeile(QTextStream& aus) : m_aus(aus) {
    m_terminal = ::isatty(STDERR_FILENO) == 1 && qgetenv("TERM") != "dumb";
    // Standard output on the same terminal: its lines go above the progress line.
    struct stat ausgabe = {};
    struct stat fehler = {};
    m_selbesTerminal = m_terminal && ::isatty(STDOUT_FILENO) == 1 &&
                       ::fstat(STDOUT_FILENO, &ausgabe) == 0 &&
                       ::fstat(STDERR_FILENO, &fehler) == 0 && ausgabe.st_rdev == fehler.st_rdev;
    m_uhr.start();
}

Fortschrittszeile::~Fortschrittszeile() {
    beenden();
}

QString Fortschrittszeile::text(qint64 fertig, qint64 gesamt, qint64 ms) {
    const qint64 rate = ms > 0 ? fertig * 1000 / ms : 0;
    if (gesamt <= 0) return ue("%1 erledigt, %2/s").arg(fertig).arg(rate);
    if (rate <= 0) return ue("%1 von %2").arg(fertig).arg(gesamt);
    const qint64 rest = (std::max<qint64>(gesamt - fertig, 0) + rate - 1) / rate;
    return ue("%1 von %2, %3/s, noch %4 s").arg(fertig).arg(gesamt).arg(rate).arg(rest);
}

void Fortschrittszeile::schritt() {
    ++m_fertig;
    zeigen(false);
}

void Fortschrittszeile::zeile(const QString& text) {
    if (m_selbesTerminal) wegnehmen();
    m_aus << text << '\n';
    m_aus.flush();
    if (m_selbesTerminal) zeigen(true);
}

void Fortschrittszeile::beenden() {
    wegnehmen();
    m_terminal = false;
}

void Fortschrittszeile::zeigen(bool sofort) {
    if (!m_terminal) return;
    const qint64 jetzt = m_uhr.elapsed();
    if (!sofort && jetzt - m_zuletzt < TaktMs) return;
    m_zuletzt = jetzt;
    // \r to the line's start, the text, then clear what a longer text left behind.
    fehlerausgabe("\r" + text(m_fertig, m_gesamt, jetzt).toUtf8() + "\x1b[K");
    m_sichtbar = true;
}

void Fortschrittszeile::wegnehmen() {
    if (!m_sichtbar) return;
    fehlerausgabe("\r\x1b[K");
    m_sichtbar = false;
}
