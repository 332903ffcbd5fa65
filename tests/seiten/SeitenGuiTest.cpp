// The seven pages of the main window: every control the settings store, the
// language files and the handlers address by name is there, once, with its
// designed caption, hint, range and default, on the page it belongs to.
#include "core/basis/Optionen.h"
#include "core/basis/Text.h"
#include "core/model/Tippschein.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

enum Seite { Lottotipp, Berechnung, Diagramm, Datenbank, Super6, Spiel77, Internet };

class Seiten : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<QTabWidget>();
        fenster->addTab(baueSeiteLottotipp().seite, QStringLiteral("Lottotipp"));
        fenster->addTab(baueSeiteBerechnung().seite, QStringLiteral("Berechnung"));
        fenster->addTab(baueSeiteDiagramm().seite, QStringLiteral("Diagramm"));
        fenster->addTab(baueSeiteDatenbank().seite, QStringLiteral("Datenbank"));
        fenster->addTab(baueSeiteSuper6().seite, QStringLiteral("Super6"));
        fenster->addTab(baueSeiteSpiel77().seite, QStringLiteral("Spiel 77"));
        fenster->addTab(baueSeiteInternet().seite, QStringLiteral("Internet-Optionen"));
        fenster->resize(580, 556);
    }

    // The one control of that name and type; fails when there is none or more than one.
    template <class T> T* eins(const QString& name) {
        const auto alle = fenster->findChildren<T*>(name);
        EXPECT_EQ(alle.size(), 1) << name.toStdString();
        return alle.value(0);
    }

    bool aufSeite(const QWidget* w, Seite s) const { return fenster->widget(s)->isAncestorOf(w); }

    std::unique_ptr<QTabWidget> fenster;
};

TEST_F(Seiten, OptionsBoxenWieEntworfen) {
    for (const CheckBoxDef& d : checkBoxTabelle()) {
        const QString name = QStringLiteral("CheckBox%1").arg(d.nr);
        auto* box = eins<QCheckBox>(name);
        ASSERT_TRUE(box) << d.nr;
        EXPECT_EQ(box->text(), u(d.caption)) << d.nr;
        EXPECT_EQ(box->isChecked(), d.vorgabe) << d.nr;
        EXPECT_EQ(box->isHidden(), d.nr == 27) << d.nr;
    }
    // The boxes the statistics read from other pages stand where the user finds them.
    EXPECT_TRUE(aufSeite(eins<QCheckBox>(QStringLiteral("CheckBox16")), Lottotipp));
    EXPECT_TRUE(aufSeite(eins<QCheckBox>(QStringLiteral("CheckBox17")), Lottotipp));
    EXPECT_TRUE(aufSeite(eins<QCheckBox>(QStringLiteral("CheckBox21")), Internet));
    EXPECT_TRUE(aufSeite(eins<QCheckBox>(QStringLiteral("CheckBox31")), Datenbank));
    EXPECT_TRUE(aufSeite(eins<QCheckBox>(QStringLiteral("CheckBox35")), Berechnung));
}

TEST_F(Seiten, UpDownsSindIhrEdit) {
    for (const UpDownDef& d : upDownTabelle()) {
        auto* spin = eins<QSpinBox>(QStringLiteral("UpDown%1").arg(d.nr));
        ASSERT_TRUE(spin) << d.nr;
        EXPECT_EQ(spin->minimum(), d.min) << d.nr;
        EXPECT_EQ(spin->maximum(), d.max) << d.nr;
        EXPECT_EQ(spin->value(), d.vorgabe) << d.nr;
        // The edit of an up-down shows its position: the store reads either name.
        auto* edit = eins<QLineEdit>(QStringLiteral("Edit%1").arg(d.editNr));
        ASSERT_TRUE(edit) << d.nr;
        EXPECT_EQ(edit->parent(), spin) << d.nr;
        spin->setValue(d.max);
        EXPECT_EQ(edit->text(), QString::number(d.max)) << d.nr;
    }
    EXPECT_TRUE(aufSeite(eins<QSpinBox>(QStringLiteral("UpDown8")), Lottotipp));
}

