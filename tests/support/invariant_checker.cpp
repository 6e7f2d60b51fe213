/*
 * Checks, after each delivered event, both the invariants that hold between any two events and
 * what that particular event was allowed to change. beforeEvent snapshots a Moment: the state, the
 * working values, what the window shows and the count of Calcul runs. brokenAfter compares the
 * live form and state with that snapshot, dispatching on the event's kind. Pointer moves are
 * judged against where landingOf predicts they land, hour and erase clicks against the hour's
 * previous record, and scale clicks against the state copied at construction. Every check appends
 * a message instead of stopping at the first failure.
 */
#include "support/invariant_checker.h"

#include "help_window/form2.h"
#include "main_window/form1.h"
#include "support/diagram_invariants.h"
#include "support/move_landing.h"

#include <QApplication>

#include <tuple>

namespace {

Offset boatOf(const DiagramState& s) { return {s.BoatX, s.BoatY}; }
Offset currentOf(const DiagramState& s) { return {s.CurrentX, s.CurrentY}; }
Offset windOf(const DiagramState& s) { return {s.WindX, s.WindY}; }
Offset recordOf(const DiagramState& s, int i)
{
    return {s.SegCurrentX.at(static_cast<std::size_t>(i)), s.SegCurrentY.at(static_cast<std::size_t>(i))};
}

// What no event but a scale click may change.
auto frameOf(const DiagramState& s) { return std::tie(s.ScaleKnots, s.TwipsPerKnot, s.Radius, s.CenterX, s.CenterY); }

} // namespace

// The state is held by reference and read live after each event. started_ copies it now, so scale
// clicks are judged against the vectors the state holds at construction.
InvariantChecker::InvariantChecker(Form1& form, const DiagramState& state)
    : form_(form), calculRuns_(form), state_(state), started_(state)
{
}

void InvariantChecker::beforeEvent() { before_ = now(); }

InvariantChecker::Moment InvariantChecker::now() const
{
    // The view carries no colours read from the window, so the three readouts' colours and each
    // scale button's colour are captured as RGBA values, alongside the hour rows' captions.
    Moment moment{state_, form_.var, {viewShownBy(form_), {}, {}}, calculRuns_.count()};
    Shown& shown = moment.shown;
    for (int i = 0; i < HourSegments; ++i)
        shown.rows.push_back(form_.Label2(i).caption());
    for (const toolkit::Label* label : {&form_.Vent, &form_.VMG, &form_.Wind})
        shown.colours.push_back(label->backColor().rgba());
    for (int i = 0; i < form_.Cinq.size(); ++i)
        shown.colours.push_back(form_.Cinq(i).backColor().rgba());
    return moment;
}

QStringList InvariantChecker::brokenAfter(const DiagramEvent& event) const
{
    QStringList broken = brokenDiagramInvariants(form_, state_);
    // Any event alternative not named below is treated as a help event, and it counts as opening
    // only for HelpClick.
    std::visit(
        [&](const auto& e) {
            using Event = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Event, PointerMove>)
                checkMove(e, broken);
            else if constexpr (std::is_same_v<Event, HourClick> || std::is_same_v<Event, EraseClick>)
                checkHourClick(e.index, std::is_same_v<Event, EraseClick>, broken);
            else if constexpr (std::is_same_v<Event, ScaleClick>)
                checkScaleClick(e.index, broken);
            else
                checkHelpEvent(std::is_same_v<Event, HelpClick>, broken);
        },
        event);
    // Counted after the event: one main window, plus one while form_ holds a help window.
    const long windows = QApplication::topLevelWidgets().size();
    const long wanted = form_.helpWindow() ? 2 : 1;
    if (windows != wanted)
        broken << QStringLiteral("%1 top-level windows, not %2").arg(windows).arg(wanted);
    return broken;
}

void InvariantChecker::checkNothingChanged(QStringList& broken) const
{
    // The comparison goes through fieldsOf, so SpotHit and the help text may change even on an
    // event that must change nothing.
    const Moment after = now();
    if (fieldsOf(after.state) != fieldsOf(before_.state))
        broken << QStringLiteral("the diagram state changed");
    if (fieldsOf(after.var) != fieldsOf(before_.var))
        broken << QStringLiteral("the window's working values changed");
    if (after.shown != before_.shown)
        broken << QStringLiteral("the window's controls changed");
    checkCalculRuns(0, broken);
}

void InvariantChecker::checkCalculRuns(long expected, QStringList& broken) const
{
    // Runs are counted since beforeEvent, so beforeEvent must have been called for this event.
    const long runs = calculRuns_.count() - before_.calculRuns;
    if (runs != expected)
        broken << QStringLiteral("Calcul ran %1 times, not %2").arg(runs).arg(expected);
}

