#include "gui/printing/TForm5.h"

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

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A game box of the ticket: a click goes unchecked -> checked ("yes") -> grey (neither
// box of the game marked, no cost) -> unchecked, so the first click gives the cross a
// player means. Grey shows as a grey filled indicator without a mark and a grey text,
// not as the style's half-checked look, which is easily taken for a cross.
class Spielbox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        if (!isTristate()) return QCheckBox::nextCheckState();
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                      : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
    }

    void paintEvent(QPaintEvent* e) override {
        if (checkState() != Qt::PartiallyChecked) return QCheckBox::paintEvent(e);
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        o.state &= ~(QStyle::State_NoChange | QStyle::State_On);
        o.state |= QStyle::State_Off;
        const QColor grau = palette().color(QPalette::Disabled, QPalette::WindowText);
        o.palette.setColor(QPalette::WindowText, grau);
        o.palette.setColor(QPalette::ButtonText, grau);
        p.drawControl(QStyle::CE_CheckBox, o);
        const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
        const int rand = std::max(2, r.width() / 6);
        p.fillRect(r.adjusted(rand, rand, -rand, -rand), palette().color(QPalette::Mid));
    }
};

QCheckBox* box(QWidget* eltern, const char* name, const char* text, bool dreifach = false) {
    auto* b = dreifach ? new Spielbox(u(text), eltern) : new QCheckBox(u(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setTristate(dreifach);
    return b;
}

// An up-down with its edit field: the spin box carries the up-down's name, its
// line edit the field's.
QSpinBox* aufAb(QWidget* eltern, int nr, int editNr, int min, int max) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QStringLiteral("UpDown%1").arg(nr));
    s->setRange(min, max);
    if (auto* e = s->findChild<QLineEdit*>())
        e->setObjectName(QStringLiteral("Edit%1").arg(editNr));
    return s;
}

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

} // namespace