TEST_F(Seiten, TippscheinVierzehnReihenInSeinerOrdnung) {
    fenster->show();
    const QString sperrHinweis = u("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
    std::set<int> felder;
    int obenVorher = -1;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        const auto& r = Tippschein::reihen[k - 1];
        auto* name = eins<QLabel>(QStringLiteral("Label%1").arg(r.reihenLabel));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), u("%1. Tipp").arg(k));
        EXPECT_EQ(name->toolTip(), sperrHinweis);
        EXPECT_TRUE(eins<QLabel>(QStringLiteral("Label%1").arg(r.trefferLabel)));
        EXPECT_TRUE(eins<QLabel>(QStringLiteral("Label%1").arg(r.quersummenLabel)));
        EXPECT_TRUE(eins<QToolButton>(QStringLiteral("Tipp%1Edit").arg(k)));

        int linksVorher = -1;
        int oben = -1;
        for (int s = 1; s <= Tippschein::Felder; ++s) {
            auto* feld = eins<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, s)));
            ASSERT_TRUE(feld) << k << "/" << s;
            felder.insert(Tippschein::feld(k, s));
            EXPECT_TRUE(aufSeite(feld, Lottotipp));
            EXPECT_EQ(feld->property("tag").toInt(), 1); // language files leave the numbers alone
            EXPECT_TRUE(feld->text().isEmpty());
            // Any text gets in; the sheet's own check empties what is no number.
            feld->setText(QStringLiteral("1234"));
            EXPECT_EQ(feld->text(), QStringLiteral("1234"));
            // Rows top to bottom, the six fields left to right.
            const QPoint pos = feld->mapTo(fenster.get(), QPoint(0, 0));
            EXPECT_GT(pos.x(), linksVorher) << k << "/" << s;
            linksVorher = pos.x();
            if (oben < 0) oben = pos.y();
            EXPECT_EQ(pos.y(), oben) << k << "/" << s;
        }
        EXPECT_GT(oben, obenVorher) << k;
        obenVorher = oben;
    }
    EXPECT_EQ(felder.size(), 84u);
}