void InvariantChecker::checkMove(const PointerMove& move, QStringList& broken) const
{
    const DiagramState& was = before_.state;
    // The prediction uses the state from before the move, because the centre and the spots'
    // positions are read from it.
    const Landing landing = landingOf(move, form_, was);
    if (landing.moved == Moved::Nothing) {
        checkNothingChanged(broken);
        return;
    }
    const auto expect = [&](Moved which, Offset (*vector)(const DiagramState&)) {
        // The vector the landing names must sit exactly at the landing offset, and the other two
        // must keep their previous values, compared as exact floats.
        const Offset wanted = landing.moved == which ? landing.at : vector(was);
        if (vector(state_) != wanted)
            broken << QStringLiteral("moving %1: %2 is %3, not %4")
                          .arg(QLatin1String(nameOf(landing.moved)), QLatin1String(nameOf(which)), text(vector(state_)),
                               text(wanted));
    };
    expect(Moved::Boat, boatOf);
    expect(Moved::Current, currentOf);
    expect(Moved::Wind, windOf);
    if (frameOf(state_) != frameOf(was) || state_.SegCurrentX != was.SegCurrentX
        || state_.SegCurrentY != was.SegCurrentY)
        broken << QStringLiteral("a pointer move changed the scale or the hour records");
    // A move that lands runs Calcul exactly once, including a press away from both spots that
    // moves the wind.
    checkCalculRuns(1, broken);
}

// Recording an hour keeps the live current in it, a slack one as a
// vanishingly small current; erasing it clears it; the other hours and
// their rows stay as they were. An hour recorded keeps its first record,
// and erasing an empty hour does nothing.
void InvariantChecker::checkHourClick(int index, bool erase, QStringList& broken) const
{
    const DiagramState& was = before_.state;
    // Recording an already recorded hour gives true != false, and erasing an empty one gives false
    // != true. Both must leave everything as it was.
    if (isRecorded(was, index) != erase) {
        checkNothingChanged(broken);
        return;
    }
    const Offset live = currentOf(was);
    // A zero live current is stored as (0.01, 0), because the null vector marks an empty hour and
    // isRecorded would otherwise still read the hour as empty.
    const Offset kept = erase ? Offset{0, 0} : live == Offset{0, 0} ? Offset{0.01f, 0} : live;
    for (int i = 0; i < HourSegments; ++i)
        if (recordOf(state_, i) != (i == index ? kept : recordOf(was, i))
            || (i != index && form_.Label2(i).caption() != before_.shown.rows.at(static_cast<std::size_t>(i))))
            broken << QStringLiteral("a click on hour %1 left hour %2 at %3")
                          .arg(index)
                          .arg(i)
                          .arg(text(recordOf(state_, i)));
    // After recording, the live current equals the kept value, so a zero current becomes (0.01, 0)
    // here too. Erasing leaves the live current untouched.
    if (frameOf(state_) != frameOf(was) || boatOf(state_) != boatOf(was) || windOf(state_) != windOf(was)
        || currentOf(state_) != (erase ? live : kept))
        broken << QStringLiteral("a click on hour %1 moved a vector or the frame").arg(index);
    const QString& row = form_.Label2(index).caption();
    // The new row must end with ": " followed by the current's readout.
    if (!erase && !row.endsWith(QStringLiteral(": ") + form_.Flow.caption()))
        broken << QStringLiteral("hour %1 reads \"%2\" of the current \"%3\"")
                      .arg(index)
                      .arg(row, form_.Flow.caption());
    checkCalculRuns(1, broken);
}

void InvariantChecker::checkScaleClick(int index, QStringList& broken) const
{
    const DiagramState& s = state_;
    // Using at() throws for an index beyond the designed scales.
    if (s.ScaleKnots != form1_design::ScaleKnots.at(static_cast<std::size_t>(index)))
        broken << QStringLiteral("scale button %1 gave %2 knots").arg(index).arg(s.ScaleKnots);
    // The vectors return to those that started_ holds.
    if (boatOf(s) != boatOf(started_) || currentOf(s) != currentOf(started_) || windOf(s) != windOf(started_))
        broken << QStringLiteral("after a scale click: boat %1, current %2, wind %3")
                      .arg(text(boatOf(s)), text(currentOf(s)), text(windOf(s)));
    // Heure(i).value() is the hour's mark, and it must be cleared together with the record.
    for (int i = 0; i < HourSegments; ++i)
        if (isRecorded(s, i) || form_.Heure(i).value())
            broken << QStringLiteral("hour %1 is still recorded or marked after a scale click").arg(i);
    // Start-up clears the records before it erases the rows, so no run of
    // Calcul finds a record to average: the means keep their values.
    const DiagramState& was = before_.state;
    if (std::tie(s.MeanCurrentSpeed, s.MeanCurrentDir, s.MeanGroundSpeed, s.MeanCog)
        != std::tie(was.MeanCurrentSpeed, was.MeanCurrentDir, was.MeanGroundSpeed, was.MeanCog))
        broken << QStringLiteral("a scale click changed the means");
}

void InvariantChecker::checkHelpEvent(bool opening, QStringList& broken) const
{
    // Opening or closing help must leave the main window, its state and the Calcul count
    // untouched.
    checkNothingChanged(broken);
    const Form2* help = form_.helpWindow();
    if (opening && !(help && help->isVisible()))
        broken << QStringLiteral("a click on Aide left no help window open");
    // Closing must destroy the help window, not only hide it, so helpWindow() has to return null.
    if (!opening && help)
        broken << QStringLiteral("the help window is still there after its close box");
}
