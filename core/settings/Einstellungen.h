#pragma once
// The per-user settings store as the program sees it: keys (registry-like paths)
// holding named values. Five kinds of value are stored; flag and integer share one
// 32-bit number, date and style are bytes, so a value read as the wrong kind is
// detectable and the start-up groups can give up on it.
//
// Einstellungsspeicher is the interface; EinstellungenImSpeicher keeps everything
// in memory (tests, and the base of the file store in platform/Einstellungsdatei).
// Names and keys compare case-insensitively, as the registry does; the spelling of
// the first write is kept.
#include "core/basis/Fehler.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Einstellungen {

// The program's own key.
inline const QString Ridar = QStringLiteral("\\SOFTWARE\\Velmar\\Ridar");
// The web robot's key and its subkey with the robot's options.
inline const QString Tastomat = QStringLiteral("\\SOFTWARE\\Velmar\\Tastomat");
inline const QString TastomatSettings = QStringLiteral("\\SOFTWARE\\Velmar\\Tastomat\\Settings");

} // namespace Einstellungen

enum class Werttyp { Flag, Ganzzahl, Text, Datum, Stil };

// "flag", "integer", "text", "date", "style" - the names the command-line tool uses.
QString typname(Werttyp typ);
std::optional<Werttyp> typAusName(const QString& name);

// Bits of a font style value.
namespace Schriftstil {
inline constexpr quint8 Fett = 1, Kursiv = 2, Unterstrichen = 4, Durchgestrichen = 8;
}

// One stored value in the form the store keeps it.
struct Einstellungswert {
    enum class Art { Zahl, Text, Bytes };
    Art art = Art::Zahl;
    qint32 zahl = 0;  // Art::Zahl (flag 0/1 or integer)
    QString text;     // Art::Text
    QByteArray bytes; // Art::Bytes (a date is 8 bytes, a style 1)

    static Einstellungswert ausZahl(qint32 z);
    static Einstellungswert ausText(const QString& t);
    static Einstellungswert ausBytes(const QByteArray& b);
    // Days since 30.12.1899 as a little-endian IEEE double.
    static Einstellungswert ausDatum(double tage);
    static Einstellungswert ausStil(quint8 stil);

    // The stored type this value can be read as best: a number reads as integer, 8 bytes
    // as date, 1 byte as style; other byte counts fit no type.
    std::optional<Werttyp> typ() const;

    bool operator==(const Einstellungswert&) const = default;
};

// A value exists but is stored as another kind than the reader asks for.
class FalscherTyp : public Fehler {
public:
    FalscherTyp(const QString& name, Werttyp erwartet);
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

class Einstellungsspeicher {
public:
    virtual ~Einstellungsspeicher() = default;

    virtual std::optional<Einstellungswert> lesen(const QString& schluessel,
                                                  const QString& name) const = 0;
    // The names of a key in their stored order; empty when the key is missing.
    virtual QStringList namen(const QString& schluessel) const = 0;
    virtual QStringList schluessel() const = 0;

    // Stores the value and, outside a batch, makes it durable at once. Raises Fehler
    // when the store cannot be written; what was stored before stays.
    void schreiben(const QString& schluessel, const QString& name, const Einstellungswert& wert);
    // False when there was no such value.
    bool loeschen(const QString& schluessel, const QString& name);

    // Writes every change made so far (the end of a batch does it too).
    void festschreiben();

protected:
    // Stores into the working copy; nothing when wert is empty (delete). Returns
    // whether something changed.
    virtual bool ablegen(const QString& schluessel, const QString& name,
                         const std::optional<Einstellungswert>& wert) = 0;
    // Makes the working copy durable; raises Fehler.
    virtual void uebertragen() {}

private:
    friend class Einstellungsstapel;
    int m_stapel = 0;
    bool m_offen = false; // changes not yet made durable
};

// Collects the writes of its lifetime into one rewrite of the store (the shut-down
// writes about two hundred values). Call festschreiben() to learn of a failure; the
// destructor writes what is still pending and swallows a failure.
class Einstellungsstapel {
public:
    explicit Einstellungsstapel(Einstellungsspeicher& speicher);
    ~Einstellungsstapel();
    Einstellungsstapel(const Einstellungsstapel&) = delete;
    Einstellungsstapel& operator=(const Einstellungsstapel&) = delete;
    void festschreiben();

private:
    Einstellungsspeicher& m_speicher;
};

// Typed access to one key. A read gives nothing when the value is missing and raises
// FalscherTyp when it is stored as another kind.
class Einstellungsschluessel {
public:
    Einstellungsschluessel(Einstellungsspeicher& speicher, QString pfad)
        : m_speicher(speicher), m_pfad(std::move(pfad)) {}