TEST_F(Seiten, KnoepfeMitBeschriftungUndHinweis) {
    struct Fall {
        const char* name;
        bool speedButton; // QToolButton, else QPushButton
        const char* caption;
        const char* hint; // nullptr: not checked
        Seite seite;
    };
    const Fall faelle[] = {
        {"BitBtn4", false, "Tipps &berechnen",
         "Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet",
         Lottotipp},
        {"SpeedButton13", true, "Glückszahl setzen",
         "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren",
         Lottotipp},
        {"SpeedButton12", true, "Schein drucken",
         "Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein "
         "drucken oder "
         "Online abgeben",
         Lottotipp},
        {"OnlineTipp", false, "Tipp &abgeben", "Hier können Sie den Tipp Online abgeben",
         Lottotipp},
        {"SpeedButton4", true, "Tipps in DB suchen",
         "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde", Lottotipp},
        {"Button6", false, "Tippverteilung", nullptr, Lottotipp},
        {"Button1", false, "Tipp", nullptr, Lottotipp},
        {"SpeedButton11", true, "", "Löschen aller Tipps", Lottotipp},
        {"SpeedButton14", true, "", "Speichern des Tipps", Lottotipp},
        {"SpeedButton15", true, "", "Tipp laden aus Datei", Lottotipp},
        {"SpeedButton16", true, "",
         "Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp "
         "auch Online "
         "auswerten können",
         Lottotipp},
        {"SpeedButton6", true, "", "vorhergehende Ziehung anzeigen", Lottotipp},
        {"SpeedButton7", true, "", "nächste Ziehung anzeigen", Lottotipp},
        {"SpeedButton10", true, "", nullptr, Lottotipp},
        {"SpeedButton8", true, "", "Stoppt das Einlesen", Lottotipp},
        {"SpeedButton200", true, "", "Verteilung der gezogenen Zahlen", Diagramm},
        {"SpeedButton900", true, "QS", nullptr, Diagramm},
        {"SpeedButton1", true, "2er", nullptr, Diagramm},
        {"SpeedButton3", true, "3er", nullptr, Diagramm},
        {"SpeedButton2", true, "4er", nullptr, Diagramm},
        {"SpeedButton9", true, "Ausstehende", nullptr, Diagramm},
        {"SpeedButton33", true, "Superzahl", nullptr, Diagramm},
        {"SpeedButton34", true, "Super offen",
         "wie lange sind die einzelnen Sternzahlen überfällig", Diagramm},
        {"BitBtn20", false, "", "Entwicklung des Diagramms am Ablauf", Diagramm},
        {"BitBtn21", false, "", "Entwicklung des Diagramms am Ablauf", Diagramm},
        {"SpeedButton5", true, "", "Bewertung des Tipps für die Ziehung des gewählten Datums",
         Datenbank},
        {"BitBtn1", false, "Datenbank &aktualisieren", nullptr, Datenbank},
        {"BitBtn2", false, "Datenbank neu anlegen",
         "Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum "
         "begonnen. Ein Datum bis "
         "1956 ist möglich.",
         Datenbank},
        {"Button7", false, "Datenbank komplett neu aufbauen", nullptr, Datenbank},
        {"BitBtn8", false, "Eingeben", "manuelle eingaben der Ziehungsdaten.", Datenbank},
        {"BitBtn6", false, "Löschen", "Löschen der aktuell angezeigten Ziehung", Datenbank},
        {"BitBtn3", false, "Export nach Text", nullptr, Datenbank},
        {"Button2", false, "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen",
         Datenbank},
        {"Button3", false, "Dreier suchen",
         "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen", Datenbank},
        {"Button4", false, "Vierer suchen",
         "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen", Datenbank},
        {"Button5", false, "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen",
         Datenbank},
        {"Button8", false, "Superzahl ausstehende", nullptr, Datenbank},
        {"Button9", false, "Primzahlen pro Tipp", nullptr, Datenbank},
        {"Button10", false, "Ungerade pro Tipp", nullptr, Datenbank},
        {"Button11", false, "Gerade pro Tipp", nullptr, Datenbank},
        {"BitBtn9", false, "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
         "Berechnung und Erfolg beginnend mit dem oben gewählten Datum", Datenbank},
        {"BitBtn19", false, "Historische Analyse beginnend mit dem oben gewähltem Datum",
         "Berechnung und Erfolg beginnend mit dem oben gewählten Datum", Datenbank},
        {"SpeedButton26", true, "", nullptr, Berechnung},
        {"SpeedButton22", true, "", nullptr, Berechnung},
        {"SpeedButton23", true, "", nullptr, Berechnung},
        {"SpeedButton24", true, "", nullptr, Berechnung},
        {"SpeedButton25", true, "", nullptr, Berechnung},
        {"SpeedButton21", true, "", nullptr, Berechnung},
        {"SpeedButton27", true, "", nullptr, Berechnung},
        {"SpeedButton28", true, "", nullptr, Berechnung},
        {"SpeedButton17", true, "", nullptr, Berechnung},
        {"SpeedButton29", true, "", "Diagramm der Primzahlen pro Tipp", Berechnung},
        {"SpeedButton31", true, "", "Diagramm der geraden Zahlen pro Tipp", Berechnung},
        {"SpeedButton32", true, "", "Diagramm der ungeraden Zahlen pro Tipp", Berechnung},
        {"Superselten", true, "", nullptr, Berechnung},
        {"SuperAus", true, "", nullptr, Berechnung},
        {"SpeedButton30", true, "", nullptr, Super6},
        {"SpeedButton18", true, "", nullptr, Super6},
        {"BitBtn33", false, "1xxxxx", nullptr, Super6},
        {"BitBtn34", false, "x1xxxx", nullptr, Super6},
        {"BitBtn32", false, "xx1xxx", nullptr, Super6},
        {"BitBtn31", false, "xxx1xx", nullptr, Super6},
        {"BitBtn30", false, "xxxx1x", nullptr, Super6},
        {"BitBtn10", false, "xxxxx1", nullptr, Super6},
        {"BitBtn35", false, "123456", nullptr, Super6},
        {"SpeedButton19", true, "", nullptr, Spiel77},
        {"SpeedButton20", true, "", nullptr, Spiel77},
        {"BitBtn14", false, "1xxxxxx", nullptr, Spiel77},
        {"BitBtn15", false, "x1xxxxx", nullptr, Spiel77},
        {"BitBtn13", false, "xx1xxxx", nullptr, Spiel77},
        {"BitBtn12", false, "xxx1xxx", nullptr, Spiel77},
        {"BitBtn11", false, "xxxx1xx", nullptr, Spiel77},
        {"BitBtn17", false, "xxxxx1x", nullptr, Spiel77},
        {"BitBtn18", false, "xxxxxx1", nullptr, Spiel77},
        {"BitBtn16", false, "1234567", nullptr, Spiel77},
    };
    for (const Fall& f : faelle) {
        const QString name = QString::fromLatin1(f.name);
        QAbstractButton* b = f.speedButton ? static_cast<QAbstractButton*>(eins<QToolButton>(name))
                                           : eins<QPushButton>(name);
        ASSERT_TRUE(b) << f.name;
        EXPECT_EQ(b->text(), u(f.caption)) << f.name;
        if (f.hint) {
            EXPECT_EQ(b->toolTip(), u(f.hint)) << f.name;
        }
        EXPECT_TRUE(aufSeite(b, f.seite)) << f.name;
        EXPECT_TRUE(b->isEnabled()) << f.name;
    }
    // Shown only while an update or an animation runs.
    EXPECT_TRUE(eins<QToolButton>(QStringLiteral("SpeedButton8"))->isHidden());
    EXPECT_TRUE(eins<QPushButton>(QStringLiteral("BitBtn21"))->isHidden());
    EXPECT_FALSE(eins<QPushButton>(QStringLiteral("BitBtn20"))->isHidden());
}

