#include "gui/generator/TForm6.h"

#include "ui_TForm6.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "desktop/Dialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

namespace {} // namespace

TForm6::TForm6(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm6>()) {
    ui->setupUi(this);
    for (int n = 1; n <= 49; ++n) {
        QCheckBox* b = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
        m_boxen[n - 1] = b;
        b->setProperty("tag", 1); // the weights are data, no language file touches them
        b->installEventFilter(this);
        connect(b, &QCheckBox::clicked, this, [this, n] { CheckBox1Click(n); });
        setzeFarbe(n, neutral());
    }
    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusText"));
    m_status->setTextFormat(Qt::PlainText);
    ui->StatusBar1->addWidget(m_status, 1);

    m_timer = new QTimer(this); // Timer1; unnamed so the main window's Timer1 stays unique
    m_timer->setInterval(Zufallstakt);
    connect(m_timer, &QTimer::timeout, this, &TForm6::Timer1Timer);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { done(Abbruch); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { done(Rechnen); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    listenmodus();
}

TForm6::~TForm6() = default;

bool TForm6::istAn(int n) const {
    return box(n)->isChecked();
}
void TForm6::setzeAn(int n, bool an) {
    box(n)->setChecked(an);
}
QString TForm6::gewicht(int n) const {
    return box(n)->toolTip();
}
void TForm6::setzeGewicht(int n, const QString& gewicht) {
    box(n)->setToolTip(gewicht);
}

Werteliste TForm6::liste() const {
    Werteliste l;
    for (int n = 1; n <= 49; ++n) {
        l.an[n - 1] = istAn(n);
        l.gewicht[n - 1] = gewicht(n);
    }
    return l;
}

void TForm6::setzeListe(const Werteliste& liste) {
    for (int n = 1; n <= 49; ++n) {
        setzeAn(n, liste.istAn(n));
        setzeGewicht(n, liste.gewichtVon(n));
    }
}

std::array<bool, 49> TForm6::auswahl() const {
    std::array<bool, 49> a{};
    for (int n = 1; n <= 49; ++n)
        a[n - 1] = istAn(n);
    return a;
}

QColor TForm6::neutral() const {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

void TForm6::setzeFarbe(int n, const QColor& farbe) {
    // A button fills its background with the role it names (Button for a check box).
    QPalette p = box(n)->palette();
    p.setColor(box(n)->backgroundRole(), farbe);
    box(n)->setPalette(p);
}

QColor TForm6::farbe(int n) const {
    return box(n)->palette().color(box(n)->backgroundRole());
}

void TForm6::alleLeeren() {
    for (int n = 1; n <= 49; ++n) {
        setzeAn(n, false);
        setzeFarbe(n, neutral());
    }
}

void TForm6::wahlmodus(int anzahl) {
    ui->BitBtn3->hide();
    ui->BitBtn1->show(); // "&Rechnen" no longer covers OK
    ui->BitBtn1->setDefault(true);
    ui->BitBtn4->show();
    m_fuellung.setzeAnzahl(anzahl);
}

void TForm6::listenmodus() {
    ui->BitBtn4->hide();
    ui->BitBtn1->hide();
    ui->BitBtn3->show();
    ui->BitBtn3->setDefault(true);
}

bool TForm6::imWahlmodus() const {
    return !ui->BitBtn4->isHidden();
}

QString TForm6::statustext() const {
    return m_status->text();
}

void TForm6::zeigeGewicht(int n) {
    m_status->setText(gewichtsText(n, gewicht(n)));
}

void TForm6::gewichtSchritt(int n, bool verringern) {
    const Gewichtsschritt s = gewichtKlick(istAn(n), gewicht(n), verringern);
    setzeGewicht(n, s.gewicht);
    setzeAn(n, s.an);
    zeigeGewicht(n);
}

void TForm6::CheckBox1Click(int n) {
    gewichtSchritt(n, false);
}

bool TForm6::eventFilter(QObject* o, QEvent* e) {
    const auto* b = qobject_cast<QCheckBox*>(o);
    if (b && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::Enter)) {
        const int n = b->text().toInt();
        if (n >= 1 && n <= 49 && box(n) == b) {
            if (e->type() == QEvent::Enter) {
                zeigeGewicht(n);
            } else {
                const auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() == Qt::RightButton && b->rect().contains(m->position().toPoint()))
                    gewichtSchritt(n, true);
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm6::SpeedButton1Click() {
    const auto pfad =
        Dialoge::dateiSpeichern(this, windowTitle(), WertelisteDatei::vorschlag(Uhr::heuteTag()),
                                Dialoge::filter(WertelisteDatei::Filter));
    if (!pfad) return;
    Werteliste l = liste();
    const QByteArray bytes = WertelisteDatei::schreiben(l);
    setzeListe(l); // an empty weight of a checked box became "1"
    try {
        Dateien::atomarSchreiben(Dialoge::mitEndung(*pfad, WertelisteDatei::Endung), bytes);
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}

void TForm6::SpeedButton2Click() {
    const auto pfad =
        Dialoge::dateiOeffnen(this, windowTitle(), WertelisteDatei::vorschlag(Uhr::heuteTag()),
                              Dialoge::filter(WertelisteDatei::Filter));
    if (!pfad) return;
    try {
        setzeListe(WertelisteDatei::lesen(Dateien::zeilenLesen(*pfad)));
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}

void TForm6::BitBtn4Click() {
    switch (m_fuellung.druecken()) {
    case Zufallsfuellung::Wirkung::Gestartet:
        alleLeeren();
        m_timer->start();
        break;
    case Zufallsfuellung::Wirkung::Eingefroren:
        break;
    case Zufallsfuellung::Wirkung::Gestoppt:
        m_timer->stop();
        ui->BitBtn4->setText(QStringLiteral("Zufall"));
        break;
    }
}

void TForm6::Timer1Timer() {
    if (!m_fuellung.laeuft()) return;
    ui->BitBtn4->setText(m_fuellung.beschriftung());
    alleLeeren();
    for (const int n : m_fuellung.tick(Zufall::programm())) {
        setzeAn(n, true);
        setzeFarbe(n, gelb());
    }
}

void TForm6::FormClose() {
    m_timer->stop();
    m_fuellung.beenden();
    ui->BitBtn4->setText(QStringLiteral("Zufall"));
}

void TForm6::done(int r) {
    FormClose();
    QDialog::done(r);
}
