/*
 * Implements the windowless control's life with its window and its ties to assistive technology.
 * It joins the window when made and leaves it when destroyed. Each visible change is repainted
 * through the window's invalidatePixels. Each name, description, text or visibility change is
 * announced only while accessibility is active, through an interface made the first time it is
 * asked for.
 */
#include "toolkit/windowless_control.h"

#include "toolkit/accessible_control.h"
#include "toolkit/window.h"

#include <QPainter>
#include <QPainterPath>

namespace toolkit {

WindowlessControl::WindowlessControl(Window& owner) : owner_(owner) { owner_.adopt(this); }

WindowlessControl::~WindowlessControl()
{
    owner_.release(this);
    // An id of zero means no interface was ever registered, so there is nothing to delete.
    if (accessibleId_)
        QAccessible::deleteAccessibleInterface(accessibleId_);
}

void WindowlessControl::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    // Taken before visible_ changes. An unnamed shape that is hidden or shown was never readable,
    // so nothing is announced for it.
    const bool wasReadable = readable();
    visible_ = visible;
    owner_.invalidatePixels(repaintedArea());
    if (QAccessible::isActive() && readable() != wasReadable)
        announce(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void WindowlessControl::setAccessibleName(const QString& name)
{
    setAnnounced(accessibleName_, name, QAccessible::NameChanged);
}

void WindowlessControl::setAccessibleDescription(const QString& description)
{
    setAnnounced(accessibleDescription_, description, QAccessible::DescriptionChanged);
}

void WindowlessControl::setAnnounced(QString& property, const QString& value, QAccessible::Event change)
{
    if (property == value)
        return;
    property = value;
    if (QAccessible::isActive())
        announce(change);
}

QAccessibleInterface* WindowlessControl::accessible() const
{
    // The id is mutable, so this const method can make the interface once and reuse it afterwards.
    if (!accessibleId_)
        accessibleId_ = QAccessible::registerAccessibleInterface(new AccessibleControl(*this));
    return QAccessible::accessibleInterface(accessibleId_);
}

void WindowlessControl::announce(QAccessible::Event event) const
{
    QAccessibleEvent change(accessible(), event);
    QAccessible::updateAccessibility(&change);
}

// A label is named by its text, so the name changes with it.
void WindowlessControl::announceTextChange(const QString& before) const
{
    // Position 0 reports the whole old text as replaced by the new.
    QAccessibleTextUpdateEvent change(accessible(), 0, before, accessibleText());
    QAccessible::updateAccessibility(&change);
    if (accessibleName_.isEmpty())
        announce(QAccessible::NameChanged);
}

void WindowlessControl::keyDown(int key, int modifiers)
{
    if (onKeyDown)
        onKeyDown(key, modifiers);
}

void WindowlessControl::paintFrame(QPainter& painter, const QRectF& box, double pixels, const QColor& colour)
{
    QPainterPath frame;
    frame.addRect(box);
    // For example, a 10×10 box with pixels = 1 fills a one-pixel ring around an 8×8 hole.
    frame.addRect(box.adjusted(pixels, pixels, -pixels, -pixels));
    painter.fillPath(frame, colour); // odd-even: the ring between the two
}

} // namespace toolkit
