#pragma once
// The routes of kugelwerk-server over a table of answers built once: every drawing
// day's and every results page's answer, headers and ETag are prepared when the data
// is read, and requests read the table without a lock. The data file is checked once
// a second; a changed one gives a new table, which replaces the old one as a whole.
#include "server/Abgabeseiten.h"
#include "server/Netzserver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class Dienst {
public:
    struct Tafel {
        std::shared_ptr<const Bestand> bestand;
        // Request target as the program sends it -> its answer.
        std::unordered_map<std::string, Vorrat> fertig;
        std::vector<std::string> tage;   // the targets of the drawing days, in date order
        std::vector<std::string> seiten; // of the results pages 1..n and the one past them
        std::vector<std::string> bilder; // of the ball pictures 1..49 and the favicon
    };
    static std::shared_ptr<const Tafel> tafelBauen(std::shared_ptr<const Bestand> bestand);

    Dienst(Datenbestand& bestand, Eingang& eingang, Abgabeseiten::Einstellungen seiten);
    ~Dienst();
    Dienst(const Dienst&) = delete;
    Dienst& operator=(const Dienst&) = delete;

    // Before serving starts (the address of the link server is known once bound).
    void seitenSetzen(Abgabeseiten::Einstellungen seiten) { m_seiten = std::move(seiten); }

    void beantworten(const Netzserver::Anfrage& a, Netzserver::Antwortwahl& w);
    std::shared_ptr<const Tafel> tafel() const;

    // Checks the data file once a second in a thread of its own, until the end.
    void wachen();
    // Checks it now (SIGHUP), from any thread.
    void jetztPruefen() { pruefen(); }

private:
    const std::shared_ptr<const Tafel>& tafelHier() const;
    void pruefen();

    Datenbestand& m_bestand;
    Eingang& m_eingang;
    Abgabeseiten::Einstellungen m_seiten;
    mutable std::mutex m_sperre;
    std::mutex m_pruefsperre; // the watcher and SIGHUP check one at a time
    std::shared_ptr<const Tafel> m_tafel;
    std::atomic<std::uint64_t> m_stand{1};
    std::condition_variable m_wecker;
    bool m_ende = false;
    std::thread m_waechter;
};

namespace Anfragetext {
// The query string as the HTTP layer hands it on: split at "&", each distinct part
// once, name and value percent-decoded ("+" is a blank).
Datenserver::Parameter parameter(std::string_view query);
// %XX decoded; plus also turns "+" into a blank.
std::string entschluesselt(std::string_view text, bool plus);
} // namespace Anfragetext