TForm5::TForm5(TForm8* positionierung, Druckerdienst* drucker, QWidget* parent)
    : QDialog(parent), m_form8(positionierung), m_drucker(drucker) {
    setObjectName(QStringLiteral("Form5"));
    setModal(true);
    heute = [] { return Uhr::heuteTag(); };

    CheckBox1 = box(this, "CheckBox1", "Samstag");
    CheckBox2 = box(this, "CheckBox2", "Mittwoch");
    CheckBox3 = box(this, "CheckBox3", "Spiel 77", true);
    CheckBox4 = box(this, "CheckBox4", "Super 6", true);
    CheckBox6 = box(this, "CheckBox6", "Glücksspirale", true);
    CheckBox7 = box(this, "CheckBox7", "Extra");
    CheckBox5 = box(this, "CheckBox5", "Schein zum Test mit anzeigen");
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        connect(b, &QCheckBox::stateChanged, this, &TForm5::kostenBerechnen);
    connect(CheckBox7, &QCheckBox::clicked, this, &TForm5::CheckBox7Click);

    Label3 = new QLabel(u("Kosten:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The cost and the paper size (Label6) are written by the program: "tag" keeps the
    // language files off them, a switch would put the designed text back.
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setProperty("tag", 1);
    QFont fett = Label4->font();
    fett.setBold(true);
    Label4->setFont(fett);

    // The ticket number: seven digits, the last is the Superzahl.
    m_ziffernzeile = new QWidget(this);
    auto* zl = new QHBoxLayout(m_ziffernzeile);
    zl->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        m_ziffer[i] = aufAb(m_ziffernzeile, 3 + i, 3 + i, 0, 9);
        zl->addWidget(m_ziffer[i]);
    }
    connect(m_ziffer[6], &QSpinBox::valueChanged, this, [this](int v) { Endziffer = v; });
    auto knopf = [this](const char* name, const char* hinweis, QStyle::StandardPixmap bild) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(u(hinweis));
        b->setIcon(style()->standardIcon(bild));
        return b;
    };
    SpeedButton2 = knopf("SpeedButton2", "Neu Losnummer welche noch nie gezogen wurde erzeugen",
                         QStyle::SP_BrowserReload);
    SpeedButton3 = knopf("SpeedButton3", "Suchen ob diese Losnr schon gezogen wurde",
                         QStyle::SP_FileDialogContentsView);
    zl->addWidget(SpeedButton2);
    zl->addWidget(SpeedButton3);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);

    RadioGroup1 = new QGroupBox(u("Auswahl der Landeslotterie "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_lotterie = new QButtonGroup(RadioGroup1);
    auto* rl = new QGridLayout(RadioGroup1);
    for (int k = 0; k < Scheinlayouts::Anzahl; ++k) {
        auto* r = new QRadioButton(Scheinlayouts::name(k), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(k));
        m_lotterie->addButton(r, k);
        rl->addWidget(r, k % 8, k / 8);
    }
    m_lotterie->button(0)->setChecked(true);
    connect(m_lotterie, &QButtonGroup::idClicked, this, &TForm5::lotterieWaehlen);

    anpassen = new QPushButton(u("anpassen"), this);
    anpassen->setObjectName(QStringLiteral("anpassen"));
    anpassen->setEnabled(false);
    connect(anpassen, &QPushButton::clicked, this, [this] { m_form8->exec(); });

    UpDown1 = aufAb(this, 1, 1, 0, 200);
    UpDown2 = aufAb(this, 2, 2, 0, 200);
    m_obenLabel = new QLabel(u("Oben:"), this);
    m_obenLabel->setObjectName(QStringLiteral("Label1"));
    m_linksLabel = new QLabel(u("Links"), this);
    m_linksLabel->setObjectName(QStringLiteral("Label2"));
    Steuerelemente::beschriften(m_obenLabel, UpDown1);
    Steuerelemente::beschriften(m_linksLabel, UpDown2);
    const auto& sachsen = Scheinlayouts::tabelle()[0];
    UpDown1->setValue(sachsen.oben);
    UpDown2->setValue(sachsen.links);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(u("Schriftart"));
    SpeedButton1->setFont(Scheindruck::schrift({}));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, SpeedButton1->font(), this);
        if (ok) SpeedButton1->setFont(f);
    });

    Button1 = new QToolButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    Button1->setToolTip(u("Drucker einrichten"));
    connect(Button1, &QToolButton::clicked, this, &TForm5::Button1Click);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(160);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm5::ComboBox1Change);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setProperty("tag", 1);

    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u("Abbrechen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(u("Drucken"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    InWarenkorb = new QPushButton(u("Warenkorb"), this);
    InWarenkorb->setObjectName(QStringLiteral("InWarenkorb"));
    BitBtn3 = new QPushButton(u("Klickmeister"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { beenden(Abgebrochen); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        GewaehlteLosnr = Losnummer::text(ziffern());
        beenden(Bestaetigt);
    });
    connect(InWarenkorb, &QPushButton::clicked, this, [this] { uebergeben(1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { uebergeben(2); });

    RadioGroup2 = new QGroupBox(u("Tippschein abgeben bei..."), this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    m_portal = new QButtonGroup(RadioGroup2);
    auto* pl = new QVBoxLayout(RadioGroup2);
    int i = 0;
    for (const char* t : {"Nur Tippdatei", "Lotto-Portal", "Click-Script"}) {
        auto* r = new QRadioButton(u(t), RadioGroup2);
        r->setObjectName(QStringLiteral("RadioGroup2Item%1").arg(i));
        m_portal->addButton(r, i++);
        pl->addWidget(r);
    }
    m_portal->button(2)->setChecked(true);
    connect(m_portal, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) RadioGroup2Click();
    });
    Label5 = new QLabel(u("Mit \"Klickmeister\" wird der Tipp über ein Click-Script abgegeben, mit "
                          "\"Warenkorb\" in den Warenkorb des Lotto-Portals gelegt."),
                        this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);

    // Layout: games and days, ticket number, lottery and position, paper, buttons.
    auto* haupt = new QVBoxLayout(this);
    auto* spiele = new QGridLayout;
    spiele->addWidget(CheckBox1, 0, 0);
    spiele->addWidget(CheckBox2, 1, 0);
    spiele->addWidget(CheckBox3, 0, 1);
    spiele->addWidget(CheckBox4, 1, 1);
    spiele->addWidget(CheckBox6, 0, 2);
    spiele->addWidget(CheckBox7, 1, 2);
    spiele->addWidget(Label3, 0, 3);
    spiele->addWidget(Label4, 1, 3);
    haupt->addLayout(spiele);
    haupt->addWidget(m_ziffernzeile);
    haupt->addWidget(CheckBox5);
    haupt->addWidget(RadioGroup1);
    auto* lage = new QHBoxLayout;
    lage->addWidget(anpassen);
    lage->addWidget(m_obenLabel);
    lage->addWidget(UpDown1);
    lage->addWidget(m_linksLabel);
    lage->addWidget(UpDown2);
    lage->addStretch();
    lage->addWidget(SpeedButton1);
    haupt->addLayout(lage);
    auto* papier = new QHBoxLayout;
    papier->addWidget(Button1);
    papier->addWidget(ComboBox1, 1);
    papier->addWidget(Label6);
    haupt->addLayout(papier);
    haupt->addWidget(RadioGroup2);
    haupt->addWidget(Label5);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn1);
    knoepfe->addStretch();
    knoepfe->addWidget(InWarenkorb);
    knoepfe->addWidget(BitBtn3);
    knoepfe->addWidget(BitBtn2);
    haupt->addLayout(knoepfe);

    Druckmodus();
    kostenBerechnen();
}

void TForm5::modusSetzen(Modus m) {
    // The print caption may come from a language file: it is kept for the way back.
    if (m_modus == Modus::Druckmodus && m != Modus::Druckmodus) m_drucktitel = windowTitle();
    m_modus = m;
    const bool druck = m == Modus::Druckmodus;
    setWindowTitle(druck ? m_drucktitel : m_abgabetitel);
    // Only the print has the third state of the games: no mark at all.
    for (QCheckBox* b : {CheckBox3, CheckBox4}) {
        if (!druck && b->checkState() == Qt::PartiallyChecked) b->setCheckState(Qt::Unchecked);
        b->setTristate(druck);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox5, BitBtn2, RadioGroup1, anpassen,
                                                      m_obenLabel, UpDown1, m_linksLabel, UpDown2,
                                                      SpeedButton1, Button1, ComboBox1, Label6})
        w->setVisible(druck);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox7, RadioGroup2, BitBtn3, Label5})
        w->setVisible(!druck);
    // The print always offers the Glücksspirale, whatever the portal choice left.
    CheckBox6->setVisible(druck || portal() == 2);
    m_ziffernzeile->setVisible(true);
    RadioGroup2->setEnabled(true);
    if (druck) CheckBox7->setChecked(false);
    // A dialog never shown takes its size from its contents when it is first shown; only
    // one that has a size is fitted to what the mode shows now.
    if (testAttribute(Qt::WA_Resized)) adjustSize();
}

