// What a screen reader hears as the tool changes. Announcements go out only
// while one listens, which Qt knows only through the AT-SPI bridge of a real
// display: these run in accessibility.active (see tests/CMakeLists.txt).
#include "support/hour_records.h"
#include "support/reader.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One accessibility event as the handler saw it: its type, the interface it came from, and, for a
// text update only, the inserted text; otherwise a null string.
struct Announced {
    QAccessible::Event type;
    QAccessibleInterface* source;
    QString text;
};
// Filled by record while it is the installed update handler; each part of the test clears it
// first.
std::vector<Announced> announced;

void record(QAccessibleEvent* event)
{
    // Only TextUpdated events are cast, since only they carry inserted text.
    const bool text = event->type() == QAccessible::TextUpdated;
    announced.push_back({event->type(), event->accessibleInterface(),
                         text ? static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted() : QString()});
}

// Returns the types of events from one control's interface, in the order received. A non-null text
// keeps only the events whose inserted text equals it, while the default null string keeps them
// all.
std::vector<QAccessible::Event> typesFrom(const toolkit::DrawnControl& control, const QString& text = {})
{
    std::vector<QAccessible::Event> types;
    for (const Announced& event : announced)
        if (event.source == control.accessible() && (text.isNull() || event.text == text))
            types.push_back(event.type);
    return types;
}

// Whether Qt found the accessibility bus, which takes it a moment.
testing::AssertionResult screenReaderListening()
{
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5000 ms, letting events run in 50 ms slices so the bridge can connect
    // meanwhile.
    while (!QAccessible::isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QAccessible::isActive())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no accessibility bus answered on " << QGuiApplication::platformName().toStdString();
}

TEST(AccessibilityActive, ChangedTextsShownControlsAndWarningsAreAnnouncedAndNothingElse)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "Qt has no accessibility on the offscreen platform";
    ASSERT_TRUE(screenReaderListening());
    // The previous handler is kept and put back at the end; until then, events reach only record.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&record);
    StartedTool tool;
    Form1& form = tool.form();

    announced.clear();
    // After the boat is dragged 300 to the right, the checks below expect Sail to send exactly one
    // TextUpdated carrying its new caption, with NameChanged as its last event.
    dragBoat(tool, tool.state().BoatX + 300, tool.state().BoatY);
    // The readout's new text, read and announced once.
    EXPECT_EQ(form.Sail.accessible()->text(QAccessible::Name), form.Sail.caption());
    EXPECT_EQ(typesFrom(form.Sail, form.Sail.caption()), std::vector{QAccessible::TextUpdated});
    EXPECT_EQ(typesFrom(form.Sail).back(), QAccessible::NameChanged);
    // Label1 and Flow must send no event at all, so any event for an unchanged text fails here.
    EXPECT_TRUE(typesFrom(form.Label1).empty()) << "a caption that stays is announced";
    EXPECT_TRUE(typesFrom(form.Flow).empty()) << "the current did not change";

    announced.clear();
    // Toggles hour 3 (index 2) through its accessible action, as a screen reader would. Its row
    // caption must then be announced once, and Vcmoyen must be shown.
    readerOf(form.Heure(2))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(typesFrom(form.Label2(2), form.Label2(2).caption()), std::vector{QAccessible::TextUpdated});
    EXPECT_EQ(typesFrom(form.Vcmoyen), std::vector{QAccessible::ObjectShow});

    announced.clear();
    // Putting the wind on the boat's position and running Calcul raises the wind warning, whose
    // description must change exactly once.
    tool.state().WindX = tool.state().BoatX;
    tool.state().WindY = tool.state().BoatY;
    form.Calcul();
    EXPECT_EQ(std::ranges::count(typesFrom(form.Vent), QAccessible::DescriptionChanged), 1);
    QAccessible::installUpdateHandler(previous);
}

// What the announcements said, as a screen reader hears each.
std::vector<QString> notified;
// Event types from the Cinq buttons' interfaces, collected only while watched points at a form.
std::vector<QAccessible::Event> scaleEvents;
// Null outside the second test, so recordSpoken skips the Cinq scan whenever no form is watched.
Form1* watched = nullptr;

