/*
 * Each coordinate is worked out in double, stored as a single and checked as twips inside its own
 * resumeNext, so a failure leaves only that coordinate as it was. followSpot reads the spot's
 * edges, so it has to run after placeSpot.
 */
#include "diagram/view_placing.h"

#include "diagram/vectors.h"
#include "numbers/number_services.h"
#include "numbers/resume_next.h"

using numbers::checkedTwips;
using numbers::resumeNext;
using numbers::toSingle;

void placeSpot(const DiagramState& s, Box& spot, float x, float y)
{
    resumeNext([&] { spot.left = checkedTwips(toSingle(spotEdge(s.CenterX, x, spot.width))); });
    resumeNext([&] { spot.top = checkedTwips(toSingle(spotEdge(s.CenterY, y, spot.width))); });
}

void followSpot(Box& tag, const Box& spot)
{
    resumeNext([&] { tag.left = checkedTwips(toSingle(tagEdge(spot.left, tag.width))); });
    resumeNext([&] { tag.top = checkedTwips(toSingle(tagEdge(spot.top, tag.height))); });
}

void placeLineFromCentreTo(const DiagramState& s, Segment& line, BearingEnd end)
{
    // The line is made visible before any end is set, so it shows even where one coordinate fails
    // and keeps its old value.
    line.visible = true;
    resumeNext([&] { line.x1 = checkedTwips(s.CenterX); });
    resumeNext([&] { line.y1 = checkedTwips(s.CenterY); });
    // end already holds coordinates in the window, so no centre is added to it, unlike in
    // placeLineFromCentre.
    resumeNext([&] { line.y2 = checkedTwips(toSingle(end.y)); });
    resumeNext([&] { line.x2 = checkedTwips(toSingle(end.x)); });
}

void placeLineFromCentre(const DiagramState& s, Segment& line, float x, float y)
{
    line.visible = true;
    resumeNext([&] { line.x1 = checkedTwips(s.CenterX); });
    resumeNext([&] { line.y1 = checkedTwips(s.CenterY); });
    resumeNext([&] { line.x2 = checkedTwips(singleSum(s.CenterX, x)); });
    resumeNext([&] { line.y2 = checkedTwips(singleSum(s.CenterY, y)); });
}
