// The pen: a turtle over the graphics library's current position, in picture
// coordinates centred at screen (320, 140) with y up and 35/48 pixel per unit
// vertically, plus labels, boxes, font shortcuts, pauses and the spiral.
#include "services/pen.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/flow.h"
#include "state/globals.h"
#include "toolkit/window.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

// The picture coordinates are 16-bit integers: every product and quotient of
// the conversions is taken modulo 2^16 as the original arithmetic does.
int16_t to_int16(long v) { return static_cast<int16_t>(v); }

// Vertical pen units to screen pixels: (dy * 35) / 48, truncated toward zero.
int16_t scale_y(int dy) { return to_int16(to_int16(long(dy) * 35) / 48); }

// outtextxy does not move the current position, so the pen stays put. Erasing and blinking rely on
// this to hit the same spot again.
void draw_text(const char* txt) {
  hide_cursor();
  outtextxy(getx(), gety(), txt);
  show_cursor();
}

void draw_text_in_color(const char* txt, int color) {
  const int old = getcolor();
  setcolor(color);
  draw_text(txt);
  setcolor(old);
}

// The size factors are fractions, so 4, 5, 3, 5 means 4/5 width and 3/5 height. They are mirrored
// in globals because gettextsettings does not report them, and save_font_settings needs them.
void set_font(int font, int wn, int wd, int htn, int htd, int horiz) {
  settextstyle(font, kHorizontal, kUserCharSize);
  setusercharsize(wn, wd, htn, htd);
  settextjustify(horiz, kBottomText);
  font_mult_x = wn;
  font_div_x = wd;
  font_mult_y = htn;
  font_div_y = htd;
}

}  // namespace

// ---- positioning -------------------------------------------------------------

int screen_x(int x) { return to_int16(long(x) + 320); }
// Picture y grows upward and screen rows grow downward: y 48 lies 35 rows above the centre, at row
// 105, and y -48 at row 175.
int screen_y(int y) { return to_int16(140 - scale_y(y)); }
void move_pen_to(int x, int y) { moveto(screen_x(x), screen_y(y)); }
void move_pen_to_x(int x) { moveto(screen_x(x), gety()); }
void move_pen_to_y(int y) { moveto(getx(), screen_y(y)); }
int pen_picture_x() { return to_int16(long(getx()) - 320); }
int pen_picture_y() { return to_int16(190 - to_int16(to_int16(long(gety()) * 48) / 35)); }
void move_pen_to_screen_y(int x, int y_ega) { moveto(screen_x(x), y_ega); }
int pen_screen_y() { return gety(); }
// Relative moves count dy downward, opposite to move_pen_to: dy 48 goes 35 rows down the screen.
// dx is in pixels, unscaled.
void move_pen_by(int dx, int dy) { moverel(dx, scale_y(dy)); }
void move_pen_left(int dx) { move_pen_by(to_int16(-long(dx)), 0); }
void move_pen_right(int dx) { move_pen_by(dx, 0); }

// ---- drawing -----------------------------------------------------------------

void draw_line_by(int dx, int dy) {
  // The same downward sense of dy as in move_pen_by; the cursor is taken off so that the line is
  // not drawn through it.
  hide_cursor();
  linerel(dx, scale_y(dy));
  show_cursor();
}

void move_or_draw_by(int dx, int dy) {
  const int16_t down = to_int16(to_int16(-35L * dy) / 48);
  if (pen_is_down)
    draw_line_by(dx, down);
  else
    move_pen_by(dx, down);
}

void pen_down() { pen_is_down = true; }
void pen_up() { pen_is_down = false; }

void set_heading(double h) {
  // fmod keeps the sign of its argument, so -90 stays -90 and is lifted to 270 below. The heading
  // is kept from 0 up to but not including 360.
  pen_heading = std::fmod(h, 360.0);
  if (pen_heading < 0) pen_heading += 360.0;
}

// For h of 0 or more the sum cannot be negative, so the wrap alone is enough: 300 + 90 gives 30.
void turn_right(double h) { pen_heading = std::fmod(pen_heading + h, 360.0); }

void turn_left(double h) {
  // The difference can drop below zero: 30 - 90 gives -60, which becomes 300.
  pen_heading = std::fmod(pen_heading - h, 360.0);
  if (pen_heading < 0) pen_heading += 360.0;
}

void move_forward(int r) {
  // Compass heading to the mathematical angle, in single precision with the
  // program's own PI, so that the axis directions come out exact.
  const float theta = static_cast<float>(pen_heading <= 90 ? 90 - pen_heading : 450 - pen_heading) * kRadiansPerDegree;
  // Both parts are truncated toward zero, with dy counted upward. Heading 135 becomes the angle
  // 315, so r 100 gives dx 70 and dy -70; after the negation and the vertical scaling the pen ends
  // 70 pixels right and 51 rows down.
  const int dx = static_cast<int>(std::cos(theta) * static_cast<float>(r));
  const int dy = static_cast<int>(std::sin(theta) * static_cast<float>(r));
  if (pen_is_down)
    draw_line_by(dx, to_int16(-long(dy)));
  else
    move_pen_by(dx, to_int16(-long(dy)));
}

