#include "core/basis/Befehlszeile.h"

#include "core/basis/Sprache.h"

#include <QCommandLineParser>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef KUGELWERK_VERSION
#define KUGELWERK_VERSION "0"
#endif

namespace Befehlszeile {

namespace {

// A single-dash word that is no short option ("-5", "-x") is handed to the parser as
// this stand-in, so that it stays an argument or a value as scripts mean it.
constexpr char16_t Platzhalter = 0xFDD0;

QString platzhalter(qsizetype i) {
    return QChar(Platzhalter) + QString::number(i);
}

} // namespace

Option hilfeOption() {
    return {QStringLiteral("help"), {}, ueb("diese Hilfe ausgeben und beenden"), QLatin1Char('h')};
}

Option versionOption() {
    return {
        QStringLiteral("version"), {}, ueb("die Version ausgeben und beenden"), QLatin1Char('V')};
}

QString version() {
    return QStringLiteral(KUGELWERK_VERSION);
}

QString versionszeile(const QString& programm) {
    return programm + QLatin1Char(' ') + version();
}

QString Gelesen::wert(const QString& name, const QString& vorgabe) const {
    const auto w = alleWerte(name);
    return w.isEmpty() ? vorgabe : w.last();
}

QStringList Gelesen::alleWerte(const QString& name) const {
    QStringList w;
    for (const auto& [n, v] : werte)
        if (n == name) w << v;
    return w;
}

Gelesen lesen(const QList<Option>& optionen, const QStringList& argumente, bool bisZumBefehl) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(
        bisZumBefehl ? QCommandLineParser::ParseAsPositionalArguments
                     : QCommandLineParser::ParseAsOptions);
    QHash<QString, const Option*> nachName;
    QStringList kurze;
    for (const auto& o : optionen) {
        QStringList namen{o.name};
        if (!o.kurz.isNull()) {
            namen.prepend(QString(o.kurz));
            kurze << QLatin1Char('-') + o.kurz;
            nachName.insert(QString(o.kurz), &o);
        }
        nachName.insert(o.name, &o);
        parser.addOption(QCommandLineOption(namen, o.text, o.wert));
    }

    QStringList eingabe{QStringLiteral("programm")};
    QHash<QString, QString> zurueck;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a.size() > 1 && a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--")) &&
            !kurze.contains(a) && !nachName.contains(a.mid(1))) {
            eingabe << platzhalter(i);
            zurueck.insert(platzhalter(i), a);
        } else {
            eingabe << a;
        }
    }
    auto original = [&zurueck](const QString& s) { return zurueck.value(s, s); };

    Gelesen g;
    if (!parser.parse(eingabe)) {
        const auto unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            const QString n = unbekannt.first();
            g.fehler = ue("unbekannte Option \"%1\"")
                           .arg((n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n);
            return g;
        }
        // Qt names the argument in quotes: "Missing value after '--db'." or
        // "Unexpected value after '--merge=1'."
        const QString text = parser.errorText();
        const auto m = QRegularExpression(QStringLiteral("'([^']*)'")).match(text);
        QString name = m.hasMatch() ? m.captured(1) : text;
        if (text.startsWith(QLatin1String("Missing value")))
            g.fehler = ue("%1 erwartet einen Wert").arg(name);
        else if (text.startsWith(QLatin1String("Unexpected value")))
            g.fehler = ue("%1 nimmt keinen Wert").arg(name.section(QLatin1Char('='), 0, 0));
        else
            g.fehler = text;
        return g;
    }
    QHash<QString, int> gesehen;
    for (const auto& n : parser.optionNames()) {
        const Option* o = nachName.value(n);
        if (!o) continue;
        if (o->name == QLatin1String("help")) {
            g.hilfe = true;
            continue;
        }
        if (o->name == QLatin1String("version")) {
            g.version = true;
            continue;
        }
        const QString lang = QStringLiteral("--") + o->name;
        if (o->wert.isEmpty()) {
            g.schalter << lang;
            continue;
        }
        // values() of a short and a long name are the same list: count per option.
        const int i = gesehen[o->name]++;
        g.werte.append({lang, original(parser.values(o->name).value(i))});
    }
    for (const auto& a : parser.positionalArguments())
        g.argumente << original(a);
    return g;
}

