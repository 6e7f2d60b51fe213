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

// The one place where the main window shows the diagram's view, and the
// one where it reads back what its design shows before the first recompute.
namespace {
void place(toolkit::BoxedControl& control, const Box& box) { control.moveTo(box.left, box.top); }

void draw(toolkit::Line& line, const Segment& segment)
{
    line.setEnds(segment.x1, segment.y1, segment.x2, segment.y2);
    line.setVisible(segment.visible);
}

Box boxOf(const toolkit::BoxedControl& control)
{
    return {control.left(), control.top(), control.width(), control.height()};
}

Segment segmentOf(const toolkit::Line& line) { return {line.x1(), line.y1(), line.x2(), line.y2(), line.visible()}; }
} // namespace

QColor Form1::colourOf(Tint tint)
{
    switch (tint) {
    case Tint::Red: return form1_design::colour(Red);
    case Tint::Green: return form1_design::colour(Green);
    case Tint::ButtonFace: return form1_design::colour(ButtonFace);
    case Tint::WindowBackground: break;
    }
    return form1_design::colour(WindowBackground);
}

void Form1::showView(const DiagramView& view)
{
    place(Vb, view.Vb);
    place(Boat, view.Boat);
    place(Vc, view.Vc);
    place(Flux, view.Flux);
    place(Vf, view.Vf);
    draw(Lf, view.Lf);
    draw(Lc, view.Lc);
    draw(Lb, view.Lb);
    COG.setCaption(view.COG);
    Flow.setCaption(view.Flow);
    Sail.setCaption(view.Sail);

    Vent.setBackColor(colourOf(view.VentColour));
    Vent.setAccessibleDescription(view.VentWarning);
    Vent.setCaption(view.Vent);
    VMG.setBackColor(colourOf(view.VMGColour));
    Wind.setBackColor(colourOf(view.WindColour));
    VMG.setCaption(view.VMG);
    draw(Lv1, view.Lv1);
    place(Wind, view.Wind);

    for (toolkit::DrawnControl* control : meanDisplay_)
        control->setVisible(view.meansShown);
    draw(Lcmoyen, view.Lcmoyen);
    place(Vcmoyen, view.Vcmoyen);
    COGMean.setCaption(view.COGMean);
    COGMean.setVisible(view.meansShown);
    place(Vfmoyen, view.Vfmoyen);
    draw(Lfmoyen, view.Lfmoyen);
    Label3.setCaption(view.Label3);
}

DiagramView Form1::viewAsDesigned() const
{
    DiagramView view;
    view.Vb = boxOf(Vb);
    view.Vc = boxOf(Vc);
    view.Vf = boxOf(Vf);
    view.Vcmoyen = boxOf(Vcmoyen);
    view.Vfmoyen = boxOf(Vfmoyen);
    view.Boat = boxOf(Boat);
    view.Flux = boxOf(Flux);
    view.Wind = boxOf(Wind);
    view.Lb = segmentOf(Lb);
    view.Lc = segmentOf(Lc);
    view.Lf = segmentOf(Lf);
    view.Lv1 = segmentOf(Lv1);
    view.Lcmoyen = segmentOf(Lcmoyen);
    view.Lfmoyen = segmentOf(Lfmoyen);
    view.COG = COG.caption();
    view.Flow = Flow.caption();
    view.Sail = Sail.caption();
    view.Vent = Vent.caption();
    view.VMG = VMG.caption();
    view.COGMean = COGMean.caption();
    view.Label3 = Label3.caption();
    return view;
}
