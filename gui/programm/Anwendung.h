#pragma once
// What the desktop program sets up before its first window: its names (the window
// manager shows a dialog's title as "caption — Velmars Kugelwerk"; the window class is
// "kugelwerk", the StartupWMClass of the menu entry) and Qt's own texts in the
// program's language, whatever the system's locale says.
#include <QString>

class QApplication;
class QWidget;

namespace Anwendung {

inline constexpr const char* Titel = "Velmars Kugelwerk";
// The application name: the class of every window (WM_CLASS), without spaces.
inline constexpr const char* Name = "kugelwerk";

// Application and display name, then Qt's German texts (the program speaks German
// until the stored language says otherwise), and the program's style (Kaestchenstil).
void einrichten(QApplication& app);

// Every window's title is its own text: the main window's caption names the program
// already, a dialog's and a message box's title is theirs (Qt would append the program's
// name to each). Lives as long as the main window.
void titelOhneProgrammnamen(QWidget* hauptfenster);

// The two-letter code of Qt's translation for a language index of the menu
// "Sprache/Language/Langue" (0 Deutsch ... 8 Polnisch); empty for any other index.
QString sprachcode(int sprache);

} // namespace Anwendung

// Switches the texts of Qt's own dialogs (buttons of message and input boxes, the
// file, print and page dialogs) to the language code ("de", "en", "fr", "es", "tr",
// "ru", "nl", "cs", "pl"), read from Qt's translations folder. The texts of the
// language before stay when no translation of that code is found; returns whether
// one was loaded. English needs no file: Qt's texts are English.
bool qtUebersetzungLaden(const QString& code);