int ausgeben(const QString& text, std::FILE* ziel, const QString& programm) {
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool ganz = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), ziel) ==
                          std::size_t(bytes.size()) &&
                      std::fflush(ziel) == 0 && !std::ferror(ziel);
    if (ganz) return 0;
    const QString grund = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
    std::fprintf(stderr, "%s: %s\n", qPrintable(programm),
                 qPrintable(ue("Die Ausgabe kann nicht geschrieben werden: %1").arg(grund)));
    return 1;
}

QString bedienfehlerText(const QString& programm, const QString& fehler,
                         const QString& hilfeaufruf) {
    return programm + QStringLiteral(": ") + fehler + QLatin1Char('\n') +
           ue("\"%1\" zeigt den Aufruf.").arg(hilfeaufruf) + QLatin1Char('\n');
}

QString umbrechen(const QString& text, int einzug, int spalte) {
    if (spalte < 0) spalte = einzug;
    const QString rand(einzug, QLatin1Char(' '));
    QString aus;
    const QStringList absaetze = text.split(QLatin1Char('\n'));
    for (qsizetype a = 0; a < absaetze.size(); ++a) {
        int s = spalte;
        if (a > 0) {
            aus += QLatin1Char('\n') + rand;
            s = einzug;
        }
        bool zeilenanfang = true;
        // An option in square brackets stays on one line with its value: "[--port N]".
        QStringList woerter;
        int tiefe = 0;
        for (const auto& teil : absaetze[a].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (tiefe > 0)
                woerter.last() += QLatin1Char(' ') + teil;
            else
                woerter << teil;
            tiefe += int(teil.count(QLatin1Char('['))) - int(teil.count(QLatin1Char(']')));
            tiefe = std::max(tiefe, 0);
        }
        for (const auto& wort : woerter) {
            if (!zeilenanfang && s + 1 + wort.size() > Breite) {
                aus += QLatin1Char('\n') + rand;
                s = einzug;
                zeilenanfang = true;
            }
            if (!zeilenanfang) {
                aus += QLatin1Char(' ');
                ++s;
            }
            aus += wort;
            s += int(wort.size());
            zeilenanfang = false;
        }
    }
    return aus;
}

QString optionsname(const Option& o) {
    QString n;
    if (!o.kurz.isNull()) n = QLatin1Char('-') + o.kurz + QStringLiteral(", ");
    n += QStringLiteral("--") + o.name;
    if (!o.wert.isEmpty()) n += QLatin1Char(' ') + ue(o.wert);
    return n;
}

QString optionsliste(const QList<Option>& optionen) {
    constexpr int Hoechstspalte = 26;
    int spalte = 0;
    for (const auto& o : optionen)
        if (!o.verborgen) spalte = std::max(spalte, int(optionsname(o).size()) + 4);
    spalte = std::min(spalte, Hoechstspalte);
    QString aus;
    for (const auto& o : optionen) {
        if (o.verborgen) continue;
        const QString name = QStringLiteral("  ") + optionsname(o);
        if (name.size() + 1 > spalte)
            aus += name + QLatin1Char('\n') + QString(spalte, QLatin1Char(' '));
        else
            aus += name.leftJustified(spalte);
        aus += umbrechen(ue(o.text), spalte) + QLatin1Char('\n');
    }
    return aus;
}

// ---- manual page -------------------------------------------------------------------

namespace {

// Text for groff: backslashes and dashes escaped, every other character outside ASCII
// named by its code point (no input encoding to agree on), a dot or quote at a line's
// start neutralised.
QString roff(const QString& text) {
    QString aus;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            aus += QStringLiteral("\\e");
        else if (c == QLatin1Char('-'))
            aus += QStringLiteral("\\-");
        else if (c.unicode() > 126)
            aus += QStringLiteral("\\[u%1]").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
        else
            aus += c;
    }
    return aus;
}

QString roffZeile(const QString& text) {
    const QString r = roff(text);
    return (r.startsWith(QLatin1Char('.')) || r.startsWith(QLatin1Char('\''))
                ? QStringLiteral("\\&") + r
                : r) +
           QLatin1Char('\n');
}

