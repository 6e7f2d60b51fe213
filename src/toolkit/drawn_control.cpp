#include "toolkit/drawn_control.h"

#include "toolkit/accessible_control.h"
#include "toolkit/classic_look.h"
#include "toolkit/input_masks.h"
#include "toolkit/window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace toolkit {

namespace {
// What holds a control's keyboard focus and stands for it to assistive
// technology: Qt's focus chain, key events and focus announcements need a
// widget. It paints nothing and covers nothing, so moving the control moves
// no widget: its window paints it.
class ControlWidget : public QWidget {
public:
    ControlWidget(DrawnControl& control, Window& window) : QWidget(&window), control(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(QRect());
        show();
    }

    DrawnControl& control;

protected:
    void keyPressEvent(QKeyEvent* event) override { control.keyDown(event->key(), modifierMask(event->modifiers())); }
    void focusInEvent(QFocusEvent*) override { control.refresh(); }
    void focusOutEvent(QFocusEvent*) override { control.refresh(); }
};
} // namespace

DrawnControl::DrawnControl(Window& owner) : owner_(owner), widget_(std::make_unique<ControlWidget>(*this, owner))
{
    owner_.controls_.push_back(this);
}

DrawnControl::~DrawnControl() { std::erase(owner_.controls_, this); }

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
    owner_.update(shownArea_);
}

// Repaints where it was and where it now is, nothing while hidden. Each
// area asked of Qt costs a union in its repaint region, which grows while a
// fast pointer moves several times a frame: a control that moves a little
// asks once for both places, and not again for an area it asked for since
// the last frame.
void DrawnControl::refresh()
{
    const QRect area = repaintedArea().toAlignedRect();
    if (visible()) {
        if (area.intersects(shownArea_)) {
            askRepaint(area | shownArea_);
        } else {
            askRepaint(shownArea_);
            askRepaint(area);
        }
    }
    shownArea_ = area;
}

void DrawnControl::askRepaint(const QRect& area)
{
    if (askedSinceFrame_.contains(area))
        return;
    owner_.update(area);
    askedSinceFrame_ = area;
}

// Each control paints as if alone on a widget of its own: clipped to its
// area, with a painter state of its own.
void DrawnControl::paintOn(QPainter& painter, const QRegion& exposed)
{
    askedSinceFrame_ = QRect();
    if (!visible() || !exposed.intersects(shownArea_))
        return;
    painter.save();
    painter.setClipRect(shownArea_, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, exposed);
    if (hasFocus()) {
        // Whole device pixels, each exactly black or white.
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintFocusRing(painter, focusRing());
    }
    painter.restore();
}

bool DrawnControl::stopsPointerAt(QPoint pixel) const { return stopsPointer_ && visible() && shownArea_.contains(pixel); }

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
