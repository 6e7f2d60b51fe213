/*
 * Runs the triangle, wind and means stages in turn on a copy of the shown view; the wind stage
 * reads headings the triangle sets.
 */
#include "diagram/calcul.h"

DiagramView calculView(const Calculation& c, DiagramView view)
{
    CalculVectorTriangle(c, view);
    CalculWind(c, view);
    CalculMeans(c, view);
    return view;
}
