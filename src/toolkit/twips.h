#pragma once

#include "numbers/number_services.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cmath>

// The tool lays out and measures everything in twips (1/1440 inch). One
// logical pixel is 15 twips; Qt's device pixel ratio maps logical pixels to
// the screen. Where a border or an edge must fall on whole device pixels, as
// at 125 % or 150 %, device_pixels.h snaps it there.
namespace toolkit {

inline constexpr double TwipsPerPixel = 15.0;

inline double toPixels(double twips) { return twips / TwipsPerPixel; }
inline float toTwips(double pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

// Positions and sizes are checked as the diagram's core checks them, so
// that what it works out is what a control can take.
using numbers::checkedTwips;

// The whole logical pixel nearest to a length or position.
inline int wholePixels(double twips) { return static_cast<int>(std::lround(toPixels(twips))); }

inline QRectF pixelRect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline QPointF pixelPoint(double x, double y) { return {toPixels(x), toPixels(y)}; }

// The logical pixel a position lies in.
inline QPoint pixelUnder(QPointF at) { return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))}; }

// A box on whole logical pixels, each edge on the nearest pixel boundary, so
// that its fill and one-pixel border come out crisp rather than smeared
// over two rows; neighbours that meet in twips still meet in pixels.
inline QRect wholePixelRect(double left, double top, double width, double height)
{
    return QRect(QPoint(wholePixels(left), wholePixels(top)),
                 QPoint(wholePixels(left + width) - 1, wholePixels(top + height) - 1));
}

} // namespace toolkit
