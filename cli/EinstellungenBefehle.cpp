// kugelwerk-cli settings: reads and edits the values of the program's key in the
// settings store (--settings FILE, else the user's file).
#include "cli/Kontext.h"

#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/settings/Einstellungsschema.h"
#include "platform/Einstellungsdatei.h"

namespace {

// One value per line: a line break inside a text is shown escaped.
QString zeilenfest(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

QString typUndWert(const Einstellungsschema::Gelistet& g) {
    if (!g.typ) return QStringLiteral("binary;") + QString::fromLatin1(g.wert.bytes.toHex(','));
    return typname(*g.typ) + QLatin1Char(';') + zeilenfest(wertAlsText(*g.typ, g.wert));
}

void anzahl(const CliKontext& k, qsizetype n, const char* aufruf) {
    if (k.argumente.size() != n)
        throw Aufruffehler(ue("Aufruf: settings %1").arg(QLatin1String(aufruf)));
}

int settings(CliKontext& k) {
    Einstellungsschluessel ridar(*k.einstellungen, Einstellungen::Ridar);
    const QString was = k.argumente.value(0);
    if (was == QLatin1String("list")) {
        anzahl(k, 1, "list");
        for (const auto& g : Einstellungsschema::auflisten(ridar))
            k.aus << g.name << ';' << typUndWert(g) << '\n';
        return 0;
    }
    if (was == QLatin1String("get")) {
        anzahl(k, 2, "get NAME");
        const QString name = k.argumente[1];
        for (const auto& g : Einstellungsschema::auflisten(ridar))
            if (g.name.compare(name, Qt::CaseInsensitive) == 0) {
                k.aus << typUndWert(g) << '\n';
                return 0;
            }
        throw Fehler(ue("settings get: %1 ist nicht gespeichert").arg(name));
    }
    if (was == QLatin1String("set")) {
        anzahl(k, 4, "set NAME TYPE VALUE");
        const QString name = k.argumente[1];
        if (name.isEmpty()) throw Fehler(ue("settings set: der Name fehlt"));
        const auto typ = typAusName(k.argumente[2]);
        if (!typ)
            throw Fehler(ue("settings set: TYPE ist flag, integer, text, date oder "
                            "style, nicht \"%1\"")
                             .arg(k.argumente[2]));
        ridar.rohSchreiben(name, wertAusText(*typ, k.argumente[3]));
        return 0;
    }
    if (was == QLatin1String("delete")) {
        anzahl(k, 2, "delete NAME");
        if (!ridar.loeschen(k.argumente[1]))
            throw Fehler(ue("settings delete: %1 ist nicht gespeichert").arg(k.argumente[1]));
        return 0;
    }
    throw Aufruffehler(ue("Aufruf: settings list | get NAME | set NAME TYPE VALUE | delete NAME"));
}

const Befehlsregistrierung r{
    {"settings",
     "list|get NAME|set NAME TYP WERT|delete NAME",
     "Liest und ändert die gespeicherten Einstellungen des Programms (--settings DATEI, "
     "sonst die des Benutzers). list gibt NAME;TYP;WERT je Zeile aus, get TYP;WERT eines "
     "Namens; TYP ist flag, integer, text, date oder style. Ein Wert, der mit \"-\" beginnt, "
     "steht nach \"--\".",
     settings,
     {},
     {QStringLiteral("list"), QStringLiteral("get"), QStringLiteral("set"),
      QStringLiteral("delete")}}};

} // namespace
