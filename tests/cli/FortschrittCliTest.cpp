// Long work on a terminal: update shows where it stands in one line on standard error
// that is gone when it ends; piped, no such line, and every machine line leaves as it
// is made. The terminal is a real pseudo-terminal, the server a real one on 127.0.0.1.
#include "tests/server/Serverprozess.h"
#include "tests/server/Skriptserver.h"

#include "cli/Fortschrittszeile.h"
#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenserver.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <pty.h>
#include <thread>
#include <unistd.h>

using Hilfe::ziehung;

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

const std::vector<TZiehung> historie = {
    ziehung("30.09.2015", {1, 8, 16, 23, 30, 42}, 0, 2),
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
    ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3),
    ziehung("10.10.2015", {3, 15, 21, 26, 33, 45}, 0, 7),
    ziehung("14.10.2015", {4, 5, 6, 7, 8, 9}, 0, 1),
    ziehung("17.10.2015", {14, 15, 16, 17, 18, 19}, 0, 2),
};

} // namespace

TEST(Fortschrittszeile, Text) {
    struct Fall {
        qint64 fertig, gesamt, ms;
        const char* text;
    } faelle[] = {
        {0, 278, 0, "0 von 278"},
        {120, 278, 6000, "120 von 278, 20/s, noch 8 s"},
        {278, 278, 6000, "278 von 278, 46/s, noch 0 s"},
        {50, 0, 2000, "50 erledigt, 25/s"}, // the total is not known
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Fortschrittszeile::text(f.fertig, f.gesamt, f.ms).toStdString(), f.text);
}

TEST(FortschrittCli, AmTerminalEineZeileDieAmEndeVerschwindet) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString csv = dir.filePath(q("historie.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Csv::schreiben(historie));
    }
    Serverprozess server(csv);
    ASSERT_TRUE(server.laeuft());

    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // The terminal is read while the tool writes to it, so that it never fills up.
    QByteArray terminal;
    std::thread leser([&] {
        char puffer[4096];
        for (ssize_t n; (n = ::read(master, puffer, sizeof puffer)) > 0;)
            terminal.append(puffer, n);
    });
    QProcess p;
    p.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    p.start(q(KUGELWERK_CLI),
            {q("--db"), dir.filePath(q("Zahlen08.dat")), q("--today"), q("17.10.2015"), q("update"),
             q("--server"), server.basis(), q("--rebuild-from"), q("29.09.2015")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ::close(slave); // the last writer gone: the reader sees the end
    leser.join();
    ::close(master);

    EXPECT_EQ(p.exitCode(), 0) << terminal.toStdString();
    const QStringList zeilen =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), 7);
    EXPECT_EQ(zeilen.value(6), q("end;today"));
    // 30.09. to 17.10.2015: six drawing days; the line counts them, and is taken away
    // (return, clear to the end of the line) before the tool ends.
    const QString text = QString::fromUtf8(terminal);
    EXPECT_TRUE(QRegularExpression(q("\r\\d von 6")).match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.endsWith(q("\r\x1b[K"))) << text.toStdString();
}

TEST(FortschrittCli, DurchEineRoehreJedeZeileSofortUndKeineFortschrittszeile) {
    // The second day is answered only once the test has read the line of the first: a
    // tool that kept its lines until the end would never get that answer in time.
    std::mutex sperre;
    std::condition_variable signal;
    bool ersteGelesen = false;
    bool zuLangeGewartet = false;
    Skriptserver server([&](const std::string& datum, httplib::Response& res) {
        if (datum == "20151010") {
            std::unique_lock lock(sperre);
            zuLangeGewartet =
                !signal.wait_for(lock, std::chrono::seconds(60), [&] { return ersteGelesen; });
        }
        std::string zeilen;
        for (const auto& z : historie)
            if (Datum::dateiname(z.Datum).toStdString() == datum)
                zeilen += Datenserver::antwortzeile(z).toStdString();
        if (zeilen.empty())
            res.status = 500;
        else
            res.set_content(zeilen, "text/plain");
    });
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {historie[0], historie[1]});
    QProcess p;
    p.start(q(KUGELWERK_CLI), {q("--db"), db, q("--today"), q("17.10.2015"), q("update"),
                               q("--server"), server.basis()});
    while (!p.canReadLine() && p.waitForReadyRead(120000)) {
    }
    EXPECT_EQ(p.readLine().trimmed(),
              QByteArray("drawing;Mi 07.10.15     40  2  17  9  33  5    S:3"));
    {
        std::lock_guard lock(sperre);
        ersteGelesen = true;
    }
    signal.notify_all();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_FALSE(zuLangeGewartet);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput().split('\n').size(), 5); // three drawings, end, ""
    const QByteArray fehler = p.readAllStandardError();
    EXPECT_FALSE(fehler.contains('\r') || fehler.contains('\x1b')) << fehler.toStdString();
}
