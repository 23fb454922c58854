// Drawing and dialog pieces shared by the addition-with-blocks exercises.
#include "lessons/whole/blocks.h"

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

void curl_arrow_left(int length) {
  setlinestyle(kSolidLine, 0, kThickWidth);
  pen_down();
  turn_left(30);
  // Length sets both reach and bend: 12 passes draw 48 units and leave the heading 30 + 12 * 10 =
  // 150 degrees left of where it began.
  for (int i = 0; i < length; ++i) {
    move_forward(4);
    turn_left(10);
  }
  // The arrowhead: two barbs back from the tip.
  turn_left(15);
  move_backward(10);
  // Retraces the first barb so that the second also starts at the tip.
  move_forward(10);
  turn_right(60);
  move_backward(10);
  set_heading(0);
  pen_up();
  setlinestyle(kSolidLine, 0, kNormalWidth);
}

void blank_block(int h, int w, int line_h, int line_color, int thickness) {
  const int c = getcolor();
  setcolor(background_color);
  paint_box(h, w);
  // Read after the fill, so the caller's pen position survives only if paint_box leaves the pen in
  // place; draw_line_by moves it, hence the moveto below.
  const int px = getx(), py = gety();
  setcolor(line_color);
  setlinestyle(kDottedLine, 0, thickness);
  draw_line_by(0, -line_h);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  moveto(px, py);
  setcolor(c);
}

void ask_digit(const char* prompt, int answer, int x, int y, int color) {
  dialog_window.type_text(prompt);
  setcolor(color);
  move_pen_to(x, y);
  judge_number(answer);
  setcolor(kWhite);
}

void ask_whole_answer(int x, int y, int sum) {
  // The null last argument is where div1 and div2 pass the callback that plays the worked
  // solution.
  ask_final_answer(
      AnswerPrompt::kTypeInAnswer,
      [=] {
        move_pen_to(x, y);
        judge_number(sum);
      },
      nullptr);
}

}  // namespace lesson
