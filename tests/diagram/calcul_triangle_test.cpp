// Boat plus current: the ground track, the spots, tags and lines of the
// three vectors, and their readouts, from the diagram state alone.
#include "support/started_diagram.h"

#include <gtest/gtest.h>

namespace {

class VectorTriangle : public StartedDiagramTest {
protected:
    // A spot's centre lies on its vector's end, where its line from the
    // diagram centre ends; a tag overlaps the top-left of its spot by a
    // third of its own size.
    void expectOnVectorEnd(const Box& spot, const Segment& line, float x, float y, const Box* tag = nullptr)
    {
        EXPECT_EQ(line, (Segment{s.CenterX, s.CenterY, s.CenterX + x, s.CenterY + y, true}));
        EXPECT_FLOAT_EQ(spot.left + spot.width / 2, line.x2);
        EXPECT_FLOAT_EQ(spot.top + spot.width / 2, line.y2);
        if (tag) {
            EXPECT_FLOAT_EQ(tag->left + tag->width, spot.left + tag->width / 3);
            EXPECT_FLOAT_EQ(tag->top + tag->height, spot.top + tag->height / 3);
        }
    }

    void expectTriangleDrawn()
    {
        EXPECT_EQ(s.GroundX, s.BoatX + s.CurrentX);
        EXPECT_EQ(s.GroundY, s.BoatY + s.CurrentY);
        expectOnVectorEnd(view.Vb, view.Lb, s.BoatX, s.BoatY, &view.Boat);
        expectOnVectorEnd(view.Vc, view.Lc, s.CurrentX, s.CurrentY, &view.Flux);
        expectOnVectorEnd(view.Vf, view.Lf, s.GroundX, s.GroundY);
    }

    // Sets the current to knots east and south, and reads its readout.
    QString currentReads(float east, float south)
    {
        s.CurrentX = east * s.TwipsPerKnot;
        s.CurrentY = south * s.TwipsPerKnot;
        d.recompute();
        EXPECT_EQ(s.SegmentText, view.Flow);
        return view.Flow;
    }
};

TEST_F(VectorTriangle, StartedReadoutsInFrench)
{
    EXPECT_EQ(view.COG, QStringLiteral("7,6n  337°"));
    EXPECT_EQ(view.Flow, QStringLiteral("2,8n  45°"));
    EXPECT_EQ(view.Sail, QStringLiteral("7,1n  315°"));
    EXPECT_EQ(s.SegmentText, view.Flow);
    EXPECT_FLOAT_EQ(s.Vmg, 7.6157731f); // not close-hauled: the ground speed
}

TEST_F(VectorTriangle, SpotsLinesAndTagsFollowTheVectors)
{
    expectTriangleDrawn();
    s.BoatX = 123.4f;
    s.BoatY = -987.6f;
    s.CurrentX = -333.3f;
    s.CurrentY = 55.5f;
    d.recompute();
    expectTriangleDrawn();
}

TEST_F(VectorTriangle, ACurrentTooWeakToShowASpeedKeepsItsLastHeading)
{
    EXPECT_EQ(currentReads(0, 0.04f), QStringLiteral("0,0n  45°"));
    EXPECT_EQ(currentReads(0, 0), QStringLiteral("0,0n  45°"));
    EXPECT_EQ(currentReads(0, 0.06f), QStringLiteral("0,1n  180°"));
    EXPECT_EQ(currentReads(-0.04f, 0), QStringLiteral("0,0n  180°"));

    // With no boat the ground track is the current, 45; with no length it
    // keeps that last heading.
    currentReads(0.2f, -0.2f);
    s.BoatX = -0.0f;
    s.BoatY = 0.0f;
    d.recompute();
    EXPECT_EQ(view.Sail, QStringLiteral("0,0n  315°"));
    EXPECT_EQ(view.COG, QStringLiteral("0,3n  45°"));
    s.BoatX = -s.CurrentX;
    s.BoatY = -s.CurrentY;
    d.recompute();
    EXPECT_EQ(view.COG, QStringLiteral("0,0n  45°"));

    // The boat and the ground need no speed to show for a heading.
    s.CurrentX = s.CurrentY = s.BoatY = 0;
    s.BoatX = 0.04f * s.TwipsPerKnot;
    d.recompute();
    EXPECT_EQ(view.Sail, QStringLiteral("0,0n  90°"));
    EXPECT_EQ(view.COG, QStringLiteral("0,0n  90°"));
}

TEST_F(VectorTriangle, TheSameInputGivesTheSameViewTwice)
{
    s.CurrentX = 3; // too weak to show: its readout depends on earlier calls
    s.CurrentY = 4;
    s.BoatX = 1000.5f;
    const DiagramView first = d.recompute();
    EXPECT_EQ(d.recompute(), first);
}

} // namespace
