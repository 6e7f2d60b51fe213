/*
 * Presents a DrawnControl to assistive technology through a host widget. Name, description, role,
 * focusability and area are asked of the control on each call. Areas in window coordinates are
 * mapped to the screen through the control's window. Controls with a static or editable text role
 * also expose a text interface built on accessibleText, its caret and per-character areas.
 */
#include "toolkit/accessible_control.h"

#include "toolkit/drawn_control.h"
#include "toolkit/window.h"

namespace toolkit {

AccessibleControl::AccessibleControl(const DrawnControl& control, QWidget* widget)
    : QAccessibleWidget(widget), control_(control)
{
}

QString AccessibleControl::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        // An empty accessible name falls back to the control's text.
        return control_.accessibleName().isEmpty() ? control_.accessibleText() : control_.accessibleName();
    case QAccessible::Description:
        return control_.accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QRect AccessibleControl::onScreen(const QRectF& area) const
{
    // toAlignedRect rounds outward to whole pixels; only the top-left corner is mapped to global
    // coordinates, and the size is kept.
    const QRect pixels = area.toAlignedRect();
    return {control_.window().mapToGlobal(pixels.topLeft()), pixels.size()};
}

QRect AccessibleControl::rect() const { return onScreen(control_.accessibleArea()); }

QAccessible::Role AccessibleControl::role() const { return control_.accessibleRole(); }

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = !control_.readable();
    // Text roles are reported read-only; editable text is additionally marked multi-line.
    state.readOnly = hasText();
    state.multiLine = control_.accessibleRole() == QAccessible::EditableText;
    state.focusable = control_.focusable();
    return state;
}

bool AccessibleControl::hasText() const
{
    const QAccessible::Role role = control_.accessibleRole();
    return role == QAccessible::StaticText || role == QAccessible::EditableText;
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    // Only text roles give the text interface; every other interface type, and other roles, get
    // null.
    if (type == QAccessible::TextInterface && hasText())
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QString AccessibleControl::text(int startOffset, int endOffset) const
{
    // Offsets are a half-open range: for "abc", 1 to 3 gives "bc".
    return control_.accessibleText().mid(startOffset, endOffset - startOffset);
}

int AccessibleControl::cursorPosition() const { return control_.accessibleCaret(); }

int AccessibleControl::characterCount() const { return static_cast<int>(control_.accessibleText().size()); }

QRect AccessibleControl::characterRect(int offset) const
{
    const QRectF area = control_.accessibleCharacterArea(offset);
    // An empty area gives a null rectangle rather than a zero-size point on the screen.
    return area.toAlignedRect().isEmpty() ? QRect() : onScreen(area);
}

int AccessibleControl::offsetAtPoint(const QPoint& point) const
{
    // A linear scan of every character's area; -1 when none contains the point.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

QString AccessibleControl::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No attributes: the run is reported as empty at the offset asked.
    return {};
}

} // namespace toolkit
