#pragma once
// The main window as every window test starts it: in a program folder of its own (a
// temporary one unless the test names one), with the database and files the test puts
// there first, no scripted answers and no boxes left over, shown and settled. It is
// handled like the pointer to the window it holds (w.f->ctl(...), *w.f).
#include "app/TForm1.h"
#include "core/draws/TZiehung.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace Hilfe {

class Testfenster {
public:
    struct Start {
        // Written as Zahlen08.dat into the program folder; none: no database file.
        std::optional<std::vector<TZiehung>> ziehungen = {};
        // Anything else the folder holds when the window starts.
        std::function<void(const QString& ordner)> vorher = {};
        // The program folder; empty: a temporary folder of the window's own.
        QString ordner = {};
        // Where the program itself lies (its delivered files); empty: the program folder.
        QString programm = {};
        // false: the test sets controls before it calls zeigen().
        bool zeigen = true;
    };

    Testfenster();
    explicit Testfenster(Start start);
    Testfenster(Testfenster&&) = default;
    ~Testfenster();

    // Shows the window and lets its start run (the show event reads the settings,
    // provides the database and draws the first chart).
    void zeigen();

    TForm1* get() const { return m_fenster.get(); }
    TForm1* operator->() const { return m_fenster.get(); }
    TForm1& operator*() const { return *m_fenster; }

    QString ordner() const { return m_ordner; }
    QString pfad(const QString& name) const;
    QString pfad(const char* name) const { return pfad(QString::fromUtf8(name)); }
    // A label's text, a button, status panel n.
    QString text(const char* label) const;
    QAbstractButton* knopf(const char* name) const;
    QString panel(int n) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ordner;
    std::unique_ptr<TForm1> m_fenster;
};

} // namespace Hilfe
