#include "server/Ausfuhr.h"

#include "server/Baumwechsel.h"

namespace Ausfuhr {

namespace {

// The Cache-Control value of prepared pieces ("Cache-Control: X\r\n").
std::string cacheWert(const Fertig& f) {
    const auto anfang = f.vorne.find("Cache-Control: ");
    if (anfang == std::string::npos) return {};
    const auto von = anfang + 15;
    return f.vorne.substr(von, f.vorne.find('\r', von) - von);
}

// A quoted nginx string; the values are this program's own (digits, paths, hashes).
std::string zitiert(const std::string& s) {
    std::string z = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') z += '\\';
        z += c;
    }
    return z + '"';
}

} // namespace

QString schreiben(const Dienst::Tafel& t, const QString& ordner) {
    Baumwechsel baum(ordner, {QStringLiteral("ziehungen"), QStringLiteral("seiten"),
                              QStringLiteral("kugeln"), QStringLiteral("favicon.ico"),
                              QStringLiteral("nginx")});
    std::string ziele, etags, caches;
    const auto eintragen = [&](const std::string& ziel, const QString& datei_, bool mitZiel) {
        const Vorrat& v = t.fertig.at(ziel);
        const std::string d = datei_.toStdString();
        if (mitZiel) ziele += "    " + zitiert(ziel) + ' ' + zitiert(d) + ";\n";
        etags += "    " + zitiert(d) + ' ' + zitiert(v.etag) + ";\n";
        const std::string cache = cacheWert(v.ganz);
        if (cache != Cache::Unveraenderlich)
            caches += "    " + zitiert(d) + ' ' + zitiert(cache) + ";\n";
        return baum.schreiben(datei_.mid(1), QByteArray::fromStdString(v.ganz.inhalt));
    };
    for (const std::string& ziel : t.tage) {
        const QString tag = QString::fromStdString(ziel.substr(ziel.size() - 8));
        if (!eintragen(ziel, QStringLiteral("/ziehungen/") + tag, true)) return baum.fehler();
    }
    for (std::size_t i = 0; i < t.seiten.size(); ++i) {
        const bool letzte = i + 1 == t.seiten.size();
        const QString name = letzte ? QStringLiteral("leer") : QString::number(i + 1);
        if (!eintragen(t.seiten[i], QStringLiteral("/seiten/") + name, !letzte))
            return baum.fehler();
    }
    for (const std::string& ziel : t.bilder)
        if (!eintragen(ziel, QString::fromStdString(ziel), true)) return baum.fehler();
    for (const auto& [name, inhalt] :
         {std::pair{"nginx/ziele.map", &ziele}, std::pair{"nginx/etag.map", &etags},
          std::pair{"nginx/cache.map", &caches}})
        if (!baum.schreiben(QLatin1String(name), QByteArray::fromStdString(*inhalt)))
            return baum.fehler();
    return baum.wechseln();
}

} // namespace Ausfuhr
