#include "main_window/form1.h"

#include "diagram/calcul.h"

#include <utility>

// Recomputes everything from the diagram state, then shows it: nothing is
// kept from one call to the next but the headings of vectors with no
// length, or of a current too weak to show a speed, and what a failed
// statement left as it was.
void Form1::Calcul()
{
    if (calculWatch)
        calculWatch(CalculMoment::Begins);
    view_ = calculView({state_, var, numberLocale_}, std::move(view_));
    showView(view_);
    if (calculWatch)
        calculWatch(CalculMoment::Ends);
}
