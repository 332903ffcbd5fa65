#include "gui/printing/TForm5.h"

#include "ui_TForm5.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "core/printing/Druckablauf.h"
#include "desktop/Dialoge.h"
#include "druckseite/Scheindruck.h"
#include "gui/printing/TForm8.h"
#include "gui/seiten/Steuerelemente.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace {

Spielwahl wahl(const QCheckBox* b) {
    switch (b->checkState()) {
    case Qt::Checked:
        return Spielwahl::Ja;
    case Qt::PartiallyChecked:
        return Spielwahl::Grau;
    default:
        return Spielwahl::Nein;
    }
}

void setzeWahl(QCheckBox* b, Spielwahl w) {
    b->setCheckState(w == Spielwahl::Ja                        ? Qt::Checked
                     : w == Spielwahl::Grau && b->isTristate() ? Qt::PartiallyChecked
                                                               : Qt::Unchecked);
}

// A choice of radio buttons: each button's id is its entry number.
QButtonGroup* knopfgruppe(QWidget* gruppe, std::initializer_list<QAbstractButton*> eintraege) {
    auto* g = new QButtonGroup(gruppe);
    int i = 0;
    for (QAbstractButton* b : eintraege)
        g->addButton(b, i++);
    return g;
}

} // namespace

TForm5::TForm5(TForm8* positionierung, Druckerdienst* drucker, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>()), m_form8(positionierung),
      m_drucker(drucker) {
    ui->setupUi(this);
    m_drucktitel = windowTitle();
    for (QCheckBox* b : tagUndSpiel())
        connect(b, &QCheckBox::stateChanged, this, &TForm5::kostenBerechnen);
    connect(ui->CheckBox7, &QCheckBox::clicked, this, &TForm5::CheckBox7Click);

    // An up-down and its edit field are one spin box: its line edit carries the
    // field's name.
    const auto feldBenennen = [](QSpinBox* s, int nr) {
        if (auto* e = s->findChild<QLineEdit*>())
            e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    };
    // The ticket number: seven digits, the last is the Superzahl.
    m_ziffer = {ui->UpDown3, ui->UpDown4, ui->UpDown5, ui->UpDown6,
                ui->UpDown7, ui->UpDown8, ui->UpDown9};
    for (int i = 0; i < 7; ++i)
        feldBenennen(m_ziffer[i], 3 + i);
    feldBenennen(ui->UpDown1, 1);
    feldBenennen(ui->UpDown2, 2);
    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);

    m_lotterie = knopfgruppe(ui->RadioGroup1,
                             {ui->RadioGroup1Item0, ui->RadioGroup1Item1, ui->RadioGroup1Item2,
                              ui->RadioGroup1Item3, ui->RadioGroup1Item4, ui->RadioGroup1Item5,
                              ui->RadioGroup1Item6, ui->RadioGroup1Item7, ui->RadioGroup1Item8,
                              ui->RadioGroup1Item9, ui->RadioGroup1Item10, ui->RadioGroup1Item11,
                              ui->RadioGroup1Item12, ui->RadioGroup1Item13, ui->RadioGroup1Item14,
                              ui->RadioGroup1Item15});
    static_assert(Scheinlayouts::Anzahl == 16, "one entry of the form for every layout");
    connect(m_lotterie, &QButtonGroup::idClicked, this, &TForm5::lotterieWaehlen);
    connect(ui->anpassen, &QPushButton::clicked, this, [this] { m_form8->exec(); });

    // "Oben:" and "Links" name their fields for a screen reader; the first entry,
    // selected from the start, gives the offset.
    Steuerelemente::beschriften(ui->Label1, ui->UpDown1);
    Steuerelemente::beschriften(ui->Label2, ui->UpDown2);
    const auto& sachsen = Scheinlayouts::tabelle()[0];
    setzeGrundversatz({sachsen.links, sachsen.oben});

    ui->SpeedButton1->setFont(Scheindruck::schrift({}));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, ui->SpeedButton1->font(), this);
        if (ok) ui->SpeedButton1->setFont(f);
    });

    ui->Button1->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    connect(ui->Button1, &QToolButton::clicked, this, &TForm5::Button1Click);
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm5::ComboBox1Change);

    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { beenden(Abgebrochen); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] {
        m_losnr = Losnummer::text(ziffern());
        beenden(Bestaetigt);
    });
    connect(ui->InWarenkorb, &QPushButton::clicked, this, [this] { uebergeben(1); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { uebergeben(2); });

    m_portal = knopfgruppe(ui->RadioGroup2,
                           {ui->RadioGroup2Item0, ui->RadioGroup2Item1, ui->RadioGroup2Item2});
    connect(m_portal, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) RadioGroup2Click();
    });

    Druckmodus();
    kostenBerechnen();
}

TForm5::~TForm5() = default;

std::array<QCheckBox*, 5> TForm5::tagUndSpiel() const {
    return {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox6};
}

