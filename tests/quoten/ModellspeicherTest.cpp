// The fitted popularity model kept beside the quota data: taken again only for exactly
// the drawings and quota bytes it was fitted on, fitted again for anything else, and a
// file that is broken or cannot be written costs a fit, never a wrong model.
#include "core/quoten/Modellspeicher.h"

#include "core/basis/Dateien.h"
#include "core/draws/Import.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString offiziell = QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv");

const std::vector<Beliebtheit::Fall>& faelle() {
    static const auto f = [] {
        const auto ziehungen = Import::dateiLesen(Hilfe::historieCsv()).ziehungen;
        const auto quoten = Gewinnquoten::ausErgebnisexport(
                                Dateien::textDekodieren(Dateien::regulaerLesen(offiziell, 1 << 24)))
                                .ziehungen;
        return Beliebtheit::faelle(ziehungen, quoten);
    }();
    return f;
}

// The model and whether it was fitted (not read) for this call.
std::pair<QByteArray, bool> holen(const std::vector<Beliebtheit::Fall>& f, const QString& quoten) {
    bool angepasst = false;
    const auto m = Modellspeicher::anpassen(f, quoten, [&] { angepasst = true; });
    return {m.alsBytes(), angepasst};
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    d.write(inhalt);
}

} // namespace

TEST(Modellspeicher, GespeicherteAnpassungNurFuerGenauIhreDaten) {
    ASSERT_GT(faelle().size(), 50u);
    QTemporaryDir ordner;
    const QString quoten = ordner.filePath(QStringLiteral("Gewinnquoten.csv"));
    schreiben(quoten, "a\n");
    const QString datei = ordner.filePath(QStringLiteral("Gewinnquoten.modell"));
    EXPECT_EQ(Modellspeicher::pfadZur(quoten), datei);

    const QByteArray frisch = Beliebtheit::Modell::anpassen(faelle()).alsBytes();
    const auto erst = holen(faelle(), quoten);
    EXPECT_TRUE(erst.second);
    EXPECT_EQ(erst.first, frisch);
    ASSERT_TRUE(QFile::exists(datei));
    const auto wieder = holen(faelle(), quoten);
    EXPECT_FALSE(wieder.second);
    EXPECT_EQ(wieder.first, frisch);

    // Other quota bytes, another drawing's winners: fitted again, and that fit kept.
    schreiben(quoten, "b\n");
    EXPECT_TRUE(holen(faelle(), quoten).second);
    EXPECT_FALSE(holen(faelle(), quoten).second);
    auto anders = faelle();
    anders.back().gewinner[7] += 1;
    const auto neu = holen(anders, quoten);
    EXPECT_TRUE(neu.second);
    EXPECT_NE(neu.first, frisch);
    EXPECT_TRUE(holen(faelle(), quoten).second);

    // A file cut short, a byte changed in the parameters, another file altogether.
    const QByteArray gut = Hilfe::lesen(datei);
    QByteArray gekippt = gut;
    gekippt[gekippt.size() - 3] = char(gekippt[gekippt.size() - 3] ^ 0x40);
    for (const QByteArray& kaputt :
         {gut.left(gut.size() - 8), gekippt, gut.left(40), QByteArray("Kugelwerk"), QByteArray()}) {
        schreiben(datei, kaputt);
        const auto r = holen(faelle(), quoten);
        EXPECT_TRUE(r.second) << kaputt.size();
        EXPECT_EQ(r.first, frisch);
    }
    EXPECT_EQ(Hilfe::lesen(datei), gut);
}

// A folder in the file's place: nothing can be kept, every call fits, and none fails.
TEST(Modellspeicher, UnschreibbarerSpeicherAendertNurDieZeit) {
    QTemporaryDir ordner;
    const QString quoten = ordner.filePath(QStringLiteral("Gewinnquoten.csv"));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Gewinnquoten.modell")));
    const QByteArray frisch = Beliebtheit::Modell::anpassen(faelle()).alsBytes();
    for (int mal = 0; mal < 2; ++mal) {
        const auto r = holen(faelle(), quoten);
        EXPECT_TRUE(r.second);
        EXPECT_EQ(r.first, frisch);
    }
}
