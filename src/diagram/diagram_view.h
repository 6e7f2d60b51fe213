#pragma once

#include <QString>

// Everything the main window shows that follows the diagram: where the
// spots, tags and lines lie, the readouts' texts and colours, and whether
// the means show. Positions and sizes are twips on the window. The
// recompute works out a new view from the diagram state and the view
// shown, which gives back every value whose statement fails; the window
// then shows the view in one place.
struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Box&) const = default;
};

struct Segment {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    bool visible = false;

    bool operator==(const Segment&) const = default;
};

// The colours the readouts change to: two exact ones, and two of the
// desktop's scheme that the window looks up.
enum class Tint { Red, Green, ButtonFace, WindowBackground };

struct DiagramView {
    Box Vb, Vc, Vf, Vcmoyen, Vfmoyen; // the spots
    Box Boat, Flux, Wind;             // the tags that follow them
    Segment Lb, Lc, Lf, Lv1, Lcmoyen, Lfmoyen;
    QString COG, Flow, Sail, Vent, VMG, COGMean;
    // The summary of the hours: the recompute only empties it, once no hour
    // is recorded; the hour buttons' handlers write it.
    QString Label3;
    Tint VentColour = Tint::Green;
    Tint VMGColour = Tint::ButtonFace;
    Tint WindColour = Tint::WindowBackground;
    QString VentWarning; // what the red of the wind window tells, in words
    bool meansShown = false;

    bool operator==(const DiagramView&) const = default;
};
