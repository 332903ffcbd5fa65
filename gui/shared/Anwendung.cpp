#include "gui/shared/Anwendung.h"

#include "gui/shared/Kaestchenstil.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Anwendung {

void einrichten(QApplication& app) {
    app.setApplicationName(QString::fromLatin1(Titel));
    app.setApplicationDisplayName(QString::fromLatin1(Titel));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmars.kugelwerk"));
    qtUebersetzungLaden(QStringLiteral("de"));
    app.setStyle(new Kaestchenstil);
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
