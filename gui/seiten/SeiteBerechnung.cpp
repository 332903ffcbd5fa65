// The page "Berechnung": every option of the tip generator on five tabs - the
// number pool ("Statistisch"), the rules between rows and against past drawings
// ("Schein Optimierung"), the rules within a row ("Mathematisch"), the choice of
// Superzahl and ticket number ("Superzahl") and the attempt budget ("Allgemein").
// Beside each option stands the chart button of the statistic behind it.
//
// The explanatory labels carry names of their own (Label51 ff.); the group headings
// are group boxes GroupBox10 ff.
#include "core/basis/Optionen.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/LueckenLabel.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

namespace {

QToolButton* diagrammKnopf(const char* name, const QString& hint) {
    return speedButton(QString::fromLatin1(name), {}, hint, symbol(Symbol::Diagramm));
}

const char* const paareHinweis = "Erzeugen der Grafik für die Paarbildung der Zahlen";
const char* const dreierHinweis =
    "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen";
const char* const viererHinweis = "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen";

QLabel* ueberschrift(const QString& name, const QString& text) {
    QLabel* l = hinweis(name, text);
    QFont fett;
    fett.setBold(true);
    l->setFont(fett);
    return l;
}

// A tab whose contents scroll when the window is small.
QWidget* reiter(const char* name, QVBoxLayout** inhalt) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // Narrow margins: the longest option rows must fit the smallest window's width.
    l->setContentsMargins(6, 6, 6, 6);
    *inhalt = l;
    return rollbar(w, QString::fromLatin1(name));
}

QWidget* statistisch() {
    QVBoxLayout* l = nullptr;
    QWidget* tab = reiter("TabStatistisch", &l);
    l->addWidget(ueberschrift(QStringLiteral("Label51"),
                              u("Zahlen für die Tipps über Statistik bevorzugen")));

    QGroupBox* runs = gruppe(QStringLiteral("GroupBox10"), u("Paare, Dreier und Vierer"));
    auto* r = new QGridLayout(runs);
    r->setHorizontalSpacing(4);
    const struct {
        int oft, selten;
        const char* knopf;
        const char* hint;
    } laeufe[] = {{1, 11, "SpeedButton23", paareHinweis},
                  {6, 12, "SpeedButton24", dreierHinweis},
                  {7, 13, "SpeedButton25", viererHinweis}};
    int zeile = 0;
    for (const auto& z : laeufe) {
        r->addWidget(optionsBox(z.oft), zeile, 0);
        r->addWidget(optionsBox(z.selten), zeile, 1);
        r->addWidget(diagrammKnopf(z.knopf, u(z.hint)), zeile, 3);
        ++zeile;
    }
    // Options stay beside their captions; the chart buttons keep to the right edge.
    r->setColumnStretch(2, 1);
    l->addWidget(runs);

    QGroupBox* haeufig = gruppe(QStringLiteral("GroupBox11"), u("Häufigkeit"));
    auto* h = new QGridLayout(haeufig);
    h->addWidget(
        hinweis(QStringLiteral("Label53"), u("Für die Tippberechnung werden die jeweils ersten x% "
                                             "verwendet. (z.B. bis 30% vom Maximum)")),
        0, 0, 1, 5);
    const struct {
        int box, upDown;
        const char* boxHint;
        const char* upDownHint;
        const char* prozent;
        const char* knopf;
        const char* knopfHint;
    } anteile[] = {
        {2, 12, "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen",
         "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen", "Label55",
         "SpeedButton26", "Verteilung der gezogenen Zahlen"},
        {14, 14, "die ersten X% der am seltensten gezogenen Zahlen bevorzugen", "", "Label56",
         nullptr, nullptr},
        {10, 13, "die ersten X% der am längsten überfälligen Zahlen bevorzugen", "", "Label57",
         "SpeedButton22",
         "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"},
    };
    zeile = 1;
    for (const auto& a : anteile) {
        QCheckBox* box = optionsBox(a.box, u(a.boxHint));
        h->addWidget(box, zeile, 0);
        h->addWidget(benennenNach(upDown(a.upDown, u(a.upDownHint)), box), zeile, 1);
        h->addWidget(label(QString::fromLatin1(a.prozent), u("%")), zeile, 2);
        if (a.knopf) h->addWidget(diagrammKnopf(a.knopf, u(a.knopfHint)), zeile, 4);
        ++zeile;
    }
    h->addWidget(optionsBox(19), zeile, 0, 1, 5);
    h->setColumnStretch(3, 1);
    l->addWidget(haeufig);

    QGroupBox* weniger = gruppe(QStringLiteral("GroupBox12"), u("Höhere Quoten"));
    auto* w = new QVBoxLayout(weniger);
    w->addWidget(
        hinweis(QStringLiteral("Label54"),
                u("Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden")));
    w->addWidget(optionsBox(29));
    w->addWidget(optionsBox(30));
    // A switch keyed by name, without a language record of its own (the "tag").
    const SchalterDef& selten = schalterTabelle()[0];
    QCheckBox* seltene = checkBox(QLatin1String(selten.name), u(selten.caption), selten.vorgabe,
                                  u("Unter den Tipps, die alle Regeln erfüllen, die mit der "
                                    "höchsten erwarteten Auszahlung: Zahlen, die wenige Spieler "
                                    "tippen, teilen einen Gewinn mit weniger Mitgewinnern"));
    seltene->setProperty("tag", 1);
    w->addWidget(seltene);
    l->addWidget(weniger);

    l->addWidget(hinweis(QStringLiteral("Label52"),
                         u("Unter \"Allgemein\" können Sie festlegen, dass nur diese "
                           "Zahlen für die Tippberechnung verwendet werden")));
    l->addStretch(1);
    return tab;
}

