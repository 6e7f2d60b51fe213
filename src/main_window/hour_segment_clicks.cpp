/*
 * Handles the hour-segment panel's record and erase buttons. Each keeps the row label's caption
 * and that hour's stored current in step, then recomputes with Calcul. It then refreshes the
 * summary through showSummary, which sets both the view's copy and the shown label.
 */
#include "diagram/diagram_state.h"
#include "diagram/readouts.h"
#include "diagram/vectors.h"
#include "main_window/form1.h"

// Records the live current for one hour. A recorded hour is changed only by
// erasing it first.
void Form1::Heure_Click(std::int16_t Index)
{
    DiagramState& s = state_;
    toolkit::Label& row = Label2(Index);
    // An empty caption marks an unrecorded hour, so a second click on a recorded row does nothing.
    if (!row.caption().isEmpty())
        return;
    markSlackHour(s.CurrentX, s.CurrentY);
    const auto i = static_cast<std::size_t>(Index);
    s.SegCurrentX.at(i) = s.CurrentX;
    s.SegCurrentY.at(i) = s.CurrentY;
    // Runs after the stored current is set, so the segment text and means read below include this
    // hour.
    Calcul();
    row.setCaption(readouts::hourText(Index, s.SegmentText));
    showSummary(readouts::summaryText(s.SegmentCount, s.MeanCurrentSpeed, s.MeanCurrentDir, numberLocale_));
}

// Erases one hour's record.
void Form1::Raz_Click(std::int16_t Index)
{
    DiagramState& s = state_;
    toolkit::Label& row = Label2(Index);
    if (row.caption().isEmpty())
        return;
    const auto i = static_cast<std::size_t>(Index);
    s.SegCurrentX.at(i) = 0;
    s.SegCurrentY.at(i) = 0;
    Calcul();
    row.setCaption(QString());
    // With no hour left the summary is cleared rather than showing zero hours.
    showSummary(s.SegmentCount > 0
                    ? readouts::summaryText(s.SegmentCount, s.MeanCurrentSpeed, s.MeanCurrentDir, numberLocale_)
                    : QString());
}

void Form1::showSummary(const QString& text)
{
    view_.Label3 = text;
    Label3.setCaption(text);
}
