// The welcome screen.
#include "mouse/mouse.h"
#include "platform/console.h"
#include "services/answer.h"
#include "services/flow.h"
#include "services/pen.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace shell {

namespace {

// The welcome page's continue button; only the space bar (or a click on
// the button) goes on.
void wait_for_continue() {
  // The button's centre is read here, so choice_buttons[0] must be placed before this call.
  if (mouse_mode)
    plat::wait_continue(choice_buttons[0].center_x(), choice_buttons[0].center_y());
  else
    plat::wait_continue();
  wait_for_button_choice(1, " ");
}

}  // namespace

// Types two pages in turn into one window. mouse_mode must be settled beforehand, since it picks
// the button's label and the kind of wait.
void show_welcome() {
  Textwin page(70, 70, 570, 300, 15, 0, 5, 10);
  // Must come before any text: the constructor leaves max_lines at 0, and type_text draws only
  // while line_number is within it. Lines past that limit are silently dropped, so longer wording
  // can vanish.
  page.init(55, 100, 3);
  if (mouse_mode)
    choice_buttons[0].init(SCREEN, 246, 312, 149, 28, "Continue", 14, 14, 0);
  else
    choice_buttons[0].init(SCREEN, 170, 312, 300, 28, "Press Spacebar to Continue", 14, 14, 0);

  hide_cursor();
  setviewport(0, 0, 639, 349, 1);
  paint_polygon(whole_screen_polygon, 1, 5);
  set_font_centered(1, 5, 3, 5, 4);
  setcolor(kYellow);
  outtextxy(320, 45, "Numbrook");
  set_font_centered(3, 3, 5, 2, 5);
  setcolor(kMagenta);
  outtextxy(320, 62, "v4.0");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  show_cursor();

  page.display();
  choice_buttons[0].display(5, 8, 1, 15, 8);

  page.type_text("After the video games and simple math facts of most math software there is still much math to be learned.");
  page.print_line(" This program fills in the gaps with exercises that connect basic concepts to familiar experiences.");
  page.print_line("");
  // The comma ending this piece makes the next call put a blank before "DECIMALS".
  page.type_text("There are 50 exercises that cover K-8 math including WHOLE NUMBERS, FRACTIONS,");
  page.print_line("DECIMALS & PERCENTS, WORD PROBLEMS, 1 & 2-STEP ALGEBRA problems and a math-based board game called VIVADE RUZ ARARU.");
  page.print_line("");
  page.print_line("Numbers are generated randomly for each problem so you have an unlimited supply of problems.");
  wait_for_continue();

  page.clear();
  // The blank at the end is needed: type_text adds one itself only after a punctuation mark.
  page.type_text("You have the choice of doing them STEP BY STEP or ");
  page.print_line("just supplying the FINAL ANSWER ONLY.");
  page.type_text("A button at the bottom of the menus allows you to switch between the two modes.");
  page.print_line("You should try both since the STEP BY STEP mode includes more explanations but FINAL ANSWER ONLY is faster.");
  wait_for_continue();
  // Covers the frame as well, which clear() leaves standing.
  page.paint_over(kBlue);
}

}  // namespace shell
