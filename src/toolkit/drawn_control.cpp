#include "toolkit/drawn_control.h"

#include "toolkit/accessible_control.h"
#include "toolkit/classic_look.h"
#include "toolkit/input_masks.h"
#include "toolkit/twips.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace toolkit {

namespace {
// What a control paints on: its painter works in the window's coordinates,
// so a control paints the same pixels wherever its widget lies.
class ControlWidget : public QWidget {
public:
    ControlWidget(DrawnControl& control, Window& window) : QWidget(&window), control(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Beneath the window's native buttons, made before it or after.
        for (QObject* sibling : window.children())
            if (auto* button = qobject_cast<QAbstractButton*>(sibling)) {
                stackUnder(button);
                break;
            }
        show();
    }

    DrawnControl& control;

protected:
    // Only a label that takes the pointer gets here. It keeps a move over
    // it; one of a drag that started on it and left it goes on to the window.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->setAccepted(rect().contains(pixelUnder(event->position())));
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-pos());
        control.paint(painter, event->region().translated(pos()));
        if (!control.hasFocus())
            return;
        // Whole device pixels, each exactly black or white.
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintFocusRing(painter, control.focusRing());
    }

    void keyPressEvent(QKeyEvent* event) override { control.keyDown(event->key(), modifierMask(event->modifiers())); }
    void focusInEvent(QFocusEvent*) override { control.refresh(); }
    void focusOutEvent(QFocusEvent*) override { control.refresh(); }
};
} // namespace

DrawnControl::DrawnControl(Window& owner) : owner_(owner), widget_(std::make_unique<ControlWidget>(*this, owner)) {}

DrawnControl::~DrawnControl() = default;

const DrawnControl* DrawnControl::paintedOn(const QObject* widget)
{
    const auto* painted = dynamic_cast<const ControlWidget*>(widget);
    return painted ? &painted->control : nullptr;
}

bool DrawnControl::hasFocus() const { return widget_->hasFocus(); }

void DrawnControl::setFocus(Qt::FocusReason reason) { widget_->setFocus(reason); }

void DrawnControl::becomeTabStop()
{
    tabStop_ = true;
    widget_->setFocusPolicy(Qt::TabFocus);
    QWidget* last = &owner_;
    for (QWidget* widget = owner_.nextInFocusChain(); widget != &owner_; widget = widget->nextInFocusChain())
        if (widget != widget_.get() && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    QWidget::setTabOrder(last, widget_.get());
}

bool DrawnControl::visible() const { return !widget_->isHidden(); }

void DrawnControl::setVisible(bool visible)
{
    if (this->visible() == visible)
        return;
    // Qt tells assistive technology.
    widget_->setVisible(visible);
}

// A widget Qt moves or resizes it repaints, and what it uncovers.
void DrawnControl::refresh()
{
    const QRect area = repaintedArea().toAlignedRect();
    if (area == widget_->geometry())
        widget_->update();
    else
        widget_->setGeometry(area);
}

void DrawnControl::letPointerThrough(bool through)
{
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void DrawnControl::setAccessibleName(const QString& name)
{
    setAnnounced(accessibleName_, name, QAccessible::NameChanged);
}

void DrawnControl::setAccessibleDescription(const QString& description)
{
    setAnnounced(accessibleDescription_, description, QAccessible::DescriptionChanged);
}

void DrawnControl::setAnnounced(QString& property, const QString& value, QAccessible::Event change)
{
    if (property == value)
        return;
    property = value;
    if (QAccessible::isActive())
        announce(change);
}

QAccessibleInterface* DrawnControl::accessible() const
{
    return QAccessible::queryAccessibleInterface(widget_.get());
}

void DrawnControl::announce(QAccessible::Event event) const
{
    QAccessibleEvent change(accessible(), event);
    QAccessible::updateAccessibility(&change);
}

// A label is named by its text, so the name changes with it.
void DrawnControl::announceTextChange(const QString& before) const
{
    QAccessibleTextUpdateEvent change(accessible(), 0, before, accessibleText());
    QAccessible::updateAccessibility(&change);
    if (accessibleName_.isEmpty())
        announce(QAccessible::NameChanged);
}

void DrawnControl::keyDown(int key, int modifiers)
{
    if (onKeyDown)
        onKeyDown(key, modifiers);
}

void DrawnControl::paintFrame(QPainter& painter, const QRectF& box, double pixels, const QColor& colour)
{
    QPainterPath frame;
    frame.addRect(box);
    frame.addRect(box.adjusted(pixels, pixels, -pixels, -pixels));
    painter.fillPath(frame, colour); // odd-even: the ring between the two
}

} // namespace toolkit
