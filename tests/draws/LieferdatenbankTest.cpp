// The first start: where an installed program keeps its files, and the delivered history
// copied into a program folder that has no database.
#include "core/draws/Lieferdatenbank.h"
#include "core/basis/Programmordner.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// An installation as cmake --install lays it out: <prefix>/bin and <prefix>/share/kugelwerk.
struct Installation {
    QTemporaryDir dir;
    QString bin = dir.filePath(QStringLiteral("bin"));
    QString daten = dir.filePath(QStringLiteral("share/kugelwerk"));
    QString ordner = dir.filePath(QStringLiteral("ordner"));
    Installation() {
        QDir().mkpath(bin);
        QDir().mkpath(daten);
    }
    QString geliefert() const { return daten + QStringLiteral("/Zahlen08.dat"); }
    void liefern(const QByteArray& inhalt) const {
        QFile f(geliefert());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    Programmordner programmordner() const { return Programmordner::bestimmen(bin, ordner); }
};

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

const std::vector<TZiehung> historie = {
    Hilfe::ziehung("01.05.2013", {6, 7, 8, 9, 10, 11}, 0, 5),
    Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7, "1234567", "654321"),
};

} // namespace

TEST(Programmordner, InstalliertBleibtNichtsNebenDemProgramm) {
    // Even where bin/ is writable (run as root), an installed program writes into the
    // per-user data folder and finds its delivered files in share/kugelwerk.
    Installation inst;
    QTemporaryDir xdg;
    const QByteArray alt = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.path()));
    const auto o = Programmordner::bestimmen(inst.bin);
    qputenv("XDG_DATA_HOME", alt);
    EXPECT_EQ(o.pfad(), xdg.path() + QStringLiteral("/kugelwerk/"));
    EXPECT_TRUE(QFileInfo(o.pfad()).isDir());
    EXPECT_EQ(o.suchordner().value(1), inst.daten + QLatin1Char('/'));

    // A build tree or an unpacked folder stays its own program folder.
    QTemporaryDir entpackt;
    EXPECT_EQ(Programmordner::bestimmen(entpackt.path()).pfad(), entpackt.path() + '/');
    // --folder on an installed program still finds the delivered files.
    EXPECT_TRUE(inst.programmordner().suchordner().contains(inst.daten + QLatin1Char('/')));
    // A database kept beside the executable by an earlier version stays where it is.
    Hilfe::datenbankSchreiben(inst.bin + QStringLiteral("/Zahlen08.dat"), historie);
    EXPECT_EQ(Programmordner::bestimmen(inst.bin).pfad(), inst.bin + QLatin1Char('/'));
}

TEST(Lieferdatenbank, ErsterStartKopiertDieGelieferteHistorie) {
    Installation inst;
    const QByteArray geliefert = Ziehungsdatei::packen(historie);
    inst.liefern(geliefert);
    const auto o = inst.programmordner();

    const auto b = Lieferdatenbank::bereitstellen(o);
    EXPECT_EQ(b.ergebnis, Lieferdatenbank::Ergebnis::Kopiert);
    EXPECT_TRUE(b.meldung.isEmpty());
    EXPECT_EQ(lesen(o.datei(QStringLiteral("Zahlen08.dat"))), geliefert);
    EXPECT_FALSE(QFile::exists(o.datei(QStringLiteral("Zahlen08.dat~"))));

    // The player's own database is never replaced, however it differs from the delivery.
    Hilfe::datenbankSchreiben(o.datei(QStringLiteral("Zahlen08.dat")), {historie[0]});
    const QByteArray eigene = lesen(o.datei(QStringLiteral("Zahlen08.dat")));
    EXPECT_EQ(Lieferdatenbank::bereitstellen(o).ergebnis, Lieferdatenbank::Ergebnis::Vorhanden);
    EXPECT_EQ(lesen(o.datei(QStringLiteral("Zahlen08.dat"))), eigene);
}

TEST(Lieferdatenbank, FehlendeOderBeschaedigteLieferung) {
    const QByteArray gut = Ziehungsdatei::packen(historie);
    const std::vector<TZiehung> verkehrt = {historie[1], historie[0]};
    const QByteArray unsortiert = Ziehungsdatei::packen(verkehrt);
    QByteArray zahl50 = gut;
    zahl50[8] = 50; // the first number of the first drawing
    const struct {
        const char* name;
        std::optional<QByteArray> lieferung;
        Lieferdatenbank::Ergebnis ergebnis;
    } faelle[] = {
        {"nichts geliefert", std::nullopt, Lieferdatenbank::Ergebnis::KeineLieferung},
        {"leer", QByteArray(), Lieferdatenbank::Ergebnis::Leer},
        {"halber Datensatz", gut.left(gut.size() - 5), Lieferdatenbank::Ergebnis::Leer},
        {"nicht nach Datum", unsortiert, Lieferdatenbank::Ergebnis::Leer},
        {"Zahl 50", zahl50, Lieferdatenbank::Ergebnis::Leer},
        {"Text statt Datensätzen", QByteArray(64, 'x'), Lieferdatenbank::Ergebnis::Leer},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Installation inst;
        if (f.lieferung) inst.liefern(*f.lieferung);
        const auto o = inst.programmordner();
        const auto b = Lieferdatenbank::bereitstellen(o);
        EXPECT_EQ(b.ergebnis, f.ergebnis);
        const QString db = o.datei(QStringLiteral("Zahlen08.dat"));
        if (f.ergebnis == Lieferdatenbank::Ergebnis::KeineLieferung) {
            // The window then says "Lesen Sie zuerst ..." and creates the empty file itself.
            EXPECT_TRUE(b.meldung.isEmpty());
            EXPECT_FALSE(QFile::exists(db));
        } else {
            EXPECT_TRUE(b.meldung.contains(inst.geliefert())) << b.meldung.toStdString();
            EXPECT_TRUE(b.meldung.contains(QStringLiteral("leeren Datenbank")));
            EXPECT_EQ(lesen(db), QByteArray());
        }
    }
}
