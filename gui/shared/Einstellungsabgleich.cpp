#include "gui/shared/Einstellungsabgleich.h"

#include "core/basis/Uhr.h"
#include "core/printing/Druckwerte.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/widgets/RadioGroup.h"
#include "platform/Einstellungsdatei.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdio>

namespace {

QString nummeriert(const char* stamm, int n) {
    return QString::fromLatin1(stamm) + QString::number(n);
}

void melden(const QString& text) {
    std::fprintf(stderr, "kugelwerk: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

Einstellungsabgleich::Einstellungsabgleich(Fensterkontext& kontext)
    : QObject(&kontext), fk(kontext) {
    setObjectName(QStringLiteral("Einstellungsabgleich"));
    // The language chosen in the menu is the one shut-down stores (even when its files
    // could not be read).
    connect(&fk, &Fensterkontext::spracheGewaehlt, this, [this](int index) { m_sprache = index; });
}

Einstellungsabgleich::~Einstellungsabgleich() = default;

void Einstellungsabgleich::laden() {
    QWidget* fenster = fk.hauptfenster();
    fk.stand().setzeEinstellungenGeladen(false);
    m_datei = std::make_unique<Einstellungsdatei>(Einstellungsdatei::benutzerpfad());
    if (!m_datei->hinweis().isEmpty()) {
        fk.panel1(m_datei->hinweis());
        melden(m_datei->pfad() + QStringLiteral(": ") + m_datei->hinweis());
    }
    const Einstellungsschluessel ridar(*m_datei, Einstellungen::Ridar);
    const Einstellungsstand st = Einstellungsschema::laden(ridar, Uhr::heuteTag());
    const Optionen& o = st.optionen;

    // In the order of the table: the check boxes (the weekday rule is applied), the
    // games, the window size, the radio groups, the up-downs, the tip fields.
    for (const auto& c : checkBoxTabelle())
        if (c.nr != 21)
            if (auto* box = fk.ctl<QCheckBox>(nummeriert("CheckBox", c.nr)))
                box->setChecked(o.an(c.nr));
    for (const auto& c : schalterTabelle())
        if (auto* box = fk.ctl<QCheckBox>(QLatin1String(c.name))) box->setChecked(o.an(c.name));
    fk.stand().setzeSpiele(st.Spiel77Ja != 0, st.Super6Ja != 0, st.GlueckJa != 0);
    if (st.hoehe || st.breite)
        fenster->resize(
            std::max(st.breite.value_or(fenster->width()), Einstellungsstand::MinBreite),
            std::max(st.hoehe.value_or(fenster->height()), Einstellungsstand::MinHoehe));
    m_druck = st.druck;
    // Nothing printed yet: the print dialog starts from its preselected layout's offsets.
    if (!Einstellungsschema::grundversatzGespeichert(ridar)) ersterGrundversatz(m_druck);
    for (const char* name : {"RadioGroup1", "RadioGroup2"})
        if (auto* g = fk.ctl<RadioGroup>(QString::fromLatin1(name)))
            g->setItemIndex(o.wert(QString::fromLatin1(name)));
    m_sprache = st.Sprache;
    for (const auto& d : upDownTabelle())
        if (auto* spin = fk.ctl<QSpinBox>(nummeriert("UpDown", d.nr)))
            spin->setValue(o.upDown(d.nr));
    for (int r = 1; r <= Tippschein::Reihen; ++r)
        fk.tippschein().setzeReihe(r, st.schein.texte(r));
    fk.sprache().waehlen(m_sprache);

    fk.stand().setzeLosnr(st.Losnr);
    emit druckwerteGeladen(m_druck);

    if (auto* e = fk.ctl<QLineEdit>(QStringLiteral("Edit81"))) e->setText(st.Edit81);
    if (auto* e = fk.ctl<QLineEdit>(QStringLiteral("Edit82"))) e->setText(st.Edit82);
    if (auto* box = fk.ctl<QCheckBox>(QStringLiteral("CheckBox21"))) box->setChecked(o.an(21));
    // From here on leaving a tip field checks the sheet.
    fk.stand().setzeEinstellungenGeladen(true);

    if (auto* e = fk.ctl<QLineEdit>(QStringLiteral("ProxyHostEdit"))) e->setText(st.ProxyHostEdit);
    if (auto* e = fk.ctl<QLineEdit>(QStringLiteral("ProxyPortEdit"))) e->setText(st.ProxyPortEdit);
    for (auto it = st.adressen.cbegin(); it != st.adressen.cend(); ++it)
        if (auto* e = fk.ctl<QLineEdit>(it.key())) e->setText(it.value());
    if (auto* p = fk.ctl<QDateEdit>(QStringLiteral("DateTimePicker2")))
        p->setDate(Datum::zuQDate(st.DateTimePicker2));
}

Einstellungsstand Einstellungsabgleich::ausFenster() const {
    const QWidget* fenster = fk.hauptfenster();
    Einstellungsstand st;
    st.optionen = fk.optionen();
    for (int r = 1; r <= Tippschein::Reihen; ++r)
        st.schein.setzeReihe(r, fk.tippschein().schein().texte(r));
    st.Losnr = fk.stand().losnr();
    st.Spiel77Ja = fk.stand().spiel77Ja();
    st.Super6Ja = fk.stand().super6Ja();
    st.GlueckJa = fk.stand().glueckJa();
    st.hoehe = fenster->height();
    st.breite = fenster->width();
    st.Sprache = m_sprache;
    if (const auto* e = fk.ctl<QLineEdit>(QStringLiteral("Edit81"))) st.Edit81 = e->text();
    if (const auto* e = fk.ctl<QLineEdit>(QStringLiteral("Edit82"))) st.Edit82 = e->text();
    if (const auto* e = fk.ctl<QLineEdit>(QStringLiteral("ProxyHostEdit")))
        st.ProxyHostEdit = e->text();
    if (const auto* e = fk.ctl<QLineEdit>(QStringLiteral("ProxyPortEdit")))
        st.ProxyPortEdit = e->text();
    for (const QString& name : Einstellungsschema::adressfelder())
        if (const auto* e = fk.ctl<QLineEdit>(name)) st.adressen.insert(name, e->text().trimmed());
    st.DateTimePicker2 = fk.startdatum();
    st.druck = m_druck;
    return st;
}

void Einstellungsabgleich::speichern() {
    // A window that never showed has applied nothing: writing it would only store
    // the defaults over the player's settings.
    if (!m_datei) return;
    const bool normal = !(fk.hauptfenster()->windowState() &
                          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    try {
        Einstellungsschluessel ridar(*m_datei, Einstellungen::Ridar);
        Einstellungsschema::speichern(ausFenster(), ridar, normal);
    } catch (const Fehler& e) {
        melden(QStringLiteral("Die Einstellungen wurden nicht gespeichert: %1").arg(e.text()));
    }
}

bool Einstellungsabgleich::scheinwahlSpeichern(const Einstellungsschema::Scheinwahl& wahl) {
    if (!m_datei) return false;
    try {
        Einstellungsschluessel ridar(*m_datei, Einstellungen::Ridar);
        Einstellungsschema::scheinwahlSpeichern(wahl, ridar);
        return true;
    } catch (const Fehler& e) {
        melden(e.text());
        return false;
    }
}

bool Einstellungsabgleich::abgabewahlSpeichern(const QString& losnr, bool spiel77, bool super6,
                                               bool glueck) {
    if (!m_datei) return false;
    try {
        Einstellungsschluessel ridar(*m_datei, Einstellungen::Ridar);
        Einstellungsschema::abgabewahlSpeichern(losnr, spiel77, super6, glueck, ridar);
        return true;
    } catch (const Fehler& e) {
        melden(e.text());
        return false;
    }
}
