// Reading and judging a fractional answer: typed on the fraction keypad (or
// the keyboard) and counted in Final Answer Only, typed into the dialog
// window with a second try in Step by Step.  The answer is parsed as a mixed
// number and compared with the expected one either by value (GET_INPUT_WF)
// or field for field (GET_INPUT_WF_EXACT).
#include <string>

#include "fractions/fraction.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/flow.h"
#include "services/pen.h"
#include "shell/globals.h"

namespace {

using JUDGE = bool (*)(const Fraction& typed, const Fraction& f);

// Where the answer belongs and the caller's colour.
struct PEN {
  int x, y, color;
  void back() const {
    moveto(x, y);
    setcolor(color);
  }
  void erase(const std::string& text) const {
    back();
    if (!text.empty()) erlabel(text);
  }
};

// Step by Step: two tries in TW, the typed text written at the answer's
// place; nothing is counted.
void WF_IN_DIALOG(const Fraction& f, JUDGE right, bool remark, const PEN& pen) {
  const std::string ans_str = F_TO_STRING(f);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    plat::wait_answer(ans_str, plat::AnswerVia::Keys);
    const std::string text = TW.READ();
    const Fraction typed = STRING_TO_F(text);
    pen.back();
    if (!text.empty()) label(text);
    if (HAS_NUMBER(text) && right(typed, f)) {
      ctt();
      wait(0.5f);
      SHOW_CORRECT();
      // Equal but written with other numbers: not in lowest terms.
      const int32_t expected_n = f.d != 0 ? f.n : 0;
      if (remark && typed.n != expected_n) {
        TW.TYP("Your answer can also be reduced to ");
        TW.PRT(ans_str);
        PRESS_K();
      }
      return;
    }
    if (attempt == 1) {
      wait(0.5f);
      TW.PRT("Sorry.");
      TW.TYP("Try again: ");
      wait(1);
      pen.erase(text);
    } else {
      ctt();
      wait(0.5f);
      TW.PRT("Sorry.");
      TW.TYP("Answer should be: ");
      TW.PRT(ans_str);
      wait(2);
      ctt();
      pen.erase(text);
      BLINK_N(ans_str, BG_COLOR);
      wait(0.5f);
    }
  }
}

// Final Answer Only: one answer from the keypad or the keyboard, judged and
// counted unless the pupil left.
void WF_ON_KEYPAD(const Fraction& f, JUDGE right, const PEN& pen) {
  const std::string ans_str = F_TO_STRING(f);
  plat::wait_answer(ans_str, MOUSE ? plat::AnswerVia::Keypad : plat::AnswerVia::Keys);
  const std::string text = MOUSE ? GET_M_INPUT(NUM_BUTTONS) : GET_KB_INPUT(NUM_BUTTONS);
  if (EX == 0) return;
  if (HAS_NUMBER(text) && right(STRING_TO_F(text), f)) {
    ++NO_CORRECT;
    OUTPUT_CORRECT.Text("CORRECT!", 4, 1);
    wait(2);
    OUTPUT_CORRECT.Remove(9);
  } else {
    pen.erase(text);
    wait(0.5f);
    setcolor(13);
    BLINK_N(ans_str, BG_COLOR);
  }
  ++NO_PROBS;
}

void INPUT_WF(const Fraction& f, JUDGE right, bool remark) {
  const PEN pen{getx(), gety(), getcolor()};
  if (INSTRUCTION)
    WF_IN_DIALOG(f, right, remark, pen);
  else
    WF_ON_KEYPAD(f, right, pen);
  pen.back();
}

}  // namespace

void GET_INPUT_WF(const Fraction& f) { INPUT_WF(f, SAME_VALUE_WF, true); }

void GET_INPUT_WF_EXACT(const Fraction& f) { INPUT_WF(f, SAME_FORM_WF, false); }