TEST_F(Seiten, AnzeigenEingabenUndDiagrammplaetze) {
    struct Fall {
        const char* name;
        const char* text;
        Seite seite;
    };
    for (const Fall& f : {Fall{"Label35", "", Lottotipp}, Fall{"Label13", "", Lottotipp},
                          Fall{"Losnummer", "Losnr.", Lottotipp}, Fall{"Label29", "", Datenbank},
                          Fall{"Label77", "", Super6}, Fall{"Label79", "", Spiel77}}) {
        auto* l = eins<QLabel>(QString::fromLatin1(f.name));
        ASSERT_TRUE(l) << f.name;
        EXPECT_EQ(l->text(), u(f.text)) << f.name;
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << f.name;
        EXPECT_TRUE(aufSeite(l, f.seite)) << f.name;
    }
    EXPECT_EQ(eins<QLabel>(QStringLiteral("Losnummer"))->toolTip(),
              u("hier anklicken um die Scheinnummer einzugeben "));

    for (const Fall& f :
         {Fall{"ProxyHostEdit", "", Internet}, Fall{"ProxyPortEdit", "80", Internet},
          Fall{"Edit81", "0,20", Internet}, Fall{"Edit82", "0,20", Internet}}) {
        auto* e = eins<QLineEdit>(QString::fromLatin1(f.name));
        ASSERT_TRUE(e) << f.name;
        EXPECT_EQ(e->text(), u(f.text)) << f.name;
        EXPECT_TRUE(aufSeite(e, f.seite)) << f.name;
    }

    for (const Fall& f :
         {Fall{"Chart1", "", Diagramm}, Fall{"Chart2", "", Super6}, Fall{"Chart3", "", Spiel77}}) {
        auto* platz = eins<Diagrammansicht>(QString::fromLatin1(f.name));
        ASSERT_TRUE(platz) << f.name;
        EXPECT_TRUE(aufSeite(platz, f.seite)) << f.name;
        EXPECT_EQ(platz->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding) << f.name;
    }
}

