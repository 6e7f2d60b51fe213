/*
 * Each function works its result out in double from single inputs and narrows it once, through the
 * number services; the edge helpers chain, with spotEdge shifting the centre by the offset before
 * centring the box there.
 */
#include "diagram/vectors.h"

#include "numbers/number_services.h"

#include <cmath>

namespace {
double squared(double value) { return value * value; }
} // namespace

double speedInKnots(float x, float y, float twipsPerKnot)
{
    // For example, (3000, 4000) at 600 twips per knot has a length of 5000, about 8.33 knots.
    return numbers::divide(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y), twipsPerKnot);
}

float speedAsSingle(float x, float y, float twipsPerKnot) { return numbers::toSingle(speedInKnots(x, y, twipsPerKnot)); }

float singleSum(float a, float b) { return numbers::toSingle(static_cast<double>(a) + b); }

float meanOf(float sum, std::int16_t count) { return numbers::toSingle(sum / static_cast<double>(count)); }

bool isRecorded(float x, float y) { return static_cast<double>(x) * x + static_cast<double>(y) * y != 0; }

void markSlackHour(float& currentX, float currentY)
{
    // Only an exactly zero vector changes, and only its X, so the slack hour lies along +X and
    // isRecorded then counts it as recorded.
    if (currentX == 0 && currentY == 0)
        currentX = static_cast<float>(SlackLength);
}

double centredEdge(double centre, double size) { return centre - size / 2; }

double spotEdge(float centre, float offset, double width) { return centredEdge(static_cast<double>(centre) + offset, width); }

// With tagSize 252 the tag's edge lies 168 before the spot's, so 84 of the tag, a third of it,
// overlaps the spot.
double tagEdge(double spotEdge, double tagSize) { return spotEdge - tagSize / 1.5; }

bool insideCircle(float x, float y, float radius)
{
    // Written so that a position which is no number counts as outside.
    return squared(x) + squared(y) <= squared(radius);
}

bool farFromSpot(float x, float y, float spotX, float spotY, double width)
{
    return squared(static_cast<double>(x) - spotX) + squared(static_cast<double>(y) - spotY) >= squared(width / 2);
}
