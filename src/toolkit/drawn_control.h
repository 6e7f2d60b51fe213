#pragma once

#include "toolkit/event_handler.h"

#include <QAccessible>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <memory>
#include <tuple>

class QColor;
class QPainter;
class QWidget;

namespace toolkit {

class Window;

// A control drawn rather than native (label, shape, line), above its
// window's persistent drawing and below every push and option button. Its
// window paints the controls in the order they were made, each in front of
// those before it, and one that leaves its background unfilled lets them
// show through. So the diagram's one fixed order (the ground spot in front
// of the readouts, its line behind them) is the order the controls are made
// in. A change repaints only where the control was and is: no widget moves,
// which in Qt costs far more than the repaint it asks (Calcul 8.6 against
// 5.7 µs, a drag step 0.116 against 0.097 ms), and an area asked for since
// the last frame is not asked again (Calcul with the boat along a hundred
// places and no frame between, as a fast pointer moves several times a
// frame: 5.7 against 3.5 µs). A property set reads back exactly as set at
// once; setting the value a property already has costs nothing.
//
// Why the labels are drawn, not Qt's own: a QLabel would be a widget, and
// Qt 6.4 gives a QLabel no text interface, so a screen reader could not
// read the help text or a readout by line and character as it reads these.
class DrawnControl {
public:
    explicit DrawnControl(Window& owner);
    virtual ~DrawnControl();
    DrawnControl(const DrawnControl&) = delete;
    DrawnControl& operator=(const DrawnControl&) = delete;

    bool visible() const;
    void setVisible(bool visible);

    // Paints in the window's logical pixels. Only `exposed` is being
    // repainted: a part that misses it may be left out.
    virtual void paint(QPainter& painter, const QRegion& exposed) const = 0;
    // What paint() may touch, in logical pixels.
    virtual QRectF paintedArea() const = 0;
    // Repaints it as it shows now, its focus included.
    void refresh();
    // Paints it on its window, if shown and exposed; the window calls it
    // for each control in the order they were made, in each frame.
    void paintOn(QPainter& painter, const QRegion& exposed);
    // Whether it keeps a pointer move at that pixel from its window.
    bool stopsPointerAt(QPoint pixel) const;

    // The keyboard, for a control its window has as a tab stop: whether it
    // has the focus, where that is shown, and the keys pressed meanwhile
    // (Qt's key code, and the modifier mask of input_masks.h). Its widget
    // holds Qt's focus, so Qt's focus chain and Qt's own announcements of
    // the focus serve it.
    bool hasFocus() const;
    void setFocus(Qt::FocusReason reason);
    // Makes it a tab stop of its window, after every tab stop it already
    // has, buttons included.
    void becomeTabStop();
    virtual QRectF focusArea() const { return paintedArea(); }
    // Where the focus is drawn around it, clear of what it surrounds.
    QRectF focusRing() const { return focusArea().adjusted(-2, -2, 2, 2); }
    // Whether a screen reader may find the focus on it; a tab stop, or a
    // control that takes the focus some other way.
    virtual bool focusable() const { return tabStop_; }
    // Hands a key on to onKeyDown; a control may handle some keys itself.
    virtual void keyDown(int key, int modifiers);
    EventHandler<int, int> onKeyDown;

    // What assistive technology reads. A shape or a line is read only once
    // it has a name; a label is read by its text.
    const QString& accessibleName() const { return accessibleName_; }
    void setAccessibleName(const QString& name);
    QString accessibleDescription() const { return describe_ ? describe_() : accessibleDescription_; }
    void setAccessibleDescription(const QString& description);
    // A description worked out each time it is read, for what changes too
    // often to be written on every change.
    void describeBy(std::function<QString()> describe) { describe_ = std::move(describe); }
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Graphic; }
    // The text shown, each line break as a line feed; empty for a figure.
    virtual QString accessibleText() const { return {}; }
    // Whether assistive technology finds it among its window's children.
    virtual bool readable() const { return visible() && !accessibleName_.isEmpty(); }
    // Where it lies on its window, in logical pixels.
    virtual QRectF accessibleArea() const { return paintedArea(); }
    // Where one character of that text lies, likewise; empty where none.
    virtual QRectF accessibleCharacterArea(int /*position*/) const { return {}; }
    // Where a screen reader's caret stands in that text, for a text read
    // from the keyboard.
    virtual int accessibleCaret() const { return 0; }
    Window& window() const { return owner_; }
    // Its widget's, made by Qt when assistive technology first asks.
    QAccessibleInterface* accessible() const;
    // The control whose widget that is, if any.
    static const DrawnControl* paintedOn(const QObject* widget);

protected:
    // Sets a property, repainting the control when the value really changes.
    template <class T, class U>
    void assign(T& property, const U& value)
    {
        assignTogether(std::tie(property), std::tuple<U>{value});
    }
    // Sets properties that change together (std::tie of them), moving and
    // repainting the control once.
    template <class Properties, class Values>
    void assignTogether(Properties properties, const Values& values)
    {
        if (properties == values)
            return;
        properties = values;
        refresh();
    }

    // Whether pointer moves over it reach its window; a control that stops
    // them keeps them from the window's handler.
    void letPointerThrough(bool through) { stopsPointer_ = !through; }
    // What it paints, and its focus while it has it.
    QRectF repaintedArea() const { return hasFocus() ? paintedArea() | focusRing() : paintedArea(); }
    // Tells assistive technology, when any listens, that the text changed.
    void announceTextChange(const QString& before) const;

    // A border of the given width just inside a box on whole pixels. Filled
    // rather than stroked: Qt's thin antialiased pens leave the corners pale.
    static void paintFrame(QPainter& painter, const QRectF& box, double pixels, const QColor& colour);

private:
    void askRepaint(const QRect& area);
    void announce(QAccessible::Event event) const;
    void setAnnounced(QString& property, const QString& value, QAccessible::Event change);

    Window& owner_;
    std::unique_ptr<QWidget> widget_;
    QRect shownArea_; // in whole logical pixels, as last repainted
    QRect askedSinceFrame_; // the last area asked to repaint, till painted
    bool stopsPointer_ = false;
    bool tabStop_ = false;
    QString accessibleName_;
    QString accessibleDescription_;
    std::function<QString()> describe_;
};

} // namespace toolkit
