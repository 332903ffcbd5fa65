// The language files: the bounded record search, the fallbacks of short files, files
// that are no text, and the delivered files against the program's own tables.
#include "core/settings/Sprachdateien.h"
#include "core/basis/Fehler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A key file of Form1 records Label0 … Label(n-1), each "Text i" / "Hint i" / set "0".
QStringList schluessel(int n) {
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Form1 ") << QStringLiteral("  Label%1").arg(i)
          << QStringLiteral("Text %1").arg(i) << QStringLiteral("Hint %1").arg(i)
          << QStringLiteral("0");
    return l;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(inhalt);
}

const QString land = QStringLiteral(KUGELWERK_BUILD_DIR "/land/");

} // namespace

TEST(Sprachdateien, SucheReichtElfDatensaetzeUndLaesstDenCursorBeiFehlschlag) {
    struct Fall {
        int cursor;
        const char* name;
        std::optional<int> treffer;
        int cursorDanach;
    };
    const Fall faelle[] = {
        {0, "Label0", 0, 0},    // names are compared after trimming
        {0, "Label10", 10, 10}, // ten records after the cursor: the eleventh compared
        {0, "Label11", {}, 0},  // one further: not found, cursor stays
        {5, "Label15", 15, 15},
        {5, "Label3", {}, 5}, // records before the cursor are never looked at
        {18, "Label19", 19, 19},
        {18, "Label20", {}, 18}, // beyond the end: lines read as empty, no match
        {0, "", {}, 0},
    };
    for (const Fall& f : faelle) {
        Sprachdateien::Texte t(schluessel(20), std::nullopt);
        t.setCursor(f.cursor);
        EXPECT_EQ(t.suchen(QStringLiteral("Form1"), QString::fromLatin1(f.name)), f.treffer)
            << f.name << " from " << f.cursor;
        EXPECT_EQ(t.cursor(), f.cursorDanach) << f.name;
    }
    Sprachdateien::Texte t(schluessel(3), std::nullopt);
    EXPECT_EQ(t.suchen(QStringLiteral("Form6"), QStringLiteral("Label1")), std::nullopt);
}

TEST(Sprachdateien, TexteAusSchluesselOderUebersetzung) {
    QStringList k = schluessel(3);
    k[5 * 1 + 4] = QStringLiteral("abc"); // record 1: letters for the character set
    k[5 * 2 + 4] = QStringLiteral(" 204 ");
    Sprachdateien::Texte ohne(k, std::nullopt);
    EXPECT_FALSE(ohne.uebersetzt());
    EXPECT_EQ(ohne.caption(1), QStringLiteral("Text 1"));
    EXPECT_EQ(ohne.hint(1), QStringLiteral("Hint 1"));
    EXPECT_EQ(ohne.zeichensatz(2), 204);
    EXPECT_THROW(ohne.zeichensatz(1), Fehler);

    // A translation with fewer lines than records leaves the later texts alone.
    Sprachdateien::Texte mit(
        k, QStringList{QStringLiteral("Caption 0"), QStringLiteral("Tip 0"), QStringLiteral("C1")});
    EXPECT_EQ(mit.caption(0), QStringLiteral("Caption 0"));
    EXPECT_EQ(mit.hint(0), QStringLiteral("Tip 0"));
    EXPECT_EQ(mit.caption(1), QStringLiteral("C1"));
    EXPECT_EQ(mit.hint(1), std::nullopt);
    EXPECT_EQ(mit.caption(2), std::nullopt);
    // With a translation the character sets stay as they are, even a broken one.
    EXPECT_EQ(mit.zeichensatz(1), std::nullopt);
}

