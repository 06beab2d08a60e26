// The start of the game: the main window is made, loaded, shown, and the event loop runs
// until it is closed.
#include "board/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::apply_platform_look(app);

    Form1 form;
    form.board_load();
    form.show();
    return app.exec();
}
