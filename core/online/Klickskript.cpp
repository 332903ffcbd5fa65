#include "core/online/Klickskript.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Klickskript {

namespace {

QString jaNein(bool an) {
    return an ? QStringLiteral("JA") : QStringLiteral("NEIN");
}

} // namespace

int RearchAndReplace(QString& puffer, const QString& platzhalter, const QString& wert) {
    if (platzhalter.isEmpty()) return 0;
    int anzahl = 0;
    qsizetype ab = 0;
    while (true) {
        const qsizetype i = puffer.indexOf(platzhalter, ab, Qt::CaseInsensitive);
        if (i < 0) break;
        puffer.replace(i, platzhalter.size(), wert);
        ab = i + wert.size();
        ++anzahl;
    }
    return anzahl;
}

QString portaladresse(const QString& portalfeld) {
    QString t = portalfeld.trimmed();
    while (t.endsWith(QLatin1Char('/')))
        t.chop(1);
    if (t.isEmpty()) return QStringLiteral("http://127.0.0.1:8049");
    if (const auto l = Portallink::basislinkPruefen(t)) return *l;
    throw Fehler(QStringLiteral("Die Portal-Adresse \"%1\" auf \"Internet-Optionen\" ist keine "
                                "http- oder https-Adresse ohne Leerzeichen, Anführungszeichen "
                                "oder spitze Klammern; das Click-Script wird nicht gestartet.")
                     .arg(t));
}

QString fuellen(QString puffer, const Tippschein& schein, const Abgabeauswahl& a,
                const std::function<QString()>& tippdatei, const QString& portalfeld) {
    const QString portal = QStringLiteral("[PORTAL]");
    if (puffer.contains(portal, Qt::CaseInsensitive))
        RearchAndReplace(puffer, portal, portaladresse(portalfeld));
    for (int r = 1; r <= Tippschein::Reihen; ++r)
        for (int k = 1; k <= Tippschein::Felder; ++k)
            RearchAndReplace(puffer, QStringLiteral("[Z%1_%2]").arg(k).arg(r), schein.text(r, k));
    RearchAndReplace(puffer, QStringLiteral("[MELDUNGFERTIG]"), QString::fromUtf8(Meldungfertig));
    RearchAndReplace(puffer, QStringLiteral("[MI]"), jaNein(a.mittwoch));
    RearchAndReplace(puffer, QStringLiteral("[SA]"), jaNein(a.samstag));
    RearchAndReplace(puffer, QStringLiteral("[MISA]"), jaNein(a.samstag && a.mittwoch));
    RearchAndReplace(puffer, QStringLiteral("[GLUECK]"), jaNein(a.glueck));
    RearchAndReplace(puffer, QStringLiteral("[SPIEL77]"), jaNein(a.spiel77));
    RearchAndReplace(puffer, QStringLiteral("[SUPER6]"), jaNein(a.super6));
    for (int i = 1; i <= 7; ++i)
        RearchAndReplace(puffer, QStringLiteral("[LOS%1]").arg(i),
                         i <= a.losnr.size() ? QString(a.losnr[i - 1]) : QString());
    const QString tippdateiPlatzhalter = QStringLiteral("[TIPPDATEI]");
    if (puffer.contains(tippdateiPlatzhalter, Qt::CaseInsensitive) && tippdatei)
        RearchAndReplace(puffer, tippdateiPlatzhalter, tippdatei());
    return puffer;
}

QStringList vorlagenordner(const Programmordner& ordner) {
    QStringList liste;
    for (const QString& o : ordner.suchordner())
        if (const QString s = o + QString::fromLatin1(Ordner); !liste.contains(s)) liste << s;
    if (liste.isEmpty()) liste << ordner.datei(QString::fromLatin1(Ordner));
    return liste;
}

QStringList vorlagen(const QStringList& ordner) {
    QStringList gefunden, namen;
    for (const QString& o : ordner)
        for (const QFileInfo& i :
             QDir(o).entryInfoList({QStringLiteral("*.kks")}, QDir::Files, QDir::Name)) {
            if (namen.contains(i.fileName())) continue;
            namen << i.fileName();
            gefunden << i.absoluteFilePath();
        }
    return gefunden;
}

QString vorgabevorlage(const Programmordner& ordner) {
    return ordner.lieferdatei(QString::fromLatin1(Vorlage));
}

