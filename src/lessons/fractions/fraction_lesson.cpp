// What the fraction lessons share: explanation lines and pauses, the Final
// Answer Only fraction entry, fractions, pies and marks at a pen point.
#include "lessons/fractions/fraction_lesson.h"

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "platform/graphics.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

void STANDARD_TYPE() { CH_FONT_R(3, 4, 5, 3, 5); }

}  // namespace

void EXPLAIN(const std::string& text) {
  if (INSTRUCTION) TW.PRT(text);
}

void EXPLAIN(const std::string& first, const std::string& then) {
  if (!INSTRUCTION) return;
  // A blank between the two, where the line does not break there anyway.
  TW.TYP(first + " ");
  TW.PRT(then);
}

void EXPLAIN_PAUSE() {
  if (INSTRUCTION) PRESS_K();
}

bool PAUSE_BOTH() {
  if (EX != 0) PRESS_K();
  return EX != 0;
}

void END_EXPLANATION() {
  EXPLAIN("END OF EXERCISE");
  PAUSE_BOTH();
}

// Quirk: Like fractions with borrowing
void ASK_ENOUGH_PIECES(bool enough) {
  TW.PRT("Do you have enough of those size pieces to give away?");
  TW.PRT("Type \"Y\" if you do,");
  TW.TYP("Type \"N\" if you do not: ");
  if (ASK_YES_NO(enough, YesNoRule::WORD)) {
    SHOW_CORRECT();
  } else {
    TW.PRT("Sorry.");
    TW.PRT(enough ? "You do have enough." : "You do not have enough.");
    PRESS_K();
  }
}

void FRACTION_ENTRY_AT(int x, int y, const Fraction& f) {
  setpos(x, y);
  setcolor(LIGHTGREEN);
  CH_FONT_C(3, 4, 5, 3, 5);
  GET_INPUT_WF_EXACT(f);
  setcolor(WHITE);
  STANDARD_TYPE();
}

void FRACTION_ENTRY_IN_CW2(const char* const* lines, int n, int x, int y, const Fraction& f) {
  CW2.Display();
  for (int i = 0; i < n; ++i) CW2.PRT(lines[i]);
  FRACTION_ENTRY_AT(x, y, f);
  CW2.Remove(LIGHTBLUE);
}

void FRACTION_AT(int x, int y, long n, long d) {
  setpos(x, y);
  WRITE_F(n, d);
}

void PIE_AT(int x, int y, long n, long d, int c) {
  setpos(x, y);
  ILLUSTRATE_FRACTION(n, d, c, PIE_RADIUS);
}

void WHOLE_PIE_AT(int x, int y, long d) { PIE_AT(x, y, d, d, 13); }

void EMPTY_PIE_AT(int x, int y, long d) { PIE_AT(x, y, 0, d, 13); }

void SMALL_MARK(int x, int y, const std::string& text, int color, bool blink) {
  const int old = getcolor();
  setcolor(color);
  CH_FONT_R(3, 1, 2, 4, 10);
  setpos(x, y);
  if (blink)
    BLINK_N(text, BG_COLOR);
  else
    label(text);
  STANDARD_TYPE();
  setcolor(old);
}

void LINE_AT(int x, int y, int length, int color) {
  const int old = getcolor();
  setcolor(color);
  setpos(x, y);
  LINEREL(length, 0);
  setcolor(old);
}

void X_OUT_AT(int x, int y) {
  setpos(x, y);
  X_OUT(10);
}

std::string FRACTION_TEXT(long n, long d) { return INT_TEXT(n) + "/" + INT_TEXT(d); }

}  // namespace lesson
