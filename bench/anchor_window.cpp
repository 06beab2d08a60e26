// The yardsticks the game's start-up is measured against: the least a Qt Widgets program
// needs to put a window of the game's size on the screen.
//
//   anchor_window bare   a plain window, 633x655, filled with one colour
//   anchor_window label  the same window holding one label of Japanese text in the game's
//                        gothic, under the same font substitution as the game's
//
// Both fill the window in the light green of the board's diagonal cells, so that one probe can
// tell when the first paint has reached the screen.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool with_label = argc > 1 && std::strcmp(argv[1], "label") == 0;

    QWidget window;
    window.setWindowTitle(QString::fromUtf8("トリメアＫＲ72Q"));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.move(86, 150);
    window.resize(633, 655);

    if (with_label) {
        const QString gothic = QString::fromUtf8("ＭＳ Ｐゴシック");
        QFont::insertSubstitutions(gothic, {"IPAPGothic", "IPA Pゴシック"});
        QFont font(gothic);
        font.setPixelSize(15);
        auto* label = new QLabel(QString::fromUtf8("お手つきは１０回までです。"), &window);
        label->setFont(font);
        label->setGeometry(376, 168, 217, 49);
    }

    window.show();
    return app.exec();
}
