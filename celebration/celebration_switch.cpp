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
    if (!form_) {
        form_ = new Form2;
        // A closed window deletes itself only when the event loop comes round to it; from
        // the close on it is gone for the switch, so a celebration in the same pass of the
        // loop makes a new one rather than showing the one about to go.
        QObject::connect(form_, &ui::Window::closed, form_, [this] { form_ = nullptr; },
                         Qt::SingleShotConnection);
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
