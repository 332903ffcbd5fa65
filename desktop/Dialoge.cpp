#include "desktop/Dialoge.h"

#include "core/basis/Anzeigetext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace Dialoge {

namespace {

const QString Abbrechen = QStringLiteral("<abbrechen>");

struct Skript {
    bool aktiv = false;
    QStringList antworten;
    QStringList meldungen;
    QString ordner;
} skript;

QString jaText = QStringLiteral("&Ja");
QString neinText = QStringLiteral("&Nein");

std::optional<QString> naechste() {
    if (skript.antworten.isEmpty()) return std::nullopt;
    return skript.antworten.takeFirst();
}

struct Gehalten {
    QPointer<QWidget> eltern;
    QMessageBox::Icon icon;
    QString titel, text;
};
bool halten = false;
QList<Gehalten> gehalten;

void zeigen(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& text) {
    QMessageBox box(icon, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText); // texts may carry outside input: never markup
    box.exec();
}

void meldung(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& roh) {
    // Texts may quote a server's answer or a file: no control character gets through.
    const QString text = Anzeigetext::bereinigt(roh);
    if (skript.aktiv) {
        skript.meldungen << text;
        return;
    }
    if (halten) {
        gehalten.append({eltern, icon, titel, text});
        return;
    }
    zeigen(eltern, icon, titel, text);
}

void gehalteneZeigen() {
    const QList<Gehalten> liste = std::exchange(gehalten, {});
    for (const Gehalten& g : liste)
        zeigen(g.eltern.data(), g.icon, g.titel, g.text);
}

// Shows the held boxes once its window reports being on the screen.
class Freigabe : public QObject {
public:
    explicit Freigabe(QWindow* fenster) : QObject(fenster) { fenster->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            o->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), gehalteneZeigen);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void info(QWidget* eltern, const QString& titel, const QString& text) {
    meldung(eltern, QMessageBox::Information, titel, text);
}

void fehler(QWidget* eltern, const QString& titel, const QString& text) {
    meldung(eltern, QMessageBox::Warning, titel, text);
}

bool frage(QWidget* eltern, const QString& titel, const QString& text) {
    if (skript.aktiv) {
        skript.meldungen << text;
        return naechste().value_or(QStringLiteral("Nein")) == QLatin1String("Ja");
    }
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(jaText);
    box.button(QMessageBox::No)->setText(neinText);
    return box.exec() == QMessageBox::Yes;
}

void zurueckhalten() {
    halten = true;
}

void freigeben(QWidget* fenster) {
    halten = false;
    if (gehalten.isEmpty()) return;
    QWindow* w = fenster ? fenster->windowHandle() : nullptr;
    if (!w || w->isExposed() || !fenster->isVisible())
        QTimer::singleShot(0, QCoreApplication::instance(), gehalteneZeigen);
    else
        new Freigabe(w);
}

void setzeFrageknoepfe(const QString& ja, const QString& nein) {
    jaText = ja;
    neinText = nein;
}

QStringList frageknoepfe() {
    return {jaText, neinText};
}

std::optional<QString> eingabe(QWidget* eltern, const QString& titel, const QString& prompt,
                               const QString& vorgabe) {
    if (skript.aktiv) {
        const auto a = naechste();
        if (!a || *a == Abbrechen) return std::nullopt;
        return a;
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(eltern, titel, prompt, QLineEdit::Normal, vorgabe, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> dateiOeffnen(QWidget* eltern, const QString& titel, const QString& ordner,
                                    const QString& filter) {
    skript.ordner = ordner;
    if (skript.aktiv) {
        const auto a = naechste();
        if (!a || *a == Abbrechen) return std::nullopt;
        return a;
    }
    const QString pfad = QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

std::optional<QString> dateiSpeichern(QWidget* eltern, const QString& titel,
                                      const QString& vorschlag, const QString& filter) {
    if (skript.aktiv) {
        const auto a = naechste();
        if (!a || *a == Abbrechen) return std::nullopt;
        return a;
    }
    const QString pfad = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

QString filter(const char* filter) {
    const QStringList teile = QString::fromLatin1(filter).split(QLatin1Char('|'));
    return teile.value(0) + QStringLiteral(" (") + teile.value(1) + QLatin1Char(')');
}

QString mitEndung(const QString& pfad, const char* endung) {
    return QFileInfo(pfad).suffix().isEmpty() ? pfad + QLatin1Char('.') + QLatin1String(endung)
                                              : pfad;
}

void naechsteAntworten(const QStringList& antworten) {
    skript.aktiv = true;
    skript.antworten = antworten;
}

QStringList gezeigteMeldungen() {
    QStringList m;
    m.swap(skript.meldungen);
    return m;
}

bool skriptAktiv() {
    return skript.aktiv;
}

QString letzterOrdner() {
    return skript.ordner;
}

} // namespace Dialoge
