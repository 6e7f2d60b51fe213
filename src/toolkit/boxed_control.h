/*
 * Gives a drawn control a box in twips (left, top, width and height), set one value at a time or
 * together through the base class's assign helpers. That box, converted by pixelRect, is the area
 * assistive technology reads.
 */
#pragma once

#include "toolkit/drawn_control.h"
#include "toolkit/twips.h"

namespace toolkit {

// A drawn control that covers a box given in twips.
class BoxedControl : public DrawnControl {
public:
    using DrawnControl::DrawnControl;

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float twips) { assign(left_, checkedTwips(twips)); }
    void setTop(float twips) { assign(top_, checkedTwips(twips)); }
    void setWidth(float twips) { assign(width_, checkedTwips(twips)); }
    void setHeight(float twips) { assign(height_, checkedTwips(twips)); }
    // Each value is checked before any is set.
    void moveTo(float left, float top)
    {
        // One compare and set for both coordinates, so a move repaints once rather than once per
        // coordinate.
        assignTogether(std::tie(left_, top_), std::tuple{checkedTwips(left), checkedTwips(top)});
    }
    void setBox(float left, float top, float width, float height)
    {
        assignTogether(std::tie(left_, top_, width_, height_),
                       std::tuple{checkedTwips(left), checkedTwips(top), checkedTwips(width), checkedTwips(height)});
    }

    QRectF accessibleArea() const override { return pixelRect(left_, top_, width_, height_); }

protected:
    // All zero until set: an empty box at the origin.
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace toolkit