QWidget* scheinOptimierung() {
    QVBoxLayout* l = nullptr;
    QWidget* tab = reiter("TabScheinOptimierung", &l);

    QGroupBox* untereinander = gruppe(QStringLiteral("GroupBox13"),
                                      u("Optimierung der einzelnen Tipps miteinander im Schein "));
    auto* u1 = new QGridLayout(untereinander);
    for (const auto& [box, ud, z] : {std::tuple{3, 3, 0}, {24, 9, 1}}) {
        QCheckBox* b = optionsBox(box);
        u1->addWidget(b, z, 0);
        u1->addWidget(benennenNach(upDown(ud), b), z, 1);
    }
    QCheckBox* verhaeltnis = optionsBox(27);
    verhaeltnis->hide();
    u1->addWidget(verhaeltnis, 2, 0, 1, 2);
    u1->setColumnStretch(2, 1);
    l->addWidget(untereinander);

    QGroupBox* vergangen =
        gruppe(QStringLiteral("GroupBox14"),
               u("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"));
    auto* v = new QGridLayout(vergangen);
    const QString letzte = u("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
    int zeile = 0;
    for (const auto& [box, ud] : {std::pair{4, 4}, {5, 5}, {23, 11}}) {
        QCheckBox* b = optionsBox(box, letzte);
        v->addWidget(b, zeile, 0);
        v->addWidget(benennenNach(upDown(ud, letzte), b), zeile, 1);
        ++zeile;
    }
    const QString keinXer = u(
        "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer "
        "Diagrammübersicht");
    const QString richtige =
        u("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen");
    const QString ausschliessen =
        u("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen");
    v->setColumnStretch(2, 1);
    // Rules over a window of past drawings read as one sentence each.
    const struct {
        int box, treffer, ziehungen;
        const char* label1;
        const char* label2;
    } fenster[] = {{28, 17, 18, "Label58", "Label59"}, {34, 20, 21, "Label60", "Label73"}};
    for (const auto& f : fenster) {
        v->addLayout(Steuerelemente::zeile(
                         {optionsBox(f.box, keinXer), upDown(f.treffer, richtige),
                          label(QString::fromLatin1(f.label1), u("Richtigen in den letzten")),
                          upDown(f.ziehungen, ausschliessen),
                          label(QString::fromLatin1(f.label2), u("Ziehungen")), nullptr}),
                     zeile++, 0, 1, 3);
    }
    v->addLayout(Steuerelemente::zeile(
                     {optionsBox(9, keinXer),
                      upDown(6, u("Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette "
                                  "Datenbank verwenden")),
                      label(QStringLiteral("Label74"), u("Richtigen")), nullptr}),
                 zeile++, 0, 1, 3);
    v->addWidget(optionsBox(35), zeile, 0, 1, 3);
    l->addWidget(vergangen);
    l->addStretch(1);
    return tab;
}

QWidget* mathematisch() {
    QVBoxLayout* l = nullptr;
    QWidget* tab = reiter("TabMathematisch", &l);
    l->addWidget(ueberschrift(QStringLiteral("Label80"),
                              u("Diese Bedingungen werden in jeder Tippreihe berücksichtigt")));

    QGroupBox* runs = gruppe(QStringLiteral("GroupBox15"), u("Paare, Dreier und Vierer"));
    auto* r = new QGridLayout(runs);
    QLabel* paare = hinweis(
        QStringLiteral("Label89"),
        u("Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden."));
    QLabel* dreier = label(QStringLiteral("Label91"), u("Dreier, "));
    QLabel* vierer = hinweis(QStringLiteral("Label90"),
                             u("Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ "
                               "selten, können hier ganz verhindert werden"));
    r->addWidget(paare, 0, 0);
    r->addWidget(diagrammKnopf("SpeedButton21", u(paareHinweis)), 0, 1);
    // These explanations also open their chart when clicked.
    for (QLabel* klickbar : {dreier, vierer, paare})
        klickbar->setCursor(Qt::PointingHandCursor);
    r->addWidget(optionsBox(8), 1, 0, 1, 3);
    dreier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* dv = new QHBoxLayout;
    dv->setSpacing(0);
    dv->addWidget(dreier, 0, Qt::AlignTop);
    dv->addWidget(vierer, 1);
    r->addLayout(dv, 2, 0);
    r->addLayout(zeile({diagrammKnopf("SpeedButton27", u(dreierHinweis)),
                        diagrammKnopf("SpeedButton28", u(viererHinweis))}),
                 2, 1, 1, 2, Qt::AlignTop);
    r->addWidget(optionsBox(18), 3, 0, 1, 3);
    r->setColumnStretch(0, 1);
    l->addWidget(runs);

    QGroupBox* qs = gruppe(QStringLiteral("GroupBox16"), u("Quersumme"));
    auto* q = new QGridLayout(qs);
    q->addWidget(new LueckenLabel(
                     QStringLiteral("Label81"),
                     u("Quersummen von                  bis                     im Tipp zulassen"),
                     {upDown(1), upDown(2)}),
                 0, 0, 1, 2);
    q->addWidget(hinweis(QStringLiteral("Label82"),
                         u("Durch das Begrenzen der Quersummer können Sie Tipps wie "
                           "1-2-3-4-5-6 oder 39-41-43-46-47-49")),
                 1, 0, 1, 2);
    q->addWidget(
        hinweis(QStringLiteral("Label83"), u("Mochten Sie auf höhere Quoten Tippen, wählen Sie "
                                             "Quersummer größer 130. (Datumstipper)")),
        2, 0, 1, 2);
    QLabel* verteilung = hinweis(
        QStringLiteral("Label88"),
        u("Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "));
    verteilung->setCursor(Qt::PointingHandCursor);
    q->addWidget(verteilung, 3, 0);
    q->addWidget(diagrammKnopf("SpeedButton17", u("Quersummenverteilung")), 3, 1);
    q->setColumnStretch(0, 1);
    l->addWidget(qs);

    QGroupBox* arten =
        gruppe(QStringLiteral("GroupBox17"), u("Primzahlen, gerade und ungerade Zahlen"));
    auto* a = new QGridLayout(arten);
    const struct {
        int box, upDown;
        const char* knopf;
        const char* hint;
    } zeilen[] = {{22, 10, "SpeedButton29", "Diagramm der Primzahlen pro Tipp"},
                  {25, 15, "SpeedButton31", "Diagramm der geraden Zahlen pro Tipp"},
                  {26, 16, "SpeedButton32", "Diagramm der ungeraden Zahlen pro Tipp"}};
    int z = 0;
    for (const auto& e : zeilen) {
        QCheckBox* b = optionsBox(e.box);
        a->addWidget(b, z, 0);
        a->addWidget(benennenNach(upDown(e.upDown), b), z, 1);
        a->addWidget(diagrammKnopf(e.knopf, u(e.hint)), z, 3);
        ++z;
    }
    a->setColumnStretch(2, 1);
    l->addWidget(arten);
    l->addStretch(1);
    return tab;
}

QWidget* superzahl() {
    QVBoxLayout* l = nullptr;
    QWidget* tab = reiter("TabSuperzahl", &l);

    auto* rg1 = new RadioGroup(QStringLiteral("RadioGroup1"), u("Superzahl Option"),
                               {u("einfach per Zufall bestimmen"),
                                u("die am seltensten gezogen Superzahl verwenden"),
                                u("die am längsten ausstehende Superzahl verwenden")},
                               0);
    auto* diagramme = new QVBoxLayout;
    diagramme->addWidget(
        diagrammKnopf("Superselten", u("Wie oft wurden die einzelnen Superzahlen gezogen?")));
    diagramme->addWidget(
        diagrammKnopf("SuperAus", u("Welche Superzahl wurde am längsten nicht gezogen?")));
    diagramme->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(rg1, 1);
    oben->addLayout(diagramme);
    l->addLayout(oben);

    QCheckBox* letzteSuperzahlen = optionsBox(33);
    l->addLayout(zeile({letzteSuperzahlen, benennenNach(upDown(19), letzteSuperzahlen), nullptr}));

    l->addWidget(new RadioGroup(QStringLiteral("RadioGroup2"), u("Super6 und Spiel77 Option"),
                                {u("einfach per Zufall bestimmen"), u("Losnummer noch nie gezogen"),
                                 u("letzten 6 Stellen der Losnummer nie gezogen"),
                                 u("letzten 5 Stellen der Losnummer nie gezogen"),
                                 u("letzten 4 Stellen der Losnummer nie gezogen")},
                                3));
    l->addStretch(1);
    return tab;
}

QWidget* allgemein() {
    QVBoxLayout* l = nullptr;
    QWidget* tab = reiter("TabAllgemein", &l);

    QGroupBox* g = gruppe(QStringLiteral("GroupBox18"), u("Allgemeine Berechnungsoptionen"));
    auto* a = new QVBoxLayout(g);
    a->addWidget(optionsBox(20));
    a->addWidget(optionsBox(15));
    // Built in the order the language files know them: the label, the field, the unit.
    QLabel* laeufeLabel = label(QStringLiteral("Label84"), u("Max. Berechnungsläufe"));
    QSpinBox* laeufe = upDown(7);
    a->addLayout(zeile({beschriften(laeufeLabel, laeufe), laeufe,
                        label(QStringLiteral("Label85"), u("Tausend")), nullptr}));
    a->addWidget(hinweis(QStringLiteral("Label78"),
                         u("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit "
                           "Ihren Einstellungen nicht alle Reihen berechnet werden konnten. ")));
    l->addWidget(g);

    QGroupBox* schein = gruppe(QStringLiteral("GroupBox19"), u("Schein drucken und Online-Abgabe"));
    auto* s = new QVBoxLayout(schein);
    s->addWidget(optionsBox(32));
    l->addWidget(schein);
    l->addStretch(1);
    return tab;
}

} // namespace

