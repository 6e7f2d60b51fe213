// The drawn controls and the persistent drawing of the toolkit: what a
// property set refuses, how a control lies on the pixel grid, and what
// drawing is kept beneath the controls.
#include "support/pixels.h"
#include "numbers/runtime_error.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/shape.h"
#include "toolkit/system_colours.h"
#include "toolkit/window.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>
#include <vector>

using namespace toolkit;

namespace {

const QColor White(255, 255, 255);
const QColor Panel(224, 224, 224);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

class BareWindow : public testing::Test {
protected:
    BareWindow() { window.setBackColor(White); }

    Window window{QStringLiteral("bare"), 3000, 3000, Window::Border::FixedSingle};
};

// Beyond any pixel a window has, a finite place overflows; a place that is
// no number at all is an invalid value. Either is a run-time error, and the
// property keeps its value.
TEST_F(BareWindow, PlacesBeyondAnyPixelOrNoNumberAreRefusedAndTheOldOnesKept)
{
    Label label(window);
    // A bare label starts in the desktop's button colours.
    EXPECT_EQ(label.backColor(), systemColour(SystemColour::ButtonFace));
    EXPECT_EQ(label.foreColor(), systemColour(SystemColour::ButtonText));
    label.setBox(1234.567f, -0.25f, 612, 372.125f);
    Line line(window);
    line.setEnds(2436, 2526, 831.5454f, 4130.4546f);
    Shape shape(window, ShapeKind::Circle);
    shape.setBox(100, 200, 300, 400);
    window.setAutoRedraw(true);
    const auto figures = [&] { return window.surface()->figures().size(); };
    const std::vector<std::pair<const char*, std::function<void(float)>>> setters = {
        {"Label::setLeft", [&](float v) { label.setLeft(v); }},
        {"Label::setTop", [&](float v) { label.setTop(v); }},
        {"Label::setWidth", [&](float v) { label.setWidth(v); }},
        {"Label::setHeight", [&](float v) { label.setHeight(v); }},
        {"Label::setBox", [&](float v) { label.setBox(v, v, v, v); }},
        {"Shape::setBox", [&](float v) { shape.setBox(1, 2, v, v); }},
        {"Line::setEnds", [&](float v) { line.setEnds(v, 1, 1, 1); }},
        {"Line::setEnds", [&](float v) { line.setEnds(1, 1, 1, v); }},
        {"Window::setOuterHeight", [&](float v) { window.setOuterHeight(v); }},
        {"Window::drawCircle", [&](float v) { window.drawCircle(1500, 1500, v, Blue); }},
        {"Window::drawLine", [&](float v) { window.drawLine(0, 0, 10, v, Blue); }},
    };
    const auto placed = [&] {
        return std::tuple(label.left(), label.top(), label.width(), label.height(), shape.width(), line.x1(), line.y1(),
                          line.y2(), window.height(), figures());
    };
    const auto kept = placed();
    constexpr float huge = std::numeric_limits<float>::max();
    constexpr float infinite = std::numeric_limits<float>::infinity();
    const std::pair<float, numbers::ErrorKind> refused[] = {
        {1.1e9f, numbers::ErrorKind::Overflow}, {-4e12f, numbers::ErrorKind::Overflow},
        {3.4e38f, numbers::ErrorKind::Overflow}, {-huge, numbers::ErrorKind::Overflow},
        {std::numeric_limits<float>::quiet_NaN(), numbers::ErrorKind::InvalidPropertyValue},
        {-infinite, numbers::ErrorKind::InvalidPropertyValue}};
    for (const auto& [name, set] : setters) {
        for (const auto& [value, kind] : refused) {
            try {
                set(value);
                ADD_FAILURE() << name << " accepted " << value;
            } catch (const numbers::RuntimeError& error) {
                EXPECT_EQ(error.kind(), kind) << name << " " << value;
            }
            EXPECT_EQ(placed(), kept) << name << " " << value;
        }
    }
    // Far outside the window, yet within what a window can place.
    line.setEnds(2436, -9e8f, 831.5454f, 4130.4546f);
    EXPECT_EQ(line.y1(), -9e8f);
    window.drawCircle(1500, 1500, 9e8f, Blue);
    EXPECT_EQ(figures(), std::get<9>(kept) + 1);
}

TEST_F(BareWindow, BoxesLieOnWholePixelsWithSolidBordersAndCorners)
{
    // 612 x 372 twips is 40.8 x 24.8 px: the label covers 41 x 25 pixels.
    Label label(window);
    label.setBox(150, 150, 612, 372);
    label.setBackColor(Panel);
    label.setBorder(true);
    Shape panel(window, ShapeKind::Rectangle);
    panel.setBox(60, 1500, 1218, 393); // 81.2 x 26.2 px from (4, 100)
    panel.setFillColor(Panel);
    panel.setOutline(Outline::Solid, Blue, 1);
    const QImage image = renderWindow(window);

    const QColor black(Qt::black);
    for (QPoint border : {QPoint(10, 10), QPoint(30, 34), QPoint(50, 20), QPoint(50, 34)})
        EXPECT_EQ(image.pixelColor(border), black) << border.x() << "," << border.y();
    EXPECT_EQ(image.pixelColor(30, 33), Panel);
    EXPECT_EQ(image.pixelColor(30, 35), White);
    EXPECT_EQ(image.pixelColor(51, 20), White);

    for (QPoint border : {QPoint(4, 100), QPoint(84, 110), QPoint(84, 125), QPoint(30, 125)})
        EXPECT_EQ(image.pixelColor(border), Blue) << border.x() << "," << border.y();
    EXPECT_EQ(image.pixelColor(30, 124), Panel);
    EXPECT_EQ(image.pixelColor(30, 126), White);
}

TEST_F(BareWindow, DrawingLiesBeneathTheControlsAndSurvivesRepaints)
{
    // A red disc in the middle, the window's only drawn control.
    Shape disc(window, ShapeKind::Circle);
    disc.setBox(1200, 1200, 600, 600);
    disc.setFillColor(Red);
    const auto greenAt = [&](double x, double y) { return anyNear(renderWindow(window), x, y, 1, isGreen); };
    window.drawLine(0, 600, 3000, 600, Green);
    EXPECT_FALSE(greenAt(1500, 600)) << "kept before the surface was switched on";
    window.setAutoRedraw(true);
    window.drawLine(0, 1500, 3000, 1500, Green); // through the disc, drawn after it
    window.show();
    QApplication::processEvents();
    window.hide();
    window.show();
    window.repaint();
    EXPECT_TRUE(greenAt(600, 1500));
    EXPECT_EQ(pixelAtTwips(renderWindow(window), 1500, 1500), Red);
}

} // namespace