void TForm5::modusSetzen(Modus m) {
    // The print caption may come from a language file: it is kept for the way back.
    if (m_modus == Modus::Druckmodus && m != Modus::Druckmodus) m_drucktitel = windowTitle();
    m_modus = m;
    const bool druck = m == Modus::Druckmodus;
    setWindowTitle(druck ? m_drucktitel : m_abgabetitel);
    // Only the print has the third state of the games: no mark at all.
    for (QCheckBox* b : std::initializer_list<QCheckBox*>{ui->CheckBox3, ui->CheckBox4}) {
        if (!druck && b->checkState() == Qt::PartiallyChecked) b->setCheckState(Qt::Unchecked);
        b->setTristate(druck);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->CheckBox5, ui->BitBtn2, ui->RadioGroup1, ui->anpassen, ui->Label1, ui->UpDown1,
             ui->Label2, ui->UpDown2, ui->SpeedButton1, ui->Button1, ui->ComboBox1, ui->Label6})
        w->setVisible(druck);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->CheckBox7, ui->RadioGroup2, ui->BitBtn3, ui->Label5})
        w->setVisible(!druck);
    // The print always offers the Glücksspirale, whatever the portal choice left.
    ui->CheckBox6->setVisible(druck || portal() == 2);
    ui->Ziffernzeile->setVisible(true);
    ui->RadioGroup2->setEnabled(true);
    if (druck) ui->CheckBox7->setChecked(false);
    // A dialog never shown takes its size from its contents when it is first shown; only
    // one that has a size is fitted to what the mode shows now.
    if (testAttribute(Qt::WA_Resized)) adjustSize();
}

void TForm5::vorbereiten(const Eingabe& e) {
    m_eingabe = e;
    m_ziffer[6]->setValue(e.Endziffer);
    setzeSpiele(e.spiel77, e.super6, e.glueck);
    if (lotterie() != e.lotterie) lotterieWaehlen(e.lotterie);
    setzeGrundversatz(e.grundversatz);
    setzeTage(e.tage);
    kostenBerechnen();
    if (m_modus == Modus::Abgabemodus) SpeedButton2Click();
}

TForm5::Auswahl TForm5::ausfuehren() {
    m_ergebnis = Abgebrochen;
    exec();
    return auswahl();
}

TForm5::Auswahl TForm5::auswahl() const {
    Auswahl a;
    a.ergebnis = m_ergebnis;
    a.tage = tage();
    a.spiel77 = wahl(ui->CheckBox3);
    a.super6 = wahl(ui->CheckBox4);
    a.glueck = wahl(ui->CheckBox6);
    a.GewaehlteLosnr = m_losnr;
    a.portal = portal();
    a.lotterie = lotterie();
    a.grundversatz = {ui->UpDown2->value(), ui->UpDown1->value()};
    a.testbild = ui->CheckBox5->isChecked();
    a.papiername = ui->ComboBox1->currentText();
    a.papier = {m_papierBreite, m_papierHoehe, m_drucker->richtung()};
    a.schrift = druckschrift();
    return a;
}

void TForm5::beenden(Ergebnis e) {
    m_ergebnis = e;
    done(e == Bestaetigt ? QDialog::Accepted : QDialog::Rejected);
}

void TForm5::uebergeben(int p) {
    if (ui->CheckBox7->isChecked()) SpeedButton2Click();
    m_losnr = Losnummer::text(ziffern());
    setzePortal(p);
    beenden(Zurueckgestellt);
}

void TForm5::closeEvent(QCloseEvent* e) {
    // Closing the window means the same as the abort button: nothing is handed on.
    m_ergebnis = Abgebrochen;
    QDialog::closeEvent(e);
}

void TForm5::reject() {
    if (m_ergebnis != Zurueckgestellt) m_ergebnis = Abgebrochen;
    QDialog::reject();
}

void TForm5::lotterieWaehlen(int index) {
    if (auto* b = m_lotterie->button(index); b && !b->isChecked()) b->setChecked(true);
    const Lotteriewahl w = ::lotterieWaehlen(index);
    ui->anpassen->setEnabled(w.anpassen);
    if (w.grundversatz) setzeGrundversatz(*w.grundversatz);
    if (w.strukturZuruecksetzen) m_form8->setzeGrundstruktur(0);
}

int TForm5::lotterie() const {
    return std::max(0, m_lotterie->checkedId());
}

void TForm5::setzeGrundversatz(Punkt p) {
    ui->UpDown1->setValue(p.oben);
    ui->UpDown2->setValue(p.links);
}

Spieltage TForm5::tage() const {
    return {ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked()};
}

void TForm5::setzeTage(Spieltage t) {
    ui->CheckBox1->setChecked(t.samstag);
    ui->CheckBox2->setChecked(t.mittwoch);
}

void TForm5::setzeSpiele(Spielwahl s77, Spielwahl s6, Spielwahl g) {
    setzeWahl(ui->CheckBox3, s77);
    setzeWahl(ui->CheckBox4, s6);
    setzeWahl(ui->CheckBox6, g);
}

