// The mean current of the recorded hours and the mean ground track, boat
// plus that mean, with the spots and lines that show them.
#include "support/started_diagram.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class Means : public StartedDiagramTest {
protected:
    // What the hour button leaves in the records, before it recomputes.
    void record(std::size_t hour, float x, float y)
    {
        s.SegCurrentX.at(hour) = x;
        s.SegCurrentY.at(hour) = y;
        d.recompute();
    }

    // A spot centred on its line's end, the line drawn from the diagram
    // centre to an offset.
    void expectSpotEndsLine(const Box& spot, const Segment& line, double x, double y, double tolerance)
    {
        EXPECT_TRUE(line.visible);
        EXPECT_EQ(line.x1, s.CenterX);
        EXPECT_EQ(line.y1, s.CenterY);
        EXPECT_NEAR(line.x2 - s.CenterX, x, tolerance);
        EXPECT_NEAR(line.y2 - s.CenterY, y, tolerance);
        EXPECT_FLOAT_EQ(spot.left + spot.width / 2, line.x2);
        EXPECT_FLOAT_EQ(spot.top + spot.height / 2, line.y2);
    }
};

TEST_F(Means, NoneRecordedHidesThemAndEmptiesTheSummary)
{
    EXPECT_FALSE(view.meansShown);
    EXPECT_EQ(view.Label3, QString()); // the design's placeholder never shows

    record(2, 300, -100);
    ASSERT_TRUE(view.meansShown);
    const DiagramView shown = view;
    const DiagramState recorded = s;
    d.view.Label3 = QStringLiteral(" 1: 1,4n 72°");
    record(2, 0, 0);
    EXPECT_FALSE(view.meansShown);
    EXPECT_FALSE(view.Lcmoyen.visible || view.Lfmoyen.visible);
    EXPECT_EQ(view.Label3, QString());
    // Hidden, the means keep what they last were, as the boat moves on.
    s.BoatX = -600;
    d.recompute();
    EXPECT_FALSE(view.meansShown);
    EXPECT_EQ(view.Vfmoyen, shown.Vfmoyen);
    EXPECT_EQ(view.COGMean, shown.COGMean);
    EXPECT_EQ(std::tuple(s.MeanCurrentSpeed, s.MeanCurrentDir, s.MeanGroundSpeed, s.MeanCog),
              std::tuple(recorded.MeanCurrentSpeed, recorded.MeanCurrentDir, recorded.MeanGroundSpeed, recorded.MeanCog));
}

TEST_F(Means, HoursOneAndFiveAreAveragedOverTheTwo)
{
    record(0, 300, -100);
    record(4, 100, 500);
    EXPECT_TRUE(view.meansShown);
    EXPECT_EQ(s.SegmentCount, 2);
    EXPECT_NEAR(s.MeanCurrentSpeed, 1.24649, 1e-4);
    EXPECT_NEAR(s.MeanCurrentDir, 135, 1e-4);
    expectSpotEndsLine(view.Vcmoyen, view.Lcmoyen, 200, 200, 0.05);

    const float boat = s.BoatX; // as far south as west
    expectSpotEndsLine(view.Vfmoyen, view.Lfmoyen, boat + 200, boat + 200, 0.01);
    EXPECT_NEAR(s.MeanGroundSpeed, 5.8246, 1e-4);
    EXPECT_NEAR(s.MeanCog, 315, 1e-4);
    EXPECT_EQ(view.COGMean, QStringLiteral("COG moyen:  5,8n  315 °"));

    // The hour buttons write the summary; the recompute leaves it alone,
    // and the mean track follows the boat.
    d.view.Label3 = QStringLiteral(" 2: 1,2n 135°");
    const Box meanCurrent = view.Vcmoyen;
    s.BoatX = -600;
    s.BoatY = -800;
    d.recompute();
    expectSpotEndsLine(view.Vfmoyen, view.Lfmoyen, -400, -600, 0.01);
    EXPECT_EQ(view.COGMean, QStringLiteral("COG moyen:  3,2n  326 °"));
    EXPECT_EQ(view.Vcmoyen, meanCurrent);
    EXPECT_EQ(view.Label3, QStringLiteral(" 2: 1,2n 135°"));
}

TEST_F(Means, OppositeCurrentsCancelAndKeepTheLastMeanBearing)
{
    record(0, 300, -400);
    EXPECT_NEAR(s.MeanCurrentDir, 36.8699, 1e-4);
    const float bearing = s.MeanCurrentDir;

    record(1, -300, 400);
    EXPECT_EQ(s.MeanCurrentSpeed, 0);
    EXPECT_EQ(s.MeanCurrentDir, bearing);
    expectSpotEndsLine(view.Vcmoyen, view.Lcmoyen, 0, 0, 0.001);
    // With no mean current the mean track is the boat's own.
    EXPECT_EQ(view.COGMean, QStringLiteral("COG moyen:  7,1n  315 °"));
}

} // namespace
