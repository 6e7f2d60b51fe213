#pragma once

#include <QPainter>
#include <QRectF>

namespace toolkit {

// Where a painter's logical pixels fall between the screen's own pixels, as
// at 125 % or 150 %, an edge or a one-pixel line on a whole logical pixel
// covers part of a device pixel and Qt blends it into a grey fringe. These
// move rectangles and line widths onto whole device pixels of the painter's
// device, as Qt's own frames are drawn; at whole ratios they change nothing.

// The rectangle with each edge moved to the nearest device pixel boundary,
// so that boxes meeting in logical pixels still meet.
QRectF onDevicePixels(const QPainter& painter, const QRectF& logical);

// A width of at least one whole device pixel nearest to `logicalPixels`, in
// logical pixels; a tie goes to the thinner line.
double deviceLineWidth(const QPainter& painter, double logicalPixels);

// Painting on whole device pixels, for as long as it lives, with no
// antialiasing: there it could only blend in the rounding error of places
// that came back from logical pixels a hair off a device pixel's edge. At
// 125 % Qt's antialiased filler makes such an edge's last column 255/256
// covered where a widget's clip ends on that edge.
class OnWholeDevicePixels {
public:
    explicit OnWholeDevicePixels(QPainter& painter)
        : painter_(painter), antialiased_(painter.testRenderHint(QPainter::Antialiasing))
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    ~OnWholeDevicePixels() { painter_.setRenderHint(QPainter::Antialiasing, antialiased_); }
    OnWholeDevicePixels(const OnWholeDevicePixels&) = delete;
    OnWholeDevicePixels& operator=(const OnWholeDevicePixels&) = delete;

private:
    QPainter& painter_;
    const bool antialiased_;
};

} // namespace toolkit