TForm5::Ergebnis TForm5::ausfuehren() {
    m_ergebnis = Abgebrochen;
    exec();
    return m_ergebnis;
}

void TForm5::beenden(Ergebnis e) {
    m_ergebnis = e;
    done(e == Bestaetigt ? QDialog::Accepted : QDialog::Rejected);
}

void TForm5::uebergeben(int p) {
    if (CheckBox7->isChecked()) SpeedButton2Click();
    GewaehlteLosnr = Losnummer::text(ziffern());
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
    anpassen->setEnabled(w.anpassen);
    if (w.grundversatz) setzeGrundversatz(*w.grundversatz);
    if (w.strukturZuruecksetzen) m_form8->setzeGrundstruktur(0);
}

int TForm5::lotterie() const {
    return std::max(0, m_lotterie->checkedId());
}

Punkt TForm5::grundversatz() const {
    return {UpDown2->value(), UpDown1->value()};
}

void TForm5::setzeGrundversatz(Punkt p) {
    UpDown1->setValue(p.oben);
    UpDown2->setValue(p.links);
}

Spieltage TForm5::tage() const {
    return {CheckBox1->isChecked(), CheckBox2->isChecked()};
}

void TForm5::setzeTage(Spieltage t) {
    CheckBox1->setChecked(t.samstag);
    CheckBox2->setChecked(t.mittwoch);
}

Spielwahl TForm5::spiel77() const {
    return wahl(CheckBox3);
}
Spielwahl TForm5::super6() const {
    return wahl(CheckBox4);
}
Spielwahl TForm5::glueck() const {
    return wahl(CheckBox6);
}

void TForm5::setzeSpiele(Spielwahl s77, Spielwahl s6, Spielwahl g) {
    setzeWahl(CheckBox3, s77);
    setzeWahl(CheckBox4, s6);
    setzeWahl(CheckBox6, g);
}

