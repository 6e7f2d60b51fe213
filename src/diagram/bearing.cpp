/*
 * Turns bearings in degrees into sine and cosine, lays lengths from the centre along them, places
 * the wind tag beside a tip, and applies the wind-angle limits.
 */
#include "diagram/bearing.h"

#include "numbers/number_services.h"

#include <cmath>

namespace {
double sgn(double value) { return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0; }
} // namespace

Bearing bearingOf(double degrees, float Pi)
{
    // With Pi held as a single, 90 degrees gives a cosine very near 0 but not exactly 0.
    const double radians = Pi * degrees / 180.0;
    return {std::sin(radians), std::cos(radians)};
}

BearingEnd endOfBearing(float centreX, float centreY, Bearing bearing, double length, double scale)
{
    // Y is subtracted because window Y grows downward, so bearing 0 ends straight above the
    // centre.
    return {centreX + length * bearing.sine * scale, centreY - length * bearing.cosine * scale};
}

// A positive sine puts the left edge on the tip, a negative one a whole width left of it, and a
// zero one half a width left.
double windTagLeft(double tipX, Bearing wind, double tagWidth) { return tipX + (sgn(wind.sine) - 1) * tagWidth / 2; }

// A positive cosine puts the bottom edge on the tip (top is tipY minus height), a negative one the
// top edge, and a zero one centres it.
double windTagTop(double tipY, Bearing wind, double tagHeight) { return tipY - (sgn(wind.cosine) + 1) * tagHeight / 2; }

bool headToWind(std::int16_t windAngleBoat) { return windAngleBoat < HeadToWindLimit; }

bool closeHauled(std::int16_t windAngleBoat) { return windAngleBoat < CloseHauledLimit; }

float vmgTowardsWind(float groundSpeed, std::int16_t windAngleGround, float Pi)
{
    return numbers::toSingle(groundSpeed * bearingOf(windAngleGround, Pi).cosine);
}
