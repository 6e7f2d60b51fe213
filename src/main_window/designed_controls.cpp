/*
 * Builds the main window's drawn controls from their look records: each constructor applies the
 * box, colours, font or outline from the look, then passes the control to Form1::designShowing.
 * That call comes last, which sets whether the control shows and may list it among those that show
 * and hide with the means.
 */
#include "main_window/designed_controls.h"

#include "main_window/form1.h"

namespace form1_design {

using toolkit::Outline;

DesignedLabel::DesignedLabel(Form1& form, Box box, const LabelLook& look, Showing showing) : toolkit::Label(form)
{
    setBox(box.left, box.top, box.width, box.height);
    setCaption(QString::fromUtf8(look.caption));
    setBackColor(colour(look.back));
    setForeColor(colour(look.fore));
    setAlignment(look.alignment);
    setBorder(look.edge == Bordered);
    setFont(form1_design::font(look.face, look.points));
    // Only a look marked TakesThePointer takes the pointer; any other value, such as the tags'
    // LetsThePointerThrough, leaves it untaken.
    setTakesPointer(look.pointer == TakesThePointer);
    form.designShowing(*this, showing);
}

namespace {
toolkit::ShapeKind kindOf(Figure figure)
{
    // Frames and panels are rectangles; every other figure (disc, ring, dashed ring) is made as a
    // circle.
    return figure == Frame || figure == Panel ? toolkit::ShapeKind::Rectangle : toolkit::ShapeKind::Circle;
}
} // namespace

DesignedShape::DesignedShape(Form1& form, const ShapeLook& look, const char* accessibleName, Showing showing)
    : toolkit::Shape(form, kindOf(look.figure))
{
    setBox(look.box.left, look.box.top, look.box.width, look.box.height);
    switch (look.figure) {
    case Disc:
        setFillColor(colour(look.colour));
        setOutline(Outline::None);
        break;
    case Ring:
    case DashedRing:
        // Rings are outlines only, in the look's colour and 4 wide; the dashed ring differs only
        // in its dashes.
        setOutline(look.figure == Ring ? Outline::Solid : Outline::Dashed, colour(look.colour), 4);
        break;
    case Frame:
    case Panel:
        // Frame and Panel share a thin blue outline; only Panel is filled, always in PanelGrey,
        // whatever colour its look gives.
        if (look.figure == Panel)
            setFillColor(colour(PanelGrey));
        setOutline(Outline::Solid, colour(Blue), 1);
        break;
    }
    setAccessibleName(QString::fromUtf8(accessibleName));
    form.designShowing(*this, showing);
}

DesignedLine::DesignedLine(Form1& form, const LineLook& look, const char* accessibleName, Showing showing) : toolkit::Line(form)
{
    setEnds(look.x1, look.y1, look.x2, look.y2);
    setColor(colour(look.colour));
    setPixels(look.pixels);
    setAccessibleName(QString::fromUtf8(accessibleName));
    form.designShowing(*this, showing);
}

} // namespace form1_design
