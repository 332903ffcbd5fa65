#include "core/settings/Einstellungen.h"

#include "core/basis/Datum.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

const char* const typnamen[] = {"flag", "integer", "text", "date", "style"};

bool gleich(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Eight bytes of junk may form a NaN or a date outside any calendar: no date then.
std::optional<double> tageAus(const Einstellungswert& w) {
    if (w.typ() != Werttyp::Datum) return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(w.bytes.constData());
    double tage = 0;
    std::memcpy(&tage, &bits, sizeof tage);
    if (!std::isfinite(tage) || tage < -657434 || tage > 2958465) return std::nullopt;
    return tage;
}

} // namespace

QString typname(Werttyp typ) {
    return QString::fromLatin1(typnamen[int(typ)]);
}

std::optional<Werttyp> typAusName(const QString& name) {
    for (int i = 0; i < 5; ++i)
        if (name == QLatin1String(typnamen[i])) return Werttyp(i);
    return std::nullopt;
}

Einstellungswert Einstellungswert::ausZahl(qint32 z) {
    Einstellungswert w;
    w.art = Art::Zahl;
    w.zahl = z;
    return w;
}

Einstellungswert Einstellungswert::ausText(const QString& t) {
    Einstellungswert w;
    w.art = Art::Text;
    w.text = t;
    return w;
}

Einstellungswert Einstellungswert::ausBytes(const QByteArray& b) {
    Einstellungswert w;
    w.art = Art::Bytes;
    w.bytes = b;
    return w;
}

Einstellungswert Einstellungswert::ausDatum(double tage) {
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof tage);
    std::memcpy(&bits, &tage, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return ausBytes(b);
}

Einstellungswert Einstellungswert::ausStil(quint8 stil) {
    return ausBytes(QByteArray(1, char(stil)));
}

std::optional<Werttyp> Einstellungswert::typ() const {
    switch (art) {
    case Art::Zahl:
        return Werttyp::Ganzzahl;
    case Art::Text:
        return Werttyp::Text;
    case Art::Bytes:
        if (bytes.size() == 8) return Werttyp::Datum;
        if (bytes.size() == 1) return Werttyp::Stil;
        return std::nullopt;
    }
    return std::nullopt;
}

FalscherTyp::FalscherTyp(const QString& name, Werttyp erwartet)
    : Fehler(QStringLiteral("Der Wert %1 ist nicht vom Typ %2.").arg(name, typname(erwartet))),
      m_name(name) {}

// ---- Einstellungsspeicher

void Einstellungsspeicher::schreiben(const QString& schluessel, const QString& name,
                                     const Einstellungswert& wert) {
    if (ablegen(schluessel, name, wert)) m_offen = true;
    if (m_stapel == 0) festschreiben();
}

bool Einstellungsspeicher::loeschen(const QString& schluessel, const QString& name) {
    if (!lesen(schluessel, name)) return false;
    if (ablegen(schluessel, name, std::nullopt)) m_offen = true;
    if (m_stapel == 0) festschreiben();
    return true;
}

void Einstellungsspeicher::festschreiben() {
    if (!m_offen) return;
    uebertragen();
    m_offen = false;
}

Einstellungsstapel::Einstellungsstapel(Einstellungsspeicher& speicher) : m_speicher(speicher) {
    ++m_speicher.m_stapel;
}

Einstellungsstapel::~Einstellungsstapel() {
    if (--m_speicher.m_stapel == 0) {
        try {
            m_speicher.festschreiben();
        } catch (const Fehler&) {
            // The caller who cares asked festschreiben() before; the old store stands.
        }
    }
}

void Einstellungsstapel::festschreiben() {
    m_speicher.festschreiben();
}

// ---- Einstellungsschluessel

std::optional<bool> Einstellungsschluessel::flag(const QString& name) const {
    const auto w = roh(name);
    if (!w) return std::nullopt;
    if (w->art != Einstellungswert::Art::Zahl) throw FalscherTyp(name, Werttyp::Flag);
    return w->zahl != 0;
}

std::optional<int> Einstellungsschluessel::ganzzahl(const QString& name) const {
    const auto w = roh(name);
    if (!w) return std::nullopt;
    if (w->art != Einstellungswert::Art::Zahl) throw FalscherTyp(name, Werttyp::Ganzzahl);
    return w->zahl;
}

std::optional<QString> Einstellungsschluessel::text(const QString& name) const {
    const auto w = roh(name);
    if (!w) return std::nullopt;
    if (w->art != Einstellungswert::Art::Text) throw FalscherTyp(name, Werttyp::Text);
    return w->text;
}

std::optional<double> Einstellungsschluessel::datum(const QString& name) const {
    const auto w = roh(name);
    if (!w) return std::nullopt;
    const auto tage = tageAus(*w);
    if (!tage) throw FalscherTyp(name, Werttyp::Datum);
    return tage;
}

std::optional<quint8> Einstellungsschluessel::stil(const QString& name) const {
    const auto w = roh(name);
    if (!w) return std::nullopt;
    if (w->typ() != Werttyp::Stil) throw FalscherTyp(name, Werttyp::Stil);
    return quint8(w->bytes.at(0));
}

void Einstellungsschluessel::flagSchreiben(const QString& name, bool wert) {
    rohSchreiben(name, Einstellungswert::ausZahl(wert ? 1 : 0));
}
void Einstellungsschluessel::ganzzahlSchreiben(const QString& name, int wert) {
    rohSchreiben(name, Einstellungswert::ausZahl(wert));
}
void Einstellungsschluessel::textSchreiben(const QString& name, const QString& wert) {
    rohSchreiben(name, Einstellungswert::ausText(wert));
}
void Einstellungsschluessel::datumSchreiben(const QString& name, double tage) {
    rohSchreiben(name, Einstellungswert::ausDatum(tage));
}
void Einstellungsschluessel::stilSchreiben(const QString& name, quint8 stil) {
    rohSchreiben(name, Einstellungswert::ausStil(stil));
}

