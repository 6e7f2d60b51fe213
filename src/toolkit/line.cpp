#include "toolkit/line.h"

#include "toolkit/twips.h"

#include <QPainter>

#include <tuple>

namespace toolkit {

// Each end checked in turn, as by its own setter; the line repainted once.
void Line::setEnds(float x1, float y1, float x2, float y2)
{
    const std::tuple ends{checkedTwips(x1), checkedTwips(y1), checkedTwips(x2), checkedTwips(y2)};
    assign(std::tie(x1_, y1_, x2_, y2_), ends);
}

void Line::paint(QPainter& painter, const QRegion& exposed) const
{
    const QPointF from = pixelPoint(x1_, y1_);
    const QPointF to = pixelPoint(x2_, y2_);
    const Look look{x1_, y1_, x2_, y2_, color_, pixels_};
    const bool same = look == lastPainted_;
    lastPainted_ = look;
    kept_.paint(painter, paintedArea(), same, exposed, [&](QPainter& onto) {
        onto.setPen(pen(color_, pixels_));
        onto.drawLine(from, to);
    });
}

QPen Line::pen(const QColor& colour, int pixels)
{
    // A one-pixel pen's square ends are drawn exactly as its round ones at
    // the screen's own density. At a higher density they differ by under a
    // device pixel, and Qt draws them several times faster: round ends go
    // through its general path filler, which would cost most of a drag.
    return QPen(colour, pixels, Qt::SolidLine, pixels > 1 ? Qt::RoundCap : Qt::SquareCap);
}

QRectF Line::paintedArea() const
{
    const double margin = pixels_ + 1.0;
    return QRectF(pixelPoint(x1_, y1_), pixelPoint(x2_, y2_)).normalized().adjusted(-margin, -margin, margin, margin);
}

QRectF Line::focusArea() const
{
    constexpr double half = 6;
    const QPointF end = pixelPoint(x2_, y2_);
    return {end.x() - half, end.y() - half, 2 * half, 2 * half};
}

} // namespace toolkit
