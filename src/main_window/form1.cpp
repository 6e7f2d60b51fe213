/*
 * Builds the main window once its member controls, made in declaration order, exist: it takes
 * their designed positions as the first view, sets up the keyboard and wires pointer moves through
 * the rollback.
 */
#include "main_window/form1.h"

Form1::Form1(DiagramState& state, std::function<void()> main, std::function<void()> drawRose)
    : toolkit::Window(QStringLiteral("Loxane v" LOXANE_VERSION "  "), 7020, 6735, Border::FixedSingle),
      state_(state),
      Main(std::move(main)),
      rollback_(*this, state, std::move(drawRose))
{
    setBackColor(form1_design::colour(NightBlue));
    view_ = viewAsDesigned();
    designKeyboard();
    // The masks are a few bits each (input_masks.h): the handler's 16-bit
    // parameters hold them.
    onPointerMove = undoable<int, int, float, float>("form_MouseMove", &Form1::form_MouseMove);
    centreOnScreen();
}

Form1::~Form1() = default;

void Form1::designShowing(toolkit::DrawnControl& control, form1_design::Showing showing)
{
    // Shown and WithTheMeans start visible; both means kinds are listed so that showView toggles
    // them together.
    control.setVisible(showing == Shown || showing == WithTheMeans);
    if (showing == WithTheMeans || showing == HiddenWithTheMeans)
        meanDisplay_.push_back(&control);
}
