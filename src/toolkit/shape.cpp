/*
 * Paints a shape, a rectangle or a circle, from its box in twips, with an optional fill and a
 * solid or dashed outline. Rectangles without dashes are filled and framed on whole device pixels.
 * Dashed rectangles and every circle are stroked with a pen, inset by half its width.
 */
#include "toolkit/shape.h"

#include "toolkit/device_pixels.h"
#include "toolkit/twips.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

void Shape::setOutline(Outline style, const QColor& colour, int pixels)
{
    assign(outline_, style);
    assign(outlineColor_, colour);
    assign(outlinePixels_, pixels);
}

void Shape::paint(QPainter& painter, const QRegion& /*exposed*/) const
{
    // Rectangles and their outlines sit on whole device pixels so their
    // edges are crisp; a circle keeps its exact place, as a spot glides with
    // the pointer.
    const bool rectangle = kind_ == ShapeKind::Rectangle;
    QRectF box = rectangle ? onDevicePixels(painter, wholePixelRect(left_, top_, width_, height_))
                           : pixelRect(left_, top_, width_, height_);
    const double width = rectangle ? deviceLineWidth(painter, outlinePixels_) : outlinePixels_;
    const bool outlined = outline_ != Outline::None;
    // A rectangle with no outline and no fill returns here having drawn nothing.
    if (rectangle && outline_ != Outline::Dashed) {
        const OnWholeDevicePixels aliased(painter);
        if (fillColor_.isValid())
            painter.fillRect(box, fillColor_);
        if (outlined)
            paintFrame(painter, box, width, outlineColor_);
        return;
    }
    if (!outlined && !fillColor_.isValid())
        return;
    if (!rectangle) {
        const double side = std::min(box.width(), box.height());
        // A circle takes the smaller side, centred: a 30 by 20 pixel box gives a 20-pixel circle,
        // 5 pixels in from each side.
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // A pen strokes half its width outside the path, so the inset keeps a 4-pixel outline's outer
    // edge on the box.
    const double inset = outline_ == Outline::None ? 0.0 : width / 2;
    const QRectF drawn = box.adjusted(inset, inset, -inset, -inset);

    if (!outlined) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(outlineColor_, width, outline_ == Outline::Dashed ? Qt::DashLine : Qt::SolidLine);
        // Flat caps keep each dash at its own length instead of adding half the width at both
        // ends.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
    }
    painter.setBrush(fillColor_.isValid() ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
    if (!rectangle)
        painter.drawEllipse(drawn);
    else
        painter.drawRect(drawn);
}

QRectF Shape::paintedArea() const { return pixelRect(left_, top_, width_, height_).adjusted(-1, -1, 1, 1); }

} // namespace toolkit
