#include "gui/programm/Anwendung.h"

#include "gui/programm/Barrierefreiheit.h"
#include "gui/widgets/Kaestchenstil.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace Anwendung {

void einrichten(QApplication& app) {
    app.setApplicationName(QString::fromLatin1(Name));
    app.setApplicationDisplayName(QString::fromLatin1(Titel));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmars.kugelwerk"));
    qtUebersetzungLaden(QStringLiteral("de"));
    app.setStyle(new Kaestchenstil);
    Barrierefreiheit::einrichten(app);
}

namespace {

// Qt appends the display name to a window's title unless the title already ends with
// it, and an empty name ends every title: for the moment a window's native title is
// set, the name is empty. It watches every window of the program: a dialog's title is
// its own text, and a message box titled with the main caption would name the program
// twice (and be cut by the window manager).
class Titelwaechter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Show ||
             e->type() == QEvent::WinIdChange) &&
            o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            titelSetzen(static_cast<QWidget*>(o));
        return false;
    }

    static void titelSetzen(QWidget* w) {
        QWindow* fenster = w->windowHandle();
        if (!fenster) return;
        const QString name = QGuiApplication::applicationDisplayName();
        const QSignalBlocker stumm(qGuiApp);
        QGuiApplication::setApplicationDisplayName(QString());
        fenster->setTitle(w->windowTitle());
        QGuiApplication::setApplicationDisplayName(name);
    }
};

} // namespace

void titelOhneProgrammnamen(QWidget* hauptfenster) {
    qApp->installEventFilter(new Titelwaechter(hauptfenster));
    Titelwaechter::titelSetzen(hauptfenster);
}

QString sprachcode(int sprache) {
    static const char* const codes[] = {"de", "en", "fr", "es", "tr", "ru", "nl", "cs", "pl"};
    if (sprache < 0 || sprache >= static_cast<int>(std::size(codes))) return {};
    return QString::fromLatin1(codes[sprache]);
}

} // namespace Anwendung

bool qtUebersetzungLaden(const QString& code) {
    // One translator for the whole program, replaced on every switch.
    static QTranslator* aktiv = nullptr;
    auto* neu = new QTranslator(qApp);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool englisch = code == QLatin1String("en");
    if (!neu->load(QStringLiteral("qtbase_") + code, ordner) && !englisch) {
        delete neu;
        return false;
    }
    if (aktiv) {
        QCoreApplication::removeTranslator(aktiv);
        delete aktiv;
    }
    aktiv = neu;
    QCoreApplication::installTranslator(aktiv);
    // Qt's dialogs also take the language of their date and number texts from here.
    QLocale::setDefault(QLocale(code));
    return true;
}
