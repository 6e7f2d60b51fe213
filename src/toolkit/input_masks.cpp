/*
 * Turns Qt's button and modifier flags into the one-bit-each integers event handlers take; any
 * other button or modifier is dropped.
 */
#include "toolkit/input_masks.h"

namespace toolkit {

int pointerButtonMask(Qt::MouseButtons buttons)
{
    // Left and middle held gives 1 | 4 = 5.
    return (buttons & Qt::LeftButton ? LeftButtonBit : 0) | (buttons & Qt::RightButton ? RightButtonBit : 0)
        | (buttons & Qt::MiddleButton ? MiddleButtonBit : 0);
}

int modifierMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftBit : 0) | (modifiers & Qt::ControlModifier ? ControlBit : 0)
        | (modifiers & Qt::AltModifier ? AltBit : 0);
}

} // namespace toolkit
