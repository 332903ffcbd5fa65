#include "app/TForm1.h"

#include "app/Skalierung.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/draws/Datenbankbefund.h"
#include "core/draws/Lieferdatenbank.h"
#include "core/draws/Navigation.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/tipfiles/Tippdatei.h"
#include "desktop/Dialoge.h"
#include "gui/draws/AktualisierungsSteuerung.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "gui/evaluation/AnalyseSteuerung.h"
#include "gui/generator/Erwartungsanzeige.h"
#include "gui/generator/GeneratorSteuerung.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/generator/Tippscheinnamen.h"
#include "gui/online/OnlineSteuerung.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/programm/Nachtragstexte.h"
#include "gui/programm/Sprachumschaltung.h"
#include "gui/programm/Sprachwahl.h"
#include "gui/programm/VerweisSteuerung.h"
#include "gui/seiten/Spaeteseiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Losnummeranzeige.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/shared/Ziehungsanzeige.h"
#include "gui/stats/StatistikSteuerung.h"
#include "gui/widgets/Statusfeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

TForm1::TForm1(Programmordner ordner, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmars Kugelwerk  6 aus 49 Deutschland"));

    m_seiten = new QTabWidget(this);
    m_s = seitenBauen(m_seiten);
    tabreiterStil();
    setCentralWidget(m_seiten);
    connect(m_seiten, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    m_panel1 = new Statusfeld(QStringLiteral("StatusPanel1"), 150, this);
    m_panel2 = new Statusfeld(QStringLiteral("StatusPanel2"), 50, this);
    m_panel1->setLeerEinklappen(true);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_panel1);
    statusBar()->addWidget(m_panel2, 1);

    // The services, then the context that hands them to every handler.
    auto* stand = new Spielstand(this);
    auto* modell = new Tippscheinmodell(this);
    // The jobs belong to the handlers that start them; the coordinator only watches.
    auto* jobs = new Jobkoordinator(
        m_s.lottotipp.SpeedButton8, [this](const QString& text) { m_kontext->panel2(text); }, this);
    m_kontext =
        new Fensterkontext(this, std::move(ordner), m_s, m_panel1, m_panel2, {stand, modell, jobs});
    Fensterkontext& k = *m_kontext;
    m_anzeige = std::make_unique<Ziehungsanzeige>(
        Ziehungsanzeige::Labels{m_s.datenbank.Label29, m_s.lottotipp.Label35, m_s.lottotipp.Label13,
                                m_s.super6.ziffern, m_s.spiel77.ziffern},
        &k.meldungen());
    k.einsetzen(m_anzeige.get());
    m_sprachwahl = new Sprachwahl(k);
    k.anbieten(m_sprachwahl);
    connect(m_sprachwahl, &Sprachwahl::gewaehlt, &k, &Fensterkontext::spracheGewaehlt);
    connect(m_sprachwahl, &Sprachwahl::gewechselt, &k, &Fensterkontext::spracheGewechselt);
    k.einsetzen(new Einstellungsabgleich(k));
    k.einsetzen(new Losnummeranzeige(k, m_s.lottotipp.Losnummer));
    menueBauen();
    // The controls that came after the key file take their texts from the message table.
    auto* nachtrag = new Nachtragstexte(k);
    nachtrag->binden(m_s.diagramm.Beliebtheit, Meldung::BeliebtheitKnopf,
                     Meldung::BeliebtheitHinweis);
    nachtrag->binden(m_s.berechnung.SelteneKombinationen, Meldung::SelteneKombinationen,
                     Meldung::SelteneKombinationenHinweis);
    nachtrag->binden(m_s.lottotipp.tipps.wertKopf, Meldung::WertKopf, Meldung::WertKopfHinweis);

    // What no job may meet while another runs: everything that starts a job, changes
    // the database, or draws from the program's random sequence.
    const SeiteDatenbank& db = m_s.datenbank;
    const SeiteLottotipp& lt = m_s.lottotipp;
    k.jobs().sperren({db.BitBtn1, lt.SpeedButton10, db.BitBtn2, db.Button7, db.BitBtn8, db.BitBtn6,
                      db.BitBtn3, db.ZiehungenImportieren, db.ZiehungenExportieren, lt.BitBtn4,
                      db.BitBtn9, db.BitBtn19, lt.SpeedButton13});
    connect(&k.jobs(), &Jobkoordinator::belegtGeaendert, this, [this](bool laeuft) {
        if (!laeuft && m_schliessenNachJob) QTimer::singleShot(0, this, &QWidget::close);
    });

    // The handlers of each subsystem, each with the context; those that serve an
    // intent of the others are handed to it.
    m_navigation = new NavigationsSteuerung(k);
    k.anbieten(m_navigation);
    new AktualisierungsSteuerung(k);
    m_statistik = new StatistikSteuerung(k);
    k.anbieten(m_statistik);
    auto* tippschein = new TippscheinSteuerung(k);
    k.anbieten(tippschein);
    // The sheet's values and the names a screen reader announces follow the sheet.
    new Erwartungsanzeige(k);
    new Tippscheinnamen(k);
    new GeneratorSteuerung(k, [tippschein] { return tippschein->zahlenwahl(); });
    new AnalyseSteuerung(k);
    auto* druck = new DruckSteuerung(k);
    k.anbieten(druck);
    k.anbieten(new OnlineSteuerung(k));

    // The order the window was built in is what the language files follow; then the pages
    // not shown yet wait with their layout until they are.
    Sprachumschaltung::bauordnungFesthalten(this);
    Spaeteseiten::aufschieben(m_seiten);

    resize(MinBreite, MinHoehe);
    setMinimumSize(MinBreite, MinHoehe);
    LetzteHoehe = MinHoehe;
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

void TForm1::menueBauen() {
    auto* datei = menuBar()->addMenu(u("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    auto eintrag = [this](QMenu* menue, const char* name, const QString& text,
                          const QKeySequence& taste) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!taste.isEmpty()) a->setShortcut(taste);
        return a;
    };
    QAction* aktualisieren =
        eintrag(datei, "Aktualisieren1", u("&Aktualisieren"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction* berechnen =
        eintrag(datei, "Berechnen1", u("&Berechnen"), QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction* abgeben =
        eintrag(datei, "Abgeben1", u("Ab&geben"), QKeySequence(Qt::CTRL | Qt::Key_G));
    QAction* trenner = datei->addSeparator();
    QAction* schliessen =
        eintrag(datei, "Schliessen1", u("S&chließen"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // "Schein drucken" stands with the commands, above the separator; it is made last
    // so that the language files keep its place among the menu's entries.
    QAction* drucken =
        eintrag(datei, "Drucken1", u("Schein &drucken"), QKeySequence(Qt::CTRL | Qt::Key_P));
    datei->removeAction(drucken);
    datei->insertAction(trenner, drucken);
    // The menu forwards to the buttons of the pages, which own the work.
    auto weiter = [this](QAction* a, QAbstractButton* knopf) {
        connect(a, &QAction::triggered, knopf, &QAbstractButton::click);
    };
    weiter(aktualisieren, m_s.datenbank.BitBtn1);
    weiter(berechnen, m_s.lottotipp.BitBtn4);
    weiter(abgeben, m_s.lottotipp.OnlineTipp);
    weiter(drucken, m_s.lottotipp.SpeedButton12);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    auto* sprache = menuBar()->addMenu(u("&Sprache/Language/Langue"));
    sprache->setObjectName(QStringLiteral("Sprache1"));
    m_sprachwahl->menueBauen(sprache);

    auto* hilfe = menuBar()->addMenu(u("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    new VerweisSteuerung(*m_kontext,
                         eintrag(hilfe, "Dokumentationanzeigen1", u("Dokumentation anzeigen"),
                                 QKeySequence(QKeySequence::HelpContents)));
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_gezeigt) return;
    m_gezeigt = true;
    FormShow();
}

void TForm1::FormShow() {
    // The stored settings, group by group (the weekday rule, the minimum size, the
    // start-date and proxy-port rules included); without a store the controls keep
    // their designed values.
    Fensterkontext& k = *m_kontext;
    k.einstellungen().laden();

    // The folder of the tip files belongs to the program folder from the first start
    // on, so the load dialog opens inside it. Without it the dialog shows the program
    // folder, which is all a read-only folder can offer.
    const Programmordner& ordner = k.programmordner();
    Tippdatei::ordnerAnlegen(ordner);
    try {
        Ziehungsdatei::altdateiKonvertieren(ordner.pfad());
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
    // A new program folder starts with the history delivered with the program.
    if (const auto b = Lieferdatenbank::bereitstellen(ordner); !b.meldung.isEmpty())
        Dialoge::fehler(this, windowTitle(), b.meldung);
    // A damaged database is said at once, not found out from odd charts.
    if (const auto b = Datenbankbefund::pruefen(k.datenbankpfad(), Uhr::heuteTag());
        !b.meldung.isEmpty())
        Dialoge::fehler(this, windowTitle(), b.meldung);
    // ... and with what the delivered results export says each drawing paid.
    if (const auto q = Gewinnquoten::bereitstellen(ordner); !q.isEmpty())
        Dialoge::fehler(this, windowTitle(), q);
    Zufall::programm().ausUhrSetzen();
    k.setEnddatum(Uhr::heuteTag());
    k.ziehungswahl().zumEnddatum();
    // The number frequency chart (its toolbar button is SpeedButton200).
    m_s.diagramm.SpeedButton200->click();
    // The page tabs hold the focus at start, with its mark showing, as after a Tab: a
    // keyboard user sees where the arrow keys act.
    m_seiten->tabBar()->setFocus(Qt::TabFocusReason);
}

void TForm1::closeEvent(QCloseEvent* e) {
    // A running job is stopped first; the window closes once it is over.
    if (jobs().laeuft()) {
        m_schliessenNachJob = true;
        jobs().stoppen();
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TForm1::FormClose() {
    m_kontext->einstellungen().speichern();
}

void TForm1::PageControl1Change(int) {
    // A page change ends the chart animation.
    m_statistik->animationAnhalten();
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (height() != LetzteHoehe) {
        m_faktor *= static_cast<double>(height()) / LetzteHoehe;
        LetzteHoehe = height();
        // A drag sends many sizes; the pages follow the last one.
        if (!m_skalierungOffen) {
            m_skalierungOffen = true;
            QTimer::singleShot(0, this, &TForm1::skalieren);
        }
    }
}

void TForm1::skalieren() {
    // The page control and everything on it, and the status bar's panels, grow and
    // shrink with the window's height; the width changes nothing.
    m_skalierungOffen = false;
    Skalierung::anwenden(m_seiten, m_faktor);
    Skalierung::anwenden(statusBar(), m_faktor);
    tabreiterStil();
}

void TForm1::tabreiterStil() {
    // Narrow tabs, so that all seven fit side by side in the smallest window. The style
    // sheet's tabs draw no focus frame of their own: the tab bar's focus is marked on the
    // current tab's text.
    const auto px = [this](int wert) { return static_cast<int>(std::lround(wert * m_faktor)); };
    m_seiten->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: %1px %2px; }"
                       " QTabBar::tab:selected:focus { color: palette(highlight); }")
            .arg(px(4))
            .arg(px(7)));
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
    // A control that appears later (a language switch rebuilds radio buttons) takes
    // the scale in force.
    if (e->type() == QEvent::Polish && m_faktor != 1.0 && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (m_seiten->isAncestorOf(w) || statusBar()->isAncestorOf(w))
            Skalierung::widgetAnwenden(w, m_faktor);
    }
    if (e->type() == QEvent::Enter && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // The panels' own tooltips repeat their texts; they are no hints.
        if (w->window() == this && !w->toolTip().isEmpty() && w->parent() != statusBar())
            m_kontext->panel2(w->toolTip());
    }
    return QMainWindow::eventFilter(o, e);
}