bool TForm5::testbild() const {
    return CheckBox5->isChecked();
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

void TForm5::setzeEndziffer(int d) {
    m_ziffer[6]->setValue(d);
    Endziffer = d;
}

int TForm5::portal() const {
    return std::max(0, m_portal->checkedId());
}

void TForm5::setzePortal(int i) {
    if (auto* b = m_portal->button(i)) b->setChecked(true);
}

void TForm5::RadioGroup2Click() {
    CheckBox6->setVisible(m_modus == Modus::Druckmodus || portal() == 2);
}

void TForm5::CheckBox7Click() {
    if (CheckBox7->isChecked()) {
        for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
            b->setCheckState(Qt::Unchecked);
        setzePortal(1);
        RadioGroup2->setEnabled(false);
        Label4->setText(::kostentext(Reihenzahl * 2.25 + GebuehrEinzel));
    } else {
        RadioGroup2->setEnabled(true);
    }
}

Druckschrift TForm5::druckschrift() const {
    Druckschrift s = Scheindruck::ausFont(SpeedButton1->font(), Qt::black);
    s.DruckFontColor = m_farbe;
    return s;
}

void TForm5::setzeDruckschrift(const Druckschrift& s) {
    SpeedButton1->setFont(Scheindruck::schrift(s));
    m_farbe = s.DruckFontColor;
}

void TForm5::kostenBerechnen() {
    Kostenwahl w;
    w.Reihenzahl = Reihenzahl;
    w.tage = tage();
    w.spiel77 = spiel77();
    w.super6 = super6();
    w.glueck = glueck();
    w.GebuehrEinzel = GebuehrEinzel;
    w.GebuehrBeide = GebuehrBeide;
    Label4->setText(::kostentext(kosten(w, heute())));
}

QString TForm5::kostentext() const {
    return Label4->text();
}

void TForm5::papierAnzeigen(const TPaperInfo& p) {
    PapierHoehe = Druckablauf::zehntelZuMillimeter(p.laenge);
    PapierBreite = Druckablauf::zehntelZuMillimeter(p.breite);
    Label6->setText(QStringLiteral("%1 x %2 mm").arg(PapierBreite).arg(PapierHoehe));
}

void TForm5::GetPaperNamen() {
    const QPageSize jetzt = m_drucker->aktuellesPapier();
    const TPaperInfos l = m_drucker->papiere();
    const QSignalBlocker sperre(ComboBox1);
    // A driver without papers leaves the box's text and the sizes as they were.
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    for (const auto& p : l)
        ComboBox1->addItem(p.name);
    if (l.empty()) ComboBox1->setEditText(text);
    for (const auto& p : l)
        if (p.groesse.isEquivalentTo(jetzt)) {
            ComboBox1->setCurrentText(p.name);
            papierAnzeigen(p);
        }
}

void TForm5::ComboBox1Change() {
    // With several papers of one name the last one stays in force.
    for (const auto& p : m_drucker->papiere())
        if (p.name == ComboBox1->currentText()) {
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

QString TForm5::papiername() const {
    return ComboBox1->currentText();
}

void TForm5::setzePapiername(const QString& name) {
    ComboBox1->setCurrentText(name);
}

Scheindruck::Papier TForm5::papier() const {
    return {PapierBreite, PapierHoehe, m_drucker->richtung()};
}

void TForm5::SpeedButton2Click() {
    try {
        std::shared_ptr<const Endungsindex> index;
        // At strictness 0 the database is not read at all.
        if (Suchstufe > 0)
            index = Endungsindex::fuer(
                Datenbankbefund::heil(Ziehungsdatei(datenbankpfad).lesen(), Uhr::heuteTag()));
        const auto r = neueLosnummer(Zufall::programm(), Suchstufe, Endziffer, index.get());
        Suchstufe = r.Suchstufe;
        setzeZiffern(r.ziffern);
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}

void TForm5::SpeedButton3Click() {
    try {
        const auto alle =
            Datenbankbefund::heil(Ziehungsdatei(datenbankpfad).lesen(), Uhr::heuteTag());
        Dialoge::info(this, windowTitle(), losnummerSuchen(ziffern(), *alle));
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}
