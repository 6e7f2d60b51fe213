#pragma once

#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"
#include "diagram/form1_variables.h"
#include "numbers/number_services.h"

// The recompute of the main window, worked out without a window: from the
// diagram state and the view shown, the view to show. Its three stages run
// in this order, each statement under the resume-next rule: a statement
// that fails leaves what it would have set as it was, in the state, the
// working values and the view alike, and the stage goes on.
struct Calculation {
    DiagramState& state;
    Form1Variables& var;
    const numbers::NumberLocale& locale;
};

// Boat plus current gives the ground track: the spots, their tags and
// lines, and the three readouts of speed and heading.
void CalculVectorTriangle(const Calculation& c, DiagramView& view);
// The wind against the boat's heading and the ground track: the wind
// window, the close-hauled VMG, and the wind line with its tag.
void CalculWind(const Calculation& c, DiagramView& view);
// The mean of the recorded hours' currents, and the boat plus that mean:
// the one ground track that holds for the whole passage.
void CalculMeans(const Calculation& c, DiagramView& view);

// The three stages in turn.
DiagramView calculView(const Calculation& c, DiagramView view);
