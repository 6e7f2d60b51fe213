// The wind against the boat's heading and the ground track: the wind
// window's colour and text, the close-hauled VMG, the wind line and its tag.
#include "support/started_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace {

class WindStage : public StartedDiagramTest {
protected:
    // The end of a vector of some length on a bearing, degrees clockwise
    // from north, in window axes.
    static std::pair<float, float> towards(double bearing, double length)
    {
        const double radians = bearing * std::numbers::pi / 180;
        return {static_cast<float>(length * std::sin(radians)), static_cast<float>(-length * std::cos(radians))};
    }

    void setWind(double bearing) { std::tie(s.WindX, s.WindY) = towards(bearing, 1000); }

    // Boat and ground track by bearing and knots; the current closes the
    // triangle. By default a boat at 5 knots in slack water.
    void setBoat(double boatBearing, double boatKnots = 5, double groundBearing = -1, double groundKnots = 5)
    {
        const auto [groundX, groundY] =
            towards(groundBearing < 0 ? boatBearing : groundBearing, groundKnots * s.TwipsPerKnot);
        std::tie(s.BoatX, s.BoatY) = towards(boatBearing, boatKnots * s.TwipsPerKnot);
        s.CurrentX = groundX - s.BoatX;
        s.CurrentY = groundY - s.BoatY;
        d.recompute();
    }

    const Box& tag = view.Wind;
    const Segment& tip = view.Lv1;
};

// The line runs from the centre to the rim towards the wind, and the tag
// stands beside its tip, away from the centre. Only due north is the sine
// exactly zero and the tag centred; at 90, 180, 270 and 360 a tiny sine or
// cosine of the stored Pi puts it wholly on one side.
TEST_F(WindStage, TheLineRunsToTheRimAndTheTagStandsOnTheFarSideOfTheTip)
{
    struct Case {
        double wind, left, top; // the tag's edges off the tip, in its widths and heights
    };
    for (const Case& c : {Case{225, -1, 0}, Case{45, 0, -1}, Case{0, -0.5, -1}, Case{90, 0, 0}, Case{180, -1, 0},
                          Case{270, -1, -1}, Case{360, 0, -1}}) {
        SCOPED_TRACE(c.wind);
        setWind(c.wind);
        d.recompute();
        ASSERT_EQ(d.var.WindDir, c.wind);
        const auto [x, y] = towards(c.wind, s.Radius);
        EXPECT_EQ(tip, (Segment{s.CenterX, s.CenterY, tip.x2, tip.y2, true}));
        EXPECT_NEAR(tip.x2, s.CenterX + x, 0.01);
        EXPECT_NEAR(tip.y2, s.CenterY + y, 0.01);
        EXPECT_FLOAT_EQ(tag.left, tip.x2 + c.left * tag.width);
        EXPECT_FLOAT_EQ(tag.top, tip.y2 + c.top * tag.height);
    }
}

// The angle to the boat folded to a half turn at most, and its limits.
TEST_F(WindStage, RedUnder45DegreesCloseHauledUnder50)
{
    struct Case {
        int wind, boat, angle;
        bool red, closeHauled;
    };
    // Up to 50 and back: every colour is set afresh.
    for (const Case& c : {Case{180, 270, 90, false, false}, Case{180, 136, 44, true, true},
                          Case{180, 225, 45, false, true}, Case{180, 131, 49, false, true},
                          Case{180, 230, 50, false, false}, Case{10, 350, 20, true, true}, Case{0, 350, 10, true, true}}) {
        SCOPED_TRACE(c.angle);
        setWind(c.wind);
        setBoat(c.boat);
        EXPECT_EQ(view.Vent, QStringLiteral("Vent %1/ %2°").arg(c.wind).arg(c.angle));
        EXPECT_EQ(view.VentColour, c.red ? Tint::Red : Tint::Green);
        EXPECT_EQ(view.VentWarning, c.red ? QStringLiteral("angle du vent au bateau inférieur à 45°") : QString());
        EXPECT_EQ(view.VMGColour, c.closeHauled ? Tint::Green : Tint::ButtonFace);
        EXPECT_EQ(view.WindColour, c.closeHauled ? view.VentColour : Tint::WindowBackground);
        // The ground track is the boat's: the same angle to the wind.
        EXPECT_EQ(view.VMG.startsWith(QStringLiteral("Vmg %1°").arg(c.angle)), c.closeHauled) << view.VMG.toStdString();
        EXPECT_EQ(view.VMG.isEmpty(), !c.closeHauled);
    }
}

// The track's angle to the wind and the speed made good towards it, negative
// where a strong current sets the track away from the wind.
TEST_F(WindStage, TheVmgIsTheSpeedMadeGoodTowardsTheWind)
{
    struct Case {
        double boat, boatKnots, ground, groundKnots, vmg;
        QString text;
    };
    for (const Case& c : {Case{50, 6, 38, 7, 4.3097, QStringLiteral("Vmg 52°4,3n")},
                          Case{60, 2, 210, 4.2, -2.1, QStringLiteral("Vmg 120°-2,1n")}}) {
        SCOPED_TRACE(c.text.toStdString());
        setWind(90);
        setBoat(c.boat, c.boatKnots, c.ground, c.groundKnots);
        EXPECT_EQ(view.VMG, c.text);
        d.recompute(); // nothing carries over from one call to the next
        EXPECT_NEAR(s.Vmg, c.vmg, 1e-4);
    }
}

} // namespace
