#include "gui/shared/Fensterkontext.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "desktop/Dialoge.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Statusfeld.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTabWidget>

Fensterkontext::Fensterkontext(QWidget* fenster, Programmordner ordner, const Seiten& seiten,
                               Statusfeld* links, Statusfeld* rechts, Dienste dienste)
    : QObject(fenster), m_fenster(fenster), m_ordner(std::move(ordner)), m_seiten(seiten),
      m_panel1(links), m_panel2(rechts), m_stand(dienste.stand), m_tippschein(dienste.tippschein),
      m_jobs(dienste.jobs) {
    setObjectName(QStringLiteral("Fensterkontext"));
}

Fensterkontext::~Fensterkontext() = default;

QString Fensterkontext::datenbankpfad() const {
    return m_ordner.datei(QString::fromLatin1(Ziehungsdatei::Name));
}

QWidget* Fensterkontext::seitenwurzel() const {
    return m_seiten.PageControl1;
}

std::optional<Ziehungsliste> Fensterkontext::ziehungenLesen() {
    try {
        return Datenbankbefund::heil(Ziehungsdatei(datenbankpfad()).lesen(), Uhr::heuteTag());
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

QString Fensterkontext::panel1Text() const {
    return m_panel1 ? m_panel1->text() : QString();
}

void Fensterkontext::panel2(const QString& text) {
    if (m_panel2) m_panel2->setzen(text);
}

namespace {

// A request of an intent no handler was handed over for.
void unverbunden(const char* absicht) {
#ifndef NDEBUG
    qFatal("the window asked for %s, but no handler serves it", absicht);
#else
    Q_UNUSED(absicht);
#endif
}

} // namespace

void Fensterkontext::Keine::zumEnddatum(bool) {
    unverbunden("Ziehungswahl::zumEnddatum");
}
void Fensterkontext::Keine::schritt(Richtung, bool) {
    unverbunden("Ziehungswahl::schritt");
}
int Fensterkontext::Keine::pruefen() {
    unverbunden("Scheinpruefung::pruefen");
    return 0;
}
void Fensterkontext::Keine::leeren() {
    unverbunden("Scheinpruefung::leeren");
}
const Diagramm* Fensterkontext::Keine::haeufigkeit() {
    unverbunden("Superzahlstatistik::haeufigkeit");
    return nullptr;
}
const Diagramm* Fensterkontext::Keine::ausstehend() {
    unverbunden("Superzahlstatistik::ausstehend");
    return nullptr;
}
bool Fensterkontext::Keine::abgeben() {
    unverbunden("Druckabgabe::abgeben");
    return false;
}
void Fensterkontext::Keine::uebergeben(int, const Abgabeauswahl&) {
    unverbunden("Tippabgabe::uebergeben");
}
void Fensterkontext::Keine::waehlen(int) {
    unverbunden("Sprache::waehlen");
}
void Fensterkontext::Keine::fensterAnwenden(QWidget*) {
    unverbunden("Sprache::fensterAnwenden");
}
int Fensterkontext::Keine::sprache() const {
    unverbunden("Sprache::sprache");
    return 0;
}