Losziffern TForm5::ziffern() const {
    Losziffern z{};
    for (int i = 0; i < 7; ++i)
        z[i] = m_ziffer[i]->value();
    return z;
}

void TForm5::setzeZiffern(const Losziffern& z) {
    for (int i = 0; i < 7; ++i)
        m_ziffer[i]->setValue(z[i]);
}

int TForm5::portal() const {
    return std::max(0, m_portal->checkedId());
}

void TForm5::setzePortal(int i) {
    if (auto* b = m_portal->button(i)) b->setChecked(true);
}

void TForm5::RadioGroup2Click() {
    ui->CheckBox6->setVisible(m_modus == Modus::Druckmodus || portal() == 2);
}

void TForm5::CheckBox7Click() {
    if (ui->CheckBox7->isChecked()) {
        for (QCheckBox* b : tagUndSpiel())
            b->setCheckState(Qt::Unchecked);
        setzePortal(1);
        ui->RadioGroup2->setEnabled(false);
        ui->Label4->setText(::kostentext(m_eingabe.Reihenzahl * 2.25 + m_eingabe.GebuehrEinzel));
    } else {
        ui->RadioGroup2->setEnabled(true);
    }
}

Druckschrift TForm5::druckschrift() const {
    Druckschrift s = Scheindruck::ausFont(ui->SpeedButton1->font(), Qt::black);
    s.DruckFontColor = m_farbe;
    return s;
}

void TForm5::setzeDruckschrift(const Druckschrift& s) {
    ui->SpeedButton1->setFont(Scheindruck::schrift(s));
    m_farbe = s.DruckFontColor;
}

void TForm5::kostenBerechnen() {
    Kostenwahl w;
    w.Reihenzahl = m_eingabe.Reihenzahl;
    w.tage = tage();
    w.spiel77 = wahl(ui->CheckBox3);
    w.super6 = wahl(ui->CheckBox4);
    w.glueck = wahl(ui->CheckBox6);
    w.GebuehrEinzel = m_eingabe.GebuehrEinzel;
    w.GebuehrBeide = m_eingabe.GebuehrBeide;
    ui->Label4->setText(::kostentext(kosten(w, Uhr::heuteTag())));
}

void TForm5::papierAnzeigen(const TPaperInfo& p) {
    m_papierHoehe = Druckablauf::zehntelZuMillimeter(p.laenge);
    m_papierBreite = Druckablauf::zehntelZuMillimeter(p.breite);
    ui->Label6->setText(QStringLiteral("%1 x %2 mm").arg(m_papierBreite).arg(m_papierHoehe));
}

void TForm5::GetPaperNamen() {
    const QPageSize jetzt = m_drucker->aktuellesPapier();
    const TPaperInfos l = m_drucker->papiere();
    const QSignalBlocker sperre(ui->ComboBox1);
    // A driver without papers leaves the box's text and the sizes as they were.
    const QString text = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    for (const auto& p : l)
        ui->ComboBox1->addItem(p.name);
    if (l.empty()) ui->ComboBox1->setEditText(text);
    for (const auto& p : l)
        if (p.groesse.isEquivalentTo(jetzt)) {
            ui->ComboBox1->setCurrentText(p.name);
            papierAnzeigen(p);
        }
}

void TForm5::ComboBox1Change() {
    // With several papers of one name the last one stays in force.
    for (const auto& p : m_drucker->papiere())
        if (p.name == ui->ComboBox1->currentText()) {
            m_drucker->papierSetzen(p.groesse);
            papierAnzeigen(p);
        }
}

void TForm5::Button1Click() {
    QPrintDialog dlg(&m_drucker->printer(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    m_drucker->nachEinrichtung();
    GetPaperNamen();
}

void TForm5::setzePapiername(const QString& name) {
    ui->ComboBox1->setCurrentText(name);
}

void TForm5::SpeedButton2Click() {
    try {
        std::shared_ptr<const Endungsindex> index;
        // At strictness 0 the database is not read at all.
        if (m_eingabe.Suchstufe > 0)
            index = Endungsindex::fuer(Datenbankbefund::heil(
                Ziehungsdatei(m_eingabe.datenbankpfad).lesen(), Uhr::heuteTag()));
        // The number keeps the seventh digit as it stands; a search that had to relax
        // stays relaxed for the rest of this opening.
        const auto r = neueLosnummer(Zufall::programm(), m_eingabe.Suchstufe, m_ziffer[6]->value(),
                                     index.get());
        m_eingabe.Suchstufe = r.Suchstufe;
        setzeZiffern(r.ziffern);
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}

void TForm5::SpeedButton3Click() {
    try {
        const auto alle =
            Datenbankbefund::heil(Ziehungsdatei(m_eingabe.datenbankpfad).lesen(), Uhr::heuteTag());
        Dialoge::info(this, windowTitle(), losnummerSuchen(ziffern(), *alle));
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}
