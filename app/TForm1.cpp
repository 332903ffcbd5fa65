#include "app/TForm1.h"

#include "gui/shared/Einstellungsabgleich.h"
#include "app/Skalierung.h"
#include "gui/shared/Sprachumschaltung.h"
#include "gui/shared/VerweisSteuerung.h"
#include "gui/shared/seiten/Seiten.h"
#include "gui/shared/seiten/Steuerelemente.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Zufall.h"
#include "gui/draws/AktualisierungsSteuerung.h"
#include "core/draws/Lieferdatenbank.h"
#include "core/quoten/Gewinnquoten.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "core/draws/Ziehungsdatei.h"
#include "gui/evaluation/AnalyseSteuerung.h"
#include "gui/generator/GeneratorSteuerung.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/online/OnlineSteuerung.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/stats/StatistikSteuerung.h"
#include "core/tipfiles/Tippdatei.h"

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

#include "core/basis/Uhr.h"
#include "desktop/Dialoge.h"

namespace {
QString u(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

TForm1::TForm1(Programmordner ordner, QWidget* parent)
    : QMainWindow(parent), m_ordner(std::move(ordner)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmars Kugelwerk  6 aus 49 Deutschland"));

    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("PageControl1"));
    m_s.PageControl1 = m_seiten;
    m_s.lottotipp = baueSeiteLottotipp();
    m_s.berechnung = baueSeiteBerechnung();
    m_s.diagramm = baueSeiteDiagramm();
    m_s.datenbank = baueSeiteDatenbank();
    m_s.super6 = baueSeiteSuper6();
    m_s.spiel77 = baueSeiteSpiel77();
    m_s.internet = baueSeiteInternet();
    m_seiten->addTab(m_s.lottotipp.seite, QStringLiteral("Lottotipp"));
    m_seiten->addTab(m_s.berechnung.seite, QStringLiteral("Berechnung"));
    m_seiten->addTab(m_s.diagramm.seite, QStringLiteral("Diagramm"));
    m_seiten->addTab(m_s.datenbank.seite, QStringLiteral("Datenbank"));
    m_seiten->addTab(m_s.super6.seite, QStringLiteral("Super6"));
    m_seiten->addTab(m_s.spiel77.seite, QStringLiteral("Spiel 77"));
    m_seiten->addTab(m_s.internet.seite, QStringLiteral("Internet-Optionen"));
    tabreiterStil();
    setCentralWidget(m_seiten);
    connect(m_seiten, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    m_panel1 = new Statusfeld(QStringLiteral("StatusPanel1"), 150, this);
    m_panel2 = new Statusfeld(QStringLiteral("StatusPanel2"), 50, this);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_panel1);
    statusBar()->addWidget(m_panel2, 1);

    m_sprachwahl = new Sprachwahl(this);
    // The ticket-number label is composed from the messages: it follows the language.
    connect(m_sprachwahl, &Sprachwahl::gewechselt, this, &TForm1::losnummerZeigen);
    menueBauen();

    m_stand = new Spielstand(this);
    m_einstellungen = new Einstellungsabgleich(this);
    // Start-up runs the menu entry of the stored language.
    m_einstellungen->spracheAnwenden = [this](int index) { m_sprachwahl->waehlen(index); };
    m_anzeige = std::make_unique<Ziehungsanzeige>(
        Ziehungsanzeige::Labels{m_s.datenbank.Label29, m_s.lottotipp.Label35, m_s.lottotipp.Label13,
                                m_s.super6.ziffern, m_s.spiel77.ziffern});

    // The jobs belong to the handlers that start them; the coordinator only watches.
    m_jobs = new Jobkoordinator(
        m_s.lottotipp.SpeedButton8, [this](const QString& text) { panel2(text); }, this);
    // What no job may meet while another runs: everything that starts a job, changes
    // the database, or draws from the program's random sequence.
    const SeiteDatenbank& db = m_s.datenbank;
    const SeiteLottotipp& lt = m_s.lottotipp;
    m_jobs->sperren({db.BitBtn1, lt.SpeedButton10, db.BitBtn2, db.Button7, db.BitBtn8, db.BitBtn6,
                     db.BitBtn3, db.ZiehungenImportieren, db.ZiehungenExportieren, lt.BitBtn4,
                     db.BitBtn9, db.BitBtn19, lt.SpeedButton13});
    connect(m_jobs, &Jobkoordinator::belegtGeaendert, this, [this](bool laeuft) {
        if (!laeuft && m_schliessenNachJob) QTimer::singleShot(0, this, &QWidget::close);
    });

    // The handlers of each subsystem; each gets the typed controls of the pages and
    // the other handlers it calls.
    m_navigation = new NavigationsSteuerung(this, m_s);
    new AktualisierungsSteuerung(this, m_s, m_navigation);
    m_statistik = new StatistikSteuerung(this, m_s);
    m_tippschein = new TippscheinSteuerung(this, m_s, m_navigation, m_statistik);
    new GeneratorSteuerung(this, m_s, m_tippschein, m_navigation);
    new AnalyseSteuerung(this, m_s, m_tippschein, m_navigation);
    auto* druck = new DruckSteuerung(this, m_s, m_tippschein, m_statistik);
    new OnlineSteuerung(this, m_s, m_tippschein, druck);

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
    datei->addSeparator();
    QAction* schliessen = eintrag(datei, "Schliessen1", u("S&chließen"), {});
    // The menu forwards to the buttons of the pages, which own the work.
    auto weiter = [this](QAction* a, QAbstractButton* knopf) {
        connect(a, &QAction::triggered, knopf, &QAbstractButton::click);
    };
    weiter(aktualisieren, m_s.datenbank.BitBtn1);
    weiter(berechnen, m_s.lottotipp.BitBtn4);
    weiter(abgeben, m_s.lottotipp.OnlineTipp);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    auto* sprache = menuBar()->addMenu(u("Sprache/Language/Langue"));
    sprache->setObjectName(QStringLiteral("Sprache1"));
    m_sprachwahl->menueBauen(sprache);

    auto* hilfe = menuBar()->addMenu(u("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    new VerweisSteuerung(this,
                         eintrag(hilfe, "Dokumentationanzeigen1", u("Dokumentation anzeigen"), {}));
}

Ziehungsfenster TForm1::fenster() const {
    return {startdatum(), enddatum(), m_s.lottotipp.CheckBox16->isChecked(),
            m_s.lottotipp.CheckBox17->isChecked()};
}

Optionen TForm1::optionen() const {
    Optionen o;
    for (const auto& c : checkBoxTabelle())
        if (const auto* box = ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(c.nr)))
            o.setzen(QStringLiteral("CheckBox%1").arg(c.nr), box->isChecked());
    for (const auto& d : upDownTabelle())
        if (const auto* spin = ctl<QSpinBox>(QStringLiteral("UpDown%1").arg(d.nr)))
            o.setzen(QStringLiteral("UpDown%1").arg(d.nr), spin->value());
    for (const char* name : {"RadioGroup1", "RadioGroup2"})
        if (const auto* g = ctl<QObject>(QString::fromLatin1(name)))
            o.setzen(QString::fromLatin1(name), g->property("itemIndex").toInt());
    for (const auto& c : schalterTabelle())
        if (const auto* box = ctl<QCheckBox>(QLatin1String(c.name)))
            o.setzen(QLatin1String(c.name), box->isChecked());
    return o;
}

double TForm1::startdatum() const {
    return Datum::ausQDate(m_s.diagramm.DateTimePicker2->date());
}

double TForm1::enddatum() const {
    return Datum::ausQDate(m_s.datenbank.DateTimePicker1->date());
}

void TForm1::setEnddatum(double datum) {
    m_s.datenbank.DateTimePicker1->setDate(Datum::zuQDate(datum));
}

std::optional<Ziehungsliste> TForm1::ziehungenLesen() {
    try {
        return Ziehungsdatei(datenbankpfad()).lesen();
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
        return std::nullopt;
    }
}

void TForm1::panel1(const QString& text) {
    m_panel1->setzen(text);
}
void TForm1::panel2(const QString& text) {
    m_panel2->setzen(text);
}

void TForm1::Komplettcheck() {
    if (komplettcheckHook) komplettcheckHook();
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
    m_einstellungen->laden();

    // The folder of the tip files belongs to the program folder from the first start
    // on, so the load dialog opens inside it. Without it the dialog shows the program
    // folder, which is all a read-only folder can offer.
    Tippdatei::ordnerAnlegen(m_ordner);
    try {
        Ziehungsdatei::altdateiKonvertieren(m_ordner.pfad());
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
    // A new program folder starts with the history delivered with the program.
    if (const auto b = Lieferdatenbank::bereitstellen(m_ordner); !b.meldung.isEmpty())
        Dialoge::fehler(this, windowTitle(), b.meldung);
    // ... and with what the delivered results export says each drawing paid.
    if (const auto q = Gewinnquoten::bereitstellen(m_ordner); !q.isEmpty())
        Dialoge::fehler(this, windowTitle(), q);
    Zufall::programm().ausUhrSetzen();
    setEnddatum(Uhr::heuteTag());
    m_navigation->SpeedButton5Click();
    // The number frequency chart (its toolbar button is SpeedButton200).
    m_s.diagramm.SpeedButton200->click();
}

void TForm1::losnummerZeigen() {
    if (auto* l = ctl<QLabel>(QStringLiteral("Losnummer")))
        l->setText(m_stand->losnr().isEmpty()
                       ? meldung(54)
                       : Navigation::losnummerzeile(meldung(12), m_stand->losnr()));
}

void TForm1::closeEvent(QCloseEvent* e) {
    // A running job is stopped first; the window closes once it is over.
    if (m_jobs->laeuft()) {
        m_schliessenNachJob = true;
        m_jobs->stoppen();
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TForm1::FormClose() {
    m_einstellungen->speichern();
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
    // Narrow tabs, so that all seven fit side by side in the smallest window.
    const auto px = [this](int wert) { return static_cast<int>(std::lround(wert * m_faktor)); };
    m_seiten->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: %1px %2px; }").arg(px(4)).arg(px(7)));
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
            panel2(w->toolTip());
    }
    return QMainWindow::eventFilter(o, e);
}
