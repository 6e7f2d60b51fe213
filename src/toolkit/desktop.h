#pragma once

#include <QString>

class QWidget;

// What the windows ask of the desktop they run on, where desktops differ.
// Each platform answers in a file of its own: desktop_linux.cpp (X11 and
// Wayland) and desktop_windows.cpp.
namespace toolkit {

// Brings a shown window to the front where the desktop lets only a window it
// maps anew come in front, and says so; false where the program may raise
// the window itself.
bool raisedByMappingAnew(QWidget& window);

// Once a window of fixed size is first shown: holds it to its size where the
// desktop's title bar still offers to maximise or minimise it.
void keepFixedSize(QWidget& window);

// The family installed here that stands for a family the layout names.
QString installedFamily(const QString& family);

} // namespace toolkit
