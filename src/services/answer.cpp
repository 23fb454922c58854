// Answer entry: the keypad strip, the three ways of typing an answer (mouse
// keypad, keyboard, dialog window) and the judging of numeric final answers.
#include "services/answer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

// Keypad indices (see the keypad table of the shell).
constexpr int kKeyEnter = 10;
constexpr int kKeyClear = 11;
constexpr int kKeyQuit = 12;
constexpr int kKeyPoint = 13;  // "." or "/" as relabelled by show_keypad
constexpr int kKeySpace = 14;
constexpr int kMaxDigits = 10;  // the longest answer a digit may make

// The text typed so far and what it may still take.
struct AnswerText {
  std::string text;
  bool point_used = false;
  bool slash_used = false;
  int pen_x = 0, pen_y = 0;  // where the echo is drawn
};

// Redraws the echo after a change: the old text is erased, the new one drawn.
void redraw_echo(AnswerText& a, const std::string& before) {
  moveto(a.pen_x, a.pen_y);
  if (!before.empty()) erase_label(before);
  if (!a.text.empty()) label(a.text);
}

// The editing rules shared by the keypad and the keyboard.  Returns false
// when the key is refused (the caller has already been given the beep).
bool edit_answer(AnswerText& a, char c, int button_count) {
  const std::string before = a.text;
  bool ok;
  if (c >= '0' && c <= '9') {
    ok = a.text.size() < kMaxDigits;
    if (ok) a.text += c;
  } else if (c == '.') {
    ok = button_count == 14 && !a.point_used;
    if (ok) a.text += c, a.point_used = true;
  } else if (c == '/') {
    ok = button_count == 15 && !a.slash_used;
    if (ok) a.text += c, a.slash_used = true;
  } else if (c == ' ') {
    ok = button_count == 15 && a.text.size() <= kMaxDigits;
    if (ok) a.text += c;
  } else if (c == 'C') {
    a.text.clear();
    a.point_used = a.slash_used = false;
    ok = true;
  } else {
    ok = false;
  }
  if (ok)
    redraw_echo(a, before);
  else
    error_beep();
  return ok;
}

// The character a keypad key types ('\r' Enter, 27 Quit/Esc, 'C' clear).
char key_char(int i) {
  if (i < 10) return static_cast<char>('0' + i);
  switch (i) {
    case kKeyEnter: return '\r';
    case kKeyClear: return 'C';
    case kKeyQuit: return 27;
    case kKeyPoint: return keypad_buttons[kKeyPoint].text[0];
    default: return ' ';
  }
}

// The keys the running read_keypad_answer answers to (0: none is running).
int active_key_count = 0;

// Where a scripted run clicks to type `c` on the keypad in use.
bool locate_key(char c, int* x, int* y) {
  if (c == 'c') c = 'C';
  const int keys = active_key_count > 0 ? active_key_count : keypad_key_count;
  const int n = keys < 15 ? keys : 15;
  for (int i = 0; i < n; ++i)
    if (key_char(i) == c) {
      *x = keypad_buttons[i].center_x();
      *y = keypad_buttons[i].center_y();
      return true;
    }
  return false;
}

void register_key_locator() {
  static bool registered = false;
  if (!registered) {
    plat::set_keypad_locator(locate_key);
    registered = true;
  }
}

AnswerText start_answer() {
  register_key_locator();
  AnswerText a;
  a.pen_x = getx();
  a.pen_y = gety();
  answer_finished = false;
  return a;
}

// Moves the pen back where it was and sets the colour back.
void restore_pen(int x, int y, int color) {
  moveto(x, y);
  setcolor(color);
}

}  // namespace

