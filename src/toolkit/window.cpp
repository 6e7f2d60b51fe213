#include "toolkit/window.h"

#include "toolkit/accessible_window.h"
#include "toolkit/desktop.h"
#include "toolkit/drawn_control.h"
#include "toolkit/input_masks.h"
#include "toolkit/option_button.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace toolkit {

namespace {
Qt::WindowFlags flagsFor(Window::Border border)
{
    if (border == Window::Border::Sizable)
        return Qt::Window;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

// The toolkit's accessible windows are made known before a window is: Qt
// 6.8 asks for a window's accessible interface while it is being made, even
// with no screen reader, and keeps the first it got.
Qt::WindowFlags withAccessibilityInstalled(Qt::WindowFlags flags)
{
    installAccessibility();
    return flags;
}
} // namespace

Window::Window(const QString& caption, float clientWidth, float clientHeight, Border border)
    : QWidget(nullptr, withAccessibilityInstalled(flagsFor(border))), border_(border)
{
    setWindowTitle(caption);
    const QSize client(wholePixels(clientWidth), wholePixels(clientHeight));
    if (border == Border::FixedSingle)
        setFixedSize(client);
    else
        resize(client);
    setMouseTracking(true);
    // The window paints every pixel itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Window::setBackColor(const QColor& colour)
{
    if (colour == backColor_)
        return;
    backColor_ = colour;
    update();
}

void Window::setOuterHeight(float twips)
{
    const int outer = wholePixels(checkedTwips(twips));
    const int frame = frameHeight();
    resize(width(), outer - frame);
    // A window shown a moment ago has no frame yet: the window manager adds
    // one later, and the height is fitted again then.
    unframedOuterHeight_ = frame == 0 ? std::optional<int>(outer) : std::nullopt;
}

int Window::frameHeight() const { return frameGeometry().height() - geometry().height(); }

void Window::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    centredWithoutFrame_ = frameHeight() == 0;
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Window::bringToFront()
{
    if (isVisible() && raisedByMappingAnew(*this))
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::setAutoRedraw(bool on)
{
    if (on == autoRedraw())
        return;
    if (on)
        surface_.emplace().clear(backColor_);
    else
        surface_.reset();
    update();
}

void Window::clearDrawing()
{
    if (!surface_)
        return;
    surface_->clear(backColor_);
    update();
}

void Window::drawCircle(float centreX, float centreY, float radius, const QColor& colour)
{
    for (float twips : {centreX, centreY, radius})
        checkedTwips(twips);
    if (!surface_)
        return;
    surface_->drawCircle(centreX, centreY, radius, colour);
    invalidatePixels(QRectF(pixelPoint(centreX - radius, centreY - radius), pixelPoint(centreX + radius, centreY + radius)));
}

void Window::drawLine(float x1, float y1, float x2, float y2, const QColor& colour)
{
    for (float twips : {x1, y1, x2, y2})
        checkedTwips(twips);
    if (!surface_)
        return;
    surface_->drawLine(x1, y1, x2, y2, colour);
    invalidatePixels(QRectF(pixelPoint(x1, y1), pixelPoint(x2, y2)).normalized());
}

void Window::invalidatePixels(const QRectF& area)
{
    // What lies outside the window changes nothing on screen.
    const QRect pixels = area.adjusted(-1, -1, 1, 1).toAlignedRect() & rect();
    if (!pixels.isEmpty())
        update(pixels);
}

void Window::selectOnly(const OptionButton* chosen)
{
    for (OptionButton* button : optionButtons_)
        if (button != chosen)
            button->setValue(false);
}

bool Window::reachesPointerHandler(QPoint pixel) const
{
    return !childAt(pixel)
        && std::ranges::none_of(controls_, [pixel](const DrawnControl* control) { return control->stopsPointerAt(pixel); });
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::Show && border_ == Border::FixedSingle && !titleBarWatched_) {
        titleBarWatched_ = true;
        keepFixedSize(*this);
    }
    return QWidget::event(event);
}

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (surface_)
        surface_->paint(painter, size(), devicePixelRatioF(), event->region());
    else
        painter.fillRect(rect(), backColor_);
    for (DrawnControl* control : controls_)
        control->paintOn(painter, event->region());
}

// Framing a window moves it, and by then Qt knows the frame.
void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (unframedOuterHeight_ && frameHeight() > 0) {
        resize(width(), *unframedOuterHeight_ - frameHeight());
        unframedOuterHeight_.reset();
    }
    if (centredWithoutFrame_ && frameHeight() > 0)
        centreOnScreen();
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // A move over a native button or a label that takes the pointer is that
    // control's, also one of a drag that started elsewhere on the window.
    if (!reachesPointerHandler(pixelUnder(at)))
        return;
    if (onPointerMove)
        onPointerMove(pointerButtonMask(event->buttons()), modifierMask(event->modifiers()), toTwips(at.x()),
                      toTwips(at.y()));
}

} // namespace toolkit
