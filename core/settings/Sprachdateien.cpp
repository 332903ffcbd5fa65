#include "core/settings/Sprachdateien.h"

#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Sprachdateien {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("Sprachdateien", text);
}

// Index order; the menu shows them in the order of menuefolge().
constexpr Sprache tabelle[AnzahlSprachen] = {
    {0, "Deutsch1", "Deutsch", "de", "de", "&Ja", "&Nein", "Deutsch"},
    {1, "Englisch1", "Englisch", "en", "en", "&Yes", "&No", "English"},
    {2, "Franzoesisch1", "Französisch", "fr", "fr", "&Oui", "&Non", "Français"},
    {3, "Spanisch1", "Spanisch", "sp", "es", "&Sí", "&No", "Español"},
    {4, "Tuerkisch1", "Türkisch", "tr", "tr", "&Evet", "&Hayır", "Türkçe"},
    {5, "Russisch1", "Russisch", "ru", "ru", "&Да", "&Нет", "Русский"},
    {6, "Niederlaendisch1", "Niederländisch", "nl", "nl", "&Ja", "&Nee", "Nederlands"},
    {7, "Tschechisch1", "Tschechisch", "cz", "cs", "&Ano", "&Ne", "Čeština"},
    {8, "Polnisch1", "Polnisch", "pl", "pl", "&Tak", "&Nie", "Polski"},
};
constexpr int folge[AnzahlSprachen] = {0, 1, 2, 3, 4, 5, 8, 7, 6};
} // namespace

const Sprache* sprachen() {
    return tabelle;
}

const Sprache* sprache(int index) {
    if (index < 0 || index >= AnzahlSprachen) return nullptr;
    return &tabelle[index];
}

const int* menuefolge() {
    return folge;
}

QStringList lesen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (info.size() > Hoechstgroesse)
        throw Fehler(tr("Die Sprachdatei %1 ist zu groß (%2 Bytes).").arg(pfad).arg(info.size()));
    QStringList zeilen = Dateien::zeilenLesen(pfad);
    for (const QString& z : zeilen)
        if (z.contains(QChar(0)))
            throw Fehler(tr("Die Sprachdatei %1 ist keine Textdatei.").arg(pfad));
    return zeilen;
}

std::optional<Texte> Texte::laden(const QString& schluesseldatei, const QString& code) {
    if (!QFileInfo(schluesseldatei).isFile()) return std::nullopt;
    QStringList schluessel = lesen(schluesseldatei);
    std::optional<QStringList> uebersetzung;
    const QString u = uebersetzungsdatei(schluesseldatei, code);
    if (QFileInfo(u).isFile()) uebersetzung = lesen(u);
    return Texte(std::move(schluessel), std::move(uebersetzung));
}

Texte::Texte(QStringList schluessel, std::optional<QStringList> uebersetzung)
    : m_schluessel(std::move(schluessel)), m_uebersetzung(std::move(uebersetzung)) {}

int Texte::datensaetze() const {
    return static_cast<int>((m_schluessel.size() + 4) / 5);
}

QString Texte::schluesselzeile(qsizetype n) const {
    return n < m_schluessel.size() ? m_schluessel.at(n) : QString();
}

std::optional<int> Texte::suchen(const QString& fenster, const QString& name) {
    for (int b = m_cursor; b < m_cursor + Suchweite; ++b) {
        const qsizetype zeile = 5 * qsizetype(b);
        // Lines beyond the end read as empty and never match.
        if (zeile + 1 >= m_schluessel.size()) break;
        if (m_schluessel.at(zeile).trimmed() == fenster &&
            m_schluessel.at(zeile + 1).trimmed() == name) {
            m_cursor = b;
            return b;
        }
    }
    return std::nullopt;
}

std::optional<int> Texte::erster(const QString& fenster) const {
    for (qsizetype z = 0; z + 1 < m_schluessel.size(); z += 5)
        if (m_schluessel.at(z).trimmed() == fenster) return static_cast<int>(z / 5);
    return std::nullopt;
}

std::optional<QString> Texte::caption(int b) const {
    const QStringList& l = m_uebersetzung ? *m_uebersetzung : m_schluessel;
    const qsizetype n = m_uebersetzung ? 2 * qsizetype(b) : 5 * qsizetype(b) + 2;
    if (n >= l.size()) return std::nullopt;
    return l.at(n);
}

std::optional<QString> Texte::hint(int b) const {
    const QStringList& l = m_uebersetzung ? *m_uebersetzung : m_schluessel;
    const qsizetype n = m_uebersetzung ? 2 * qsizetype(b) + 1 : 5 * qsizetype(b) + 3;
    if (n >= l.size()) return std::nullopt;
    return l.at(n);
}

std::optional<int> Texte::zeichensatz(int b) const {
    if (m_uebersetzung) return std::nullopt;
    const qsizetype n = 5 * qsizetype(b) + 4;
    if (n >= m_schluessel.size()) return std::nullopt;
    bool ok = false;
    const int wert = m_schluessel.at(n).trimmed().toInt(&ok);
    if (!ok) throw Fehler(tr("Kein Zeichensatz: %1").arg(m_schluessel.at(n)));
    return wert;
}

QStringList meldungenAus(const QStringList& zeilen) {
    QStringList tabelle = zeilen;
    const QStringList& deutsch = Meldungen::deutsch();
    for (qsizetype n = tabelle.size(); n < deutsch.size(); ++n)
        tabelle.append(deutsch.at(n));
    return tabelle;
}

QStringList itemsAus(const QStringList& alt, const QStringList& zeilen) {
    QStringList neu = alt;
    for (qsizetype i = 0; i < neu.size() && i < zeilen.size(); ++i)
        neu[i] = zeilen.at(i);
    return neu;
}

QString uebersetzungsdatei(const QString& schluesseldatei, const QString& code) {
    return schluesseldatei + QLatin1Char('.') + code;
}

QString itemdatei(int nr, const QString& code) {
    return QStringLiteral("Radio%1.txt.").arg(nr) + code;
}

QString meldungsdatei(const QString& code) {
    return QStringLiteral("meldungen.txt.") + code;
}

} // namespace Sprachdateien
