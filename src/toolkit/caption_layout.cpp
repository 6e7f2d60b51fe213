/*
 * Lays a caption out once with QTextLayout, then paints and measures from that cached layout.
 * layOut compares every input with the last call and rebuilds only on a change. startLayout resets
 * the text and options, placeLines breaks and positions the lines, and the extent of those lines
 * decides whether painting must clip. paint and characterArea both shift each line by lineOffset,
 * so the centring assistive technology is told matches what is drawn.
 */
#include "toolkit/caption_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace toolkit {

QString withLineBreaksAs(const QString& caption, QChar lineBreak)
{
    QString shown = caption;
    // Only carriage returns are replaced here; asDrawTextShowsIt handles line feeds afterwards.
    shown.replace(QChar(u'\r'), lineBreak);
    return shown;
}

namespace {
// Past its line breaks, a caption shows as drawText shows text: a line feed
// as a line break too, a tab as a space.
QString asDrawTextShowsIt(const QString& caption)
{
    QString shown = withLineBreaksAs(caption, QChar::LineSeparator);
    for (QChar& c : shown) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\t')
            c = u' ';
    }
    return shown;
}
} // namespace

void CaptionLayout::layOut(const QString& text, const QFont& font, QSizeF area, bool centred,
                           Qt::LayoutDirection direction)
{
    // laidOut_ keeps a first call from matching the default-constructed members.
    if (laidOut_ && text == text_ && font == font_ && area == area_ && centred == centred_ && direction == direction_)
        return;
    laidOut_ = true;
    text_ = text;
    font_ = font;
    area_ = area;
    centred_ = centred;
    direction_ = direction;

    startLayout();
    clipped_ = false;
    // An empty caption leaves the layout cleared and unclipped, so paint draws nothing.
    if (text.isEmpty())
        return;
    const QRectF bounds = placeLines();
    // Lines reaching past the area (below it, or to either side when centred) turn clipping on for
    // paint.
    clipped_ = !QRectF(QPointF(0, 0), area).contains(bounds);
}

void CaptionLayout::startLayout()
{
    layout_.clearLayout();
    layout_.setText(asDrawTextShowsIt(text_));
    layout_.setFont(font_);
    QTextOption option;
    option.setTextDirection(direction_);
    option.setAlignment(Qt::AlignLeft); // the lines are centred by hand, as drawText does
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
}

// Lines start on whole pixels, one leading apart, until the area is full.
// Returns the box the lines fill, as drawText places it in the area.
QRectF CaptionLayout::placeLines()
{
    const double leading = QFontMetricsF(font_).leading();
    // Starts one leading above zero so the first line lands at ceil(0) = 0. With a leading of 1
    // and a line height of 13, lines sit at 0, 14 and 28.
    double height = -leading;
    double width = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(std::max(0.0, area_.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // The line that reaches the bottom is still kept, and the clip may cut it off.
        if (height >= area_.height())
            break;
    }
    layout_.endLayout();
    return QRectF(centred_ ? (area_.width() - width) / 2 : 0, 0, width, height);
}

double CaptionLayout::lineOffset(const QTextLine& line) const
{
    return centred_ ? (area_.width() - line.horizontalAdvance()) / 2 : 0;
}

void CaptionLayout::paint(QPainter& painter, const QRectF& area) const
{
    if (text_.isEmpty())
        return;
    if (clipped_) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        line.draw(&painter, QPointF(area.x() + lineOffset(line), area.y()));
    }
    if (clipped_)
        painter.restore();
}

QRectF CaptionLayout::characterArea(int position, QPointF areaTopLeft) const
{
    if (position < 0 || position >= text_.size())
        return {};
    const QTextLine line = layout_.lineForTextPosition(position);
    if (!line.isValid())
        return {};
    const double from = line.cursorToX(position);
    // In right-to-left text the next cursor position can lie left of this one, hence the min and
    // abs.
    const double to = line.cursorToX(position + 1);
    return QRectF(std::min(from, to) + lineOffset(line), line.y(), std::abs(to - from), line.height()).translated(areaTopLeft);
}

} // namespace toolkit
