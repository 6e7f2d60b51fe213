#include "support/started_tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A position no pointer can have changes nothing, and leaves the diagram
// whole: every vector finite, each spot where its vector says, and no
// readout showing a number that is not one. Wandering and far-flung drags
// are the random events' test to check.

namespace {
void expectWholeDiagram(StartedTool& tool, const std::string& after)
{
    const DiagramState& s = tool.state();
    Form1& form = tool.form();
    for (float value : {s.BoatX, s.BoatY, s.CurrentX, s.CurrentY, s.GroundX, s.GroundY, s.WindX, s.WindY})
        ASSERT_TRUE(std::isfinite(value)) << after;

    const auto expectOn = [&](const toolkit::Shape& spot, float x, float y) {
        EXPECT_NEAR(spot.left() + spot.width() / 2, s.CenterX + x, 0.01) << after;
        EXPECT_NEAR(spot.top() + spot.width() / 2, s.CenterY + y, 0.01) << after;
    };
    expectOn(form.Vb, s.BoatX, s.BoatY);
    expectOn(form.Vc, s.CurrentX, s.CurrentY);
    expectOn(form.Vf, s.GroundX, s.GroundY);

    for (const toolkit::Label* readout : {&form.Sail, &form.COG, &form.Flow, &form.Vent, &form.VMG}) {
        EXPECT_FALSE(readout->caption().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << after;
        EXPECT_FALSE(readout->caption().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << after;
    }
}

std::string describe(double x, double y) { return "move to (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
} // namespace

TEST(PointerBadInput, PositionsNoPointerCanHaveChangeNothing)
{
    StartedTool tool;
    DiagramState& s = tool.state();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    const float odd[][2] = {{nan, 2526}, {2436, nan}, {nan, nan}, {inf, 2526}, {-inf, -inf},
                            {huge, huge}, {-huge, 2526}, {2436, -huge}, {1e30f, -1e30f}};

    const auto before = [&] { return std::tuple(s.BoatX, s.BoatY, s.CurrentX, s.CurrentY, s.WindX, s.WindY); };
    const auto untouched = before();
    for (const auto& at : odd) {
        for (std::int16_t button : {0, 1}) {
            tool.form().form_MouseMove(button, 0, at[0], at[1]);
            EXPECT_EQ(before(), untouched) << describe(at[0], at[1]) << " button " << button;
        }
    }
    expectWholeDiagram(tool, "odd positions");
}
