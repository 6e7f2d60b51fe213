#pragma once

#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"

// What the start-up sets each time it starts the diagram afresh.

// The default boat, current and wind, laid out on the radius as it stands:
// the previous scale's on a change of scale, 0 in the first run's nested
// start. Every hour record is emptied.
void setDefaultVectors(DiagramState& s);

// The radius, scale and centre drawn from the rose's frame and the scale
// chosen. The centre is half the sum of edge and size, not the middle of
// the frame: it lies 60 twips right of and 30 above it. Kept on purpose, as
// the tool is designed: the rose, the spots and the pointer all go by this
// one centre, and every frame is drawn around it.
void frameTheRose(DiagramState& s, const Box& frame);
