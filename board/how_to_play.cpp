// How to play: the how-to-play text shown or hidden, the button saying which it will do.
#include "board/form1.h"

#include "board/rules/play_rules.h"

void Form1::toggle_help()
{
    if (!Label13->isHidden()) {
        Label13->setVisible(false);
        Command5->setText(QString::fromUtf8(rules::kHowToPlayHiddenCaption));
    } else {
        Label13->setVisible(true);
        Command5->setText(QString::fromUtf8(rules::kHowToPlayShownCaption));
    }
}
