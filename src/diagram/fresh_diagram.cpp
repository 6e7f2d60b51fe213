/*
 * Resets the vectors and hour records, and derives the radius, knot scale and centre from the
 * rose's frame.
 */
#include "diagram/fresh_diagram.h"

#include <cmath>

void setDefaultVectors(DiagramState& s)
{
    const float R = s.Radius;
    s.CurrentX = static_cast<float>(0.2 * R);
    s.CurrentY = static_cast<float>(-0.2 * R);
    s.BoatX = static_cast<float>(-0.5 * R);
    s.WindX = -10;
    s.WindY = 10;
    s.BoatY = static_cast<float>(-0.5 * R);

    s.SegCurrentX.assign(static_cast<std::size_t>(s.LastSegment) + 1, 0.0f);
    s.SegCurrentY.assign(static_cast<std::size_t>(s.LastSegment) + 1, 0.0f);
}

void frameTheRose(DiagramState& s, const Box& frame)
{
    s.Radius = static_cast<float>(frame.height / 2.2);
    // With ScaleKnots 10 and a frame 2200 twips high, the radius is 1000 and a knot is 100 twips.
    s.TwipsPerKnot = s.Radius / static_cast<float>(s.ScaleKnots);
    s.CenterX = (frame.left + frame.width) / 2;
    s.CenterY = (frame.top + frame.height) / 2;
    s.Pi = static_cast<float>(4.0 * std::atan(1.0));
}
