// The smallest Qt Widgets program: one empty main window shown. The start of the real
// window is measured against it (tools/fensterstart.sh).
//   kugelwerk-kleinstfenster         the empty window
//   kugelwerk-kleinstfenster text    the same with one line of text, which reads the
//                                    font database and lays out a text
//   kugelwerk-kleinstfenster symbol  the same with the text and one standard icon,
//                                    which reads the icon theme
// The last two show what any window pays that shows a text, and an icon, before it is
// on the screen.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyle>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* art = argc > 1 ? argv[1] : "";
    const bool symbol = std::strcmp(art, "symbol") == 0;
    const bool text = symbol || std::strcmp(art, "text") == 0;
    QMainWindow fenster;
    if (text) fenster.setCentralWidget(new QLabel(QStringLiteral("Lottotipp 6 aus 49")));
    if (symbol) fenster.setWindowIcon(app.style()->standardIcon(QStyle::SP_DialogSaveButton));
    fenster.resize(580, 556);
    fenster.show();
    return app.exec();
}