// A negative length walks back along the same line and leaves the heading as it was.
void move_backward(int r) { move_forward(to_int16(-long(r))); }

// The pen starts at the bottom left corner and goes up, right, down and left. Truncation toward
// zero makes the up and down strokes equally long, so the box closes where it began.
void draw_box(int h, int w) {
  draw_line_by(0, to_int16(-long(h)));
  draw_line_by(w, 0);
  draw_line_by(0, h);
  draw_line_by(to_int16(-long(w)), 0);
}

// The pen marks the bottom left corner and is not moved. h is scaled like other heights, w is in
// pixels: h 48 and w 20 cover 35 rows up and 20 pixels to the right.
void paint_box(int h, int w) {
  const int x = getx(), y = gety();
  FillSettings fs;
  getfillsettings(&fs);
  hide_cursor();
  setfillstyle(kSolidFill, getcolor());
  bar(x, y - scale_y(h), x + w, y);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
}

void draw_filled_box(int h, int w, int color) {
  const int old = getcolor();
  const int x = getx(), y = gety();
  setcolor(color);
  paint_box(h, w);
  // The caller's colour returns before the outline, so the box is filled in `color` and framed in
  // the colour set before the call.
  setcolor(old);
  hide_cursor();
  rectangle(x, y - scale_y(h), x + w, y);
  show_cursor();
}

void draw_cross_mark(int r) {
  LineSettings ls;
  getlinesettings(&ls);
  setlinestyle(ls.linestyle, ls.upattern, kThickWidth);
  const int r2 = to_int16(2L * r), mr = to_int16(-long(r)), mr2 = to_int16(-2L * r);
  // Three strokes per diagonal: out, across through the centre and back. Rounding in the first is
  // undone by the second: r 5 scales to 3 rows but 10 to 7, so the first diagonal ends one row
  // high and the second brings the pen back.
  draw_line_by(r, r);
  draw_line_by(mr2, mr2);
  draw_line_by(r, r);
  draw_line_by(r, mr);
  draw_line_by(mr2, r2);
  draw_line_by(r, mr);
  setlinestyle(ls.linestyle, ls.upattern, kNormalWidth);
}

void paint_polygon(const int* p, int c, int n) {
  const int old = getcolor();
  FillSettings fs;
  getfillsettings(&fs);
  hide_cursor();
  // fillpoly also draws the border in the current colour, so it has to match the fill or an edge
  // of the old colour would remain.
  setcolor(c);
  setfillstyle(kSolidFill, c);
  fillpoly(n, p);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(old);
}

void clear_picture() { paint_polygon(work_area_polygon, background_color, 5); }
void clear_dialog() { dialog_window.clear(); }

// ---- labels --------------------------------------------------------------------

std::string int_text(long n) { return std::to_string(n); }

std::string double_text(double n) {
  if (n == 0) return "0";  // also for -0
  char buf[40];
  // Twelve significant digits hide binary noise, so 0.1 + 0.2 shows as 0.3. Trailing zeros are
  // dropped, and numbers from 1e12 up switch to exponent form.
  std::snprintf(buf, sizeof buf, "%.12g", n);
  return buf;
}

void label(const char* txt) { draw_text(txt ? txt : ""); }
void label(const std::string& txt) { draw_text(txt.c_str()); }
void label(int n) { label(int_text(n)); }
void label(long n) { label(int_text(n)); }
void label(double n) { label(double_text(n)); }

// Erasing is drawing the same text in the background colour, so the pen, the font and the text
// must be the same as when the label was drawn.
void erase_label(const char* txt) { draw_text_in_color(txt ? txt : "", background_color); }
void erase_label(const std::string& txt) { erase_label(txt.c_str()); }
void erase_label(int n) { erase_label(int_text(n)); }
void erase_label(long n) { erase_label(int_text(n)); }

void label_at(int x, int y, long n) {
  move_pen_to(x, y);
  label(n);
}

void label_at(int x, int y, const std::string& txt) {
  move_pen_to(x, y);
  label(txt);
}

void label_at(int x, int y, const std::string& txt, int color) {
  const int c = getcolor();
  setcolor(color);
  label_at(x, y, txt);
  setcolor(c);
}

// Each round ends in the label's own colour, so the text stays visible afterwards. Three rounds of
// two 160 ms steps take about a second unless cut short.
void blink_label(const char* txt, int background) {
  const char* t = txt ? txt : "";
  const int own = getcolor();
  for (int i = 0; i < 3; ++i) {
    draw_text_in_color(t, background);
    plat::animation_delay(160);
    draw_text_in_color(t, own);
    plat::animation_delay(160);
  }
}
void blink_label(const std::string& txt, int background) { blink_label(txt.c_str(), background); }
void blink_label(int n, int background) { blink_label(int_text(n), background); }
void blink_label(long n, int background) { blink_label(int_text(n), background); }

