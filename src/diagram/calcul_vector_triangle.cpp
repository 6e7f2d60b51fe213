/*
 * Adds boat and current into the ground vector and places the three spots, with the boat and
 * current tags following theirs. It draws their lines from the centre and builds the ground,
 * current and boat readouts. LabelText is reused for each vector in turn, so each heading and
 * readout must come after that vector's own speed text.
 */
#include "diagram/calcul.h"
#include "diagram/heading.h"
#include "diagram/readouts.h"
#include "diagram/view_placing.h"
#include "diagram/vectors.h"
#include "numbers/resume_next.h"

using numbers::resumeNext;

void CalculVectorTriangle(const Calculation& c, DiagramView& view)
{
    DiagramState& s = c.state;
    Form1Variables& v = c.var;

    // Ground must be summed before any placing or readout below uses it.
    resumeNext([&] { s.GroundX = singleSum(s.BoatX, s.CurrentX); });
    resumeNext([&] { s.GroundY = singleSum(s.BoatY, s.CurrentY); });

    placeSpot(s, view.Vb, s.BoatX, s.BoatY);
    followSpot(view.Boat, view.Vb);
    placeSpot(s, view.Vc, s.CurrentX, s.CurrentY);
    followSpot(view.Flux, view.Vc);
    placeSpot(s, view.Vf, s.GroundX, s.GroundY);

    placeLineFromCentre(s, view.Lf, s.GroundX, s.GroundY);
    placeLineFromCentre(s, view.Lc, s.CurrentX, s.CurrentY);
    placeLineFromCentre(s, view.Lb, s.BoatX, s.BoatY);

    // Vmg starts as the ground speed; CalculWind later projects it onto the wind when
    // close-hauled.
    resumeNext([&] { s.Vmg = speedAsSingle(s.GroundX, s.GroundY, s.TwipsPerKnot); });

    resumeNext([&] { v.LabelText = readouts::speedText(s.GroundX, s.GroundY, s.TwipsPerKnot, c.locale); });
    resumeNext([&] { HeadingFromOffset(s.GroundX, s.GroundY, v.GroundHeading, v.Dx, v.Dy, s.Pi); });
    resumeNext([&] { view.COG = readouts::vectorText(v.LabelText, v.GroundHeading); });

    resumeNext([&] { v.LabelText = readouts::speedText(s.CurrentX, s.CurrentY, s.TwipsPerKnot, c.locale); });
    resumeNext([&] {
        // When the current's text shows no speed, CurrentHeading keeps its previous value instead
        // of taking one from a zero offset.
        if (readouts::showsASpeed(v.LabelText, c.locale))
            HeadingFromOffset(s.CurrentX, s.CurrentY, v.CurrentHeading, v.Dx, v.Dy, s.Pi);
    });
    // The current's text goes both to the hour-segment text and to the Flow readout.
    resumeNext([&] { s.SegmentText = readouts::vectorText(v.LabelText, v.CurrentHeading); });
    resumeNext([&] { view.Flow = readouts::vectorText(v.LabelText, v.CurrentHeading); });

    resumeNext([&] { v.LabelText = readouts::speedText(s.BoatX, s.BoatY, s.TwipsPerKnot, c.locale); });
    resumeNext([&] { HeadingFromOffset(s.BoatX, s.BoatY, v.BoatHeading, v.Dx, v.Dy, s.Pi); });
    resumeNext([&] { view.Sail = readouts::vectorText(v.LabelText, v.BoatHeading); });
}