// ---- EinstellungenImSpeicher

qsizetype EinstellungenImSpeicher::Abschnitt::finden(const QString& name) const {
    const QString schluessel = name.toCaseFolded();
    auto gefunden = [&]() -> qsizetype {
        const auto it = index.constFind(schluessel);
        return it == index.constEnd() ? -1 : *it;
    };
    qsizetype i = indexFuer == werte.size() ? gefunden() : -2;
    // A stale hash (werte changed without it) is built again.
    if (i == -2 || (i >= 0 && (i >= werte.size() || !gleich(werte[i].first, name)))) {
        index.clear();
        index.reserve(werte.size());
        for (qsizetype k = 0; k < werte.size(); ++k)
            index.insert(werte[k].first.toCaseFolded(), k); // the last of equal names
        indexFuer = werte.size();
        i = gefunden();
    }
    return i;
}

bool EinstellungenImSpeicher::Abschnitt::setzen(const QString& name, const Einstellungswert& wert) {
    const qsizetype i = finden(name);
    if (i >= 0) {
        if (werte[i].second == wert) return false;
        werte[i].second = wert;
        return true;
    }
    werte.append({name, wert});
    index.insert(name.toCaseFolded(), werte.size() - 1);
    indexFuer = werte.size();
    return true;
}

bool EinstellungenImSpeicher::Abschnitt::entfernen(const QString& name) {
    const qsizetype i = finden(name);
    if (i < 0) return false;
    werte.removeAt(i);
    indexFuer = -1; // positions after i moved
    return true;
}

std::optional<Einstellungswert> EinstellungenImSpeicher::lesen(const QString& schluessel,
                                                               const QString& name) const {
    for (const auto& a : m_abschnitte)
        if (gleich(a.pfad, schluessel)) {
            const qsizetype i = a.finden(name);
            if (i >= 0) return a.werte[i].second;
        }
    return std::nullopt;
}

QStringList EinstellungenImSpeicher::namen(const QString& schluessel) const {
    QStringList liste;
    for (const auto& a : m_abschnitte)
        if (gleich(a.pfad, schluessel))
            for (const auto& wert : a.werte)
                liste << wert.first;
    return liste;
}

QStringList EinstellungenImSpeicher::schluessel() const {
    QStringList liste;
    for (const auto& a : m_abschnitte)
        liste << a.pfad;
    return liste;
}

bool EinstellungenImSpeicher::ablegen(const QString& schluessel, const QString& name,
                                      const std::optional<Einstellungswert>& wert) {
    return ablegenIn(m_abschnitte, schluessel, name, wert);
}

bool EinstellungenImSpeicher::ablegenIn(QList<Abschnitt>& abschnitte, const QString& schluessel,
                                        const QString& name,
                                        const std::optional<Einstellungswert>& wert) {
    Abschnitt* abschnitt = nullptr;
    for (auto& a : abschnitte)
        if (gleich(a.pfad, schluessel)) abschnitt = &a;
    if (!abschnitt) {
        if (!wert) return false;
        abschnitte.append({schluessel, {}});
        abschnitt = &abschnitte.last();
    }
    return wert ? abschnitt->setzen(name, *wert) : abschnitt->entfernen(name);
}

void EinstellungenImSpeicher::uebertragen() {
    if (m_schreibfehler)
        throw Fehler(QStringLiteral("Die Einstellungen können nicht geschrieben werden."));
    ++m_uebertragungen;
}

// ---- text forms

QString wertAlsText(Werttyp typ, const Einstellungswert& wert) {
    switch (typ) {
    case Werttyp::Flag:
        return wert.zahl != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case Werttyp::Ganzzahl:
        return QString::number(wert.zahl);
    case Werttyp::Text:
        return wert.text;
    case Werttyp::Datum:
        if (const auto tage = tageAus(wert)) return Datum::text(std::floor(*tage));
        return QString::fromLatin1(wert.bytes.toHex(','));
    case Werttyp::Stil:
        return QString::number(wert.bytes.isEmpty() ? 0 : quint8(wert.bytes.at(0)));
    }
    return {};
}

Einstellungswert wertAusText(Werttyp typ, const QString& text) {
    bool ok = false;
    switch (typ) {
    case Werttyp::Flag:
        if (text == QLatin1String("0") || text == QLatin1String("1"))
            return Einstellungswert::ausZahl(text == QLatin1String("1"));
        throw Fehler(QStringLiteral("Ein Schalter ist 0 oder 1, nicht \"%1\".").arg(text));
    case Werttyp::Ganzzahl: {
        const qint32 z = text.trimmed().toInt(&ok);
        if (!ok) throw Fehler(QStringLiteral("\"%1\" ist keine 32-Bit-Ganzzahl.").arg(text));
        return Einstellungswert::ausZahl(z);
    }
    case Werttyp::Text:
        return Einstellungswert::ausText(text);
    case Werttyp::Datum: {
        const auto d = Datum::lesen(text.trimmed());
        if (!d) throw Fehler(QStringLiteral("\"%1\" ist kein Datum TT.MM.JJJJ.").arg(text));
        return Einstellungswert::ausDatum(*d);
    }
    case Werttyp::Stil: {
        const uint b = text.trimmed().toUInt(&ok);
        if (!ok || b > 255)
            throw Fehler(
                QStringLiteral("Ein Schriftstil ist ein Byte 0..255, nicht \"%1\".").arg(text));
        return Einstellungswert::ausStil(quint8(b));
    }
    }
    throw Fehler(QStringLiteral("unbekannter Typ"));
}
