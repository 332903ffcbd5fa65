// What each drawing paid: read from the results exports, kept in Gewinnquoten.csv, merged by
// date, set up on the first start.
#include "core/quoten/Gewinnquoten.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString exportpfad(const char* name) {
    return QStringLiteral(KUGELWERK_FIXTURES "/official-export/") + QLatin1String(name);
}

Quotenlesung export_(const char* name) {
    return Gewinnquoten::ausErgebnisexport(
        Dateien::textDekodieren(Dateien::regulaerLesen(exportpfad(name), 1 << 24)));
}

double tag(const char* text) {
    return *Datum::lesen(QString::fromLatin1(text));
}

} // namespace

TEST(Gewinnquoten, DieOffiziellenExporte) {
    const auto q = export_("LOTTO_ab_2018.csv");
    EXPECT_TRUE(q.hinweise.isEmpty()) << q.hinweise.join(QLatin1Char('\n')).toStdString();
    // 862 drawings, the newest without its quotas yet.
    ASSERT_EQ(q.ziehungen.size(), 861u);
    const auto& erste = q.ziehungen.front();
    EXPECT_EQ(erste.datum, tag("03.01.2018"));
    EXPECT_DOUBLE_EQ(erste.einsatz, 22909485.0);
    // "Jackpot": nobody won, the quota is the amount carried over.
    EXPECT_EQ(erste.gewinner[0], 0);
    EXPECT_DOUBLE_EQ(erste.quote[0], 6803818.9);
    EXPECT_EQ(erste.gewinner[7], 330060);
    EXPECT_DOUBLE_EQ(erste.quote[7], 11.7);
    EXPECT_EQ(erste.gewinner[8], 274544);
    EXPECT_DOUBLE_EQ(erste.quote[8], 5.0);
    EXPECT_EQ(q.ziehungen.back().datum, tag("01.04.2026"));
    // Class 2 of a drawing whose jackpot was won: "--" in both fields, nobody won it.
    const auto maerz =
        std::find_if(q.ziehungen.begin(), q.ziehungen.end(),
                     [](const Quotenziehung& z) { return z.datum == tag("21.03.2018"); });
    ASSERT_NE(maerz, q.ziehungen.end());
    EXPECT_EQ(maerz->gewinner[0], 1);
    EXPECT_EQ(maerz->gewinner[1], 0);
    EXPECT_LT(maerz->quote[1], 0);
    EXPECT_TRUE(maerz->vollstaendig());

    // The rules before 04.05.2013: eight classes, the ninth not known.
    const auto alt = export_("LOTTO_ab_2012.csv");
    ASSERT_EQ(alt.ziehungen.size(), 120u);
    EXPECT_EQ(alt.ziehungen.front().gewinner[0], 1);
    EXPECT_EQ(alt.ziehungen.front().gewinner[7], 436701);
    EXPECT_EQ(alt.ziehungen.front().gewinner[8], -1);
    EXPECT_FALSE(alt.ziehungen.front().vollstaendig());
}

TEST(Gewinnquoten, DateiHinUndZurueckUndBeschaedigteZeilen) {
    auto q = export_("LOTTO_ab_2018.csv").ziehungen;
    q.resize(3);
    const QByteArray csv = Gewinnquoten::schreiben(q);
    EXPECT_TRUE(csv.startsWith(QByteArray(Gewinnquoten::Kopf) + "\n2018-01-03,22909485.00,0,"));
    EXPECT_EQ(Gewinnquoten::lesen(csv).ziehungen, q);

    // A damaged line is named; the lines around it are kept.
    QList<QByteArray> zeilen = csv.split('\n');
    zeilen[1] = zeilen[1].replace(",36,", ",x,");
    zeilen.insert(3, "2018-13-01,1,2");
    const auto r = Gewinnquoten::lesen(zeilen.join('\n'));
    ASSERT_EQ(r.ziehungen.size(), 2u);
    EXPECT_EQ(r.ziehungen[0], q[1]);
    EXPECT_EQ(r.ziehungen[1], q[2]);
    ASSERT_EQ(r.hinweise.size(), 2);
    EXPECT_TRUE(r.hinweise[0].contains(QStringLiteral("Zeile 2"))) << r.hinweise[0].toStdString();
    EXPECT_TRUE(r.hinweise[1].contains(QStringLiteral("Zeile 4"))) << r.hinweise[1].toStdString();
}

