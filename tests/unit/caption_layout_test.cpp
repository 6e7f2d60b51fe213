/*
 * Checks that toolkit::CaptionLayout paints exactly the pixels QPainter::drawText paints for the
 * same caption, font, area and alignment. Each caption is drawn twice on a fresh grey image. One
 * drawing uses drawText with top alignment and word wrap, the other uses layOut followed by paint,
 * and the two images must compare equal at device pixel ratios 1 and 2. A second test lays out one
 * caption first and then a changed one with the same layout object, so a layout that kept a stale
 * text, font, width or alignment would paint differently from drawText.
 */
#include "toolkit/caption_layout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// One case: UTF-8 text, pixel size and weight for an Arial font, the area in logical pixels
// (possibly fractional), and whether the text is centred horizontally rather than left aligned.
struct Caption {
    const char* text;
    int pixelSize;
    bool bold;
    QRectF area;
    bool centred;
};

// Readouts as the window shows them, text that wraps, breaks, overflows
// and is clipped, and no text at all, on fractional positions.
const Caption captions[] = {
    {"COG moyen:  7,1n  349 °", 14, true, {4.0, 421.0, 318.8, 18.8}, true},
    {"Vent 225/ 92°", 14, true, {189.0, 345.0, 134.8, 18.8}, true},
    {" 12: 1,2n  45°", 13, false, {349.0, 97.0, 94.0, 14.0}, false},
    {"Intégrale courant", 14, false, {332.0, 420.0, 128.8, 20.8}, true},
    {"Une ligne bien trop longue pour la boîte étroite", 12, false, {10.3, 5.7, 61.4, 80.0}, false},
    {"Ligne une\u2028Ligne deux", 14, false, {10.5, 5.5, 120.0, 40.0}, true},
    {"Trop haute\u2028pour\u2028sa boîte", 16, false, {3.2, 2.6, 90.0, 20.0}, true},
    {"Tab\tet\nsaut", 14, false, {0.0, 0.0, 100.0, 40.0}, false},
    {"", 14, false, {5.0, 5.0, 50.0, 20.0}, true},
};

QImage blank(double ratio)
{
    // The size is in device pixels, 470×450 times the ratio, so at ratio 2 the image is 940×900,
    // while painting still uses logical coordinates once the ratio is set.
    QImage image(QSize(470, 450) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Both drawings start from this same fixed fill, so any pixel either one adds or leaves out
    // shows up in the comparison.
    image.fill(QColor(224, 224, 224));
    return image;
}

QFont fontOf(const Caption& caption)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(caption.pixelSize);
    font.setBold(caption.bold);
    return font;
}

QImage drawnByDrawText(const Caption& caption, double ratio)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(fontOf(caption));
    // Top alignment and word wrap are always set; only the horizontal alignment follows the
    // caption.
    const int flags = (caption.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap;
    painter.drawText(caption.area, flags, QString::fromUtf8(caption.text));
    return image;
}

QImage drawnByLayout(const Caption& caption, double ratio, toolkit::CaptionLayout& layout)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(fontOf(caption));
    // The layout receives only the area's size, not its position; the position is passed to paint
    // below.
    layout.layOut(QString::fromUtf8(caption.text), painter.font(), caption.area.size(), caption.centred,
                  Qt::LeftToRight);
    layout.paint(painter, caption.area);
    return image;
}

// drawText clips to its area, so a label that repaints only its own area
// when its caption changes leaves nothing of the old one behind.
TEST(CaptionLayout, PaintsTheVeryPixelsDrawTextPaints)
{
    for (double ratio : {1.0, 2.0})
        for (const Caption& caption : captions) {
            // A fresh layout for each caption, so nothing carries over from one case to the next.
            toolkit::CaptionLayout layout;
            EXPECT_EQ(drawnByLayout(caption, ratio, layout), drawnByDrawText(caption, ratio))
                << caption.text << " at ratio " << ratio;
        }
}

// Each change alone, from the same caption laid out before.
TEST(CaptionLayout, FollowsANewTextFontSizeOrAlignment)
{
    // captions[1] is the starting point. Each changed caption differs from it in one respect: the
    // text, the font (16 px and not bold), the width (60 narrower) or the alignment.
    const Caption first = captions[1];
    for (Caption changed : {Caption{"Vent 5/ 3°", 14, true, first.area, true},
                            Caption{first.text, 16, false, first.area, true},
                            Caption{first.text, 14, true, first.area.adjusted(0, 0, -60, 0), true},
                            Caption{first.text, 14, true, first.area, false}}) {
        toolkit::CaptionLayout layout;
        // The first image is thrown away; only the state it leaves in the layout matters.
        drawnByLayout(first, 1.0, layout);
        EXPECT_EQ(drawnByLayout(changed, 1.0, layout), drawnByDrawText(changed, 1.0)) << changed.text;
    }
}

} // namespace
