// Answer entry: the on-screen keypad, keypad/keyboard/text-window input and
// the judging of numeric final answers.
#pragma once
#include <string>

namespace kit {

void show_keypad(int button_count);
std::string read_keypad_answer(int button_count);
std::string read_keyboard_answer(int button_count);
// The answer text from the dialog window (Step by Step), the mouse keypad or
// the keyboard, for exercises that judge it themselves.  It announces no wait:
// its callers announce the right answer (plat::wait_answer) before calling it.
std::string read_answer_text(int button_count);
std::string first_word(const std::string& str);
void judge_number(double n);
void judge_number_in_dialog(double n);
// The number a typed answer stands for: the longest leading part that reads
// as a decimal number, 0 for anything else.  Safe for any text.
double answer_value(const std::string& text);
// Whether a typed answer begins with a number at all (after blanks, an
// optional sign and at least one digit).  A reply without one ("abc", "",
// "/") is no number: it is judged wrong, never read as 0.
bool has_number(const std::string& text);
// The judgement of a typed numeric answer: a number, and exactly n.
bool is_right_number(const std::string& text, double n);
// Shortest decimal text of n with at most `digits` significant digits, always
// positional (no exponent form), as a pupil would type it.
std::string short_decimal(double n, int digits);

// Readers of the Step by Step dialog's replies, shared by the exercises.
// A numbered choice: the whole number the reply begins with (leading blanks
// and a sign allowed; a huge number saturates), 0 when it begins with none.
long choice_value(const std::string& reply);
// A yes/no reply: true when `word` is the single letter `c` ('y' or 'n') in
// either case.
bool is_single_letter(const std::string& word, char c);

}  // namespace kit
