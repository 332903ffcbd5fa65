#include "core/draws/Abruf.h"

#include <QObject>
#include <algorithm>

struct Abrufreihe::Zustand : std::enable_shared_from_this<Zustand> {
    explicit Zustand(Abrufer& a) : abrufer(a) {}

    Abrufer& abrufer;
    Quelle quelle;
    // The requests not yet handed over, oldest first; an answer waits here until
    // every request before it has been handed over.
    std::deque<std::optional<Abrufergebnis>> plaetze;
    qint64 erster = 0; // the number of the request in plaetze.front()
    // Answers of an earlier round (before beginnen() or abbrechen()) are dropped.
    qint64 runde = 0;
    int fenster = 1;
    int laufend = 0;
    bool erschoepft = true;
    bool gestoppt = false;
    Abrufer::Rueckruf wartend;
    bool imLiefern = false;
    bool zuletztAntwort = false; // the answer handed over last was one
    QObject kontext;             // posted hand-overs die with the row

    void auffuellen() {
        while (!gestoppt && !erschoepft && static_cast<int>(plaetze.size()) < fenster) {
            auto url = quelle();
            if (!url) {
                erschoepft = true;
                break;
            }
            const qint64 nummer = erster + static_cast<qint64>(plaetze.size());
            plaetze.emplace_back();
            ++laufend;
            abrufer.nebenbeiAbrufen(
                *url, [selbst = weak_from_this(), r = runde, nummer](const Abrufergebnis& e) {
                    if (auto z = selbst.lock()) z->angekommen(r, nummer, e);
                });
        }
    }

    // Takes the oldest answer out of the row. The next requests start only when
    // the job asks for its next answer: a job that rejects this one (a lying first
    // page) has cost the server no further request.
    Abrufergebnis herausnehmen() {
        Abrufergebnis e = std::move(*plaetze.front());
        plaetze.pop_front();
        ++erster;
        zuletztAntwort = e.antwort();
        return e;
    }

    void spaeter(Abrufer::Rueckruf fertig, Abrufergebnis e) {
        QMetaObject::invokeMethod(
            &kontext, [fertig = std::move(fertig), e = std::move(e)] { fertig(e); },
            Qt::QueuedConnection);
    }

    // Hands over every answer that is next in line while the job waits for one. A
    // job asks for the next answer from inside its handler: that call only leaves
    // its wish here and the loop serves it, so a row of answers that are already
    // there costs neither a trip through the event loop nor a deeper stack.
    void liefern() {
        if (imLiefern) return;
        imLiefern = true;
        const auto halten = shared_from_this(); // the job may end the row in fertig
        while (wartend && !plaetze.empty() && plaetze.front()) {
            auto fertig = std::move(wartend);
            wartend = nullptr;
            fertig(herausnehmen());
        }
        imLiefern = false;
    }

    void angekommen(qint64 r, qint64 nummer, const Abrufergebnis& e) {
        if (r != runde) return;
        --laufend;
        plaetze[static_cast<std::size_t>(nummer - erster)] = e;
        if (nummer == erster) liefern();
    }

    void leeren() {
        ++runde;
        plaetze.clear();
        wartend = nullptr;
        if (laufend > 0) abrufer.abbrechen();
        laufend = 0;
    }
};

Abrufreihe::Abrufreihe(Abrufer& abrufer) : m(std::make_shared<Zustand>(abrufer)) {}

Abrufreihe::~Abrufreihe() {
    // Requests still under way answer into the void: the client may already be gone,
    // so it is not touched here.
    ++m->runde;
    m->plaetze.clear();
    m->wartend = nullptr;
}

void Abrufreihe::beginnen(Quelle quelle) {
    m->leeren();
    m->quelle = std::move(quelle);
    m->erster = 0;
    m->fenster = 1;
    m->zuletztAntwort = false;
    m->erschoepft = false;
    m->gestoppt = false;
    m->auffuellen();
}

void Abrufreihe::naechste(Abrufer::Rueckruf fertig) {
    if (m->zuletztAntwort) {
        m->zuletztAntwort = false;
        m->fenster = std::min(m->fenster * 2, std::max(1, m->abrufer.gleichzeitig()));
    }
    m->auffuellen();
    if (!m->plaetze.empty()) {
        m->wartend = std::move(fertig);
        // Outside a hand-over, an answer that is already there still comes later.
        if (!m->imLiefern && m->plaetze.front())
            QMetaObject::invokeMethod(
                &m->kontext, [z = m.get()] { z->liefern(); }, Qt::QueuedConnection);
        return;
    }
    Abrufergebnis e;
    if (m->gestoppt) {
        e.art = Abrufergebnis::Art::Abgebrochen;
        e.statustext = QString::fromUtf8("abgebrochen");
    } else {
        e.statustext = QString::fromUtf8("keine weitere Anfrage");
    }
    m->spaeter(std::move(fertig), std::move(e));
}

void Abrufreihe::abbrechen() {
    auto fertig = std::move(m->wartend);
    m->leeren();
    m->gestoppt = true;
    if (fertig) {
        Abrufergebnis e;
        e.art = Abrufergebnis::Art::Abgebrochen;
        e.statustext = QString::fromUtf8("abgebrochen");
        m->spaeter(std::move(fertig), std::move(e));
    }
}
