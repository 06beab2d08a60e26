// The celebration window: the aquarium picture with the goddess picture over it, the caption
// line and the back button. It exists from its first use until its close box destroys it.
#pragma once

#include "controls/label.h"
#include "controls/picture_display.h"
#include "controls/push_button.h"
#include "controls/window.h"

class Form2 : public ui::Window {
    Q_OBJECT
public:
    Form2();

    void celebration_load();
    void celebration_back();

    // From the top of the stacking order down.
    ui::PushButton* Command1;
    ui::PictureDisplay* OLE2;  // the goddess picture
    ui::PictureDisplay* OLE1;  // the aquarium picture
    ui::Label* Label1;
};
