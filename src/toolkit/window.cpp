// Bevelled windows, push-buttons and the output box.
#include "toolkit/window.h"

#include <cstring>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/font_scale.h"

using namespace gfx;
using namespace mouse;

namespace ui {

void CLICK_SOUND() {
  plat::sound(500);
  plat::delay(10);
  plat::nosound();
}

void ERROR_BEEP() {
  plat::delay(100);
  plat::sound(200);
  plat::delay(300);
  plat::nosound();
}

namespace {

// What a drawing operation changes of the graphics state, saved on entry and
// put back on exit.  The user character size cannot be read back, so the
// operations that set their own (the button labels) put the shell's current
// scale back; all others leave it alone.
struct SavedState {
  int x, y, color;
  textsettingstype text;
  fillsettingstype fill;
  bool sets_char_size;
  explicit SavedState(bool sets_size = false) : x(getx()), y(gety()), color(getcolor()), sets_char_size(sets_size) {
    gettextsettings(&text);
    getfillsettings(&fill);
  }
  ~SavedState() {
    moveto(x, y);
    settextstyle(text.font, text.direction, text.charsize);
    if (sets_char_size) setusercharsize(FONTmx, FONTdx, FONTmy, FONTdy);
    settextjustify(text.horiz, text.vert);
    setfillstyle(fill.pattern, fill.color);
    setcolor(color);
  }
};

// Hides the cursor for the lifetime of a drawing operation.
struct CursorHidden {
  CursorHidden() { HideMouseCursor(); }
  ~CursorHidden() { ShowMouseCursor(); }
};

void fill_polygon(int n, const int* pts, int color) {
  setcolor(color);
  setfillstyle(SOLID_FILL, color);
  fillpoly(n, pts);
}

}  // namespace

// ---- Window ------------------------------------------------------------------

Window::Window(Window* ptro, int l, int t, int w, int h, int dc, int cc) { Place(ptro, l, t, w, h, dc, cc); }

void Window::Place(Window* ptro, int l, int t, int w, int h, int dc, int cc) {
  ptrOwner = ptro;
  left = l;
  top = t;
  width = w;
  height = h;
  right = l + w;
  bot = t + h;
  if (ptro != SCREEN) {
    left += ptro->left;
    right += ptro->left;
    top += ptro->top;
    bot += ptro->top;
  }
  delta = (w + h) / 150 + 3;
  deltacolor = dc;
  centercolor = cc;
}

void Window::Display() {
  CursorHidden hidden;
  SavedState saved;
  const int d = delta;
  const int f = (d * 35) / 48;
  const int frame[10] = {left, top, right, top, right, bot, left, bot, left, top};
  fill_polygon(5, frame, deltacolor);
  setcolor(centercolor);
  rectangle(left + d, top + f, right - d, bot - f);
  setfillstyle(SOLID_FILL, centercolor);
  floodfill(left + width / 2, top + d + 1, centercolor);
}

void Window::Remove(int c) {
  CursorHidden hidden;
  SavedState saved;
  setfillstyle(SOLID_FILL, c);
  bar(left, top, right, bot);
}

// ---- Button ------------------------------------------------------------------

Button::Button(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc)
    : Window(ptro, l, t, w, h, dc, cc) {
  init(ptro, l, t, w, h, tx, dc, cc, tc);
}

void Button::init(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc) {
  std::strncpy(text, tx, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  bstatus = unpushed;
  textcolor = tc;
  Place(ptro, l, t, w, h, dc, cc);
}

void Button::ColorDelta(int c1, int c2) {
  CursorHidden hidden;
  SavedState saved;
  const int d = delta;
  const int e = (3 * d) / 4;
  const int upper[14] = {left, bot, left, top, right, top, right - d, top + e,
                         left + d, top + e, left + d, bot - e, left, bot};
  const int lower[14] = {left, bot, left + d, bot - e, right - d, bot - e, right - d, top + e,
                         right, top, right, bot, left, bot};
  fill_polygon(7, upper, c1);
  fill_polygon(7, lower, c2);
  if (c1 != 8) {
    setcolor(LIGHTGRAY);
    line(left, top, left + d, top + e);
    setcolor(BLACK);
    line(right - d, bot - e, right, bot);
  }
}

void Button::Display(int wn, int wd, int pos, int dcLeft, int dcRight) {
  CursorHidden hidden;
  SavedState saved(true);
  Window::Display();
  ColorDelta(dcLeft, dcRight);
  if (pos == 0)
    moveto(left + 5, top + height / 2 - 3);
  else
    moveto(left + width / 2 + 1, top + height / 2 - 3);
  settextjustify(pos, CENTER_TEXT);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(wn, wd, wn, wd + 2);
  setcolor(textcolor);
  outtext(text);
}

void Button::Display2(int c1, int c2) {
  CursorHidden hidden;
  SavedState saved(true);
  Window::Display();
  ColorDelta(15, 8);
  moveto(left + width / 2, top + height / 2 - 3);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(5, 10, 4, 10);
  settextjustify(RIGHT_TEXT, CENTER_TEXT);
  setcolor(c1);
  outtext("Final Answer Only");
  moverel(12, 0);
  setcolor(DARKGRAY);
  outtext("/");
  moverel(5, 0);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  setcolor(c2);
  outtext("Step by Step");
}

void Button::Press() {
  bstatus = pushed;
  ColorDelta(14, 14);
  CLICK_SOUND();
  plat::delay(150);
}

void Button::Release() {
  bstatus = unpushed;
  ColorDelta(15, 8);
}

void Button::Change(int x, int y) {
  if (INRECT(x, y)) {
    if (bstatus == pushed) return;
    ColorDelta(14, 14);
    CLICK_SOUND();
    plat::delay(150);
    bstatus = pushed;
  } else if (bstatus == pushed) {
    ColorDelta(15, 8);
    bstatus = unpushed;
  }
}

bool Button::INRECT(int x, int y) const {
  return (left <= x && x <= right && top <= y && y <= bot);
}

void Button::Click() {
  Press();
  Release();
  CLICK_SOUND();
}

// ---- Border and Output -------------------------------------------------------

Border::Border(Window* ptro, int l, int t, int w, int h, int dc, int cc) : Window(ptro, l, t, w, h, dc, cc) {}

Output::Output(Window* ptro, int l, int t, int w, int h, int dc, int cc) : Border(ptro, l, t, w, h, dc, cc) {
  text[0] = '\0';
}

void Output::Text(const char* ptrstring, int color, int pos) {
  CursorHidden hidden;
  SavedState saved;
  Window::Display();
  const int d = delta;
  setcolor(centercolor);
  rectangle(left + d - 1, top + d - 1, right - d + 1, bot - d + 1);
  if (pos == 1)
    moveto(left + width / 2, top + height / 2 - 3);
  else
    moveto(right - d, top + height / 2 - 3);
  settextjustify(pos, CENTER_TEXT);
  setcolor(color);
  outtext(ptrstring);
}

}  // namespace ui
