// Recording and erasing hours through their handlers and through clicks on
// the option buttons of the hour panel.
#include "support/hour_records.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HourSegments, TwoHoursAreAveragedOverTheRecordedHoursOnly)
{
    StartedTool tool;
    Form1& f = tool.form();
    EXPECT_TRUE(f.Label3.caption().isEmpty()); // the design placeholder never shows
    recordHour(tool, 0, 300, -100);
    // Each row reads its hour, one above the index (hour 0 shows as " 1:"), then the state's
    // SegmentText.
    EXPECT_EQ(f.Label2(0).caption(), " 1: " + tool.state().SegmentText);
    EXPECT_EQ(f.Label2(0).caption(), " 1: 1,4n  72°");
    recordHour(tool, 4, 100, 500);
    EXPECT_EQ(f.Label2(4).caption(), " 5: " + tool.state().SegmentText);
    EXPECT_EQ(f.Label2(4).caption(), " 5: 2,2n  169°");
    // The summary averages over the two recorded hours only: the mean of (300, -100) and (100,
    // 500) is (200, 200), and the leading " 2:" is the count of recorded hours.
    EXPECT_EQ(f.Label3.caption(), " 2: 1,2n 135°");
    EXPECT_EQ(f.Label2(0).caption(), " 1: 1,4n  72°"); // the second record leaves the first row alone
    expectRowsMatchRecords(tool);
}

TEST(HourSegments, ACurrentOnTheCentreIsRecordedAsAVanishingOne)
{
    StartedTool tool;
    // Dragging the current onto the centre gives a zero vector. The checks below show it is kept
    // as (0.01, 0), a vanishing current that still has a direction.
    dragCurrent(tool, 0, 0);
    tool.form().Heure_Click(2);

    const DiagramState& s = tool.state();
    EXPECT_EQ(s.CurrentX, 0.01f);
    EXPECT_EQ(s.CurrentY, 0.0f);
    EXPECT_EQ(s.SegCurrentX.at(2), 0.01f);
    EXPECT_EQ(s.SegmentCount, 1);
    EXPECT_LT(s.MeanCurrentSpeed, 1e-4);
    EXPECT_TRUE(tool.form().Label2(2).caption().startsWith(" 3: 0,0n  "));
    // The stored (0.01, 0) points east, so the mean reads 90° at a speed that rounds to 0,0.
    EXPECT_EQ(tool.form().Label3.caption(), " 1: 0,0n 90°");
    expectRowsMatchRecords(tool);
}

TEST(HourSegments, ARecordedHourIsKeptUntilErased)
{
    StartedTool tool;
    Form1& f = tool.form();
    recordHour(tool, 3, 300, -100);
    const QString row = f.Label2(3).caption();
    const QString summary = f.Label3.caption();

    dragCurrent(tool, -200, 250);
    // Hour 3 is already recorded, so clicking it, by handler or option, leaves its record, row and
    // summary as they were, even with a new current dragged in.
    f.Heure_Click(3);
    clickOption(f.Heure(3));
    EXPECT_EQ(tool.state().SegCurrentX.at(3), 300);
    EXPECT_EQ(tool.state().SegCurrentY.at(3), -100);
    EXPECT_EQ(f.Label2(3).caption(), row);
    EXPECT_EQ(f.Label3.caption(), summary);

    clickOption(f.Raz(3));
    // Only after hour 3 is erased does a click record the current dragged in, and its row repeats
    // the Flow readout.
    clickOption(f.Heure(3));
    EXPECT_EQ(tool.state().SegCurrentX.at(3), -200);
    EXPECT_EQ(f.Label2(3).caption(), " 4: " + f.Flow.caption());
    expectRowsMatchRecords(tool);
}

TEST(HourSegments, ErasingAnEmptyHourDoesNotRecompute)
{
    StartedTool tool;
    Form1& f = tool.form();
    recordHour(tool, 0, 300, -100);
    const QString summary = f.Label3.caption();
    // These two placeholder values reveal any recompute: a recompute would overwrite them.
    f.COG.setCaption(QStringLiteral("disturbed"));
    f.Vcmoyen.setLeft(0);

    // Hour 7 was never recorded, so erasing it, directly or by clicking the option, changes
    // nothing that a recompute would redraw.
    f.Raz_Click(7);
    clickOption(f.Raz(8));
    EXPECT_EQ(f.COG.caption(), "disturbed");
    EXPECT_EQ(f.Vcmoyen.left(), 0);
    EXPECT_EQ(f.Label3.caption(), summary);
    EXPECT_TRUE(f.Label2(7).caption().isEmpty());
    expectRowsMatchRecords(tool);

    f.Raz_Click(0); // a recorded hour is erased, and the whole diagram recomputed
    EXPECT_NE(f.COG.caption(), "disturbed");
    expectRowsMatchRecords(tool);
}

