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
constexpr int KEY_ENTER = 10;
constexpr int KEY_CLEAR = 11;
constexpr int KEY_QUIT = 12;
constexpr int KEY_POINT = 13;  // "." or "/" as relabelled by SHOW_KEYPAD
constexpr int KEY_SPACE = 14;
constexpr int MAX_DIGITS = 10;  // the longest answer a digit may make

// The text typed so far and what it may still take.
struct AnswerText {
  std::string text;
  bool point_used = false;
  bool slash_used = false;
  int pen_x = 0, pen_y = 0;  // where the echo is drawn
};

// Redraws the echo after a change: the old text is erased, the new one drawn.
void ECHO(AnswerText& a, const std::string& before) {
  moveto(a.pen_x, a.pen_y);
  if (!before.empty()) erlabel(before);
  if (!a.text.empty()) label(a.text);
}

// The editing rules shared by the keypad and the keyboard.  Returns false
// when the key is refused (the caller has already been given the beep).
bool EDIT(AnswerText& a, char c, int numbt) {
  const std::string before = a.text;
  bool ok;
  if (c >= '0' && c <= '9') {
    ok = a.text.size() < MAX_DIGITS;
    if (ok) a.text += c;
  } else if (c == '.') {
    ok = numbt == 14 && !a.point_used;
    if (ok) a.text += c, a.point_used = true;
  } else if (c == '/') {
    ok = numbt == 15 && !a.slash_used;
    if (ok) a.text += c, a.slash_used = true;
  } else if (c == ' ') {
    ok = numbt == 15 && a.text.size() <= MAX_DIGITS;
    if (ok) a.text += c;
  } else if (c == 'C') {
    a.text.clear();
    a.point_used = a.slash_used = false;
    ok = true;
  } else {
    ok = false;
  }
  if (ok)
    ECHO(a, before);
  else
    error_beep();
  return ok;
}

// The character a keypad key types ('\r' Enter, 27 Quit/Esc, 'C' clear).
char KEY_CHAR(int i) {
  if (i < 10) return static_cast<char>('0' + i);
  switch (i) {
    case KEY_ENTER: return '\r';
    case KEY_CLEAR: return 'C';
    case KEY_QUIT: return 27;
    case KEY_POINT: return keypad_buttons[KEY_POINT].text[0];
    default: return ' ';
  }
}

// The keys the running GET_M_INPUT answers to (0: none is running).
int ACTIVE_KEYS = 0;

// Where a scripted run clicks to type `c` on the keypad in use.
bool LOCATE_KEY(char c, int* x, int* y) {
  if (c == 'c') c = 'C';
  const int keys = ACTIVE_KEYS > 0 ? ACTIVE_KEYS : keypad_key_count;
  const int n = keys < 15 ? keys : 15;
  for (int i = 0; i < n; ++i)
    if (KEY_CHAR(i) == c) {
      *x = keypad_buttons[i].center_x();
      *y = keypad_buttons[i].center_y();
      return true;
    }
  return false;
}

void REGISTER_LOCATOR() {
  static bool registered = false;
  if (!registered) {
    plat::set_keypad_locator(LOCATE_KEY);
    registered = true;
  }
}

AnswerText START_ANSWER() {
  REGISTER_LOCATOR();
  AnswerText a;
  a.pen_x = getx();
  a.pen_y = gety();
  answer_finished = false;
  return a;
}

// Moves the pen back where it was and sets the colour back.
void RESTORE_PEN(int x, int y, int color) {
  moveto(x, y);
  setcolor(color);
}

}  // namespace

