// What assistive technology finds of a window, as a screen reader asks:
// its readable children, and at a point (its pointer review) a button over
// any drawn control, and among those the one in front that it can read.
#include "toolkit/label.h"
#include "toolkit/push_button.h"
#include "toolkit/shape.h"
#include "toolkit/window.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace toolkit;

namespace {
// A window as a screen reader has it, and what it finds at a point of it,
// given in twips.
struct ReadWindow {
    const Window& window;
    QAccessibleInterface* accessible;

    QAccessibleInterface* at(float x, float y) const
    {
        const QPoint global = window.mapToGlobal(pixelPoint(x, y).toPoint());
        return accessible->childAt(global.x(), global.y());
    }
};
} // namespace

// The window reads the controls it has now, from its child widgets: one made
// after a button still lies beneath it, and one gone is read no more.
TEST(AccessibleWindow, ChildAtFindsWhatLiesInFrontAndCanBeReadNow)
{
    Window window(QStringLiteral("points"), 3000, 3000, Window::Border::FixedSingle);
    PushButton button(window, QStringLiteral("Aide"), TwipsBox{300, 1200, 900, 600});
    // Made back to front: the panel behind, the spot in front.
    Label panel(window);
    panel.setBox(0, 0, 3000, 1500);
    panel.setCaption(QStringLiteral("Panneau"));
    Shape figure(window, ShapeKind::Circle); // unnamed, so not read
    figure.setBox(300, 300, 600, 600);
    figure.setFillColor(Qt::red);
    Shape spot(window, ShapeKind::Circle);
    spot.setBox(1500, 300, 600, 600);
    spot.setAccessibleName(QStringLiteral("bateau"));
    window.move(40, 30); // away from the screen's origin, so a point must be mapped
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const ReadWindow read{window, QAccessible::queryAccessibleInterface(&window)};
    ASSERT_NE(read.accessible, nullptr);
    EXPECT_EQ(read.at(600, 600), panel.accessible()) << "the unnamed figure in front hides nothing";
    EXPECT_EQ(read.at(1800, 600), spot.accessible());
    EXPECT_EQ(read.at(600, 1400), QAccessible::queryAccessibleInterface(&button)) << "the button lies over the panel";
    EXPECT_EQ(read.at(1500, 2500), nullptr);
    EXPECT_EQ(read.accessible->indexOfChild(panel.accessible()), 0);
    const int children = read.accessible->childCount();
    {
        Shape later(window, ShapeKind::Circle);
        later.setBox(1500, 1800, 600, 600);
        later.setAccessibleName(QStringLiteral("courant"));
        ASSERT_EQ(read.accessible->childCount(), children + 1);
        EXPECT_EQ(read.accessible->child(children), later.accessible()) << "read last, lying lowest";
        EXPECT_EQ(read.at(1800, 2100), later.accessible());
    }
    EXPECT_EQ(read.accessible->childCount(), children);
    EXPECT_EQ(read.at(1800, 2100), nullptr);

    spot.setVisible(false);
    EXPECT_EQ(read.at(1800, 600), panel.accessible());
    button.hide();
    EXPECT_EQ(read.at(600, 1400), panel.accessible());
}
