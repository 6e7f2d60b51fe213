#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace toolkit {

// In a caption, a lone carriage return starts a new line. The caption with
// each of those written as `lineBreak`: U+2028 for Qt's text layout, a line
// feed for assistive technology.
QString withLineBreaksAs(const QString& caption, QChar lineBreak);

// A caption laid out once, then painted as often as needed. It places every
// glyph where QPainter::drawText(area, AlignTop | AlignLeft or AlignHCenter
// | TextWordWrap, text) places it, its carriage returns written as U+2028,
// clipping the same way, so painting it changes no pixel; it only skips
// shaping the text again on every paint. Measured at density 1, three runs
// each: the whole window repainted in 0.74 to 0.80 ms, against 0.90 to
// 0.98 ms with drawText each time; a drag step within the runs' spread. It
// also tells where each character lies, which assistive technology asks for
// and drawText does not tell.
class CaptionLayout {
public:
    // Lays the caption out for an area of this size, in this font (as the
    // painter resolves it for the device) and direction. Does nothing when
    // all of them are as last laid out.
    void layOut(const QString& text, const QFont& font, QSizeF area, bool centred, Qt::LayoutDirection direction);

    // Draws the text in an area of the size it was laid out for.
    void paint(QPainter& painter, const QRectF& area) const;

    // Where the character at `position` of the text lies, given the area's
    // top left: its advance across its line's height. Empty for a position
    // outside the text or on a line cut off below the area.
    QRectF characterArea(int position, QPointF areaTopLeft) const;

private:
    void startLayout();
    QRectF placeLines();
    double lineOffset(const QTextLine& line) const;

    QString text_;
    QFont font_;
    QSizeF area_;
    bool centred_ = false;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    bool laidOut_ = false;

    QTextLayout layout_;
    bool clipped_ = false;
};

} // namespace toolkit
