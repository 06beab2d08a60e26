// How to play: the how-to-play text shown or hidden, the button saying which it will do.
#include "board/form1.h"

void Form1::toggle_help()
{
    if (!Label13->isHidden()) {
        Label13->setVisible(false);
        Command5->setText(QString::fromUtf8("遊び方"));
    } else {
        Label13->setVisible(true);
        Command5->setText(QString::fromUtf8("遊び方を消す"));
    }
}