void recordSpoken(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 an announcement is its own event type carrying the message; before that, it is
    // read as the name of a Notification object being shown.
    if (event->type() == QAccessible::Announcement)
        notified.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#else
    if (event->type() == QAccessible::ObjectShow && source && source->role() == QAccessible::Notification)
        notified.push_back(source->text(QAccessible::Name));
#endif
    // The watched check in the loop condition stops the loop before any form is read when nothing
    // is watched.
    for (int i = 0; watched && i < watched->Cinq.size(); ++i)
        if (source == readerOf(watched->Cinq(i)))
            scaleEvents.push_back(event->type());
}

TEST(AccessibilityActive, EachKeyAndClickSaysOnceWhatItChangedInWords)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "Qt has no accessibility on the offscreen platform";
    ASSERT_TRUE(screenReaderListening());
    StartedTool tool;
    Form1& form = tool.form();
    // Key clicks go to the focus widget, so the window must be active before any key is sent.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&recordSpoken);
    watched = &form;
    // The guard clears watched and puts the handler back even when an ASSERT returns early.
    const auto restore = qScopeGuard([&] {
        watched = nullptr;
        QAccessible::installUpdateHandler(previous);
    });
    // Takes everything announced so far and leaves notified empty, so each call returns only what
    // was said since the previous call.
    const auto said = [&] {
        std::vector<QString> all;
        std::swap(all, notified);
        return all;
    };

    form.Vb.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.Vb.accessible()->text(QAccessible::Description), QString::fromUtf8("7,1 nœuds, 315 degrés"));
    // Discards whatever was announced when the focus was set.
    said();
    for (int i = 0; i < 10; ++i) // as a key held down repeats
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    const std::vector<QString> steps = said();
    // Ten Up presses must give ten announcements. The last reports 8,1 nœuds after the 7,1 read
    // before them, so each press adds 0,1.
    ASSERT_EQ(steps.size(), 10u) << "one announcement a step";
    // The route fond part is COG's caption put into words: "n  " becomes " nœuds, " and the degree
    // sign becomes " degrés".
    EXPECT_EQ(steps.back(), QString::fromUtf8("bateau, 8,1 nœuds, 315 degrés. route fond, ")
                                + QString(form.COG.caption()).replace(QStringLiteral("n  "), QStringLiteral(" nœuds, "))
                                      .replace(QChar(0x00B0), QStringLiteral(" degrés")));

    tool.state().WindX = tool.state().BoatX; // head to wind: the warning and the VMG are said too
    tool.state().WindY = tool.state().BoatY;
    form.Calcul();
    form.Lv1.setFocus(Qt::TabFocusReason);
    // One Right press on Lv1 gives 316 degrés, an angle of 1 to the boat at 315. A single
    // announcement must carry both the warning and the Vmg.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const std::vector<QString> wind = said();
    ASSERT_EQ(wind.size(), 1u);
    EXPECT_TRUE(wind.front().startsWith(QStringLiteral("vent, 316 degrés, angle au bateau 1 degrés, angle du vent au bateau "
                                                       "inférieur à 45°, Vmg ")))
        << wind.front().toStdString();

    form.Heure(2).click();
    EXPECT_EQ(said(), std::vector{QStringLiteral("heure 3 enregistrée, ") + form.Vc.accessible()->text(QAccessible::Description)});
    form.Raz(2).click();
    EXPECT_EQ(said(), std::vector{QStringLiteral("heure 3 effacée")});
    scaleEvents.clear();
    form.Cinq(2).click();
    EXPECT_EQ(said(), std::vector{QString::fromUtf8("échelle 15 nœuds choisie")});
    // The Cinq button's description must change without any DescriptionChanged event; the new
    // description is then read directly from the button.
    EXPECT_EQ(std::ranges::count(scaleEvents, QAccessible::DescriptionChanged), 0)
        << "a screen reader refuses the object Qt sends in place of the text";
    EXPECT_EQ(readerOf(form.Cinq(2))->text(QAccessible::Description), QString::fromUtf8("échelle choisie"));
}

} // namespace
