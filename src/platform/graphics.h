// Graphics layer: a 640 x 350, 16-colour framebuffer with a classic
// BGI-style state machine (viewport, current position, colours, fill and line
// styles, stroked text).  Everything above the platform draws through these
// calls; nothing here knows about SDL.
#pragma once
#include <cstdint>

namespace gfx {

enum graphics_colors { BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
                       DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED,
                       LIGHTMAGENTA, YELLOW, WHITE };

enum graphics_drivers { DETECT = 0, EGA = 3 };
enum graphics_modes { EGAHI = 1 };

enum font_names { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3 };
enum direction { HORIZ_DIR = 0, VERT_DIR = 1 };
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
constexpr int USER_CHAR_SIZE = 0;

enum fill_patterns { EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
                     LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL,
                     CLOSE_DOT_FILL, USER_FILL };
enum line_styles { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

struct viewporttype { int left, top, right, bottom, clip; };
struct fillsettingstype { int pattern, color; };
struct linesettingstype { int linestyle; unsigned upattern; int thickness; };
struct textsettingstype { int font, direction, charsize, horiz, vert; };

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 350;

// Set-up.  initgraph resets the whole graphics state and clears the screen.
void initgraph(int* driver, int* mode, const char* path);
int getmaxx();
int getmaxy();

// Viewport: coordinates of all drawing calls are relative to its corner;
// with clip set, nothing is drawn outside it.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* vp);
void clearviewport();
void cleardevice();

void setcolor(int color);
int getcolor();
void setfillstyle(int pattern, int color);
void getfillsettings(fillsettingstype* fs);
void setlinestyle(int style, unsigned pattern, int thickness);
void getlinesettings(linesettingstype* ls);

void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();

void putpixel(int x, int y, int color);
int getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void lineto(int x, int y);
void linerel(int dx, int dy);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);          // fill only, no outline
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
void drawpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const int* polypoints);         // fill, then outline in the colour
void floodfill(int x, int y, int border);

// Stroked text.
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void setusercharsize(int multx, int divx, int multy, int divy);
void gettextsettings(textsettingstype* ts);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

// Access for the backends and for tests.
const uint8_t* framebuffer();      // SCREEN_W * SCREEN_H palette indices, row-major
uint8_t* framebuffer_mut();
bool take_dirty();                 // true once after any change to the framebuffer
struct Rgb { uint8_t r, g, b; };
const Rgb* palette();              // the 16 EGA colours
// Called for every text drawn (absolute position of the reference point);
// the headless backend writes it to its trace.
using TextHook = void (*)(int x, int y, int color, int font, int hjust, int vjust, const char* text);
void set_text_hook(TextHook hook);

}  // namespace gfx