// ---- fonts -----------------------------------------------------------------------

void set_font_left(int font, int wn, int wd, int htn, int htd) { set_font(font, wn, wd, htn, htd, kLeftText); }
void set_font_right(int font, int wn, int wd, int htn, int htd) { set_font(font, wn, wd, htn, htd, kRightText); }
void set_font_centered(int font, int wn, int wd, int htn, int htd) { set_font(font, wn, wd, htn, htd, kCenterText); }

// There is one saved set, not a stack: a second save before the restore replaces the first.
void save_font_settings() {
  gettextsettings(&saved_text_settings);
  saved_font_mult_x = font_mult_x;
  saved_font_div_x = font_div_x;
  saved_font_mult_y = font_mult_y;
  saved_font_div_y = font_div_y;
}

void restore_font_settings() {
  settextstyle(saved_text_settings.font, saved_text_settings.direction, saved_text_settings.char_size);
  // The fractions matter just for the user-defined size; other sizes are fully described by
  // char_size.
  if (saved_text_settings.char_size == kUserCharSize) setusercharsize(saved_font_mult_x, saved_font_div_x, saved_font_mult_y, saved_font_div_y);
  font_mult_x = saved_font_mult_x;
  font_div_x = saved_font_div_x;
  font_mult_y = saved_font_mult_y;
  font_div_y = saved_font_div_y;
  settextjustify(saved_text_settings.horiz, saved_text_settings.vert);
}

// ---- timing and pauses -----------------------------------------------------------

// A timed step: a key or a click cuts it (and the rest of its animation) short.
void wait_seconds(float n) {
  const float ms = 1000.0f * n;
  // Zero and negative times become 0, because converting a negative float to unsigned is
  // undefined; 0.5 seconds gives 500.
  plat::animation_delay(ms > 0 ? static_cast<unsigned>(ms) : 0);
}

// Quirk: Lessons in Final Answer Only
void wait_to_go_on() {
  // In Final Answer Only the keypad stands where the dialog strip would be, so the pause is
  // offered by buttons instead.
  if (!step_by_step_mode) {
    offer_continue();
    return;
  }
  dialog_window.type_text("PRESS ANY KEY TO GO ON: ");
  read_any_key();
  click_sound();
  clear_dialog();
  wait_seconds(0.5f);
}

void read_any_key() {
  plat::wait_continue();
  // 27 is ESC. escape_pressed may leave the pass without returning, in which case the callers'
  // clearing of the dialog is skipped; if it returns, ESC counts like another key.
  if (plat::wait_key_or_click() == 27) escape_pressed();
}

void prompt_and_read_key(const char* prompt) {
  dialog_window.type_text(prompt);
  read_any_key();
  clear_dialog();
}

// ---- text helper -----------------------------------------------------------------

namespace {
constexpr std::size_t kSentenceLimit = 199;
const std::string& part(const std::string& s) { return s; }
const char* part(const char* s) { return s ? s : ""; }
template <class Part>
std::string join(int dim, const Part* str) {
  std::string out;
  // The length is tested before a part is added, so the last part may overshoot and is cut below:
  // 150 and 80 characters make 230, trimmed to 199. Null C strings count as empty.
  for (int i = 0; i < dim && out.size() < kSentenceLimit; ++i) out += part(str[i]);
  if (out.size() > kSentenceLimit) out.resize(kSentenceLimit);
  return out;
}
}  // namespace

std::string join_sentence(int dim, const std::string* str) { return join(dim, str); }
std::string join_sentence(int dim, const char* const* str) { return join(dim, str); }

// ---- animation -------------------------------------------------------------------

void play_spiral(int wx, int wy, int limit) {
  const int old = getcolor();
  int d = plat::random(16);
  if (d == background_color) d = 14;
  hide_cursor();
  for (int spiral = 0; spiral < 3; ++spiral) {
    paint_polygon(whole_screen_polygon, d, 5);
    const long e = plat::rand15();
    // Scales a 15-bit random number to a turn of 40 to 259 degrees: 0 gives 40, and 32767 gives
    // 219 + 40.
    const int angle = static_cast<int>(e * 220 / 32768 + 40);
    moveto(wx, wy);
    pen_down();
    int side = 0;
    // The limit is checked between colours, so the last run of segments may go past it.
    while (side < limit) {
      int f = plat::random(16);
      while (f == d) f = plat::random(16);
      setcolor(f);
      // The bound is drawn afresh at each test, so one colour lasts from 10 to 19 segments, each 3
      // units longer than the one before.
      for (int count = 0; count < plat::random(10) + 10; ++count) {
        move_forward(side);
        turn_right(angle);
        plat::animation_delay(4);
        side += 3;
      }
    }
    pen_up();
    wait_seconds(0.8f);
  }
  // The heading carries over from one spiral to the next and is set to 0 at the end, so a caller's
  // own heading is lost and the pen is left up.
  set_heading(0);
  setcolor(old);
  show_cursor();
}

}  // namespace kit
