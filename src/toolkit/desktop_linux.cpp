#include "toolkit/desktop.h"

#include "toolkit/wayland_session.h"

namespace toolkit {

bool raisedByMappingAnew(QWidget& window)
{
    // Where the compositor cannot be asked, a window it maps anew comes in
    // front: the same window, with its text and size.
    if (!onWayland() || compositorActivates())
        return false;
    mapAnew(window);
    return true;
}

void keepFixedSize(QWidget& window)
{
    if (onWayland())
        new FixedSizeOnWayland(window);
}

QString installedFamily(const QString& family)
{
    // "MS Sans Serif" has no metric twin on Linux and the usual fallback is
    // too wide for the hour rows; Arial's metric twin fits them.
    return family == QLatin1String("MS Sans Serif") ? QStringLiteral("Arial") : family;
}

} // namespace toolkit
