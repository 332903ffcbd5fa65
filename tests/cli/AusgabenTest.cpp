// The generator, the replay, the similarity analysis, the statistics, the help and a
// few commands of the module print, on the delivered history, exactly what they
// printed when the recorded cases in fixtures/ausgaben/faelle.txt were taken
// (aufnehmen.py beside it). Faster code must leave every byte of them alone.
#include "core/basis/Dateien.h"
#include "core/draws/Csv.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

struct Fall {
    int status = 0;
    QStringList argumente;
    QByteArray ausgabe;
};

std::vector<Fall> faelle() {
    QFile f(QStringLiteral(KUGELWERK_FIXTURES "/ausgaben/faelle.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<Fall> alle;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("@@ ")) {
            const QStringList teile = QString::fromUtf8(zeile.mid(3)).split(QLatin1Char(' '));
            Fall fall;
            fall.status = teile.value(0).toInt();
            fall.argumente = teile.mid(1);
            alle.push_back(fall);
        } else if (!alle.empty()) {
            alle.back().ausgabe += zeile + '\n';
        }
    }
    // The split leaves one line break too many after the last case.
    if (!alle.empty() && alle.back().ausgabe.endsWith('\n')) alle.back().ausgabe.chop(1);
    return alle;
}

} // namespace

TEST(Ausgaben, GleichWieAufgenommen) {
    const QString csv = Hilfe::historieCsv();
    ASSERT_FALSE(csv.isEmpty());
    const auto alle = faelle();
    ASSERT_GT(alle.size(), 100u);

    QTemporaryDir ordner;
    const QString db = ordner.filePath(QStringLiteral("Zahlen08.dat"));
    QFile quelle(csv);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    Hilfe::datenbankSchreiben(db, Csv::lesen(Dateien::textDekodieren(quelle.readAll())));

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), ordner.path());

    // A few cases at a time: the replays take a while in a debug build.
    struct Lauf {
        const Fall* fall;
        std::unique_ptr<QProcess> prozess;
    };
    std::deque<Lauf> laufend;
    auto pruefen = [](Lauf& l) {
        l.prozess->waitForFinished(600000);
        const QString aufruf = l.fall->argumente.join(QLatin1Char(' '));
        EXPECT_EQ(l.prozess->exitStatus(), QProcess::NormalExit) << aufruf.toStdString();
        EXPECT_EQ(l.prozess->exitCode(), l.fall->status) << aufruf.toStdString();
        EXPECT_EQ(l.prozess->readAllStandardOutput().toStdString(), l.fall->ausgabe.toStdString())
            << aufruf.toStdString();
    };
    for (const Fall& fall : alle) {
        if (laufend.size() >= 4) {
            pruefen(laufend.front());
            laufend.pop_front();
        }
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(umgebung);
        p->start(QStringLiteral(KUGELWERK_CLI),
                 QStringList{QStringLiteral("--db"), db, QStringLiteral("--today"),
                             QStringLiteral("25.12.2026")} +
                     fall.argumente);
        laufend.push_back({&fall, std::move(p)});
    }
    for (auto& l : laufend)
        pruefen(l);
}
