#include "toolkit/desktop.h"

// Windows lets a program raise its own windows, draws title bars that
// honour a fixed size, and has both of the layout's fonts.
namespace toolkit {

bool raisedByMappingAnew(QWidget&) { return false; }

void keepFixedSize(QWidget&) {}

QString installedFamily(const QString& family) { return family; }

} // namespace toolkit
