/*
 * Installs a factory that Qt's accessibility asks for each object's interface, and gives windows
 * an interface whose children are their buttons and readable drawn controls. accessibleFor picks
 * the interface by what the object is: a drawn control's widget first, then a window or a button
 * by class name. Every child query gathers the children anew through readChildrenOf, so child,
 * childCount and indexOfChild see the window as it is now. childAt keeps the back-to-front order;
 * the others sort into reading order.
 */
#include "toolkit/accessible_window.h"

#include "toolkit/accessible_button.h"
#include "toolkit/accessible_control.h"
#include "toolkit/drawn_control.h"
#include "toolkit/option_button.h"
#include "toolkit/push_button.h"
#include "toolkit/window.h"

#include <QAbstractButton>

#include <algorithm>
#include <ranges>
#include <utility>

namespace toolkit {

namespace {
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // A control's widget is found by its type, not its class name, because ControlWidget declares
    // no class name of its own.
    if (const DrawnControl* control = DrawnControl::paintedOn(object))
        return new AccessibleControl(*control, static_cast<QWidget*>(object));
    if (className == QLatin1String(Window::staticMetaObject.className()))
        return new AccessibleWindow(static_cast<QWidget*>(object));
    if (className == QLatin1String(OptionButton::staticMetaObject.className())
        || className == QLatin1String(PushButton::staticMetaObject.className()))
        return new AccessibleButton(static_cast<QAbstractButton*>(object));
    // Null leaves the object to Qt's other factories and Qt's own interfaces.
    return nullptr;
}

// A child widget assistive technology reads: a button, or the widget of a
// readable drawn control.
struct ReadChild {
    QWidget* widget;
    const DrawnControl* control; // none for a button
    QAccessibleInterface* reader;

    // Where it lies on the window.
    QRect place() const { return control ? control->accessibleArea().toAlignedRect() : widget->geometry(); }
    bool liesAt(QPoint at) const
    {
        // A button counts only while shown; a drawn control counts only by its own area.
        return control ? control->accessibleArea().contains(at) : widget->isVisible() && widget->geometry().contains(at);
    }
};

// Back to front, as they show: every drawn control beneath every button.
std::vector<ReadChild> readChildrenOf(const QWidget& window)
{
    std::vector<ReadChild> read;
    for (QObject* child : window.children()) {
        const DrawnControl* control = DrawnControl::paintedOn(child);
        // A drawn control decides for itself whether it is read. Any other child counts only if it
        // is a button, so the window's other widgets are skipped.
        const bool readable = control ? control->readable() : qobject_cast<QAbstractButton*>(child) != nullptr;
        if (!readable)
            continue;
        // A child that Qt gives no interface for is left out.
        if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(child))
            read.push_back({static_cast<QWidget*>(child), control, reader});
    }
    // Moves the drawn controls ahead of the buttons, and keeps each group in window.children()
    // order.
    std::ranges::stable_partition(read, [](const ReadChild& child) { return child.control != nullptr; });
    return read;
}
} // namespace

void installAccessibility()
{
    // A function-local static runs its initialiser once. The comma expression registers the
    // factory and yields true to store.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

AccessibleWindow::AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

std::vector<QAccessibleInterface*> AccessibleWindow::children() const
{
    std::vector<ReadChild> read = readChildrenOf(*widget());
    // Stable, so children with the same top-left corner keep their back-to-front order. For
    // example, places (top 10, left 50) and (10, 20) sort with the second first.
    std::ranges::stable_sort(read, [](const ReadChild& a, const ReadChild& b) {
        return std::pair(a.place().top(), a.place().left()) < std::pair(b.place().top(), b.place().left());
    });
    std::vector<QAccessibleInterface*> children;
    children.reserve(read.size());
    for (const ReadChild& child : read)
        children.push_back(child.reader);
    return children;
}

int AccessibleWindow::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    const std::vector<QAccessibleInterface*> all = children();
    // An index out of range gives null instead of reading past the vector.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<QAccessibleInterface*> all = children();
    const auto found = std::ranges::find(all, child);
    // Gives -1 for an interface that is not a current child.
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// What lies in front at that point: among those, the last back to front.
QAccessibleInterface* AccessibleWindow::childAt(int x, int y) const
{
    // Qt passes screen coordinates, but liesAt compares against places on the window.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (const ReadChild& child : readChildrenOf(*widget()) | std::views::reverse)
        if (child.liesAt(at))
            return child.reader;
    return nullptr;
}

} // namespace toolkit
