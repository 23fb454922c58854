// What the fraction lessons share: the lines and pauses of the scripted
// explanations, the Final Answer Only entry of a fractional answer, and
// fractions, pies and small marks placed at a pen point.
#pragma once
#include <string>

namespace frac {
class Fraction;
}  // namespace frac

namespace lesson {

// ---- explanations ----------------------------------------------------------------------
// The pictures of an explanation are drawn in both modes, its text only in
// Step by Step.

// One line of the explanation, typed into the dialog in Step by Step only.
void explain(const std::string& text);
// `first` continued by `then` on the same line, a blank between them
// (wrapped where it must).
void explain(const std::string& first, const std::string& then);
// A pause that only Step by Step makes (a key press).
void explain_pause();
// A pause of both modes: a key press in Step by Step, the Continue button in
// Final Answer Only, whose Quit leaves (exercise_code 0).  None once exercise_code is 0.  True
// while the pupil stays.
bool pause_both_modes();
// The end of an explanation: "END OF EXERCISE" (Step by Step) and a last
// pause of both modes.
void end_explanation();

// ---- answers ---------------------------------------------------------------------------

// The Step by Step question whether there are enough of the pieces to give
// away (a reply whose first word is "y" or "n"): "CORRECT!", or "Sorry." and
// whether there are enough, and a key press.
void ask_enough_pieces(bool enough);

// Final Answer Only: the fractional answer f typed at pen point (x, y) in the
// centred standard type and colour 10, judged field for field and counted;
// colour 15 and the right-justified standard type afterwards.
void fraction_entry_at(int x, int y, const frac::Fraction& f);
// The Final Answer Only tail for the entry: large_prompt_window with `lines` (n of them),
// fraction_entry_at, large_prompt_window removed.
void fraction_entry_with_prompt(const char* const* lines, int n, int x, int y, const frac::Fraction& f);

// ---- pictures --------------------------------------------------------------------------

constexpr int kPieRadius = 50;
// n/d with its bar, the bar ending at pen point (x, y).
void fraction_at(int x, int y, long n, long d);
// n/d as a pie of radius 50 centred at (x, y), the pieces in colour c.
void pie_at(int x, int y, long n, long d, int c);
// A whole pie (colour 13) cut into d pieces at (x, y).
void whole_pie_at(int x, int y, long d);
// An empty pie cut into d pieces at (x, y).
void empty_pie_at(int x, int y, long d);
// `text` in the small right-justified type (a factor mark such as "x2") at
// (x, y) in colour `color`; blinking when `blink`.  The standard type and
// the caller's colour afterwards.
void small_mark(int x, int y, const std::string& text, int color, bool blink = false);
// A line `length` long to the right of (x, y) in `color`; the caller's
// colour afterwards.
void line_at(int x, int y, int length, int color);
// A cross in the current colour over what is written at (x, y).
void x_out_at(int x, int y);
// Every digit of n crossed out, the last digit's cross at (x, y) and each
// one before it a digit cell (18) further left.
void x_out_digits_at(int x, int y, long n);
// "n/d", as the pupil reads it.
std::string fraction_text(long n, long d);

}  // namespace lesson
