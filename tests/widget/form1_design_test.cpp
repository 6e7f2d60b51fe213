// The main window as it is created, before start-up touches it, the few
// design values start-up must replace or keep, and how the window shows the
// view the recompute works out.
#include "support/form_controls.h"
#include "support/started_diagram.h"
#include "support/started_tool.h"
#include "toolkit/system_colours.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class Form1AtCreation : public testing::Test {
protected:
    DiagramState state;
    Form1 form{state, [] {}, [] {}};
};

// The drawing order as the overlaps need it, read from the window's child
// widgets back to front as Qt stacks them: a control declared out of its
// place fails here.
TEST_F(Form1AtCreation, EachControlLiesOverWhatItMustCover)
{
    const auto order = controlsOf<toolkit::DrawnControl>(form);
    const auto depth = [&](const toolkit::DrawnControl& control) {
        return std::find(order.begin(), order.end(), &control) - order.begin();
    };
    EXPECT_EQ(order.back(), &form.Label8);
    const std::pair<const toolkit::Shape*, const toolkit::Line*> spots[] = {
        {&form.Vb, &form.Lb}, {&form.Vc, &form.Lc}, {&form.Vf, &form.Lf}};
    for (const auto& [spot, line] : spots) {
        EXPECT_GT(depth(*spot), depth(*line)) << spot->accessibleName().toStdString();
        EXPECT_GT(depth(form.Wind), depth(*spot));
        EXPECT_LT(depth(form.Boat), depth(*spot));
        EXPECT_LT(depth(form.Flux), depth(*spot));
    }
    for (int row = 1; row < form.Label2.size(); ++row)
        EXPECT_GT(depth(form.Label2(row)), depth(form.Label2(row - 1)));
    // Every label on a panel lies over it.
    for (const toolkit::Shape* panel : {&form.Shape2, &form.Shape3}) {
        const QRectF area = panel->paintedArea();
        int onIt = 0;
        for (const toolkit::Label* label : labelsOf(form))
            if (area.contains(label->paintedArea())) {
                ++onIt;
                EXPECT_GT(depth(*label), depth(*panel)) << label->caption().toStdString();
            }
        EXPECT_GE(onIt, 3);
    }
}

TEST_F(Form1AtCreation, NativeButtonsSitOnTheNearestWholePixels)
{
    // 300 twips = 20 px; its right edge at 612 twips = 40.8 px rounds to 41.
    EXPECT_EQ(form.Cinq(1).geometry(), QRect(20, 320, 21, 17));
    // Neighbours overlap by 12 twips, under a pixel: they share one column.
    EXPECT_EQ(form.Cinq(0).geometry().right(), form.Cinq(1).geometry().left());
    // Row 23: top 5640 = 376 px, 192 twips = 12.8 px.
    EXPECT_EQ(form.Heure(23).geometry(), QRect(332, 376, 13, 13));
}

// Centred before any window manager frames it. Its fixed size and its
// title bar's boxes are checked under a real window manager, end to end.
TEST_F(Form1AtCreation, WindowIsTitledAndCentred)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Loxane v" PROJECT_VERSION "  "));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint windowCentre = form.frameGeometry().center();
    EXPECT_LE((windowCentre - screenCentre).manhattanLength(), 1);
}

TEST(Form1AfterStartUp, PlaceholdersAreReplacedAndFixedCaptionsKept)
{
    StartedTool tool;
    Form1& form = tool.form();
    // Boat at 315, wind from 225: 90 degrees apart.
    EXPECT_EQ(form.Vent.caption(), QStringLiteral("Vent 225/ 90\u00b0"));
    EXPECT_EQ(form.Label1.caption(), QStringLiteral("COG") + QString(16, u' ') + QStringLiteral("Courant")
                                         + QString(13, u' ') + QStringLiteral("Voilier"));
    EXPECT_EQ(form.Label5.caption(), QStringLiteral("Int\u00e9grale courant"));
    for (int i = 0; i < form.Heure.size(); ++i)
        EXPECT_FALSE(form.Heure(i).value() || form.Raz(i).value());
    // Nothing recorded yet: the means and their legends stay hidden.
    EXPECT_FALSE(form.Vcmoyen.visible());
    EXPECT_FALSE(form.Label4.visible());
    EXPECT_TRUE(form.Lv1.visible());
}

// The started window shows, control by control, the view the core works out
// from the started state: the core's tests start from the same design.
TEST(Form1AfterStartUp, ShowsTheViewTheCoreWorksOut)
{
    StartedTool tool;
    const StartedDiagram core;
    const DiagramView& view = core.view;
    Form1& form = tool.form();
    using Placed = std::pair<const toolkit::BoxedControl*, Box>;
    for (const auto& [control, box] : {Placed{&form.Vb, view.Vb}, Placed{&form.Vc, view.Vc}, Placed{&form.Vf, view.Vf},
                                       Placed{&form.Vcmoyen, view.Vcmoyen}, Placed{&form.Vfmoyen, view.Vfmoyen},
                                       Placed{&form.Boat, view.Boat}, Placed{&form.Flux, view.Flux},
                                       Placed{&form.Wind, view.Wind}})
        EXPECT_EQ((Box{control->left(), control->top(), control->width(), control->height()}), box);
    using Drawn = std::pair<const toolkit::Line*, Segment>;
    for (const auto& [line, segment] :
         {Drawn{&form.Lb, view.Lb}, Drawn{&form.Lc, view.Lc}, Drawn{&form.Lf, view.Lf}, Drawn{&form.Lv1, view.Lv1}})
        EXPECT_EQ((Segment{line->x1(), line->y1(), line->x2(), line->y2(), line->visible()}), segment);
    EXPECT_FALSE(form.Lcmoyen.visible() || form.Lfmoyen.visible() || form.COGMean.visible());
    const std::vector<QString> shown{form.COG.caption(), form.Flow.caption(), form.Sail.caption(),
                                     form.Vent.caption(), form.VMG.caption(), form.Label3.caption()};
    EXPECT_EQ(shown, (std::vector<QString>{view.COG, view.Flow, view.Sail, view.Vent, view.VMG, view.Label3}));

    // Each tint as its colour: the desktop's two differ.
    const QColor green = toolkit::rgb(0, 255, 0), red = toolkit::rgb(255, 0, 0);
    EXPECT_EQ(form.Vent.backColor(), green);
    EXPECT_EQ(form.VMG.backColor(), toolkit::systemColour(toolkit::SystemColour::ButtonFace));
    EXPECT_EQ(form.Wind.backColor(), toolkit::systemColour(toolkit::SystemColour::WindowBackground));
    EXPECT_NE(form.VMG.backColor(), form.Wind.backColor());
    tool.state().WindX = tool.state().BoatX; // head to wind
    tool.state().WindY = tool.state().BoatY;
    form.Calcul();
    EXPECT_EQ(form.Vent.backColor(), red);
    EXPECT_EQ(form.Wind.backColor(), red);
    EXPECT_EQ(form.VMG.backColor(), green);
}

} // namespace