std::string short_decimal(double n, int digits) {
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  if (n == 0) return "0";  // also for -0
  char buf[64];
  if (!std::isfinite(n)) {
    std::snprintf(buf, sizeof buf, "%g", n);
    return buf;
  }
  // Always positional ("0.0000001", never "1e-07"): this is the text a pupil
  // types and the value the picture shows.  The digits come from the
  // exponent form, which rounds to `digits` significant digits.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, n);
  const char* p = buf;
  std::string sign;
  if (*p == '-') sign = "-", ++p;
  std::string mantissa;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  const int exp10 = std::atoi(p + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  if (exp10 < 0) return sign + "0." + std::string(-exp10 - 1, '0') + mantissa;
  const size_t whole = static_cast<size_t>(exp10) + 1;
  if (mantissa.size() <= whole) return sign + mantissa + std::string(whole - mantissa.size(), '0');
  return sign + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
}

namespace {

// Where the leading number of a reply lies: leading blanks, an optional
// sign, digits with at most one point (at least one digit in all), and an
// exponent only when digits follow it.  False when the reply has none.
bool find_leading_number(const std::string& text, size_t& start, size_t& end) {
  size_t i = 0;
  const size_t len = text.size();
  auto digit = [&](size_t k) { return k < len && text[k] >= '0' && text[k] <= '9'; };
  while (i < len && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  start = i;
  if (i < len && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa_digits = 0;
  while (digit(i)) ++i, ++mantissa_digits;
  if (i < len && text[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < len && (text[i] == 'e' || text[i] == 'E')) {
    size_t k = i + 1;
    if (k < len && (text[k] == '+' || text[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      i = k;
    }
  }
  end = i;
  return true;
}

}  // namespace

double answer_value(const std::string& text) {
  size_t start = 0, end = 0;
  if (!find_leading_number(text, start, end)) return 0;
  // The copy holds nothing but the number, so strtod reads exactly it.
  const std::string number = text.substr(start, end - start);
  return std::strtod(number.c_str(), nullptr);
}

bool has_number(const std::string& text) {
  size_t start = 0, end = 0;
  return find_leading_number(text, start, end);
}

// Quirk: Exact numeric answers
bool is_right_number(const std::string& text, double n) {
  return has_number(text) && answer_value(text) == n;
}

std::string first_word(const std::string& str) {
  size_t i = 0;
  while (i < str.size() && str[i] == ' ') ++i;
  std::string word;
  while (i < str.size() && str[i] != ' ' && word.size() < 81) word += str[i++];
  return word;
}

void show_keypad(int button_count) {
  register_key_locator();
  keypad_buttons[kKeyPoint].init(SCREEN, 148, 315, 48, 27, button_count == 15 ? "/" : ".", 9, 9, 15);
  draw_text_window_frame(0, 280, 639, 349, 0);
  for (int i = 0; i < 10; ++i) keypad_buttons[i].display(5, 8, 1, 15, 8);
  keypad_buttons[kKeyEnter].display(5, 10, 1, 15, 8);
  keypad_buttons[kKeyClear].display(5, 8, 1, 15, 8);
  keypad_buttons[kKeyQuit].display(5, 10, 1, 15, 8);
  if (button_count > 13) keypad_buttons[kKeyPoint].display(5, 10, 1, 15, 8);
  if (button_count == 15) keypad_buttons[kKeySpace].display(5, 11, 1, 15, 8);
  setcolor(kWhite);
}

std::string read_keypad_answer(int button_count) {
  AnswerText a = start_answer();
  const int keys = button_count < 15 ? button_count : 15;
  const int outer_keys = active_key_count;
  active_key_count = keys;
  while (!answer_finished) {
    const int key = mouse_button_choice(keypad_buttons, keys);
    if (key == kKeyEnter) {
      answer_finished = true;
    } else if (key == kKeyQuit) {
      exercise_code = 0;
      answer_finished = true;
    } else {
      edit_answer(a, key_char(key), button_count);
    }
  }
  active_key_count = outer_keys;
  moveto(a.pen_x, a.pen_y);
  return a.text;
}

std::string read_keyboard_answer(int button_count) {
  AnswerText a = start_answer();
  while (!answer_finished) {
    const int key = plat::getch();
    if (key == 0) {  // extended key: its second byte, then refused
      plat::getch();
      error_beep();
    } else if (key == '\r') {
      keypad_buttons[kKeyEnter].click();
      answer_finished = true;
    } else if (key == 27) {
      keypad_buttons[kKeyQuit].click();
      exercise_code = 0;
      answer_finished = true;
    } else if (key >= '0' && key <= '9') {
      edit_answer(a, static_cast<char>(key), button_count);
      keypad_buttons[key - '0'].click();  // the key flashes even when refused
    } else if (key == ' ' || key == '.' || key == '/') {
      if (edit_answer(a, static_cast<char>(key), button_count)) keypad_buttons[key == ' ' ? kKeySpace : kKeyPoint].click();
    } else if (key == 'C' || key == 'c') {
      edit_answer(a, 'C', button_count);
      keypad_buttons[kKeyClear].click();
    } else {
      error_beep();
    }
  }
  moveto(a.pen_x, a.pen_y);
  return a.text;
}

std::string read_answer_text(int button_count) {
  register_key_locator();
  const int color = getcolor();
  std::string text;
  if (step_by_step_mode)
    text = dialog_window.read_answer();
  else if (mouse_mode)
    text = read_keypad_answer(button_count);
  else
    text = read_keyboard_answer(button_count);
  setcolor(color);
  return text;
}

void judge_number(double n) {
  register_key_locator();
  const int x = getx(), y = gety(), color = getcolor();
  if (step_by_step_mode) {
    judge_number_in_dialog(n);
    wait_seconds(0.3f);
  } else {
    judge_counted_answer(
        short_decimal(n, 10), [n](const std::string& text) { return is_right_number(text, n) == true; }, 0.3f,
        500);
  }
  restore_pen(x, y, color);
}

void judge_number_in_dialog(double n) {
  TwoTryAnswer a;
  a.right_text = short_decimal(n, 10);
  a.shown_text = short_decimal(n, 12);
  a.is_right = [n](const std::string& text) { return is_right_number(text, n) == true; };
  two_try_dialog(a);
}

// Quirk: Numbered choices
long choice_value(const std::string& reply) { return std::strtol(reply.c_str(), nullptr, 10); }

bool is_single_letter(const std::string& word, char c) {
  return word.size() == 1 && (word[0] == c || word[0] == c - 'a' + 'A');
}

}  // namespace kit
