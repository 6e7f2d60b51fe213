#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class DrawnControl;

// What assistive technology reads of a drawn control. Qt's interface
// for the widget it paints on gives its parent, window and focus, and ends
// with the widget; what is painted is known only to the control: its role,
// name and description, whether it is read at all, where it lies (its
// widget also covers its focus ring), and for text its every character and
// line.
class AccessibleControl : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleControl(const DrawnControl& control, QWidget* widget);

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // Text only: a drawn control offers no action, not even Qt's
    // focusing one.
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, read only: no selection, and a caret only where the
    // keyboard moves one.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // Every text of the toolkit is read only; an editable one is a text the
    // keyboard reads with a caret.
    bool hasText() const;
    // A rectangle on the window, in logical pixels, as the screen has it.
    QRect onScreen(const QRectF& area) const;

    const DrawnControl& control_;
};

} // namespace toolkit
