/*
 * Takes the wind's bearing from the wind point and compares it with the boat heading and the
 * ground track. It colours and fills the wind and VMG readouts, and draws the wind line with its
 * tag at the tip. It relies on the headings and the Vmg that CalculVectorTriangle has just set.
 */
#include "diagram/bearing.h"
#include "diagram/calcul.h"
#include "diagram/heading.h"
#include "diagram/readouts.h"
#include "diagram/spoken.h"
#include "diagram/view_placing.h"
#include "numbers/number_services.h"
#include "numbers/resume_next.h"

using numbers::checkedTwips;
using numbers::resumeNext;
using numbers::toSingle;

void CalculWind(const Calculation& c, DiagramView& view)
{
    DiagramState& s = c.state;
    Form1Variables& v = c.var;

    resumeNext([&] { HeadingFromOffset(s.WindX, s.WindY, v.WindDir, v.Dx, v.Dy, s.Pi); });

    resumeNext([&] { v.WindAngleBoat = angleBetween(v.WindDir, v.BoatHeading); });
    // If the angle's statement failed, the warning goes by the previous call's angle.
    const bool warns = headToWind(v.WindAngleBoat);
    view.VentColour = warns ? Tint::Red : Tint::Green;
    view.VentWarning = warns ? spoken::headToWindWarning() : QString();
    resumeNext([&] { view.Vent = readouts::windText(v.WindDir, v.WindAngleBoat); });
    resumeNext([&] { v.WindAngleGround = angleBetween(v.GroundHeading, v.WindDir); });

    if (closeHauled(v.WindAngleBoat)) {
        view.VMGColour = Tint::Green;
        view.WindColour = view.VentColour;
        // Vmg holds the triangle's ground speed here and is replaced by its projection, which is
        // negative past 90 degrees off the wind.
        resumeNext([&] { s.Vmg = vmgTowardsWind(s.Vmg, v.WindAngleGround, s.Pi); });
        resumeNext([&] { view.VMG = readouts::vmgText(v.WindAngleGround, s.Vmg, c.locale); });
    } else {
        view.VMGColour = Tint::ButtonFace;
        view.WindColour = Tint::WindowBackground;
        view.VMG.clear();
    }

    const Bearing wind = bearingOf(v.WindDir, s.Pi);
    // The wind line always spans the full radius, whatever the wind point's distance from the
    // centre.
    const BearingEnd tip = endOfBearing(s.CenterX, s.CenterY, wind, s.Radius);
    const Segment& line = view.Lv1;
    placeLineFromCentreTo(s, view.Lv1, tip);

    // The tag stands by the tip as the line now ends.
    resumeNext([&] { view.Wind.left = checkedTwips(toSingle(windTagLeft(line.x2, wind, view.Wind.width))); });
    resumeNext([&] { view.Wind.top = checkedTwips(toSingle(windTagTop(line.y2, wind, view.Wind.height))); });
}