std::string SHORT_DECIMAL(double n, int digits) {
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
bool LEADING_NUMBER(const std::string& text, size_t& start, size_t& end) {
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

double ANSWER_VALUE(const std::string& text) {
  size_t start = 0, end = 0;
  if (!LEADING_NUMBER(text, start, end)) return 0;
  // The copy holds nothing but the number, so strtod reads exactly it.
  const std::string number = text.substr(start, end - start);
  return std::strtod(number.c_str(), nullptr);
}

bool HAS_NUMBER(const std::string& text) {
  size_t start = 0, end = 0;
  return LEADING_NUMBER(text, start, end);
}

// Quirk: Exact numeric answers
bool IS_RIGHT_NUMBER(const std::string& text, double n) {
  return HAS_NUMBER(text) && ANSWER_VALUE(text) == n;
}

std::string FIRST(const std::string& str) {
  size_t i = 0;
  while (i < str.size() && str[i] == ' ') ++i;
  std::string word;
  while (i < str.size() && str[i] != ' ' && word.size() < 81) word += str[i++];
  return word;
}

void SHOW_KEYPAD(int numbt) {
  REGISTER_LOCATOR();
  keypad_buttons[KEY_POINT].init(SCREEN, 148, 315, 48, 27, numbt == 15 ? "/" : ".", 9, 9, 15);
  draw_text_window_frame(0, 280, 639, 349, 0);
  for (int i = 0; i < 10; ++i) keypad_buttons[i].Display(5, 8, 1, 15, 8);
  keypad_buttons[KEY_ENTER].Display(5, 10, 1, 15, 8);
  keypad_buttons[KEY_CLEAR].Display(5, 8, 1, 15, 8);
  keypad_buttons[KEY_QUIT].Display(5, 10, 1, 15, 8);
  if (numbt > 13) keypad_buttons[KEY_POINT].Display(5, 10, 1, 15, 8);
  if (numbt == 15) keypad_buttons[KEY_SPACE].Display(5, 11, 1, 15, 8);
  setcolor(kWhite);
}

std::string GET_M_INPUT(int numbt) {
  AnswerText a = START_ANSWER();
  const int keys = numbt < 15 ? numbt : 15;
  const int outer_keys = ACTIVE_KEYS;
  ACTIVE_KEYS = keys;
  while (!answer_finished) {
    const int key = MOUSE_BUTTON_CHOICE(keypad_buttons, keys);
    if (key == KEY_ENTER) {
      answer_finished = true;
    } else if (key == KEY_QUIT) {
      exercise_code = 0;
      answer_finished = true;
    } else {
      EDIT(a, KEY_CHAR(key), numbt);
    }
  }
  ACTIVE_KEYS = outer_keys;
  moveto(a.pen_x, a.pen_y);
  return a.text;
}

std::string GET_KB_INPUT(int numbt) {
  AnswerText a = START_ANSWER();
  while (!answer_finished) {
    const int key = plat::getch();
    if (key == 0) {  // extended key: its second byte, then refused
      plat::getch();
      error_beep();
    } else if (key == '\r') {
      keypad_buttons[KEY_ENTER].click();
      answer_finished = true;
    } else if (key == 27) {
      keypad_buttons[KEY_QUIT].click();
      exercise_code = 0;
      answer_finished = true;
    } else if (key >= '0' && key <= '9') {
      EDIT(a, static_cast<char>(key), numbt);
      keypad_buttons[key - '0'].click();  // the key flashes even when refused
    } else if (key == ' ' || key == '.' || key == '/') {
      if (EDIT(a, static_cast<char>(key), numbt)) keypad_buttons[key == ' ' ? KEY_SPACE : KEY_POINT].click();
    } else if (key == 'C' || key == 'c') {
      EDIT(a, 'C', numbt);
      keypad_buttons[KEY_CLEAR].click();
    } else {
      error_beep();
    }
  }
  moveto(a.pen_x, a.pen_y);
  return a.text;
}

std::string GET_RESP(int numbt) {
  REGISTER_LOCATOR();
  const int color = getcolor();
  std::string text;
  if (step_by_step_mode)
    text = dialog_window.read_answer();
  else if (mouse_mode)
    text = GET_M_INPUT(numbt);
  else
    text = GET_KB_INPUT(numbt);
  setcolor(color);
  return text;
}

void GET_INPUT(double n) {
  REGISTER_LOCATOR();
  const int x = getx(), y = gety(), color = getcolor();
  if (step_by_step_mode) {
    GET_INSTR_INPUT(n);
    wait_seconds(0.3f);
  } else {
    COUNTED_ANSWER(
        SHORT_DECIMAL(n, 10), [n](const std::string& text) { return IS_RIGHT_NUMBER(text, n) == true; }, 0.3f,
        500);
  }
  RESTORE_PEN(x, y, color);
}

void GET_INSTR_INPUT(double n) {
  TwoTryAnswer a;
  a.right_text = SHORT_DECIMAL(n, 10);
  a.shown_text = SHORT_DECIMAL(n, 12);
  a.is_right = [n](const std::string& text) { return IS_RIGHT_NUMBER(text, n) == true; };
  TWO_TRY_DIALOG(a);
}

// Quirk: Numbered choices
long CHOICE_VALUE(const std::string& reply) { return std::strtol(reply.c_str(), nullptr, 10); }

bool IS_WORD(const std::string& word, char c) {
  return word.size() == 1 && (word[0] == c || word[0] == c - 'a' + 'A');
}

}  // namespace kit
