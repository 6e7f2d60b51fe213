/*
 * Checks the main window against the invariants that hold between events, by reading its controls
 * back into a DiagramView and comparing it with the view the core recomputes from the same state.
 * viewShownBy copies geometry, visibility and captions from the controls. checkTheViewShown reruns
 * calculView on copies of the state and the working values. It then compares the controls'
 * colours, three groups of fields and the whole view, and checks that the copies came back
 * unchanged. brokenDiagramInvariants adds checks on the means' visibility, the hour rows and the
 * scale buttons, and collects one message per broken rule.
 */
#include "support/diagram_invariants.h"

#include "diagram/calcul.h"
#include "main_window/form1.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

Box boxOf(const toolkit::BoxedControl& c) { return {c.left(), c.top(), c.width(), c.height()}; }
Segment segmentOf(const toolkit::Line& l) { return {l.x1(), l.y1(), l.x2(), l.y2(), l.visible()}; }

} // namespace

// The view's tint fields keep whatever a default DiagramView holds, because callers judge colours
// from the controls' back colours instead.
DiagramView viewShownBy(const Form1& f)
{
    return {.Vb = boxOf(f.Vb), .Vc = boxOf(f.Vc), .Vf = boxOf(f.Vf), .Vcmoyen = boxOf(f.Vcmoyen),
            .Vfmoyen = boxOf(f.Vfmoyen), .Boat = boxOf(f.Boat), .Flux = boxOf(f.Flux), .Wind = boxOf(f.Wind),
            .Lb = segmentOf(f.Lb), .Lc = segmentOf(f.Lc), .Lf = segmentOf(f.Lf), .Lv1 = segmentOf(f.Lv1),
            .Lcmoyen = segmentOf(f.Lcmoyen), .Lfmoyen = segmentOf(f.Lfmoyen), .COG = f.COG.caption(),
            .Flow = f.Flow.caption(), .Sail = f.Sail.caption(), .Vent = f.Vent.caption(), .VMG = f.VMG.caption(),
            .COGMean = f.COGMean.caption(), .Label3 = f.Label3.caption(),
            .VentWarning = f.Vent.accessibleDescription(), .meansShown = f.Vcmoyen.visible()};
}

namespace {

// The tint's integer value indexes the table, so 0 gives Red and 3 gives WindowBackground. A tint
// must therefore convert to a value from 0 to 3.
QColor colourOf(Tint tint)
{
    using enum form1_design::Colour;
    const form1_design::Colour colours[] = {Red, Green, ButtonFace, WindowBackground};
    return form1_design::colour(colours[static_cast<int>(tint)]);
}

void checkTheViewShown(const Form1& f, const DiagramState& s, QStringList& broken)
{
    // These are copies, so a calculView that writes to its inputs is caught at the end by
    // comparing them with the originals, without disturbing the caller's state.
    DiagramState state = s;
    Form1Variables var = f.var;
    DiagramView shown = viewShownBy(f);
    // The view shown is passed as the previous view, just as the window recomputes from its last
    // view. A window at rest must therefore reproduce itself exactly.
    const DiagramView worked = calculView({state, var, numbers::NumberLocale::current()}, shown);
    for (const auto& [label, tint] : {std::pair{&f.Vent, worked.VentColour}, std::pair{&f.VMG, worked.VMGColour},
                                      std::pair{&f.Wind, worked.WindColour}})
        if (label->backColor() != colourOf(tint))
            broken << QStringLiteral("the readout \"%1\" is %2").arg(label->caption(), label->backColor().name());
    // A position that is not a number never equals itself: it breaks these too.
    const auto boxes = [](const DiagramView& v) {
        return std::tie(v.Vb, v.Vc, v.Vf, v.Vcmoyen, v.Vfmoyen, v.Boat, v.Flux, v.Wind);
    };
    const auto lines = [](const DiagramView& v) { return std::tie(v.Lb, v.Lc, v.Lf, v.Lv1, v.Lcmoyen, v.Lfmoyen); };
    const auto texts = [](const DiagramView& v) {
        return std::tie(v.COG, v.Flow, v.Sail, v.Vent, v.VMG, v.COGMean, v.Label3, v.VentWarning, v.meansShown);
    };
    for (const auto& [part, same] : {std::pair{"spots and tags", boxes(shown) == boxes(worked)},
                                     std::pair{"lines", lines(shown) == lines(worked)},
                                     std::pair{"texts", texts(shown) == texts(worked)}})
        if (!same)
            broken << QStringLiteral("the window's %1 are not those its state gives").arg(QLatin1String(part));
    // The tints are judged by their colours above; any other field, one the
    // groups do not name included, must agree too.
    std::tie(shown.VentColour, shown.VMGColour, shown.WindColour) =
        std::tie(worked.VentColour, worked.VMGColour, worked.WindColour);
    // This runs only when no narrower message was recorded, so one difference yields one line.
    // With the tints copied across, it catches fields that none of the three groups covers.
    if (broken.isEmpty() && shown != worked)
        broken << QStringLiteral("the window's view is not the one its state gives");
    // Both sides go through fieldsOf, so the fields it leaves out may differ without being
    // reported.
    if (fieldsOf(state) != fieldsOf(s) || fieldsOf(var) != fieldsOf(f.var))
        broken << QStringLiteral("recomputing changed the diagram state or the window's working values");
}

} // namespace

QStringList brokenDiagramInvariants(const Form1& f, const DiagramState& s)
{
    QStringList broken;
    checkTheViewShown(f, s, broken);
    // Lcmoyen is not listed because its visibility already travels in the Segment compared with
    // the recomputed view.
    for (const toolkit::DrawnControl* control : std::initializer_list<const toolkit::DrawnControl*>{
             &f.Vfmoyen, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Shape4, &f.Shape5, &f.Shape6, &f.Shape7,
             &f.COGMean})
        if (control->visible() != f.Vcmoyen.visible())
            broken << QStringLiteral("the means show only in part");
    // A recorded hour with an empty caption makes both sides true and is reported. An unrecorded
    // hour that shows text makes both sides false and is reported too.
    for (int i = 0; i < HourSegments; ++i)
        if (f.Label2(i).caption().isEmpty() == isRecorded(s, i))
            broken << QStringLiteral("row %1 reads \"%2\"").arg(i).arg(f.Label2(i).caption());
    for (int i = 0; i < f.Cinq.size(); ++i) {
        using enum form1_design::Colour;
        // A button is chosen when its designed knot value equals the state's scale. Using at()
        // throws if there are more buttons than designed scales.
        const bool chosen = form1_design::ScaleKnots.at(static_cast<std::size_t>(i)) == s.ScaleKnots;
        if (f.Cinq(i).backColor() != form1_design::colour(chosen ? ChosenScaleGreen : PaleBlue))
            broken << QStringLiteral("scale button %1 is %2 at %3 knots")
                          .arg(i)
                          .arg(f.Cinq(i).backColor().name())
                          .arg(s.ScaleKnots);
    }
    return broken;
}
