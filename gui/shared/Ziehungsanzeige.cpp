#include "gui/shared/Ziehungsanzeige.h"

#include "core/basis/Datum.h"

#include <QLabel>

void Ziehungsanzeige::zahlen(const QString& zeile, const TZiehung& z) {
    m.Label29->setText(zeile);
    m.Label35->setText(zeile);
    m.Label13->setText(m_meldungen
                           ? Navigation::quersummenzeile(z, m_meldungen->text(Meldung::QsPraefix))
                           : Navigation::quersummenzeile(z));
}

void Ziehungsanzeige::aktuelle(const TZiehung& z, Navigation::Ziffernform form) {
    zahlen(Navigation::ziehungszeile(z), z);
    m.Label77->setText(Navigation::ziffernzeile(z.Datum, z.Super6, form));
    m.Label79->setText(Navigation::ziffernzeile(z.Datum, z.Spiel77, form));
}

void Ziehungsanzeige::eingelesen(const TZiehung& z, const QString& spiel77, const QString& super6) {
    zahlen(Navigation::ziehungszeile(z, Navigation::Zeilenform::Laden), z);
    m.Label77->setText(Datum::textMitWochentag(z.Datum) + QLatin1String("   ") + super6);
    m.Label79->setText(Datum::textMitWochentag(z.Datum) + QLatin1String("   ") + spiel77);
}

void Ziehungsanzeige::gelesen(const TZiehung& z) {
    zahlen(Navigation::ziehungszeile(z, Navigation::Zeilenform::Laden), z);
}

void Ziehungsanzeige::geprueft(const TZiehung& z) {
    zahlen(Navigation::ziehungszeile(z), z);
}

void Ziehungsanzeige::angleichen() {
    m.Label35->setText(m.Label29->text());
}
