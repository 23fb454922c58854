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

void LEFT_ARROW(int length) {
  setlinestyle(kSolidLine, 0, kThickWidth);
  pd();
  lt(30);
  for (int i = 0; i < length; ++i) {
    fd(4);
    lt(10);
  }
  // The arrowhead: two barbs back from the tip.
  lt(15);
  bk(10);
  fd(10);
  rt(60);
  bk(10);
  seth(0);
  pu();
  setlinestyle(kSolidLine, 0, kNormalWidth);
}

void BLANK_BLOCK(int h, int w, int line_h, int line_color, int thickness) {
  const int c = getcolor();
  setcolor(background_color);
  COLOR_BOX(h, w);
  const int px = getx(), py = gety();
  setcolor(line_color);
  setlinestyle(kDottedLine, 0, thickness);
  LINEREL(0, -line_h);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  moveto(px, py);
  setcolor(c);
}

void ASK_DIGIT(const char* prompt, int answer, int x, int y, int color) {
  dialog_window.type_text(prompt);
  setcolor(color);
  setpos(x, y);
  GET_INPUT(answer);
  setcolor(kWhite);
}

void ASK_SUM(int x, int y, int sum) {
  FINAL_ANSWER(
      AnswerPrompt::CW1_ANSWER,
      [=] {
        setpos(x, y);
        GET_INPUT(sum);
      },
      nullptr);
}

}  // namespace lesson
