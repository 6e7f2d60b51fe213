#include "diagram/bearing.h"
#include "diagram/heading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace {

const float Pi = static_cast<float>(4.0 * std::atan(1.0));

std::int16_t windDirOf(float windX, float windY, std::int16_t previous = 0)
{
    float Dx = 0, Dy = 0;
    HeadingFromOffset(windX, windY, previous, Dx, Dy, Pi);
    return previous;
}

// The folds as first designed: the side of the north-south axis the wind
// point lies on says which way a difference above 180 goes back, and a wind
// point on the axis is not folded at all.
int sidedFold(float windX, int windDir, int heading)
{
    const int difference = std::abs(windDir - heading);
    if (windX > 0 && difference > 180)
        return std::abs(windDir - heading + 360);
    if (windX < 0 && difference > 180)
        return std::abs(windDir - heading - 360);
    return difference;
}

} // namespace

TEST(WindAngle, AgreesWithTheSidedFoldsOffTheNorthSouthAxis)
{
    // Wind points every tenth of a degree round the rose, plus some a
    // hair's breadth either side of north and south, where the rounded
    // direction sits at 0, 360 or 180 with the sign of X still telling.
    std::vector<std::pair<float, float>> points = {{0.001f, -1000}, {-0.001f, -1000}, {1, -1000}, {-1, -1000},
                                                   {0.001f, 1000},  {-0.001f, 1000},  {1, 1000},  {-1, 1000}};
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double bearing = tenth / 10.0 * std::numbers::pi / 180;
        points.emplace_back(static_cast<float>(1000 * std::sin(bearing)), static_cast<float>(-1000 * std::cos(bearing)));
    }

    int foldedEast = 0, foldedWest = 0;
    for (const auto& [windX, windY] : points) {
        if (windX == 0)
            continue;
        const std::int16_t windDir = windDirOf(windX, windY);
        for (std::int16_t heading = 0; heading <= 360; ++heading) {
            const int expected = sidedFold(windX, windDir, heading);
            ASSERT_EQ(angleBetween(windDir, heading), expected) << "wind " << windDir << " heading " << heading;
            ASSERT_EQ(angleBetween(heading, windDir), expected) << "heading " << heading << " wind " << windDir;
            if (std::abs(windDir - heading) > 180)
                ++(windX > 0 ? foldedEast : foldedWest);
        }
    }
    EXPECT_GT(foldedEast, 0);
    EXPECT_GT(foldedWest, 0);
}

TEST(WindAngle, WindOnTheNorthSouthAxisFoldsToo)
{
    const std::int16_t north = windDirOf(0, -500);
    ASSERT_EQ(north, 0);
    EXPECT_EQ(angleBetween(north, 350), 10);
    EXPECT_EQ(angleBetween(350, north), 10);
    EXPECT_EQ(angleBetween(north, 181), 179);
    EXPECT_EQ(angleBetween(north, 180), 180);
    EXPECT_EQ(angleBetween(north, 360), 0);

    const std::int16_t south = windDirOf(0, 500);
    ASSERT_EQ(south, 180);
    EXPECT_EQ(angleBetween(south, 350), 170);
    EXPECT_EQ(angleBetween(south, 0), 180);

    // On the centre itself the direction stays what it was, west of north
    // here, and is folded all the same.
    const std::int16_t kept = windDirOf(0, 0, 350);
    ASSERT_EQ(kept, 350);
    EXPECT_EQ(angleBetween(kept, 10), 20);
    EXPECT_EQ(angleBetween(10, kept), 20);
}

// Worked in single precision, 89 degrees would give 0.127402395; the
// single Pi, a little over the true one, leaves square on a tiny negative.
TEST(Vmg, IsWorkedInDoublePrecisionAndStoredAsASingle)
{
    const float groundSpeed = 7.3f;
    const std::pair<std::int16_t, float> known[] = {{0, 7.3f},          {60, 3.64999986f},   {89, 0.127402261f},
                                                    {90, -3.19093147e-07f}, {120, -3.65000057f}, {180, -7.3f}};
    for (const auto& [angle, vmg] : known)
        EXPECT_EQ(vmgTowardsWind(groundSpeed, angle, Pi), vmg) << "at " << angle;
}
