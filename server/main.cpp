// kugelwerk-server: the program's own data server. It serves a drawing history to
// the update and the rebuild of the program and takes uploaded drawings into a
// review file; nothing that arrives over the network changes what it serves.
#include "core/basis/Anzeigetext.h"
#include "core/basis/Fehler.h"
#include "server/Abgabeseiten.h"
#include "server/Antworten.h"
#include "server/Aufruf.h"
#include "server/Datenbestand.h"
#include "server/Pforte.h"
#include "server/Zwischenspeicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {

// SIGTERM and SIGINT are taken by one thread that waits for them (no handler runs
// in the middle of another thread's work): it closes every connection and stops
// the server, which then returns from listening at once.
sigset_t endesignale() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    return s;
}

void aufEndeWarten(httplib::Server& server, Pforte& pforte) {
    std::thread([&server, &pforte] {
        const sigset_t s = endesignale();
        int signal = 0;
        sigwait(&s, &signal);
        pforte.schliessen();
        server.stop();
    }).detach();
}

Datenserver::Parameter parameter(const httplib::Request& req) {
    Datenserver::Parameter p;
    for (const auto& [name, wert] : req.params)
        p.append({QString::fromUtf8(name.data(), qsizetype(name.size())),
                  QString::fromUtf8(wert.data(), qsizetype(wert.size()))});
    return p;
}

void senden(const httplib::Request& req, httplib::Response& res, const Antwort& a) {
    Zwischenspeicher::senden(req, res, a);
}

// The pages of the hand-over: link server, portal, evaluation and script server.
void registrieren(httplib::Server& server, const Abgabeseiten::Einstellungen& seiten,
                  Datenbestand& bestand) {
    server.Get("/lotto/lotto.asp", [seiten](const httplib::Request& req, httplib::Response& res) {
        senden(req, res, Abgabeseiten::linkserver(seiten, parameter(req)));
    });
    server.Get("/partner/klick", [](const httplib::Request& req, httplib::Response& res) {
        senden(req, res, Abgabeseiten::partnerklick(parameter(req)));
    });
    server.Get("/lotto/in-den-warenkorb-legen",
               [](const httplib::Request& req, httplib::Response& res) {
                   senden(req, res, Abgabeseiten::portal(parameter(req)));
               });
    server.Get("/auswerten.asp", [&bestand](const httplib::Request& req, httplib::Response& res) {
        senden(req, res, Abgabeseiten::auswertung(*bestand.aktuell(), parameter(req)));
    });
    server.Get(
        R"(/scripts/([^/]+))", [seiten](const httplib::Request& req, httplib::Response& res) {
            const std::string& n = req.matches[1];
            senden(req, res,
                   Abgabeseiten::skript(seiten, QString::fromUtf8(n.data(), qsizetype(n.size()))));
        });
}

int fehler(const QString& text) {
    // Texts may quote the data file: nothing of it may steer the terminal.
    std::fprintf(stderr, "kugelwerk-server: %s\n", qPrintable(Anzeigetext::bereinigt(text)));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Serveraufruf::Werte aufruf;
    aufruf.seiten.skriptordner =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Script"));
    if (const auto ende = Serveraufruf::lesen(app.arguments().mid(1), aufruf)) return *ende;
    const QString daten = aufruf.daten, adresse = aufruf.adresse;
    Abgabeseiten::Einstellungen seiten = aufruf.seiten;
    int port = aufruf.port;

    const QFileInfo info(daten);
    std::unique_ptr<Datenbestand> bestand;
    try {
        bestand = std::make_unique<Datenbestand>(info.absoluteFilePath());
    } catch (const Fehler& f) {
        return fehler(f.text());
    } catch (const std::exception& e) {
        return fehler(QStringLiteral("%1 kann nicht gelesen werden: %2")
                          .arg(info.absoluteFilePath(), QString::fromLocal8Bit(e.what())));
    }

    // Before any thread starts, so that every thread inherits the blocked signals.
    const sigset_t signale = endesignale();
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    Eingang eingang(
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("-eingereicht.csv")));

    Pforte pforte;
    httplib::Server server;
    server.new_task_queue = pforte.warteschlange();
    server.set_payload_max_length(64 * 1024);
    // Small answers on kept-alive connections: no waiting for the next segment.
    server.set_tcp_nodelay(true);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        Pforte::anfrageZaehmen(req);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Anything unexpected inside a handler is this server's fault, not a missing
    // drawing: 503, never the 500 the program reads as "not there yet".
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            res.status = 503;
            res.set_content("Interner Fehler\n", "text/plain; charset=utf-8");
        });
    server.Get("/zahlen/lotto_neu.asp", [&](const httplib::Request& req, httplib::Response& res) {
        senden(req, res, Antworten::ziehungen(*bestand->aktuell(), parameter(req)));
    });
    server.Get("/zahlen/VevezIZ_eintragen.asp",
               [&](const httplib::Request& req, httplib::Response& res) {
                   senden(req, res, Antworten::hochladen(eingang, parameter(req)));
               });
    server.Get("/layer.php", [&](const httplib::Request& req, httplib::Response& res) {
        senden(req, res, Antworten::ergebnisseite(*bestand->aktuell(), parameter(req)));
    });

    const std::string host = adresse.toStdString();
    if (port == 0)
        port = server.bind_to_any_port(host);
    else if (!server.bind_to_port(host, port))
        port = -1;
    if (port <= 0) return fehler(QStringLiteral("kann nicht an %1 lauschen").arg(adresse));
    if (seiten.adresse.isEmpty())
        seiten.adresse =
            QStringLiteral("http://%1:%2")
                .arg(adresse == QLatin1String("0.0.0.0") ? QStringLiteral("127.0.0.1") : adresse)
                .arg(port);
    registrieren(server, seiten, *bestand);

    aufEndeWarten(server, pforte);
    std::fprintf(stderr, "kugelwerk-server: %zu Ziehungen aus %s; Einsendungen nach %s\n",
                 bestand->aktuell()->ziehungen.size(), qPrintable(bestand->pfad()),
                 qPrintable(eingang.pfad()));
    std::printf("listening;%s;%d\n", host.c_str(), port);
    std::fflush(stdout);
    const bool ok = server.listen_after_bind();
    return ok ? 0 : 1;
}