SeiteBerechnung baueSeiteBerechnung() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("SeiteBerechnung"));
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(4, 4, 4, 4);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControl2"));
    tabs->addTab(statistisch(), u("Statistisch"));
    tabs->addTab(scheinOptimierung(), u("Schein Optimierung"));
    tabs->addTab(mathematisch(), u("Mathematisch"));
    tabs->addTab(superzahl(), u("Superzahl"));
    tabs->addTab(allgemein(), u("Allgemein"));
    l->addWidget(tabs);

    SeiteBerechnung s;
    s.seite = seite;
    auto knopf = [seite](const char* name) { return eigenes<QAbstractButton>(seite, name); };
    s.SpeedButton23 = knopf("SpeedButton23");
    s.SpeedButton24 = knopf("SpeedButton24");
    s.SpeedButton25 = knopf("SpeedButton25");
    s.SpeedButton26 = knopf("SpeedButton26");
    s.SpeedButton22 = knopf("SpeedButton22");
    s.SpeedButton21 = knopf("SpeedButton21");
    s.SpeedButton27 = knopf("SpeedButton27");
    s.SpeedButton28 = knopf("SpeedButton28");
    s.SpeedButton17 = knopf("SpeedButton17");
    s.SpeedButton29 = knopf("SpeedButton29");
    s.SpeedButton31 = knopf("SpeedButton31");
    s.SpeedButton32 = knopf("SpeedButton32");
    s.Superselten = knopf("Superselten");
    s.SuperAus = knopf("SuperAus");
    s.Label88 = eigenes<QLabel>(seite, "Label88");
    s.Label89 = eigenes<QLabel>(seite, "Label89");
    s.Label90 = eigenes<QLabel>(seite, "Label90");
    s.Label91 = eigenes<QLabel>(seite, "Label91");
    s.CheckBox8 = eigenes<QCheckBox>(seite, "CheckBox8");
    s.CheckBox35 = eigenes<QCheckBox>(seite, "CheckBox35");
    s.SelteneKombinationen = eigenes<QCheckBox>(seite, OptionSchalter::SelteneKombinationen);
    s.UpDown3 = eigenes<QSpinBox>(seite, "UpDown3");
    s.UpDown4 = eigenes<QSpinBox>(seite, "UpDown4");
    s.UpDown5 = eigenes<QSpinBox>(seite, "UpDown5");
    s.UpDown6 = eigenes<QSpinBox>(seite, "UpDown6");
    s.UpDown9 = eigenes<QSpinBox>(seite, "UpDown9");
    s.UpDown15 = eigenes<QSpinBox>(seite, "UpDown15");
    s.UpDown16 = eigenes<QSpinBox>(seite, "UpDown16");
    return s;
}
