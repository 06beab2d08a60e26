#pragma once

#include <array>

namespace ui {

// Controls of one name addressed by index; indices may leave gaps.
template <class Control, int Size>
class ControlArray {
public:
    Control& operator[](int index) const { return *members_.at(index); }
    bool exists(int index) const { return index >= 0 && index < Size && members_[index]; }
    void add(Control* control) { members_.at(control->index()) = control; }
    static constexpr int capacity() { return Size; }

private:
    std::array<Control*, Size> members_{};
};

}  // namespace ui
