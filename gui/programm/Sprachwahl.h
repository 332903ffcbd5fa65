#pragma once
// Switching the interface language: the menu "Sprache/Language/Langue" and the
// loader DateiLaden1Click that applies the language files to the live windows
// along the walk of Sprachumschaltung.
#include "core/settings/Sprachdateien.h"
#include "gui/shared/Absichten.h"

#include <QList>
#include <QObject>
#include <optional>

class Fensterkontext;
class QAction;
class QMenu;
class QWidget;

class Sprachwahl : public QObject, public Absichten::Sprache {
    Q_OBJECT
public:
    explicit Sprachwahl(Fensterkontext& kontext);

    // Adds the nine entries to the language menu.
    void menueBauen(QMenu* menue);

    // The language menu operation of index 0 … 8: loader, language index, check marks.
    // Any other index switches nothing (a stored index start-up cannot use).
    void waehlen(int index) override;
    // A window built after the start takes the language in force at once, before
    // anything writes its run-time texts into it (without a language loaded yet it
    // keeps its designed texts, and the next switch reaches it).
    void fensterAnwenden(QWidget* fenster) override;
    int sprache() const override { return m_index; }

    // The loader: applies the key file (and the translation of code when it exists),
    // the radio items and the message table. A missing key file changes nothing; a file
    // that cannot be read ends the switch with the error.
    void DateiLaden1Click(const QString& schluesseldatei, const QString& code);

signals:
    // The player chose the language of index in the menu (before it is loaded).
    void gewaehlt(int index);
    // After a switch: texts composed at run time should be composed again.
    void gewechselt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The loader's work; throws Fehler when a file exists but cannot be read.
    void laden(const QString& schluesseldatei, const QString& code);
    // Qt's own texts (standard buttons, file dialogs, calendar) in the chosen language.
    void qtTexte(const QString& sprache);

    Fensterkontext& fk;
    int m_index = 0;
    QList<QAction*> m_eintraege;
    // The language last loaded; dialogs shown later take it from here.
    std::optional<Sprachdateien::Texte> m_texte;
    int m_generation = 0;
};