QString vorlageLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Das Click-Script \"%1\" kann nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(pfad), f.errorString()));
    if (f.size() > Hoechstgroesse)
        throw Fehler(QStringLiteral("Das Click-Script \"%1\" ist mit %2 Bytes zu groß für eine "
                                    "Vorlage (höchstens %3).")
                         .arg(QDir::toNativeSeparators(pfad))
                         .arg(f.size())
                         .arg(Hoechstgroesse));
    const QByteArray bytes = f.read(Hoechstgroesse + 1);
    if (f.error() != QFileDevice::NoError)
        throw Fehler(QStringLiteral("Das Click-Script \"%1\" kann nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(pfad), f.errorString()));
    if (!istTextvorlage(bytes))
        throw Fehler(QStringLiteral("\"%1\" ist keine Textdatei und damit kein Click-Script.")
                         .arg(QDir::toNativeSeparators(pfad)));
    return Dateien::textDekodieren(bytes);
}

QString skriptPfad(const Programmordner& ordner, double heute) {
    return ordner.datei(QStringLiteral("Tipps/") + Datum::dateiname(heute) +
                        QStringLiteral(".kks"));
}

QStringList roboterArgumente(const QString& skript, const QString& zahl1, const QString& text1,
                             const QString& zahl2, const QString& text2) {
    return {QStringLiteral("START"), QDir::toNativeSeparators(skript), zahl1, text1, zahl2, text2};
}

std::optional<QString> ordnerVermutung(const QString& programmordner) {
    const QString gross = QDir::fromNativeSeparators(programmordner).toUpper();
    const qsizetype i = gross.indexOf(QLatin1String("VELMAR"));
    if (i < 0) return std::nullopt;
    const qsizetype ende = std::min(i + 7, programmordner.size());
    QString basis = QDir::fromNativeSeparators(programmordner).left(ende);
    if (!basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    return basis + QStringLiteral("TastomatExe/tastomatexe.exe");
}

std::optional<QString> roboterFinden(const Einstellungsspeicher& benutzer,
                                     const Einstellungsspeicher& system,
                                     const QString& programmordner,
                                     const std::function<bool(const QString&)>& existiert) {
    for (const Einstellungsspeicher* s : {&benutzer, &system}) {
        std::optional<QString> pfad;
        try {
            pfad = Einstellungsschluessel(const_cast<Einstellungsspeicher&>(*s),
                                          Einstellungen::TastomatSettings)
                       .text(QStringLiteral("Path"));
        } catch (const Fehler&) {
            continue; // stored as something else than a text: no record
        }
        if (pfad && !pfad->trimmed().isEmpty()) {
            QString ordner = QDir::fromNativeSeparators(pfad->trimmed());
            if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
            return ordner + QStringLiteral("TastomatExe.exe");
        }
    }
    if (const auto v = ordnerVermutung(programmordner); v && existiert(*v)) return v;
    return std::nullopt;
}

Roboterwerte roboterwerteLesen(const Einstellungsspeicher& speicher) {
    const Einstellungsschluessel k(const_cast<Einstellungsspeicher&>(speicher),
                                   Einstellungen::Tastomat);
    const auto text = [&](const char* name) {
        try {
            return k.text(QString::fromLatin1(name)).value_or(QString());
        } catch (const Fehler&) {
            return QString();
        }
    };
    return {text("LottoScript"), text("LottoZahl1"), text("LottoText1"), text("LottoZahl2"),
            text("LottoText2")};
}

void roboterwerteSchreiben(Einstellungsspeicher& speicher, const Roboterwerte& w) {
    Einstellungsstapel stapel(speicher);
    Einstellungsschluessel k(speicher, Einstellungen::Tastomat);
    k.textSchreiben(QStringLiteral("LottoScript"), w.skript);
    k.textSchreiben(QStringLiteral("LottoZahl1"), w.zahl1);
    k.textSchreiben(QStringLiteral("LottoZahl2"), w.zahl2);
    // The texts are a portal login: they belong in the secret store, never in this
    // file; what an older version left here goes.
    for (const auto* name : {"LottoText1", "LottoText2"})
        k.loeschen(QString::fromLatin1(name));
    stapel.festschreiben();
}

std::optional<QString> servername(const QString& vorlagePfad) {
    const QString name = QFileInfo(QDir::fromNativeSeparators(vorlagePfad)).fileName();
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*\\.kks$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!erlaubt.match(name).hasMatch() || name.contains(QLatin1String(".."))) return std::nullopt;
    return name + QStringLiteral(".txt");
}

bool istTextvorlage(const QByteArray& bytes) {
    if (bytes.size() > Hoechstgroesse || bytes.isEmpty()) return false;
    // UTF-16 with a byte-order mark is text even though it holds NUL bytes.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) return bytes.size() % 2 == 0;
    int steuerzeichen = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) return false;
        if (b < 0x20 && b != '\r' && b != '\n' && b != '\t') ++steuerzeichen;
    }
    return steuerzeichen == 0;
}

} // namespace Klickskript
