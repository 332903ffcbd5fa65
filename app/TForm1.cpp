#include "app/TForm1.h"

#include "app/Skalierung.h"
#include "app/seiten/Seiten.h"
#include "app/seiten/Steuerelemente.h"
#include "basis/Datum.h"
#include "basis/Fehler.h"
#include "basis/Zufall.h"
#include "draws/AktualisierungsSteuerung.h"
#include "draws/NavigationsSteuerung.h"
#include "draws/Ziehungsdatei.h"
#include "evaluation/AnalyseSteuerung.h"
#include "generator/GeneratorSteuerung.h"
#include "generator/TippscheinSteuerung.h"
#include "stats/StatistikSteuerung.h"
#include "tipfiles/Tippdatei.h"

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

#include "platform/Dialoge.h"

namespace {
QString u(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

TForm1::TForm1(Programmordner ordner, QStringList argumente, QWidget* parent)
    : QMainWindow(parent), m_ordner(std::move(ordner)), m_argumente(std::move(argumente)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmars Kugelwerk  6 aus 49 Deutschland"));

    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("PageControl1"));
    m_seiten->addTab(baueSeiteLottotipp(this), QStringLiteral("Lottotipp"));
    m_seiten->addTab(baueSeiteBerechnung(this), QStringLiteral("Berechnung"));
    m_seiten->addTab(baueSeiteDiagramm(this), QStringLiteral("Diagramm"));
    m_seiten->addTab(baueSeiteDatenbank(this), QStringLiteral("Datenbank"));
    m_seiten->addTab(baueSeiteSuper6(this), QStringLiteral("Super6"));
    m_seiten->addTab(baueSeiteSpiel77(this), QStringLiteral("Spiel 77"));
    m_seiten->addTab(baueSeiteInternet(this), QStringLiteral("Internet-Optionen"));
    // Narrower tabs, so that all seven fit side by side in the smallest window.
    tabreiterStil();
    setCentralWidget(m_seiten);
    connect(m_seiten, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    m_panel1 = new Statusfeld(QStringLiteral("StatusPanel1"), 150, this);
    m_panel2 = new Statusfeld(QStringLiteral("StatusPanel2"), 50, this);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_panel1);
    statusBar()->addWidget(m_panel2, 1);

    menueBauen();

    m_stand = new Spielstand(this);
    m_anzeige = std::make_unique<Ziehungsanzeige>(Ziehungsanzeige::Labels{
        ctl<QLabel>(QStringLiteral("Label29")), ctl<QLabel>(QStringLiteral("Label35")),
        ctl<QLabel>(QStringLiteral("Label13")), ctl<QLabel>(QStringLiteral("Label77")),
        ctl<QLabel>(QStringLiteral("Label79"))});

    // Created before the handlers, so it outlives the jobs they start.
    m_jobs = new Jobkoordinator(
        ctl<QAbstractButton>(QStringLiteral("SpeedButton8")),
        [this](const QString& text) { panel2(text); }, this);
    // What no job may meet while another runs: everything that starts a job, changes
    // the database, or draws from the program's random sequence.
    for (const char* name : {"BitBtn1", "SpeedButton10", "BitBtn2", "Button7", "BitBtn8", "BitBtn6",
                             "BitBtn3", "ZiehungenImportieren", "ZiehungenExportieren", "BitBtn4",
                             "BitBtn9", "BitBtn19", "SpeedButton13"})
        m_jobs->sperren({ctl(QString::fromLatin1(name))});
    connect(m_jobs, &Jobkoordinator::belegtGeaendert, this, [this](bool laeuft) {
        if (!laeuft && m_schliessenNachJob) QTimer::singleShot(0, this, &QWidget::close);
    });

    // The handlers of each subsystem; each works on the controls it finds by name.
    m_navigation = new NavigationsSteuerung(this);
    new AktualisierungsSteuerung(this);
    m_tippschein = new TippscheinSteuerung(this);
    new StatistikSteuerung(this);
    new GeneratorSteuerung(this, m_tippschein, m_navigation);
    new AnalyseSteuerung(this, m_tippschein, m_navigation);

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
    auto weiter = [this](QAction* a, const char* knopf) {
        connect(a, &QAction::triggered, this, [this, knopf] {
            if (auto* b = ctl<QAbstractButton>(QString::fromLatin1(knopf))) b->click();
        });
    };
    weiter(aktualisieren, "BitBtn1");
    weiter(berechnen, "BitBtn4");
    weiter(abgeben, "OnlineTipp");
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    auto* sprache = menuBar()->addMenu(u("Sprache/Language/Langue"));
    sprache->setObjectName(QStringLiteral("Sprache1"));
    // Shown in this order; the index is the one the settings store keeps.
    const struct {
        const char* name;
        const char* text;
        int index;
    } sprachen[] = {{"Deutsch1", "Deutsch", 0},
                    {"Englisch1", "Englisch", 1},
                    {"Franzoesisch1", "Französisch", 2},
                    {"Spanisch1", "Spanisch", 3},
                    {"Tuerkisch1", "Türkisch", 4},
                    {"Russisch1", "Russisch", 5},
                    {"Polnisch1", "Polnisch", 8},
                    {"Tschechisch1", "Tschechisch", 7},
                    {"Niederlaendisch1", "Niederländisch", 6}};
    for (const auto& s : sprachen) {
        QAction* a = eintrag(sprache, s.name, u(s.text), {});
        a->setCheckable(true);
        a->setChecked(s.index == 0);
        a->setData(s.index);
    }

    auto* hilfe = menuBar()->addMenu(u("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    eintrag(hilfe, "Dokumentationanzeigen1", u("Dokumentation anzeigen"), {});
}

Ziehungsfenster TForm1::fenster() const {
    const auto* sa = ctl<QCheckBox>(QStringLiteral("CheckBox16"));
    const auto* mi = ctl<QCheckBox>(QStringLiteral("CheckBox17"));
    return {startdatum(), enddatum(), sa && sa->isChecked(), mi && mi->isChecked()};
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
    return o;
}

double TForm1::startdatum() const {
    const auto* p = ctl<QDateEdit>(QStringLiteral("DateTimePicker2"));
    return p ? Datum::ausQDate(p->date()) : Datum::ErsteZiehung;
}

double TForm1::enddatum() const {
    // A reader that cannot read the end date uses today.
    const auto* p = ctl<QDateEdit>(QStringLiteral("DateTimePicker1"));
    return p ? Datum::ausQDate(p->date()) : Datum::ausQDate(QDate::currentDate());
}

void TForm1::setEnddatum(double datum) {
    if (auto* p = ctl<QDateEdit>(QStringLiteral("DateTimePicker1")))
        p->setDate(Datum::zuQDate(datum));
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
    m_stand->setzeEinstellungenGeladen(false);
    // The stored settings would be applied here, group by group; with none the
    // controls keep their designed values. Both weekday boxes clear is not allowed.
    auto* sa = ctl<QCheckBox>(QStringLiteral("CheckBox16"));
    auto* mi = ctl<QCheckBox>(QStringLiteral("CheckBox17"));
    if (sa && mi && !sa->isChecked() && !mi->isChecked()) {
        sa->setChecked(true);
        mi->setChecked(true);
    }
    if (auto* l = ctl<QLabel>(QStringLiteral("Losnummer")))
        l->setText(m_stand->losnr().isEmpty()
                       ? meldung(54)
                       : Navigation::losnummerzeile(meldung(12), m_stand->losnr()));
    m_stand->setzeEinstellungenGeladen(true);

    // The start date must lie at least a week before today, else the whole history.
    if (auto* p = ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))) {
        const QDate heute = QDate::currentDate();
        if (!(p->date() <= heute.addDays(-7))) p->setDate(QDate(1955, 10, 9));
    }
    if (auto* host = ctl<QLineEdit>(QStringLiteral("ProxyHostEdit"));
        host && host->text().isEmpty())
        if (auto* port = ctl<QLineEdit>(QStringLiteral("ProxyPortEdit")))
            port->setText(QStringLiteral("80"));

    // The folder of the tip files belongs to the program folder from the first start
    // on, so the load dialog opens inside it. Without it the dialog shows the program
    // folder, which is all a read-only folder can offer.
    Tippdatei::ordnerAnlegen(m_ordner);
    try {
        Ziehungsdatei::altdateiKonvertieren(m_ordner.pfad());
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
    Zufall::programm().ausUhrSetzen();
    setEnddatum(Datum::ausQDate(QDate::currentDate()));
    m_navigation->SpeedButton5Click();
    // The number frequency chart (its toolbar button is SpeedButton200).
    if (auto* b = ctl<QAbstractButton>(QStringLiteral("SpeedButton200"))) b->click();

    // Command-line mode "D file.ktp": load the tips, print them, close.
    if (m_argumente.size() >= 2 && m_argumente.at(0) == QLatin1String("D")) {
        m_tippschein->Textladen(m_argumente.at(1));
        QTimer::singleShot(0, this, &QWidget::close);
    }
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
    // The settings would be written back here.
}

void TForm1::PageControl1Change(int) {
    // A page change ends the chart animation.
    if (auto* t = findChild<QTimer*>(QStringLiteral("Timer1"))) t->stop();
    if (auto* w = ctl(QStringLiteral("BitBtn20"))) w->show();
    if (auto* w = ctl(QStringLiteral("BitBtn21"))) w->hide();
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
