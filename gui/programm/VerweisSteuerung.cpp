#include "gui/programm/VerweisSteuerung.h"

#include "gui/seiten/Adressen.h"
#include "gui/shared/Fensterkontext.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace Verweise {

namespace {
std::function<void(const QUrl&)>& oeffner() {
    static std::function<void(const QUrl&)> o = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    return o;
}
} // namespace

QUrl ziel(const QString& caption) {
    if (caption.contains(QLatin1String("lottobay")))
        return QUrl(QString::fromLatin1(Adressen::Partnerlink));
    QString text = caption.trimmed();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        text.prepend(QLatin1String("http://"));
    const QUrl u(text, QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return u;
}

void setOeffner(std::function<void(const QUrl&)> o) {
    if (!o) o = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    oeffner() = std::move(o);
}

void oeffnen(const QUrl& adresse) {
    // Whether the system could open it is not checked: there is nothing to report.
    if (adresse.isValid() && !adresse.isEmpty()) oeffner()(adresse);
}

} // namespace Verweise

namespace {
constexpr const char* Banner[] = {"Panel1", "Label1", "Panel2", "Label2"};
constexpr const char* LinkLabels[] = {"Label7", "Label8", "Label9", "Label10"};
} // namespace

VerweisSteuerung::VerweisSteuerung(Fensterkontext& kontext, QAction* hilfe)
    : QObject(kontext.hauptfenster()), fk(kontext) {
    for (const char* name : Banner)
        if (QWidget* w = fk.ctl(QString::fromLatin1(name))) {
            w->installEventFilter(this);
            w->setCursor(Qt::PointingHandCursor);
        }
    for (const char* name : LinkLabels)
        if (QWidget* w = fk.ctl<QLabel>(QString::fromLatin1(name))) w->installEventFilter(this);
    if (hilfe)
        connect(hilfe, &QAction::triggered, this, &VerweisSteuerung::Dokumentationanzeigen1Click);
}

void VerweisSteuerung::BannerClick() {
    Verweise::oeffnen(QUrl(QString::fromLatin1(Adressen::Produktseite)));
}

void VerweisSteuerung::LinkLabelClick(const QString& name) {
    // The caption as it is now: a language file may have replaced the address.
    if (const auto* l = fk.ctl<QLabel>(name)) Verweise::oeffnen(Verweise::ziel(l->text()));
}

void VerweisSteuerung::Dokumentationanzeigen1Click() {
    Verweise::oeffnen(
        QUrl::fromLocalFile(fk.programmordner().lieferdatei(QStringLiteral("Kugelwerk.pdf"))));
}

bool VerweisSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const QString name = o->objectName();
        for (const char* b : Banner)
            if (name == QLatin1String(b)) {
                BannerClick();
                return true;
            }
        for (const char* l : LinkLabels)
            if (name == QLatin1String(l)) {
                LinkLabelClick(name);
                return true;
            }
    }
    return QObject::eventFilter(o, e);
}
