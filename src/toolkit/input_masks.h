#pragma once

#include <QtCore/qnamespace.h>

namespace toolkit {

// The pointer buttons and keyboard modifiers as event handlers take them:
// one bit each, in a plain integer.
enum PointerButtonBit : int { LeftButtonBit = 1, RightButtonBit = 2, MiddleButtonBit = 4 };
enum ModifierBit : int { ShiftBit = 1, ControlBit = 2, AltBit = 4 };

int pointerButtonMask(Qt::MouseButtons buttons);
int modifierMask(Qt::KeyboardModifiers modifiers);

} // namespace toolkit
