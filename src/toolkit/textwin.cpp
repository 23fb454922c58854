// Text windows: running text with word wrapping by pixel width, and short
// typed answers echoed at the text cursor.
#include "toolkit/textwin.h"

#include <algorithm>
#include <cstring>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/font_scale.h"
#include "platform/graphics.h"
#include "toolkit/window.h"

using namespace gfx;
using namespace mouse;

namespace ui {

namespace {

// Longest text TYP works on (its working buffer holds one more for the end).
constexpr int kTextLimit = 399;
// Longest answer READ accepts.
constexpr int kAnswerLimit = 10;

// What ESC in a reply does besides its click, set once by the lesson
// services for the whole run (nullptr: nothing).
void (*reply_escape_handler)() = nullptr;

// The caller's colour and text settings, put back by restore(); the user
// character size comes back from the shell's current scale.
struct SavedText {
  TextSettings ts;
  int color;
  SavedText() {
    gettextsettings(&ts);
    color = getcolor();
  }
  void restore() const {
    settextstyle(ts.font, ts.direction, ts.char_size);
    settextjustify(ts.horiz, ts.vert);
    setusercharsize(font_mult_x, font_div_x, font_mult_y, font_div_y);
    setcolor(color);
  }
};

struct SavedFill {
  FillSettings fs;
  SavedFill() { getfillsettings(&fs); }
  ~SavedFill() { setfillstyle(fs.pattern, fs.color); }
};

// The window's font: triplex, horizontal, width fx/fy, height 3fx/4fy,
// left and bottom justified.
void select_window_font(int fx, int fy) {
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  setusercharsize(fx, fy, 3 * fx, 4 * fy);
  settextjustify(kLeftText, kBottomText);
}

int char_width(char c) {
  const char s[2] = {c, 0};
  return textwidth(s);
}

// Fills the rectangle in colour c (face and outline alike).
void fill_rect(int l, int t, int r, int b, int c) {
  SavedFill fill;
  const int old = getcolor();
  setcolor(c);
  setfillstyle(kSolidFill, c);
  bar(l, t, r, b);
  setcolor(old);
}

// Where to break a text that starts on a fresh line and whose leading word
// is wider than `room` pixels (or than the estimate of characters per line):
// after the last whole word that fits, else in the middle of the word at the
// line end, always taking at least one character.
int line_end_break(const char* buf, int room) {
  const int len = static_cast<int>(std::strlen(buf));
  char part[kTextLimit + 1];
  int k = 1;
  while (k < len) {
    std::memcpy(part, buf, k + 1);
    part[k + 1] = 0;
    if (textwidth(part) > room) break;
    ++k;
  }
  for (int j = k; j >= 1; --j)
    if (buf[j] == ' ') return j;
  return k;
}

// Whether a text typed after `last` on the same line begins a new piece of
// the sentence that needs a blank in front: the text before it ended with a
// mark that ends a clause (",", ".", ":" ...) and the text goes on with a
// word.  A number or a mark typed after a word ("0." then "5", "s" then ".")
// stays joined.
bool starts_new_piece(char last, const char* text) {
  if (last == 0 || std::strchr(",.;:!?", last) == nullptr) return false;
  const char c = text[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '(';
}

}  // namespace

Textwin::Textwin(int l, int t, int r, int b, int bc, int tc, int fx, int fy)
    : left_edge(l), top_edge(t), right_edge(r), bottom_edge(b),
      cursor_x(l + 16), cursor_y(t), line_start_x(l + 16), line_end_x(r - 16),
      line_number(1), max_lines(0), max_chars(79), line_pitch(0),
      box_width(r - l), box_height(b - t),
      paper_color(bc), text_color(tc), font_multiplier(fx), font_divisor(fy) {}

void Textwin::init(int fx, int fy, int vspacing) {
  font_multiplier = fx;
  font_divisor = fy;
  const SavedText saved;
  select_window_font(font_multiplier, font_divisor);
  line_pitch = std::max(1, textheight("X") + vspacing);
  saved.restore();
  max_chars = 79;
  max_lines = (box_height - 13) / line_pitch;
  line_number = 1;
  cursor_x = line_start_x;
  cursor_y = top_edge + line_pitch + 4;
  last_char = 0;
}

void Textwin::display() { draw_text_window_frame(left_edge, top_edge, right_edge, bottom_edge, paper_color); }

void Textwin::type_text(const char* txt) {
  // Room for the text, the blank that may go in front of it and the end.
  char remaining_text[kTextLimit + 2];
  std::strncpy(remaining_text, txt ? txt : "", kTextLimit);
  remaining_text[kTextLimit] = 0;

  if (starts_new_piece(last_char, remaining_text)) {
    move_tail(remaining_text, 1, 0);
    remaining_text[0] = ' ';
  }
  if (remaining_text[0] != 0) last_char = remaining_text[std::strlen(remaining_text) - 1];
  hide_cursor();
  const SavedText saved;
  select_window_font(font_multiplier, font_divisor);
  setcolor(text_color);
  const int width_a = std::max(1, textwidth("a"));
  int room_px = line_end_x - cursor_x;
  int room_chars = room_px / width_a;
  for (;;) {
    const int len = static_cast<int>(std::strlen(remaining_text));
    const int w = textwidth(remaining_text);
    if (w <= room_px || (len == 0 && cursor_x <= line_start_x)) {
      if (line_number <= max_lines) outtextxy(cursor_x, cursor_y, remaining_text);
      cursor_x += w;
      break;
    }
    int break_at = std::min(room_chars, len - 1);
    while (break_at >= 1 && remaining_text[break_at] != ' ') --break_at;
    if (break_at < 1) break_at = 0;
    // A word that does not fit even a whole line would travel from line to
    // line for ever: break it at the line end instead.
    // Quirk: Long words cut at the line's end
    if (break_at == 0 && remaining_text[0] != ' ' && cursor_x <= line_start_x) break_at = line_end_break(remaining_text, room_px);

    const char kept = remaining_text[break_at];
    remaining_text[break_at] = 0;
    if (line_number <= max_lines) outtextxy(cursor_x, cursor_y, remaining_text);
    remaining_text[break_at] = kept;
    if (kept == ' ')
      move_tail(remaining_text, 0, break_at + 1);  // the space at the break is swallowed
    else if (break_at > 0)
      move_tail(remaining_text, 0, break_at);      // a long word goes on on the next line

    cursor_x = line_start_x;
    cursor_y += line_pitch;
    line_number += 1;
    room_px = line_end_x - line_start_x;
    room_chars = room_px / width_a;
  }
  saved.restore();
  show_cursor();
}

void Textwin::type_text(long n) { type_text(std::to_string(n).c_str()); }

void Textwin::print_line(const char* txt) {
  type_text(txt);
  last_char = 0;
  cursor_x = line_start_x;
  cursor_y += line_pitch;
  line_number += 1;
}

void Textwin::print_line(long n) { print_line(std::to_string(n).c_str()); }

std::string Textwin::read_answer() {
  std::string answer;
  int char_count = 0;
  // x of the last character drawn on each line the answer has left behind.
  int wrapped_line_ends[kAnswerLimit];
  int wraps = 0;

  const SavedText saved;
  select_window_font(font_multiplier, font_divisor);
  for (;;) {
    const int key = plat::getch();
    if (key == 13) break;
    if (key == 0) {  // extended key: its code follows and is ignored
      plat::getch();
      continue;
    }
    click_sound();
    if (key == 27 && reply_escape_handler) {
      saved.restore();
      reply_escape_handler();
      select_window_font(font_multiplier, font_divisor);
      continue;
    }
    if (key == 8) {
      if (char_count == 0) continue;
      const int w = char_width(answer.back());
      answer.pop_back();
      --char_count;
      if (cursor_x > line_start_x || wraps == 0) {
        cursor_x -= w;
      } else {
        cursor_x = wrapped_line_ends[--wraps];
        cursor_y -= line_pitch;
        line_number -= 1;
      }
      hide_cursor();
      fill_rect(cursor_x, cursor_y + 3 - line_pitch, cursor_x + w, cursor_y + 3, paper_color);
      show_cursor();
      continue;
    }
    // Only printable characters become part of the answer: ESC, TAB and the
    // other control keys click and are otherwise ignored.
    if (key < 32 || key > 126) continue;
    if (char_count >= kAnswerLimit || line_number > max_lines) {
      error_beep();
      continue;
    }
    const char c = static_cast<char>(key);
    const char s[2] = {c, 0};
    const int w = char_width(c);
    answer.push_back(c);
    ++char_count;
    hide_cursor();
    setcolor(text_color);
    outtextxy(cursor_x, cursor_y, s);
    show_cursor();
    if (cursor_x + w < line_end_x) {
      cursor_x += w;
    } else {
      wrapped_line_ends[wraps++] = cursor_x;
      cursor_x = line_start_x;
      cursor_y += line_pitch;
      line_number += 1;
    }
  }
  click_sound();
  saved.restore();
  last_char = 0;
  cursor_x = line_start_x;
  cursor_y += line_pitch;
  line_number += 1;
  return answer;
}

void Textwin::clear() {
  hide_cursor();
  fill_rect(left_edge + 7, top_edge + 5, right_edge - 7, bottom_edge - 5, paper_color);
  show_cursor();
  home();
}

void Textwin::paint_over(int color) {
  hide_cursor();
  fill_rect(left_edge, top_edge, right_edge, bottom_edge, color);
  show_cursor();
  home();
}

void Textwin::home() {
  cursor_x = line_start_x;
  cursor_y = top_edge + line_pitch + 4;
  line_number = 1;
  last_char = 0;
}

void set_reply_escape_handler(void (*handler)()) { reply_escape_handler = handler; }

void Textwin::set_text_color(int color) { text_color = color; }

void Textwin::move_tail(char* str, int dest, int source) {
  std::memmove(str + dest, str + source, std::strlen(str + source) + 1);
}

void draw_text_window_frame(int l, int t, int r, int b, int c) {
  hide_cursor();
  const SavedFill fill;
  const int old = getcolor();
  setcolor(kBlack);
  setfillstyle(kSolidFill, kLightGray);
  bar(l, t, r, b);
  rectangle(l, t, r, b);
  rectangle(l + 6, t + 4, r - 6, b - 4);
  setfillstyle(kSolidFill, c);
  floodfill(l + 7, t + 5, kBlack);
  setcolor(kWhite);
  rectangle(l + 2, t + 1, r - 2, b - 1);
  setcolor(kDarkGray);
  rectangle(l + 5, t + 4, r - 5, b - 4);
  setcolor(old);
  show_cursor();
}

}  // namespace ui
