#include "core/draws/Lieferdatenbank.h"

#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/draws/Import.h"
#include "core/draws/Ziehungsdatei.h"

#include <QFile>
#include <QFileInfo>

namespace Lieferdatenbank {

namespace {

// Far more than the whole history; a larger file is not ours.
constexpr qint64 Hoechstgroesse = 16 * 1024 * 1024;

Bereitstellung leerBeginnen(const QString& ziel, const QString& grund) {
    QString text = grund + u("\nDas Programm beginnt mit einer leeren Datenbank.");
    try {
        Ziehungsdatei(ziel).leerAnlegen();
    } catch (const Fehler& f) {
        text += QLatin1Char('\n') + f.text();
    }
    return {Ergebnis::Leer, text};
}

} // namespace

Bereitstellung bereitstellen(const Programmordner& ordner) {
    const QString name = QString::fromLatin1(Ziehungsdatei::Name);
    const QString ziel = ordner.datei(name);
    if (QFileInfo::exists(ziel)) return {};
    const QString quelle = ordner.lieferdatei(name);
    if (quelle == ziel || !QFileInfo::exists(quelle)) return {Ergebnis::KeineLieferung, {}};

    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return leerBeginnen(ziel, u("Die mitgelieferte Ziehungsdatei %1 kann nicht gelesen "
                                    "werden: %2")
                                      .arg(quelle, datei.errorString()));
    if (datei.size() > Hoechstgroesse)
        return leerBeginnen(ziel,
                            u("Die mitgelieferte Ziehungsdatei %1 ist beschädigt.").arg(quelle));
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return leerBeginnen(ziel, u("Die mitgelieferte Ziehungsdatei %1 kann nicht gelesen "
                                    "werden: %2")
                                      .arg(quelle, datei.errorString()));
    // Every record must be a drawing, in date order, as an import would have it.
    bool heil = false;
    try {
        heil = !inhalt.isEmpty() && Import::lesen(inhalt).format == Import::Format::Datenbank;
    } catch (const Fehler&) {
    }
    if (!heil)
        return leerBeginnen(ziel,
                            u("Die mitgelieferte Ziehungsdatei %1 ist beschädigt.").arg(quelle));
    try {
        Dateien::atomarSchreiben(ziel, inhalt);
    } catch (const Fehler& f) {
        return leerBeginnen(ziel, f.text());
    }
    return {Ergebnis::Kopiert, {}};
}

} // namespace Lieferdatenbank
