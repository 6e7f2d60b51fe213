// A statement that fails is abandoned alone: what it would have set keeps
// the previous view's value, or the state's, and the stages go on.
#include "support/started_diagram.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CalculResumeNext : public StartedDiagramTest {
protected:
    const DiagramView before = d.view;
};

// With no twips per knot every speed fails; the texts are still built, from
// the last speed text that was worked out (the boat's), with fresh headings.
TEST_F(CalculResumeNext, ZeroTwipsPerKnotAbandonsTheSpeedsAlone)
{
    const float vmgBefore = s.Vmg;
    s.BoatX = 0; // due north, the current due east: fresh headings 0, 90 and 22
    s.BoatY = -1000;
    s.CurrentX = 400;
    s.CurrentY = 0;
    s.TwipsPerKnot = 0;
    d.recompute();

    EXPECT_EQ(s.Vmg, vmgBefore);
    EXPECT_EQ(view.COG, QStringLiteral("7,1n  22°"));
    EXPECT_EQ(view.Flow, QStringLiteral("7,1n  90°"));
    EXPECT_EQ(s.SegmentText, view.Flow);
    EXPECT_EQ(view.Sail, QStringLiteral("7,1n  0°"));
    EXPECT_FLOAT_EQ(view.Vb.top + view.Vb.width / 2, s.CenterY - 1000);
    EXPECT_FLOAT_EQ(view.Lc.x2, s.CenterX + 400);
    // The wind stage ran after them, against the fresh boat heading.
    EXPECT_EQ(view.Vent, QStringLiteral("Vent 225/ 135°"));
}

TEST_F(CalculResumeNext, ANonFiniteBoatKeepsItsSpotTagAndLineAndTheWindGoesOn)
{
    s.BoatX = s.BoatY = std::numeric_limits<float>::quiet_NaN();
    s.WindX = 10; // the wind moves to bearing 135 in the same call
    s.WindY = 10;
    d.recompute();

    EXPECT_EQ(view.Vb, before.Vb);
    EXPECT_EQ(view.Boat, before.Boat);
    EXPECT_EQ(view.Lb, before.Lb);
    // The ground track failed too, and kept its place and readout.
    EXPECT_EQ(view.Vf, before.Vf);
    EXPECT_EQ(view.COG, before.COG);
    // The boat's speed failed, so its readout shows the current's speed.
    EXPECT_EQ(view.Sail, QStringLiteral("2,8n  315°"));
    EXPECT_EQ(view.Vent, QStringLiteral("Vent 135/ 180°"));
}

// Across, the positions would not fit a window: the spot keeps its left
// edge and its tag follows it there; down, both move with the boat.
TEST_F(CalculResumeNext, APositionNoWindowCouldTakeIsLeftAsItWas)
{
    s.CenterX = 2e9f;
    s.BoatY = -200;
    d.recompute();

    EXPECT_EQ(view.Vb.left, before.Vb.left);
    EXPECT_FLOAT_EQ(view.Vb.top + view.Vb.height / 2, s.CenterY - 200);
    EXPECT_FLOAT_EQ(view.Boat.left + view.Boat.width, view.Vb.left + view.Boat.width / 3);
    EXPECT_FLOAT_EQ(view.Boat.top + view.Boat.height, view.Vb.top + view.Boat.height / 3);
    EXPECT_EQ(view.Lb.x2, before.Lb.x2);
    EXPECT_EQ(view.Lb.y2, s.CenterY - 200);
    EXPECT_EQ(view.Lv1.x2, before.Lv1.x2);
    EXPECT_EQ(view.Sail, QStringLiteral("5,1n  280°"));
}

} // namespace
