#pragma once

#include "diagram/bearing.h"
#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"

// How the recompute's stages place what follows a vector, each position a
// statement of its own under the resume-next rule. Every position is
// checked as a window checks one: one it could not take fails, and what it
// would have moved stays where it was.

// A spot centred on the end of an offset from the diagram centre; its width
// serves for both edges, a spot being round.
void placeSpot(const DiagramState& s, Box& spot, float x, float y);
// A tag above and to the left of its spot, as the spot now lies.
void followSpot(Box& tag, const Box& spot);
// A line shown from the diagram centre to the end of an offset.
void placeLineFromCentre(const DiagramState& s, Segment& line, float x, float y);
// A line shown from the diagram centre to a point laid out along a bearing:
// its far end is stored, Y first, as single precision allows.
void placeLineFromCentreTo(const DiagramState& s, Segment& line, BearingEnd end);
