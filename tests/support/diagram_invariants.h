#pragma once

#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"
#include "diagram/form1_variables.h"

#include <QStringList>

#include <tuple>

class Form1;

// What must hold in the main window between any two events, whatever came
// before: the window shows the very view the core works out from its state
// (recomputing changes nothing, neither on screen nor in the state), the
// means show or hide together, each hour row is written exactly while its
// hour is recorded, and only the chosen scale's button is green. Returns
// one line per broken invariant.
QStringList brokenDiagramInvariants(const Form1& form, const DiagramState& state);

// The view as the window's controls show it, all but the colours, which
// are read apart as the colours the view's tints stand for.
DiagramView viewShownBy(const Form1& form);

// Everything but SpotHit, which only links the steps of one pointer move.
inline auto fieldsOf(const DiagramState& s)
{
    return std::tie(s.ScaleKnots, s.TwipsPerKnot, s.Radius, s.CenterX, s.CenterY, s.Pi, s.Vmg, s.BoatX, s.BoatY,
                    s.CurrentX, s.CurrentY, s.GroundX, s.GroundY, s.WindX, s.WindY, s.SegCurrentX, s.SegCurrentY,
                    s.MeanCurrentSpeed, s.MeanGroundSpeed, s.MeanCog, s.MeanCurrentDir, s.SegmentText, s.LastSegment,
                    s.SegmentCount);
}

// Everything but the help text, which the help button rebuilds.
inline auto fieldsOf(const Form1Variables& v)
{
    return std::tie(v.LabelText, v.Dx, v.Dy, v.GroundHeading, v.CurrentHeading, v.BoatHeading, v.WindDir,
                    v.WindAngleBoat, v.WindAngleGround, v.SumCurrentX, v.SumCurrentY, v.MeanGroundX, v.MeanGroundY);
}

inline bool isRecorded(const DiagramState& s, int hour)
{
    const auto i = static_cast<std::size_t>(hour);
    return s.SegCurrentX.at(i) != 0 || s.SegCurrentY.at(i) != 0;
}