    const QString& pfad() const { return m_pfad; }
    Einstellungsspeicher& speicher() const { return m_speicher; }
    bool existiert(const QString& name) const { return m_speicher.lesen(m_pfad, name).has_value(); }
    std::optional<Einstellungswert> roh(const QString& name) const {
        return m_speicher.lesen(m_pfad, name);
    }
    QStringList namen() const { return m_speicher.namen(m_pfad); }

    // A flag is any 32-bit number, true when not 0.
    std::optional<bool> flag(const QString& name) const;
    std::optional<int> ganzzahl(const QString& name) const;
    std::optional<QString> text(const QString& name) const;
    std::optional<double> datum(const QString& name) const;
    std::optional<quint8> stil(const QString& name) const;

    void flagSchreiben(const QString& name, bool wert);
    void ganzzahlSchreiben(const QString& name, int wert);
    void textSchreiben(const QString& name, const QString& wert);
    void datumSchreiben(const QString& name, double tage);
    void stilSchreiben(const QString& name, quint8 stil);
    void rohSchreiben(const QString& name, const Einstellungswert& wert) {
        m_speicher.schreiben(m_pfad, name, wert);
    }
    bool loeschen(const QString& name) { return m_speicher.loeschen(m_pfad, name); }

private:
    Einstellungsspeicher& m_speicher;
    QString m_pfad;
};

// The whole store in memory, keys and values in the order they were first written.
class EinstellungenImSpeicher : public Einstellungsspeicher {
public:
    struct Abschnitt {
        QString pfad;
        QList<QPair<QString, Einstellungswert>> werte;

        // The position of name in werte (compared case-insensitively), -1 when it is
        // missing. A hash of the case-folded names makes this constant time, so that
        // reading a store of n values takes time in n, not n².
        qsizetype finden(const QString& name) const;
        // Sets the value of name, appending it when missing; whether anything changed.
        bool setzen(const QString& name, const Einstellungswert& wert);
        bool entfernen(const QString& name);

        // The hash behind finden(); rebuilt whenever werte changed another way.
        mutable QHash<QString, qsizetype> index{};
        mutable qsizetype indexFuer = -1;
    };

    std::optional<Einstellungswert> lesen(const QString& schluessel,
                                          const QString& name) const override;
    QStringList namen(const QString& schluessel) const override;
    QStringList schluessel() const override;

    const QList<Abschnitt>& abschnitte() const { return m_abschnitte; }
    void abschnitteSetzen(QList<Abschnitt> abschnitte) { m_abschnitte = std::move(abschnitte); }
    // Puts a value into (or, when wert is empty, removes it from) a list of keys;
    // whether anything changed.
    static bool ablegenIn(QList<Abschnitt>& abschnitte, const QString& schluessel,
                          const QString& name, const std::optional<Einstellungswert>& wert);

    // For tests of a failing store: every later attempt to make changes durable fails
    // (the working copy keeps them, as a file store's memory would).
    void schreibfehlerSetzen(bool an) { m_schreibfehler = an; }
    // How often changes were made durable.
    int uebertragungen() const { return m_uebertragungen; }

protected:
    bool ablegen(const QString& schluessel, const QString& name,
                 const std::optional<Einstellungswert>& wert) override;
    void uebertragen() override;

private:
    QList<Abschnitt> m_abschnitte;
    bool m_schreibfehler = false;
    int m_uebertragungen = 0;
};

// Text forms of a typed value, as `kugelwerk-cli settings` shows and takes them:
// a flag 0/1, an integer in decimal, a text as it is, a date DD.MM.YYYY, a style
// as its byte in decimal.
QString wertAlsText(Werttyp typ, const Einstellungswert& wert);
// Raises Fehler for a text that is no value of that type.
Einstellungswert wertAusText(Werttyp typ, const QString& text);
