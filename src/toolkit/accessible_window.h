#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace toolkit {

// A window as assistive technology reads it: its buttons and its readable
// drawn controls together, in reading order (top to bottom, then left
// to right, as they lie now). Qt's own window interface lists its child
// widgets as they were made, an unnamed figure's and a hidden readout's
// among them.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    std::vector<QAccessibleInterface*> children() const;
};

// Makes Qt's accessibility ask this toolkit for its windows and buttons;
// does nothing after the first call.
void installAccessibility();

} // namespace toolkit
