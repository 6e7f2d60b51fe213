#pragma once

#include "diagram/diagram_state.h"
#include "diagram/diagram_view.h"
#include "diagram/form1_variables.h"
#include "main_window/form1_design.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>

class Form1;

// An event undone should its handler fail half-way, for instance after it
// changed the diagram state but before the window showed it: what the
// handlers change is kept as it was when the event began (the diagram
// state, the window's working values, the view Calcul worked out, the hour
// rows' texts and the scale buttons' faces), put back, and shown again with
// the rose of the scale put back. Kept in place, so an event allocates
// nothing for it.
class EventRollback {
public:
    // drawRose draws the rings and spokes of the scale in the state.
    EventRollback(Form1& form, DiagramState& state, std::function<void()> drawRose);

    template <class Handler>
    void run(Handler&& handler)
    {
        // An event raised from inside another is part of it.
        if (running_) {
            handler();
            return;
        }
        keep();
        running_ = true;
        try {
            handler();
        } catch (...) {
            running_ = false;
            undo();
            throw;
        }
        running_ = false;
    }

private:
    void keep();
    void undo();

    Form1& form_;
    DiagramState& live_;
    const std::function<void()> drawRose_;
    bool running_ = false;
    DiagramState state_;
    Form1Variables var_;
    DiagramView view_;
    std::array<QString, HourSegments> rows_;
    std::array<QColor, form1_design::ScaleButtons> faces_;
};
