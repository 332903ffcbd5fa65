#pragma once
// Message, question and input boxes. Tests script the next answers instead of a
// user clicking; with nothing scripted the real modal box is shown.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace Dialoge {

void info(QWidget* eltern, const QString& titel, const QString& text);
void fehler(QWidget* eltern, const QString& titel, const QString& text);
// A Yes/No question; true for "Ja".
bool frage(QWidget* eltern, const QString& titel, const QString& text);
// The captions of the question's two buttons (German "&Ja"/"&Nein" until a language
// switch sets others).
void setzeFrageknoepfe(const QString& ja, const QString& nein);
QStringList frageknoepfe();
// An input box; empty when the user cancels.
std::optional<QString> eingabe(QWidget* eltern, const QString& titel, const QString& prompt,
                               const QString& vorgabe);
// File dialogs; empty when the user cancels.
std::optional<QString> dateiOeffnen(QWidget* eltern, const QString& titel, const QString& ordner,
                                    const QString& filter);
std::optional<QString> dateiSpeichern(QWidget* eltern, const QString& titel,
                                      const QString& vorschlag, const QString& filter);

// A filter in the form "Tippdatei|*.ktp" as the file dialogs take it.
QString filter(const char* filter);
// The path with ".endung" appended when it has no suffix of its own.
QString mitEndung(const QString& pfad, const char* endung);

// A window's show event runs before the window is on the screen, so a message box asked
// for then would open at the screen's corner ahead of it. Between zurueckhalten and
// freigeben message boxes (not questions) wait; freigeben shows them, in order, once the
// window is on the screen. Scripted boxes are recorded at once as ever.
void zurueckhalten();
void freigeben(QWidget* fenster);

// For tests: the boxes answer these in order without showing anything. A question
// takes "Ja"/"Nein", an input box the text (or "<abbrechen>"), a file dialog the
// path (or "<abbrechen>"); message boxes take nothing and are recorded.
void naechsteAntworten(const QStringList& antworten);
// The texts of the message boxes shown since the last call, then forgets them.
QStringList gezeigteMeldungen();
bool skriptAktiv();
// The folder the last open dialog started in.
QString letzterOrdner();

} // namespace Dialoge