TEST(Sprachdateien, KurzeMeldungsdateiBehaeltDieDeutschenTexte) {
    QStringList vierzig;
    for (int i = 0; i < 40; ++i)
        vierzig << QStringLiteral("M%1").arg(i);
    const QStringList t = Sprachdateien::meldungenAus(vierzig);
    ASSERT_EQ(t.size(), Meldungen::Anzahl);
    EXPECT_EQ(t.at(39), QStringLiteral("M39"));
    for (int n = 40; n < Meldungen::Anzahl; ++n)
        EXPECT_EQ(t.at(n), Meldungen::deutsch().at(n)) << n;
    EXPECT_EQ(Sprachdateien::meldungenAus({}), Meldungen::deutsch());

    const QStringList alt = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(Sprachdateien::itemsAus(alt, {QStringLiteral("A")}),
              (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(Sprachdateien::itemsAus(alt, {QStringLiteral("A"), QStringLiteral("B"),
                                            QStringLiteral("C"), QStringLiteral("D")}),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST(Sprachdateien, LadenLiestBomUndLehntMuellAb) {
    QTemporaryDir dir;
    const QString k = dir.filePath(QStringLiteral("bezeich.txt"));
    EXPECT_FALSE(Sprachdateien::Texte::laden(k, QStringLiteral("en")).has_value());

    schreiben(k, "\xEF\xBB\xBF"
                 "Form1\r\nLabel1\r\nZiehungsübersicht\r\n\r\n0\r\n");
    auto t = Sprachdateien::Texte::laden(k, QStringLiteral("ru"));
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->uebersetzt());
    EXPECT_EQ(t->caption(0), QString::fromUtf8("Ziehungsübersicht"));

    // UTF-16 with its mark.
    QByteArray utf16("\xFF\xFE", 2);
    const QString ru = QString::fromUtf8("Обзор тиражей\r\nПодсказка\r\n");
    utf16.append(reinterpret_cast<const char*>(ru.utf16()), ru.size() * 2);
    schreiben(k + QStringLiteral(".ru"), utf16);
    t = Sprachdateien::Texte::laden(k, QStringLiteral("ru"));
    ASSERT_TRUE(t->uebersetzt());
    EXPECT_EQ(t->caption(0), QString::fromUtf8("Обзор тиражей"));
    EXPECT_EQ(t->hint(0), QString::fromUtf8("Подсказка"));

    schreiben(k + QStringLiteral(".tr"), QByteArray("\x7F"
                                                    "ELF\x02\x01\x01\0\0\0\0",
                                                    12));
    EXPECT_THROW(Sprachdateien::Texte::laden(k, QStringLiteral("tr")), Fehler);

    QFile gross(k + QStringLiteral(".nl"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(Sprachdateien::Hoechstgroesse + 1));
    gross.close();
    EXPECT_THROW(Sprachdateien::Texte::laden(k, QStringLiteral("nl")), Fehler);
}
TEST(Sprachdateien, GelieferteDateienPassenZumSchluessel) {
    const QStringList k = Sprachdateien::lesen(land + QStringLiteral("bezeich.txt"));
    ASSERT_EQ(k.size() % 5, 0);
    // Deutsch has its message and item files, so a switch back restores every text.
    EXPECT_EQ(Sprachdateien::lesen(land + Sprachdateien::meldungsdatei(QStringLiteral("de"))),
              Meldungen::deutsch());
    for (int i = 0; i < Sprachdateien::AnzahlSprachen; ++i) {
        const QString code = QString::fromLatin1(Sprachdateien::sprache(i)->code);
        if (i > 0) {
            const QString u = land + QStringLiteral("bezeich.txt.") + code;
            ASSERT_TRUE(QFile::exists(u)) << qPrintable(u);
            EXPECT_EQ(Sprachdateien::lesen(u).size(), 2 * (k.size() / 5)) << qPrintable(code);
        }
        EXPECT_EQ(Sprachdateien::lesen(land + Sprachdateien::meldungsdatei(code)).size(),
                  Meldungen::Anzahl)
            << qPrintable(code);
        for (int r = 1; r <= 3; ++r)
            EXPECT_TRUE(QFile::exists(land + Sprachdateien::itemdatei(r, code)))
                << r << qPrintable(code);
    }
}

TEST(Sprachdateien, SpaetereFenstertexteSindInJederSpracheUebersetzt) {
    // The window's texts that came after the key file: every language has each one of its
    // own (the cell's "%1 %" may read the same).
    const QStringList de = Meldungen::deutsch();
    for (int i = 1; i < Sprachdateien::AnzahlSprachen; ++i) {
        const QString code = QString::fromLatin1(Sprachdateien::sprache(i)->code);
        const QStringList m = Sprachdateien::lesen(land + Sprachdateien::meldungsdatei(code));
        ASSERT_EQ(m.size(), Meldungen::Anzahl) << qPrintable(code);
        for (int n = Meldung::ZufallZahl; n <= Meldung::OhneDatenGrund; ++n) {
            EXPECT_FALSE(m.at(n).trimmed().isEmpty()) << qPrintable(code) << " " << n;
            if (n != Meldung::WertZelle) {
                EXPECT_NE(m.at(n), de.at(n)) << qPrintable(code) << " " << n << " is German";
            }
            // Every place marker of the German text is there for the numbers.
            for (int a = 1; a <= 3; ++a)
                if (de.at(n).contains(QStringLiteral("%%1").arg(a))) {
                    EXPECT_TRUE(m.at(n).contains(QStringLiteral("%%1").arg(a)))
                        << qPrintable(code) << " " << n << " lacks %" << a;
                }
        }
    }
}
