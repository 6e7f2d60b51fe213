/*
 * Predicts where a pointer move should land on the diagram and which vector it moves. It also
 * supplies the names, equality and text used in the checker's messages. landingOf applies the
 * window's rules in order: the help window, controls that keep the pointer, the rose's circle, the
 * buttons held, and then the spots.
 */
#include "support/move_landing.h"

#include "main_window/form1.h"
#include "support/diagram_events.h"
#include "toolkit/twips.h"


namespace {
double squared(double value) { return value * value; }
} // namespace

const char* nameOf(Moved moved)
{
    switch (moved) {
    case Moved::Nothing: return "nothing";
    case Moved::Boat: return "the boat";
    case Moved::Current: return "the current";
    case Moved::Wind: return "the wind";
    }
    // Reached only for a value outside the four named cases.
    return "";
}

bool operator==(Offset a, Offset b) { return a.x == b.x && a.y == b.y; }

// Nine significant digits are enough that two different floats never print as the same text.
QString text(Offset o) { return QStringLiteral("(%1, %2)").arg(o.x, 0, 'g', 9).arg(o.y, 0, 'g', 9); }

Landing landingOf(const PointerMove& move, const Form1& form, const DiagramState& s)
{
    Landing landing;
    if (move.overHelp)
        return landing;
    // Buttons and labels that take the pointer keep it for themselves, also
    // from a drag that started on the window.
    if (!form.reachesPointerHandler(toolkit::pixelUnder(move.pixel)))
        return landing;

    // Twips relative to the rose's centre, the frame the state's vectors use. The offset is set
    // before the circle test but matters only once moved is set.
    landing.at = {toolkit::toTwips(move.pixel.x()) - s.CenterX, toolkit::toTwips(move.pixel.y()) - s.CenterY};
    const double x = landing.at.x, y = landing.at.y;
    // The test is strictly greater, so a point on the rim counts as inside: with radius 2000, the
    // offset (1200, 1600) sums to exactly 2000².
    if (squared(x) + squared(y) > squared(s.Radius))
        return landing;
    // Only the left button alone drags; holding the right or middle button as well cancels the
    // move.
    if ((move.buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != Qt::LeftButton)
        return landing;
    const auto onSpot = [&](const toolkit::Shape& spot, float spotX, float spotY) {
        return squared(x - spotX) + squared(y - spotY) < squared(spot.width() / 2.0);
    };
    // A spot is hit strictly within half its width. The boat is tested before the current, so
    // overlapping spots give the boat, and a press away from both moves the wind.
    landing.moved = onSpot(form.Vb, s.BoatX, s.BoatY)           ? Moved::Boat
                    : onSpot(form.Vc, s.CurrentX, s.CurrentY) ? Moved::Current
                                                              : Moved::Wind;
    return landing;
}

