#include "tests/Hilfen.h"

#include "core/basis/Datum.h"
#include "core/draws/Ziehungsdatei.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace {
// The tests read the programs' messages in German, whatever the locale of the machine
// running them; every program a test starts inherits it. A test of the languages sets
// LC_ALL for the program it starts.
const bool deutsch = [] {
    qunsetenv("LC_ALL");
    qputenv("LC_MESSAGES", "de_DE.UTF-8");
    return true;
}();
} // namespace

namespace Hilfe {

TZiehung ziehung(const char* datum, std::array<int, 6> zahlen, int zusatz, int superzahl,
                 const char* spiel77, const char* super6) {
    TZiehung z;
    z.Datum = *Datum::lesen(QString::fromLatin1(datum));
    for (int i = 0; i < 6; ++i)
        z.Zahlen[i] = static_cast<std::uint8_t>(zahlen[i]);
    z.Zusatzzahl = static_cast<std::uint8_t>(zusatz);
    z.Superzahl = static_cast<std::uint8_t>(superzahl);
    for (int i = 0; i < 7; ++i)
        z.Spiel77[i] = static_cast<std::uint8_t>(spiel77[i] - '0');
    for (int i = 0; i < 6; ++i)
        z.Super6[i] = static_cast<std::uint8_t>(super6[i] - '0');
    return z;
}

void datenbankSchreiben(const QString& pfad, const std::vector<TZiehung>& ziehungen) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(Ziehungsdatei::packen(ziehungen));
}

QString historieCsv() {
    const QString pfad = QStringLiteral(KUGELWERK_SOURCE_DIR "/data/lotto-6aus49-history.csv");
    return QFile::exists(pfad) ? pfad : QString();
}

Ausgabe cli(const QStringList& argumente, const QString& konfigurationsordner) {
    // Tests never see the settings of the person running them: each run gets an empty
    // configuration folder unless the test names one.
    static QTemporaryDir leer;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"),
                    konfigurationsordner.isEmpty() ? leer.path() : konfigurationsordner);
    umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), leer.path());
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(KUGELWERK_CLI), argumente);
    p.waitForFinished(120000);
    Ausgabe a;
    a.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.zeilen =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    a.fehler = QString::fromUtf8(p.readAllStandardError());
    return a;
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace Hilfe

Hilfe::Schreibgrenze::Schreibgrenze(long bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    m_alt[0] = alt.rlim_cur;
    m_alt[1] = alt.rlim_max;
    rlimit neu = alt;
    neu.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &neu);
}

Hilfe::Schreibgrenze::~Schreibgrenze() {
    rlimit alt{rlim_t(m_alt[0]), rlim_t(m_alt[1])};
    ::setrlimit(RLIMIT_FSIZE, &alt);
}
