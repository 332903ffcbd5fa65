#include "desktop/Dialoge.h"

#include "core/basis/Anzeigetext.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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

void meldung(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& roh) {
    // Texts may quote a server's answer or a file: no control character gets through.
    const QString text = Anzeigetext::bereinigt(roh);
    if (skript.aktiv) {
        skript.meldungen << text;
        return;
    }
    QMessageBox box(icon, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText); // texts may carry outside input: never markup
    box.exec();
}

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
