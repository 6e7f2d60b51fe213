#pragma once

#include "main_window/form1.h"

#include <vector>

// Every drawn control of a window of one kind, back to front as Qt
// stacks the widgets they paint on: for checks that must hold for all of them.
template <class Control>
std::vector<const Control*> controlsOf(const toolkit::Window& window)
{
    std::vector<const Control*> found;
    for (const QObject* child : window.children())
        if (const auto* kind = dynamic_cast<const Control*>(toolkit::DrawnControl::paintedOn(child)))
            found.push_back(kind);
    return found;
}

inline std::vector<const toolkit::Label*> labelsOf(const Form1& f) { return controlsOf<toolkit::Label>(f); }
