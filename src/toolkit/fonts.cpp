/*
 * Makes a font of an installed family, bold or not, sized in pixels from points.
 */
#include "toolkit/fonts.h"

#include "toolkit/desktop.h"

#include <cmath>

namespace toolkit {

QFont layoutFont(const QString& family, double points, bool bold)
{
    QFont font(installedFamily(family));
    // 12 points gives 16 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace toolkit
