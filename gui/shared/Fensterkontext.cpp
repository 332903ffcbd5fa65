#include "gui/shared/Fensterkontext.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "desktop/Dialoge.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Sprachwahl.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/shared/Ziehungsanzeige.h"
#include "gui/shared/seiten/Seiten.h"
#include "gui/shared/seiten/Steuerelemente.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTabWidget>

Fensterkontext::Fensterkontext(QWidget* fenster, Programmordner ordner, const Seiten& seiten,
                               Statusfeld* links, Statusfeld* rechts)
    : QObject(fenster), m_fenster(fenster), m_ordner(std::move(ordner)), m_seiten(seiten),
      m_panel1(links), m_panel2(rechts) {
    setObjectName(QStringLiteral("Fensterkontext"));
    m_stand = new Spielstand(this);
    m_tippschein = new Tippscheinmodell(this);
    m_anzeige = std::make_unique<Ziehungsanzeige>(
        Ziehungsanzeige::Labels{seiten.datenbank.Label29, seiten.lottotipp.Label35,
                                seiten.lottotipp.Label13, seiten.super6.ziffern,
                                seiten.spiel77.ziffern},
        &m_meldungen);
    // The jobs belong to the handlers that start them; the coordinator only watches.
    m_jobs = new Jobkoordinator(
        seiten.lottotipp.SpeedButton8, [this](const QString& text) { panel2(text); }, this);
    m_sprachwahl = new Sprachwahl(*this);
    m_einstellungen = new Einstellungsabgleich(*this);
}

Fensterkontext::~Fensterkontext() = default;

QWidget* Fensterkontext::seitenwurzel() const {
    return m_seiten.PageControl1;
}

std::optional<Ziehungsliste> Fensterkontext::ziehungenLesen() {
    try {
        return Ziehungsdatei(datenbankpfad()).lesen();
    } catch (const Fehler& f) {
        Dialoge::fehler(dialogeltern(), titel(), f.text());
        return std::nullopt;
    }
}

Ziehungsfenster Fensterkontext::fenster() const {
    return {startdatum(), enddatum(), m_seiten.lottotipp.CheckBox16->isChecked(),
            m_seiten.lottotipp.CheckBox17->isChecked()};
}

Optionen Fensterkontext::optionen() const {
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

double Fensterkontext::startdatum() const {
    return Datum::ausQDate(m_seiten.diagramm.DateTimePicker2->date());
}

double Fensterkontext::enddatum() const {
    return Datum::ausQDate(m_seiten.datenbank.DateTimePicker1->date());
}

void Fensterkontext::setEnddatum(double datum) {
    m_seiten.datenbank.DateTimePicker1->setDate(Datum::zuQDate(datum));
}

void Fensterkontext::panel1(const QString& text) {
    if (m_panel1) m_panel1->setzen(text);
}

void Fensterkontext::panel2(const QString& text) {
    if (m_panel2) m_panel2->setzen(text);
}