TEST(Gewinnquoten, ZusammenfuehrenNachDatum) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QLatin1String(Gewinnquoten::Name));
    const auto alle = export_("LOTTO_ab_2018.csv").ziehungen;
    std::vector<Quotenziehung> erste(alle.begin(), alle.begin() + 3);
    auto e = Gewinnquoten::uebernehmen(pfad, erste, true);
    EXPECT_EQ(e.neu, 3);
    EXPECT_EQ(e.gesamt, 3);

    // One stored date again with other figures, one new date: replaced and added.
    Quotenziehung geaendert = alle[2];
    geaendert.gewinner[7] = 1;
    e = Gewinnquoten::uebernehmen(pfad, {geaendert, alle[3]}, true);
    EXPECT_EQ(e.neu, 1);
    EXPECT_EQ(e.ersetzt, 1);
    const auto gelesen = Gewinnquoten::lesen(Dateien::regulaerLesen(pfad, 1 << 20)).ziehungen;
    ASSERT_EQ(gelesen.size(), 4u);
    EXPECT_EQ(gelesen[2], geaendert);
    EXPECT_EQ(gelesen[3], alle[3]);

    // A damaged stored line is named and dropped; the others stay.
    QByteArray inhalt = Dateien::regulaerLesen(pfad, 1 << 20);
    inhalt.replace("2018-01-06,", "2018-01-06,x");
    Dateien::atomarSchreiben(pfad, inhalt);
    e = Gewinnquoten::uebernehmen(pfad, {alle[4]}, true);
    EXPECT_EQ(e.gesamt, 4);
    ASSERT_EQ(e.hinweise.size(), 1);
    EXPECT_TRUE(e.hinweise[0].contains(QStringLiteral("Zeile 3"))) << e.hinweise[0].toStdString();

    // Without merging the file holds only the new drawings.
    e = Gewinnquoten::uebernehmen(pfad, {alle[5]}, false);
    EXPECT_EQ(e.gesamt, 1);
}

TEST(Gewinnquoten, ErsterStartBekommtDieGeliefertenQuoten) {
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString daten = dir.filePath(QStringLiteral("share/kugelwerk"));
    QDir().mkpath(bin);
    QDir().mkpath(daten);
    ASSERT_TRUE(QFile::copy(exportpfad("LOTTO_ab_2018.csv"),
                            daten + QLatin1Char('/') + QLatin1String(Gewinnquoten::Lieferexport)));
    const auto o = Programmordner::bestimmen(bin, dir.filePath(QStringLiteral("ordner")));
    const QString ziel = o.datei(QLatin1String(Gewinnquoten::Name));
    // Before: the delivered export stands in for the missing file.
    EXPECT_EQ(Gewinnquoten::laden(ziel, o).ziehungen.size(), 861u);
    EXPECT_EQ(Gewinnquoten::bereitstellen(o), QString());
    EXPECT_EQ(Gewinnquoten::lesen(Dateien::regulaerLesen(ziel, 1 << 24)).ziehungen.size(), 861u);

    // The player's own file is never replaced.
    Dateien::atomarSchreiben(ziel, QByteArray(Gewinnquoten::Kopf) + '\n');
    EXPECT_EQ(Gewinnquoten::bereitstellen(o), QString());
    EXPECT_TRUE(Gewinnquoten::laden(ziel, o).ziehungen.empty());
}
