#pragma once

#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"
#include "diagram/form1_variables.h"
#include "support/calcul_runs.h"
#include "support/diagram_events.h"

#include <QColor>
#include <QStringList>

#include <vector>

class Form1;

// The one checker of the tool's invariants: what must hold between any two
// events (see diagram_invariants.h), and what each event may change. A move
// inside the circle with the left button alone sets exactly one of boat,
// current and wind and runs Calcul once; any other move changes nothing; a
// click on an hour or an erase button records or erases that hour alone, or
// changes nothing; a scale click starts the diagram afresh at that scale;
// opening and closing the help window change nothing on the main window.
// There is one top-level window, two while the help window is open.
//
// Made on a tool just started, whose vectors a scale click brings back.
// Call beforeEvent(), deliver the event, then brokenAfter(event): an empty
// list means every invariant holds.
class InvariantChecker {
public:
    InvariantChecker(Form1& form, const DiagramState& state);

    void beforeEvent();
    QStringList brokenAfter(const DiagramEvent& event) const;
    // The runs of Calcul it counts, which a test may make fail.
    CalculRuns& calculRuns() { return calculRuns_; }

private:
    // What the user can see of the main window, to tell whether it changed.
    struct Shown {
        DiagramView view;
        std::vector<QString> rows;
        std::vector<QRgb> colours;
        bool operator==(const Shown&) const = default;
    };
    struct Moment {
        DiagramState state;
        Form1Variables var;
        Shown shown;
        long calculRuns = 0;
    };

    Moment now() const;
    void checkMove(const PointerMove& move, QStringList& broken) const;
    void checkHourClick(int index, bool erase, QStringList& broken) const;
    void checkScaleClick(int index, QStringList& broken) const;
    void checkHelpEvent(bool opening, QStringList& broken) const;
    void checkNothingChanged(QStringList& broken) const;
    void checkCalculRuns(long expected, QStringList& broken) const;

    const Form1& form_;
    CalculRuns calculRuns_;
    const DiagramState& state_;
    const DiagramState started_;
    Moment before_;
};
