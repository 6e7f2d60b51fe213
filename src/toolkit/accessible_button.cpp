/*
 * Presents a Qt button to assistive technology. Its role follows whether the button is checkable,
 * and its name falls back to the button's text. An option button's description comes from its own
 * description, or else from the drawn control that labels it; that control is also reported as its
 * Label relation. Press and toggle actions both reach doAction, which clicks the button only while
 * it is enabled and visible.
 */
#include "toolkit/accessible_button.h"

#include "toolkit/drawn_control.h"
#include "toolkit/native_button.h"
#include "toolkit/option_button.h"

#include <QAbstractButton>

namespace toolkit {

// Checkable buttons read as radio buttons; the role is fixed when the interface is made.
AccessibleButton::AccessibleButton(QAbstractButton* button)
    : QAccessibleWidget(button, button->isCheckable() ? QAccessible::RadioButton : QAccessible::Button)
{
}

QAbstractButton& AccessibleButton::button() const { return *static_cast<QAbstractButton*>(widget()); }

// The drawn control that labels an option button, if any.
QAccessibleInterface* AccessibleButton::label() const
{
    // qobject_cast gives null for any other button, so a push button never has a label here.
    const auto* option = qobject_cast<const OptionButton*>(widget());
    const DrawnControl* labelledBy = option ? option->labelledBy() : nullptr;
    return labelledBy ? labelledBy->accessible() : nullptr;
}

QString AccessibleButton::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return widget()->accessibleName().isEmpty() ? button().text() : widget()->accessibleName();
    if (kind == QAccessible::Description) {
        // Null for a widget that is not a ButtonDescription, which then falls back to its label's
        // name.
        const auto* described = dynamic_cast<const ButtonDescription*>(widget());
        if (described && !described->accessibleDescription().isEmpty())
            return described->accessibleDescription();
        if (QAccessibleInterface* labelling = label())
            return labelling->text(QAccessible::Name);
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read from the button on each call, so the state follows every click and toggle.
    state.pressed = button().isDown();
    state.checkable = button().isCheckable();
    state.checked = button().isChecked();
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleButton::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (QAccessibleInterface* labelling = label(); labelling && (match & QAccessible::Label))
        related.append({labelling, QAccessible::Label});
    return related;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    // A disabled button offers neither action, only those of the base interface.
    if (button().isEnabled()) {
        names << pressAction();
        if (button().isCheckable())
            names << toggleAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& action)
{
    if (action != pressAction() && action != toggleAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // What the pointer cannot click, no action clicks.
    QAbstractButton& clicked = button();
    if (!clicked.isEnabled() || !clicked.isVisible())
        return;
    // The focus moves only when the button takes focus on a click, as a pointer click would.
    if (clicked.focusPolicy() & Qt::ClickFocus)
        clicked.setFocus(Qt::MouseFocusReason);
    // click() runs at once, toggling an option button through its group and emitting its signals.
    clicked.click();
}

} // namespace toolkit
