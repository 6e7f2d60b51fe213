#pragma once

#include "diagram/calcul.h"
#include "diagram/fresh_diagram.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

#include <ostream>

// The diagram as start-up leaves it, worked out by the core alone, with no
// window: what the core's tests start from, and what the started window
// must show.

// The frame of the rose, and the view as the window's design holds it: the
// boxes of the spots and tags, whose sizes never change, and the summary's
// placeholder. The first recompute rewrites the lines and other readouts.
inline constexpr Box DesignedRose{-120, 60, 4992, 4992};
inline DiagramView designedView()
{
    DiagramView view;
    view.Vb = {2160, 660, 252, 252};
    view.Vc = {2160, 780, 252, 252};
    view.Vf = {2280, 720, 252, 252};
    view.Vcmoyen = {1440, 840, 252, 252};
    view.Vfmoyen = {2760, 1800, 252, 252};
    view.Boat = {1860, 420, 372, 252};
    view.Flux = {2100, 1260, 372, 252};
    view.Wind = {660, 1020, 432, 252};
    view.Label3 = QStringLiteral("XXX° YY.Y n");
    return view;
}

// The scale of 10 knots on the rose's frame, the default vectors, no hour
// recorded: derived as start-up derives them.
inline DiagramState startedState()
{
    DiagramState s;
    s.ScaleKnots = 10;
    s.LastSegment = HourSegments - 1;
    // As the start-up leaves it once its nested first start has framed the
    // rose: the vectors laid out on that radius.
    frameTheRose(s, DesignedRose);
    setDefaultVectors(s);
    return s;
}

// The state, the window's working values and the view shown, recomputed as
// the window recomputes them: each view is worked out from the last.
struct StartedDiagram {
    StartedDiagram() { recompute(); }

    const DiagramView& recompute() { return view = calculView({state, var, locale}, view); }

    DiagramState state = startedState();
    Form1Variables var;
    numbers::NumberLocale locale{QStringLiteral(",")}; // French
    DiagramView view = designedView();
};

// What the core's tests start from.
class StartedDiagramTest : public testing::Test {
protected:
    StartedDiagram d;
    DiagramState& s = d.state;
    const DiagramView& view = d.view;
};

inline void PrintTo(const Box& b, std::ostream* out)
{
    *out << "box " << b.left << ", " << b.top << " size " << b.width << " x " << b.height;
}

inline void PrintTo(const Segment& l, std::ostream* out)
{
    *out << "line " << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2 << (l.visible ? "" : " hidden");
}