TEST(HourSegments, ErasingTheLastHourHidesTheMeans)
{
    StartedTool tool;
    Form1& f = tool.form();
    recordHour(tool, 1, 300, -100);
    recordHour(tool, 2, 100, 500);
    f.Raz_Click(2);
    EXPECT_EQ(f.Label3.caption(), " 1: 1,4n 72°");
    // With one hour still recorded, all 13 mean controls stay shown.
    EXPECT_EQ(visibleCount(meanControls(f)), 13);

    f.Raz_Click(1);
    EXPECT_EQ(visibleCount(meanControls(f)), 0);
    EXPECT_TRUE(f.Label3.caption().isEmpty());
    EXPECT_TRUE(f.Label2(1).caption().isEmpty());
    expectRowsMatchRecords(tool);

    // Once no hour is recorded, a recompute from a later drag must not bring the means back.
    dragBoat(tool, -600, -800); // later recomputes keep them hidden
    EXPECT_EQ(visibleCount(meanControls(f)), 0);
}

TEST(HourSegments, TheLastRowIsNumberedTwentyFour)
{
    StartedTool tool;
    recordHour(tool, 23, 300, -100);
    // Row 23 is numbered 24, one digit wider than the single-digit rows.
    EXPECT_EQ(tool.form().Label2(23).caption(), " 24: 1,4n  72°");
    EXPECT_EQ(tool.form().Label3.caption(), " 1: 1,4n 72°");
}

TEST(HourSegments, AllFortyEightOptionButtonsFormOneGroup)
{
    StartedTool tool;
    Form1& f = tool.form();
    const auto selected = [&f] {
        std::vector<const toolkit::OptionButton*> on;
        // Heure and Raz together make 2 × HourSegments buttons, checked as a single group in which
        // at most one is selected.
        for (int i = 0; i < HourSegments; ++i)
            for (const toolkit::OptionButton* button : {&f.Heure(i), &f.Raz(i)})
                if (button->value())
                    on.push_back(button);
        return on;
    };
    EXPECT_TRUE(selected().empty());

    const auto clickAndCheck = [&](toolkit::OptionButton& button) {
        clickOption(button);
        EXPECT_EQ(selected(), std::vector<const toolkit::OptionButton*>{&button});
        expectRowsMatchRecords(tool);
    };
    clickAndCheck(f.Heure(5));
    EXPECT_FALSE(f.Label2(5).caption().isEmpty());
    clickAndCheck(f.Raz(5));
    EXPECT_TRUE(f.Label2(5).caption().isEmpty());
    clickAndCheck(f.Heure(23));
    clickAndCheck(f.Raz(0));
    clickAndCheck(f.Heure(0));
    // A second click on the selected button still leaves exactly that button selected.
    clickAndCheck(f.Heure(0)); // clicking the selected one keeps it selected
}

TEST(HourSegments, AScaleChangeErasesEveryRecordAndClearsTheHourMarks)
{
    StartedTool tool;
    Form1& f = tool.form();
    clickOption(f.Heure(0));
    dragCurrent(tool, -200, 250);
    clickOption(f.Heure(5));
    recordHour(tool, 23, 100, 500);
    // The hour mark is set directly, so the scale change below is seen to clear a mark that the
    // click may or may not have left.
    f.Heure(23).setValue(true);
    expectRowsMatchRecords(tool);

    // Changing the scale drops all records, so every row, every hour mark and the summary are
    // empty afterwards.
    f.Cinq_Click(2);
    for (int i = 0; i < HourSegments; ++i) {
        EXPECT_TRUE(f.Label2(i).caption().isEmpty()) << i;
        EXPECT_FALSE(f.Heure(i).value()) << i;
    }
    EXPECT_TRUE(f.Label3.caption().isEmpty());
    expectRowsMatchRecords(tool);

    clickOption(f.Heure(5)); // the default current again, now at 15 knots
    // The default current is recorded again and is now read at the new scale.
    EXPECT_EQ(f.Label2(5).caption(), " 6: 4,2n  45°");
    expectRowsMatchRecords(tool);
}

// The mean readouts and spots are painted while some hour is recorded, and
// gone once none is: inside COGMean's and Label3's boxes clear of their
// text, and on the right of the pink ring's 4-pixel outline.
TEST(HourSegments, TheMeanReadoutsArePaintedOnlyWhileShown)
{
    StartedTool tool;
    Form1& f = tool.form();
    recordHour(tool, 0, 300, -100);
    recordHour(tool, 4, 100, 500);
    const auto seen = [&](const QImage& image) {
        return std::vector<QColor>{
            pixelAtTwips(image, 90, 6456), pixelAtTwips(image, 5010, 6126),
            pixelAtTwips(image, f.Vcmoyen.left() + f.Vcmoyen.width() - 22, f.Vcmoyen.top() + f.Vcmoyen.height() / 2)};
    };
    const std::vector<QColor> shown = seen(renderWindow(f));
    // Dark grey is the readout ink on the panel, and pink is the ring's outline.
    EXPECT_EQ(shown, (std::vector<QColor>{QColor(64, 64, 64), QColor(64, 64, 64), QColor(255, 192, 192)}));

    f.Raz_Click(4);
    f.Raz_Click(0);
    const std::vector<QColor> hidden = seen(renderWindow(f));
    // With every hour erased, the two readout spots show the panel's own grey, and the ring's spot
    // no longer shows pink.
    EXPECT_EQ(hidden.at(0), QColor(224, 224, 224)); // the panel
    EXPECT_EQ(hidden.at(1), QColor(224, 224, 224));
    EXPECT_NE(hidden.at(2), shown.at(2));
}

} // namespace
