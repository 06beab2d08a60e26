// The celebration switch on the one celebration window.
#include "celebration/celebration_switch.h"

#include "celebration/form2.h"

// Owns at most one celebration window through a QPointer, which turns null when the window deletes
// itself, so the delete here is harmless then.
CelebrationSwitch::~CelebrationSwitch()
{
    delete form_.data();
}

Form2* CelebrationSwitch::window() const
{
    return form_.data();
}

Form2& CelebrationSwitch::form()
{
    // Also true after the close box destroyed the window, so the next request builds and loads a
    // fresh one.
    if (!form_) {
        form_ = new Form2;
        // Shows the goddess picture, so it must run before hide_goddess() applies its own change.
        form_->celebration_load();
        ++loads_;
    }
    return *form_;
}

void CelebrationSwitch::hide_goddess()
{
    form().OLE2->setVisible(false);
}

void CelebrationSwitch::show_goddess()
{
    form().OLE2->setVisible(true);
}

void CelebrationSwitch::show_window()
{
    form().show_in_front();
}