// Paragraphs separated by an empty line; a paragraph whose lines start with two spaces
// is kept as it stands (a table or an example).
QString absaetze(const QString& text) {
    QString aus;
    for (const auto& absatz : text.split(QStringLiteral("\n\n"))) {
        if (absatz.trimmed().isEmpty()) continue;
        if (absatz.startsWith(QLatin1String("  "))) {
            aus += QStringLiteral(".PP\n.nf\n");
            for (const auto& zeile : absatz.split(QLatin1Char('\n')))
                aus += roffZeile(zeile);
            aus += QStringLiteral(".fi\n");
        } else {
            aus += QStringLiteral(".PP\n") +
                   roffZeile(QString(absatz).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
    }
    return aus;
}

QString optionenRoff(const QList<Option>& optionen) {
    QString aus;
    for (const auto& o : optionen) {
        if (o.verborgen) continue;
        aus += QStringLiteral(".TP\n.B ");
        if (!o.kurz.isNull()) aus += QStringLiteral("\\-") + o.kurz + QStringLiteral(", ");
        aus += QStringLiteral("\\-\\-") + roff(o.name);
        if (!o.wert.isEmpty())
            aus += QStringLiteral(" \\fI") + roff(ue(o.wert)) + QStringLiteral("\\fR");
        aus += QLatin1Char('\n') + roffZeile(ue(o.text));
    }
    return aus;
}

QString bashName(const QString& programm) {
    return QStringLiteral("_") + QString(programm).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString wertoptionen(const QList<Option>& optionen, const QString& art) {
    QStringList n;
    for (const auto& o : optionen) {
        if (o.wert.isEmpty() || o.verborgen) continue;
        const bool datei = o.wert.contains(QLatin1String("DATEI"));
        const bool ordner = o.wert.contains(QLatin1String("ORDNER"));
        if ((art == QLatin1String("datei") && datei) ||
            (art == QLatin1String("ordner") && ordner) ||
            (art == QLatin1String("sonst") && !datei && !ordner))
            n << QStringLiteral("--") + o.name;
    }
    n.removeDuplicates();
    return n.join(QLatin1Char('|'));
}

QString namen(const QList<Option>& optionen) {
    QStringList n;
    for (const auto& o : optionen) {
        if (o.verborgen) continue;
        if (!o.kurz.isNull()) n << QLatin1Char('-') + o.kurz;
        n << QStringLiteral("--") + o.name;
    }
    return n.join(QLatin1Char(' '));
}

} // namespace

QString handbuchseite(const Beschreibung& b) {
    QString s = QStringLiteral(".TH %1 1 \"\" \"Velmars Kugelwerk %2\" \"%3\"\n")
                    .arg(b.programm.toUpper(), version(), roff(ue("Befehle")));
    // Hyphenation patterns of one language would break the words of another wrongly.
    s += QStringLiteral(".nh\n.ad l\n");
    s += QStringLiteral(".SH NAME\n") + roff(b.programm) + QStringLiteral(" \\- ") +
         roffZeile(ue(b.kurz));
    s += QStringLiteral(".SH ") + roff(ue("ÜBERSICHT")) + QLatin1Char('\n');
    for (qsizetype i = 0; i < b.aufrufe.size(); ++i) {
        if (i > 0) s += QStringLiteral(".br\n");
        s += QStringLiteral(".B ") + roff(b.programm) + QLatin1Char('\n') +
             roffZeile(ue(b.aufrufe[i]));
    }
    s += QStringLiteral(".SH ") + roff(ue("BESCHREIBUNG")) + QLatin1Char('\n') +
         absaetze(ue(b.text));
    s += QStringLiteral(".SH ") + roff(ue("OPTIONEN")) + QLatin1Char('\n') +
         optionenRoff(b.optionen);
    if (!b.befehle.isEmpty()) {
        s += QStringLiteral(".SH ") + roff(ue("BEFEHLE")) + QLatin1Char('\n');
        for (const auto& c : b.befehle) {
            s += QStringLiteral(".TP\n.B ") + roff(c.name);
            if (!c.aufruf.isEmpty())
                s += QStringLiteral(" \\fI") + roff(ue(c.aufruf)) + QStringLiteral("\\fR");
            s += QLatin1Char('\n') + roffZeile(ue(c.text));
            if (!c.optionen.isEmpty())
                s += QStringLiteral(".RS\n") + optionenRoff(c.optionen) + QStringLiteral(".RE\n");
        }
    }
    for (const auto& a : b.abschnitte)
        s += QStringLiteral(".SH ") + roff(ue(a.titel)) + QLatin1Char('\n') + absaetze(ue(a.text));
    if (!b.siehe.isEmpty()) {
        s += QStringLiteral(".SH ") + roff(ue("SIEHE AUCH")) + QLatin1Char('\n');
        QStringList verweise;
        for (const auto& v : b.siehe) {
            const auto klammer = v.indexOf(QLatin1Char('('));
            verweise << QStringLiteral(".BR ") + roff(v.left(klammer)) + QStringLiteral(" ") +
                            v.mid(klammer);
        }
        s += verweise.join(QStringLiteral(" ,\n")) + QLatin1Char('\n');
    }
    return s;
}

QString vervollstaendigung(const Beschreibung& b) {
    const QString f = bashName(b.programm);
    QList<Option> alle = b.optionen;
    for (const auto& c : b.befehle)
        alle += c.optionen;
    auto fall = [](const QString& muster, const QString& tun) {
        return muster.isEmpty() ? QString()
                                : QStringLiteral("        %1) %2 ;;\n").arg(muster, tun);
    };
    QString s = QStringLiteral("# bash completion for %1, written from its command line at build "
                               "time.\n")
                    .arg(b.programm);
    s += f + QStringLiteral("()\n{\n");
    s += QStringLiteral("    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                        "    local befehl='' i\n");
    // The words before the command: the global options, some with a value.
    const QString mitWert = [&] {
        QStringList n;
        for (const auto& o : b.optionen)
            if (!o.wert.isEmpty() && !o.verborgen) n << QStringLiteral("--") + o.name;
        n.removeDuplicates();
        return n.join(QLatin1Char('|'));
    }();
    if (!b.befehle.isEmpty()) {
        s += QStringLiteral("    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                            "        case ${COMP_WORDS[i]} in\n");
        if (!mitWert.isEmpty()) s += QStringLiteral("        %1) ((i++)) ;;\n").arg(mitWert);
        s += QStringLiteral("        -*) ;;\n"
                            "        *) befehl=${COMP_WORDS[i]}; break ;;\n"
                            "        esac\n"
                            "    done\n");
    }
    s += QStringLiteral("    case $prev in\n");
    s += fall(wertoptionen(alle, QStringLiteral("datei")),
              QStringLiteral("COMPREPLY=($(compgen -f -- \"$cur\")); return"));
    s += fall(wertoptionen(alle, QStringLiteral("ordner")),
              QStringLiteral("COMPREPLY=($(compgen -d -- \"$cur\")); return"));
    s += fall(wertoptionen(alle, QStringLiteral("sonst")), QStringLiteral("return"));
    s += QStringLiteral("    esac\n");
    s += QStringLiteral("    local optionen='%1' woerter='' dateien=1\n").arg(namen(b.optionen));
    if (!b.befehle.isEmpty()) {
        QStringList befehle;
        for (const auto& c : b.befehle)
            befehle << c.name;
        s += QStringLiteral("    case $befehl in\n");
        s += QStringLiteral("        '') woerter='%1'; dateien=0 ;;\n")
                 .arg(befehle.join(QLatin1Char(' ')));
        for (const auto& c : b.befehle) {
            QString tun;
            if (!c.optionen.isEmpty())
                tun += QStringLiteral("optionen=\"$optionen %1\"; ").arg(namen(c.optionen));
            if (!c.woerter.isEmpty())
                tun += QStringLiteral("woerter='%1'; dateien=0; ")
                           .arg(c.woerter.join(QLatin1Char(' ')));
            s += QStringLiteral("        %1) %2;;\n")
                     .arg(c.name, tun.isEmpty() ? QStringLiteral(":") : tun);
        }
        s += QStringLiteral("    esac\n");
    }
    s += QStringLiteral("    if [[ $cur == -* ]]; then\n"
                        "        COMPREPLY=($(compgen -W \"$optionen\" -- \"$cur\"))\n"
                        "        return\n"
                        "    fi\n"
                        "    COMPREPLY=($(compgen -W \"$woerter\" -- \"$cur\"))\n"
                        "    if ((dateien)); then COMPREPLY+=($(compgen -f -- \"$cur\")); fi\n"
                        "}\n");
    s += QStringLiteral("complete -o filenames -F %1 %2\n").arg(f, b.programm);
    return s;
}

QList<Option> bauoptionen() {
    return {{QStringLiteral("manpage"), {}, {}, {}, true},
            {QStringLiteral("bash-completion"), {}, {}, {}, true}};
}

bool bauausgabe(const Gelesen& g, const std::function<Beschreibung()>& beschreibung) {
    QString text;
    if (g.hat(QStringLiteral("--manpage")))
        text = handbuchseite(beschreibung());
    else if (g.hat(QStringLiteral("--bash-completion")))
        text = vervollstaendigung(beschreibung());
    else
        return false;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
    return true;
}

} // namespace Befehlszeile
