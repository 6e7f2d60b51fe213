#pragma once

#include "toolkit/drawn_control.h"
#include "toolkit/event_handler.h"
#include "toolkit/persistent_surface.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace toolkit {

class OptionButton;

// A top-level window laid out in twips. It paints its background or its
// persistent drawing, then its drawn controls in front of that, each in
// front of those made before it; its native buttons lie in front of them
// all. What QWidget lacks for that: keeping a persistent drawing, painting
// what is not a widget, and a pointer move reported in twips as the
// diagram's handler takes it.
class Window : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedSingle, Sizable };

    Window(const QString& caption, float clientWidth, float clientHeight, Border border);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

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
    // Whether a move at that pixel reaches onPointerMove: one over a native
    // button or a label that takes the pointer is that control's.
    bool reachesPointerHandler(QPoint pixel) const;
    void joinOptionGroup(OptionButton* button) { optionButtons_.push_back(button); }
    void selectOnly(const OptionButton* chosen);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int frameHeight() const;
    // An area of the persistent drawing to repaint, with a pixel of margin
    // for antialiasing.
    void invalidatePixels(const QRectF& area);

    friend class DrawnControl;
    std::vector<DrawnControl*> controls_; // in the order they were made

    QColor backColor_;
    std::optional<PersistentSurface> surface_;
    std::vector<OptionButton*> optionButtons_;

    // An outer height in pixels, asked for before the window had a frame.
    std::optional<int> unframedOuterHeight_;
    bool centredWithoutFrame_ = false;
    const Border border_;
    bool titleBarWatched_ = false;
};

} // namespace toolkit
