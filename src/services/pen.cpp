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
int16_t I16(long v) { return static_cast<int16_t>(v); }

// Vertical pen units to screen pixels: (dy * 35) / 48, truncated toward zero.
int16_t SCALE_Y(int dy) { return I16(I16(long(dy) * 35) / 48); }

void DRAW_TEXT(const char* txt) {
  hide_cursor();
  outtextxy(getx(), gety(), txt);
  show_cursor();
}

void DRAW_TEXT_IN(const char* txt, int color) {
  const int old = getcolor();
  setcolor(color);
  DRAW_TEXT(txt);
  setcolor(old);
}

void SET_FONT(int font, int wn, int wd, int htn, int htd, int horiz) {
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

int WINX(int x) { return I16(long(x) + 320); }
int WINY(int y) { return I16(140 - SCALE_Y(y)); }
void setpos(int x, int y) { moveto(WINX(x), WINY(y)); }
void setx(int x) { moveto(WINX(x), gety()); }
void sety(int y) { moveto(getx(), WINY(y)); }
int xcor() { return I16(long(getx()) - 320); }
int ycor() { return I16(190 - I16(I16(long(gety()) * 48) / 35)); }
void SETPOS_EGA(int x, int y_ega) { moveto(WINX(x), y_ega); }
int YCOR_EGA() { return gety(); }
void MOVEREL(int dx, int dy) { moverel(dx, SCALE_Y(dy)); }
void GO_L(int dx) { MOVEREL(I16(-long(dx)), 0); }
void GO_R(int dx) { MOVEREL(dx, 0); }

// ---- drawing -----------------------------------------------------------------

void LINEREL(int dx, int dy) {
  hide_cursor();
  linerel(dx, SCALE_Y(dy));
  show_cursor();
}

void movedxdy(int dx, int dy) {
  const int16_t down = I16(I16(-35L * dy) / 48);
  if (pen_is_down)
    LINEREL(dx, down);
  else
    MOVEREL(dx, down);
}

void pd() { pen_is_down = true; }
void pu() { pen_is_down = false; }

void seth(double h) {
  pen_heading = std::fmod(h, 360.0);
  if (pen_heading < 0) pen_heading += 360.0;
}

void rt(double h) { pen_heading = std::fmod(pen_heading + h, 360.0); }

void lt(double h) {
  pen_heading = std::fmod(pen_heading - h, 360.0);
  if (pen_heading < 0) pen_heading += 360.0;
}

void fd(int r) {
  // Compass heading to the mathematical angle, in single precision with the
  // program's own PI, so that the axis directions come out exact.
  const float theta = static_cast<float>(pen_heading <= 90 ? 90 - pen_heading : 450 - pen_heading) * kRadiansPerDegree;
  const int dx = static_cast<int>(std::cos(theta) * static_cast<float>(r));
  const int dy = static_cast<int>(std::sin(theta) * static_cast<float>(r));
  if (pen_is_down)
    LINEREL(dx, I16(-long(dy)));
  else
    MOVEREL(dx, I16(-long(dy)));
}

void bk(int r) { fd(I16(-long(r))); }

void DRAW_BOX(int h, int w) {
  LINEREL(0, I16(-long(h)));
  LINEREL(w, 0);
  LINEREL(0, h);
  LINEREL(I16(-long(w)), 0);
}

void COLOR_BOX(int h, int w) {
  const int x = getx(), y = gety();
  FillSettings fs;
  getfillsettings(&fs);
  hide_cursor();
  setfillstyle(kSolidFill, getcolor());
  bar(x, y - SCALE_Y(h), x + w, y);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
}

void FILL_BOX(int h, int w, int color) {
  const int old = getcolor();
  const int x = getx(), y = gety();
  setcolor(color);
  COLOR_BOX(h, w);
  setcolor(old);
  hide_cursor();
  rectangle(x, y - SCALE_Y(h), x + w, y);
  show_cursor();
}

void X_OUT(int r) {
  LineSettings ls;
  getlinesettings(&ls);
  setlinestyle(ls.linestyle, ls.upattern, kThickWidth);
  const int r2 = I16(2L * r), mr = I16(-long(r)), mr2 = I16(-2L * r);
  LINEREL(r, r);
  LINEREL(mr2, mr2);
  LINEREL(r, r);
  LINEREL(r, mr);
  LINEREL(mr2, r2);
  LINEREL(r, mr);
  setlinestyle(ls.linestyle, ls.upattern, kNormalWidth);
}

void PAINT_BG(const int* p, int c, int n) {
  const int old = getcolor();
  FillSettings fs;
  getfillsettings(&fs);
  hide_cursor();
  setcolor(c);
  setfillstyle(kSolidFill, c);
  fillpoly(n, p);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(old);
}

void cs() { PAINT_BG(work_area_polygon, background_color, 5); }
void ctt() { dialog_window.clear(); }

// ---- labels --------------------------------------------------------------------

std::string INT_TEXT(long n) { return std::to_string(n); }

std::string DOUBLE_TEXT(double n) {
  if (n == 0) return "0";  // also for -0
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.12g", n);
  return buf;
}

void label(const char* txt) { DRAW_TEXT(txt ? txt : ""); }
void label(const std::string& txt) { DRAW_TEXT(txt.c_str()); }
void label(int n) { label(INT_TEXT(n)); }
void label(long n) { label(INT_TEXT(n)); }
void label(double n) { label(DOUBLE_TEXT(n)); }

void erlabel(const char* txt) { DRAW_TEXT_IN(txt ? txt : "", background_color); }
void erlabel(const std::string& txt) { erlabel(txt.c_str()); }
void erlabel(int n) { erlabel(INT_TEXT(n)); }
void erlabel(long n) { erlabel(INT_TEXT(n)); }

void LABEL_AT(int x, int y, long n) {
  setpos(x, y);
  label(n);
}

void LABEL_AT(int x, int y, const std::string& txt) {
  setpos(x, y);
  label(txt);
}

void LABEL_AT(int x, int y, const std::string& txt, int color) {
  const int c = getcolor();
  setcolor(color);
  LABEL_AT(x, y, txt);
  setcolor(c);
}

void BLINK_N(const char* txt, int BG) {
  const char* t = txt ? txt : "";
  const int own = getcolor();
  for (int i = 0; i < 3; ++i) {
    DRAW_TEXT_IN(t, BG);
    plat::delay(160);
    DRAW_TEXT_IN(t, own);
    plat::delay(160);
  }
}
void BLINK_N(const std::string& txt, int BG) { BLINK_N(txt.c_str(), BG); }
void BLINK_N(int n, int BG) { BLINK_N(INT_TEXT(n), BG); }
void BLINK_N(long n, int BG) { BLINK_N(INT_TEXT(n), BG); }

// ---- fonts -----------------------------------------------------------------------

void CH_FONT_L(int font, int wn, int wd, int htn, int htd) { SET_FONT(font, wn, wd, htn, htd, kLeftText); }
void CH_FONT_R(int font, int wn, int wd, int htn, int htd) { SET_FONT(font, wn, wd, htn, htd, kRightText); }
void CH_FONT_C(int font, int wn, int wd, int htn, int htd) { SET_FONT(font, wn, wd, htn, htd, kCenterText); }

void SAVE_FONT_SETTINGS() {
  gettextsettings(&saved_text_settings);
  saved_font_mult_x = font_mult_x;
  saved_font_div_x = font_div_x;
  saved_font_mult_y = font_mult_y;
  saved_font_div_y = font_div_y;
}

void RESTORE_FONT_SETTINGS() {
  settextstyle(saved_text_settings.font, saved_text_settings.direction, saved_text_settings.char_size);
  if (saved_text_settings.char_size == kUserCharSize) setusercharsize(saved_font_mult_x, saved_font_div_x, saved_font_mult_y, saved_font_div_y);
  font_mult_x = saved_font_mult_x;
  font_div_x = saved_font_div_x;
  font_mult_y = saved_font_mult_y;
  font_div_y = saved_font_div_y;
  settextjustify(saved_text_settings.horiz, saved_text_settings.vert);
}

// ---- timing and pauses -----------------------------------------------------------

void wait_seconds(float n) {
  const float ms = 1000.0f * n;
  plat::delay(ms > 0 ? static_cast<unsigned>(ms) : 0);
}

// Quirk: Lessons in Final Answer Only
void PRESS_K() {
  if (!step_by_step_mode) {
    OK();
    return;
  }
  dialog_window.type_text("PRESS ANY KEY TO GO ON: ");
  READ_ANY_KEY();
  click_sound();
  ctt();
  wait_seconds(0.5f);
}

void READ_ANY_KEY() {
  plat::wait_continue();
  if (plat::getch() == 0) plat::getch();
}

void WAIT_ANY_KEY(const char* prompt) {
  dialog_window.type_text(prompt);
  READ_ANY_KEY();
  ctt();
}

// ---- text helper -----------------------------------------------------------------

namespace {
constexpr std::size_t SENTENCE_LIMIT = 199;
const std::string& PART(const std::string& s) { return s; }
const char* PART(const char* s) { return s ? s : ""; }
template <class Part>
std::string JOIN(int dim, const Part* str) {
  std::string out;
  for (int i = 0; i < dim && out.size() < SENTENCE_LIMIT; ++i) out += PART(str[i]);
  if (out.size() > SENTENCE_LIMIT) out.resize(SENTENCE_LIMIT);
  return out;
}
}  // namespace

std::string STRING(int dim, const std::string* str) { return JOIN(dim, str); }
std::string STRING(int dim, const char* const* str) { return JOIN(dim, str); }

// ---- animation -------------------------------------------------------------------

void DEMO_SPI(int wx, int wy, int limit) {
  const int old = getcolor();
  int d = plat::random(16);
  if (d == background_color) d = 14;
  hide_cursor();
  for (int spiral = 0; spiral < 3; ++spiral) {
    PAINT_BG(whole_screen_polygon, d, 5);
    const long e = plat::rand15();
    const int angle = static_cast<int>(e * 220 / 32768 + 40);
    moveto(wx, wy);
    pd();
    int side = 0;
    while (side < limit) {
      int f = plat::random(16);
      while (f == d) f = plat::random(16);
      setcolor(f);
      for (int count = 0; count < plat::random(10) + 10; ++count) {
        fd(side);
        rt(angle);
        plat::delay(4);
        side += 3;
      }
    }
    pu();
    wait_seconds(0.8f);
  }
  seth(0);
  setcolor(old);
  show_cursor();
}

}  // namespace kit
