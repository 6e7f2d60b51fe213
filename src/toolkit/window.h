#pragma once

#include "toolkit/event_handler.h"
#include "toolkit/persistent_surface.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace toolkit {

class WindowlessControl;
class OptionButton;

// A top-level window laid out in twips. It paints, back to front: its
// background or its persistent drawing, then its windowless controls in the
// order they were made, each in front of those before it; native buttons lie
// above all of them. What QWidget lacks for that: painting the windowless
// controls in their order, keeping a persistent drawing, the keyboard focus
// resting on a windowless control in its turn (window_focus.cpp), and a
// pointer move reported in twips as the diagram's handler takes it.
class Window : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedSingle, Sizable };

    Window(const QString& caption, float clientWidth, float clientHeight, Border border);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

    // The windowless controls, back to front: the order they were made in,
    // which is the one order that painting, the pointer and assistive
    // technology go by.
    const std::vector<WindowlessControl*>& controls() const { return controls_; }

    // The outer height, title bar and borders included; the width stays.
    // Positions and sizes are checked as a control's are (checkedTwips).
    void setOuterHeight(float twips);
    // Centres the window, frame included. A window manager's frame is known
    // only once the window is on screen, so a window centred before that is
    // centred again when its frame arrives.
    void centreOnScreen();
    // Shows the window and brings it to the front, even from minimised.
    void bringToFront();

    // The persistent drawing surface: once switched on it lies beneath every
    // control, survives being covered, and changes only when drawn or cleared.
    bool autoRedraw() const { return surface_.has_value(); }
    void setAutoRedraw(bool on);
    void clearDrawing();
    void drawCircle(float centreX, float centreY, float radius, const QColor& colour);
    void drawLine(float x1, float y1, float x2, float y2, const QColor& colour);
    const PersistentSurface* surface() const { return surface_ ? &*surface_ : nullptr; }

    // Pointer moves over the window's own surface: button and modifier
    // masks (input_masks.h), and the position in twips. Moves over native
    // buttons or a label that takes the pointer do not arrive here.
    EventHandler<int, int, float, float> onPointerMove; // buttons, modifiers, x, y

    // For the controls themselves: an area to repaint, with a pixel of
    // margin for antialiasing.
    void invalidatePixels(const QRectF& area);
    // A windowless control that takes the keyboard focus in its turn: after
    // the buttons, and after the windowless stops adopted before it (see
    // window_focus.cpp).
    void adoptTabStop(WindowlessControl* control) { windowlessStops_.push_back(control); }
    WindowlessControl* focusedControl() const { return focused_; }
    void focusControl(WindowlessControl* control, Qt::FocusReason reason);
    void joinOptionGroup(OptionButton* button) { optionButtons_.push_back(button); }
    // A windowless control joins its window as it is made, and leaves it as
    // it goes.
    void adopt(WindowlessControl* control) { controls_.push_back(control); }
    void release(const WindowlessControl* control);
    void selectOnly(const OptionButton* chosen);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct TabStop;
    std::vector<TabStop> tabCycle() const;
    void showFocusOf(const WindowlessControl* control);
    void paintFocus(QPainter& painter) const;
    void announceFocus() const;
    int frameHeight() const;

    QColor backColor_;
    std::optional<PersistentSurface> surface_;
    std::vector<WindowlessControl*> controls_; // back to front
    std::vector<OptionButton*> optionButtons_;
    std::vector<WindowlessControl*> windowlessStops_;
    WindowlessControl* focused_ = nullptr; // while the window itself has the focus
    std::vector<QRect> askedSinceFrame_; // repaint requests not yet painted

    // An outer height in pixels, asked for before the window had a frame.
    std::optional<int> unframedOuterHeight_;
    bool centredWithoutFrame_ = false;
    const Border border_;
    bool titleBarWatched_ = false;
};

} // namespace toolkit
