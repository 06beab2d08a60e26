// The celebration switch: the three things the board does with the celebration window. Each
// creates the window first when it does not exist, and runs its load handler.
#pragma once

#include <QPointer>

class Form2;

class CelebrationSwitch {
public:
    CelebrationSwitch() = default;
    ~CelebrationSwitch();
    CelebrationSwitch(const CelebrationSwitch&) = delete;
    CelebrationSwitch& operator=(const CelebrationSwitch&) = delete;

    void hide_goddess();
    void show_goddess();
    void show_window();

    // The window, or null while none exists (before the first use, after its close box).
    Form2* window() const;
    // How many windows have been created and loaded so far.
    int load_count() const { return loads_; }

private:
    Form2& form();

    QPointer<Form2> form_;
    int loads_ = 0;
};
