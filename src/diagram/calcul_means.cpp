/*
 * Averages the current over the recorded hours and adds that mean to the boat vector. It then
 * places the mean-current and mean-ground spots and lines and writes the mean course readout. With
 * no hour recorded, it hides both lines, empties the hours' summary and stops. Each statement runs
 * under resumeNext, so a failure leaves its target as it was and the rest goes on.
 */
#include "diagram/bearing.h"
#include "diagram/calcul.h"
#include "diagram/heading.h"
#include "diagram/readouts.h"
#include "diagram/vectors.h"
#include "diagram/view_placing.h"
#include "numbers/number_services.h"
#include "numbers/resume_next.h"

using numbers::checkedTwips;
using numbers::resumeNext;
using numbers::toSingle;

namespace {
// Sums the recorded hours, skipping the empty ones, and counts them.
void sumRecords(DiagramState& s, Form1Variables& v)
{
    // These fields hold the previous call's mean, so they must be zeroed before summing.
    v.SumCurrentX = 0;
    v.SumCurrentY = 0;
    s.SegmentCount = 0;
    const std::int16_t lastSegment = s.LastSegment;
    for (std::int16_t SegIndex = 0; SegIndex <= lastSegment; ++SegIndex) {
        // A failure within one hour, such as an index past the record vectors, ends only that
        // hour's statement, and the loop goes on.
        resumeNext([&] {
            const auto i = static_cast<std::size_t>(SegIndex);
            const float x = s.SegCurrentX.at(i);
            const float y = s.SegCurrentY.at(i);
            if (isRecorded(x, y)) {
                s.SegmentCount = numbers::checkedInt16(s.SegmentCount + 1);
                v.SumCurrentX = singleSum(v.SumCurrentX, x);
                v.SumCurrentY = singleSum(v.SumCurrentY, y);
            }
        });
    }
}
} // namespace

// Every call rescans all the records, so the mean ground track follows each
// move of the boat.
void CalculMeans(const Calculation& c, DiagramView& view)
{
    DiagramState& s = c.state;
    Form1Variables& v = c.var;

    sumRecords(s, v);
    view.meansShown = s.SegmentCount > 0;
    // With no recorded hour, the mean lines hide while the two mean spots keep their last places.
    if (!view.meansShown) {
        view.Lcmoyen.visible = false;
        view.Lfmoyen.visible = false;
        view.Label3.clear();
        return;
    }
    // The sums become means in place; SegmentCount is at least 1 here, so there is no division by
    // zero.
    resumeNext([&] { v.SumCurrentX = meanOf(v.SumCurrentX, s.SegmentCount); });
    resumeNext([&] { v.SumCurrentY = meanOf(v.SumCurrentY, s.SegmentCount); });
    resumeNext([&] { s.MeanCurrentSpeed = speedAsSingle(v.SumCurrentX, v.SumCurrentY, s.TwipsPerKnot); });
    resumeNext([&] { HeadingFromOffset(v.SumCurrentX, v.SumCurrentY, s.MeanCurrentDir, v.Dx, v.Dy, s.Pi); });

    // Rebuilt from speed and bearing, so the line ends on the mean current.
    const BearingEnd end =
        endOfBearing(s.CenterX, s.CenterY, bearingOf(s.MeanCurrentDir, s.Pi), s.MeanCurrentSpeed, s.TwipsPerKnot);
    const Segment& line = view.Lcmoyen;
    Box& spot = view.Vcmoyen;
    // The spot is centred on the line's end as placed; if placing fails, the line keeps its old
    // end and the spot follows that.
    placeLineFromCentreTo(s, view.Lcmoyen, end);
    resumeNext([&] { spot.top = checkedTwips(toSingle(centredEdge(line.y2, spot.height))); });
    resumeNext([&] { spot.left = checkedTwips(toSingle(centredEdge(line.x2, spot.width))); });

    // The mean ground track is the boat plus the mean current, a plain sum of offsets.
    resumeNext([&] { v.MeanGroundX = singleSum(s.BoatX, v.SumCurrentX); });
    resumeNext([&] { v.MeanGroundY = singleSum(s.BoatY, v.SumCurrentY); });
    resumeNext([&] { s.MeanGroundSpeed = speedAsSingle(v.MeanGroundX, v.MeanGroundY, s.TwipsPerKnot); });
    resumeNext([&] { HeadingFromOffset(v.MeanGroundX, v.MeanGroundY, s.MeanCog, v.Dx, v.Dy, s.Pi); });
    resumeNext([&] { view.COGMean = readouts::meanCourseText(s.MeanGroundSpeed, s.MeanCog, c.locale); });
    placeSpot(s, view.Vfmoyen, v.MeanGroundX, v.MeanGroundY);
    placeLineFromCentre(s, view.Lfmoyen, v.MeanGroundX, v.MeanGroundY);
}