TEST_F(Seiten, Datumswahlen) {
    auto* ende = eins<QDateEdit>(QStringLiteral("DateTimePicker1"));
    auto* start = eins<QDateEdit>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(ende && start);
    EXPECT_TRUE(aufSeite(ende, Datenbank));
    EXPECT_TRUE(aufSeite(start, Diagramm));
    for (QDateEdit* d : {ende, start}) {
        EXPECT_TRUE(d->calendarPopup());
        EXPECT_EQ(d->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(d->minimumDate(), QDate(1955, 10, 9));
        d->setDate(QDate(1950, 1, 1));
        EXPECT_EQ(d->date(), QDate(1955, 10, 9));
    }
}

TEST_F(Seiten, BerechnungHatFuenfReiter) {
    auto* reiter = eins<QTabWidget>(QStringLiteral("PageControl2"));
    ASSERT_TRUE(reiter);
    QStringList titel;
    for (int i = 0; i < reiter->count(); ++i)
        titel << reiter->tabText(i);
    EXPECT_EQ(titel, (QStringList{u("Statistisch"), u("Schein Optimierung"), u("Mathematisch"),
                                  u("Superzahl"), u("Allgemein")}));
}

TEST_F(Seiten, RadioGroupsWieEntworfen) {
    struct Fall {
        const char* name;
        QStringList items;
        int vorgabe;
        Seite seite;
    };
    const QStringList modus{u("wie oft"), u("ausstehend")};
    const Fall faelle[] = {
        {"RadioGroup1",
         {u("einfach per Zufall bestimmen"), u("die am seltensten gezogen Superzahl verwenden"),
          u("die am längsten ausstehende Superzahl verwenden")},
         0,
         Berechnung},
        {"RadioGroup2",
         {u("einfach per Zufall bestimmen"), u("Losnummer noch nie gezogen"),
          u("letzten 6 Stellen der Losnummer nie gezogen"),
          u("letzten 5 Stellen der Losnummer nie gezogen"),
          u("letzten 4 Stellen der Losnummer nie gezogen")},
         3,
         Berechnung},
        {"RadioGroup3", modus, 1, Super6},
        {"RadioGroup4", modus, 1, Spiel77},
    };
    for (const Fall& f : faelle) {
        auto* g = eins<RadioGroup>(QString::fromLatin1(f.name));
        ASSERT_TRUE(g) << f.name;
        EXPECT_EQ(g->items(), f.items) << f.name;
        EXPECT_EQ(g->itemIndex(), f.vorgabe) << f.name;
        // The frame reads the index as a property.
        EXPECT_EQ(g->property("itemIndex").toInt(), f.vorgabe) << f.name;
        EXPECT_TRUE(aufSeite(g, f.seite)) << f.name;
    }
    EXPECT_EQ(eins<RadioGroup>(QStringLiteral("RadioGroup1"))->title(), u("Superzahl Option"));
    EXPECT_EQ(eins<RadioGroup>(QStringLiteral("RadioGroup2"))->title(),
              u("Super6 und Spiel77 Option"));
}

TEST(RadioGroup, IndexFolgtKlickUndSetzen) {
    RadioGroup g(QStringLiteral("RadioGroup9"), QStringLiteral("Titel"),
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
    QList<int> gemeldet;
    QObject::connect(&g, &RadioGroup::itemIndexChanged, [&](int i) { gemeldet << i; });
    const auto knoepfe = g.findChildren<QRadioButton*>();
    ASSERT_EQ(knoepfe.size(), 3);
    EXPECT_TRUE(knoepfe[1]->isChecked());

    knoepfe[2]->click();
    EXPECT_EQ(g.itemIndex(), 2);
    g.setItemIndex(2); // unchanged: no signal
    g.setItemIndex(0);
    EXPECT_TRUE(knoepfe[0]->isChecked());
    EXPECT_EQ(gemeldet, (QList<int>{2, 0}));

    // A language switch replaces the items and keeps the choice.
    g.setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(g.itemIndex(), 0);
    EXPECT_EQ(g.findChildren<QRadioButton*>().size(), 3);
    EXPECT_TRUE(g.findChildren<QRadioButton*>()[0]->isChecked());

    // Out of range means no choice at all, with every button clear.
    g.setItemIndex(7);
    EXPECT_EQ(g.itemIndex(), -1);
    for (QRadioButton* b : g.findChildren<QRadioButton*>())
        EXPECT_FALSE(b->isChecked());
    g.setItems({QStringLiteral("nur")});
    EXPECT_EQ(g.itemIndex(), -1);
}

TEST_F(Seiten, NamenSindEindeutig) {
    // The store and the language files take the first control of a name: a second
    // one would silently never be read. (Qt's own parts have names without digits.)
    const std::set<QString> ohneNummer{
        QStringLiteral("Losnummer"),     QStringLiteral("ProxyHostEdit"),
        QStringLiteral("ProxyPortEdit"), QStringLiteral("OnlineTipp"),
        QStringLiteral("Superselten"),   QStringLiteral("SuperAus")};
    std::set<QString> gesehen;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (!n.contains(QRegularExpression(QStringLiteral("[0-9]"))) && !ohneNummer.count(n))
            continue;
        EXPECT_TRUE(gesehen.insert(n).second) << n.toStdString();
    }
    for (const QString& n : ohneNummer)
        EXPECT_TRUE(gesehen.count(n)) << n.toStdString();
}

TEST_F(Seiten, QuersummenfelderSitzenInDenLueckenIhresTextes) {
    fenster->setCurrentIndex(Berechnung);
    auto* reiter = eins<QTabWidget>(QStringLiteral("PageControl2"));
    reiter->setCurrentIndex(2);
    fenster->show();
    auto* text = eins<QLabel>(QStringLiteral("Label81"));
    auto* von = eins<QSpinBox>(QStringLiteral("UpDown1"));
    auto* bis = eins<QSpinBox>(QStringLiteral("UpDown2"));
    ASSERT_TRUE(text && von && bis);
    EXPECT_EQ(text->text(),
              u("Quersummen von                  bis                     im Tipp zulassen"));
    const QFontMetrics fm = text->fontMetrics();
    EXPECT_GE(von->x(), fm.horizontalAdvance(u("Quersummen von")));
    EXPECT_GE(bis->x(), von->geometry().right() + fm.horizontalAdvance(u("bis")));
    EXPECT_GE(text->width(), bis->geometry().right() + fm.horizontalAdvance(u("im Tipp zulassen")));
    EXPECT_TRUE(text->rect().contains(von->geometry()));
}

} // namespace
