/*
 * Holds the copy an event can return to: keep copies the live state, the window's values and view,
 * the hour-row captions and the scale-button faces into members, and undo writes each one back
 * before redrawing.
 */
#include "main_window/event_rollback.h"

#include "main_window/form1.h"

EventRollback::EventRollback(Form1& form, DiagramState& state, std::function<void()> drawRose)
    : form_(form), live_(state), drawRose_(std::move(drawRose))
{
}

void EventRollback::keep()
{
    state_ = live_;
    var_ = form_.var;
    view_ = form_.view_;
    for (int i = 0; i < HourSegments; ++i)
        rows_[i] = form_.Label2(i).caption();
    for (int i = 0; i < form1_design::ScaleButtons; ++i)
        faces_[i] = form_.Cinq(i).backColor();
}

void EventRollback::undo()
{
    live_ = state_;
    form_.var = var_;
    form_.view_ = view_;
    for (int i = 0; i < HourSegments; ++i)
        form_.Label2(i).setCaption(rows_[i]);
    for (int i = 0; i < form1_design::ScaleButtons; ++i)
        form_.Cinq(i).setBackColor(faces_[i]);
    // This is marked after the faces are put back and from the restored ScaleKnots, so the mark
    // for assistive technology matches the restored scale.
    form_.markChosenScale(form1_design::scaleButtonOf(live_.ScaleKnots));
    // A change of scale may have cleared the rose or begun another.
    form_.clearDrawing();
    drawRose_();
    form_.showView(form_.view_);
}
