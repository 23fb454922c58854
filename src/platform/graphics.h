// Graphics layer: a 640 x 350, 16-colour framebuffer with a classic
// BGI-style state machine (viewport, current position, colours, fill and line
// styles, stroked text).  Everything above the platform draws through these
// calls; nothing here knows about SDL.
#pragma once
#include <cstdint>

namespace gfx {

enum Color { kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGray,
                       kDarkGray, kLightBlue, kLightGreen, kLightCyan, kLightRed,
                       kLightMagenta, kYellow, kWhite };

enum GraphicsDriver { kDetect = 0, kEga = 3 };
enum GraphicsMode { kEgaHigh = 1 };

enum FontId { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2, kSansSerifFont = 3 };
enum direction { kHorizontal = 0, kVertical = 1 };
enum TextJustify { kLeftText = 0, kCenterText = 1, kRightText = 2, kBottomText = 0, kTopText = 2 };
constexpr int kUserCharSize = 0;

enum FillPattern { kEmptyFill, kSolidFill, kLineFill, kLightSlashFill, kSlashFill, kBackslashFill,
                     kLightBackslashFill, kHatchFill, kCrossHatchFill, kInterleaveFill, kWideDotFill,
                     kCloseDotFill, kUserFill };
enum LineStyle { kSolidLine = 0, kDottedLine = 1, kCenterLine = 2, kDashedLine = 3, kUserBitLine = 4 };
enum LineWidth { kNormalWidth = 1, kThickWidth = 3 };

struct ViewportSettings { int left, top, right, bottom, clip; };
struct FillSettings { int pattern, color; };
struct LineSettings { int linestyle; unsigned upattern; int thickness; };
struct TextSettings { int font, direction, char_size, horiz, vert; };

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;

// Set-up.  initgraph resets the whole graphics state and clears the screen.
void initgraph(int* driver, int* mode, const char* path);
int getmaxx();
int getmaxy();

// Viewport: coordinates of all drawing calls are relative to its corner;
// with clip set, nothing is drawn outside it.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(ViewportSettings* vp);
void clearviewport();
void cleardevice();

void setcolor(int color);
int getcolor();
void setfillstyle(int pattern, int color);
void getfillsettings(FillSettings* fs);
void setlinestyle(int style, unsigned pattern, int thickness);
void getlinesettings(LineSettings* ls);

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
void settextstyle(int font, int direction, int char_size);
void settextjustify(int horiz, int vert);
void setusercharsize(int multx, int divx, int multy, int divy);
void getusercharsize(int* multx, int* divx, int* multy, int* divy);   // the size set last
void gettextsettings(TextSettings* ts);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

// Access for the backends and for tests.
const uint8_t* framebuffer();      // kScreenWidth * kScreenHeight palette indices, row-major
uint8_t* framebuffer_mut();
bool take_dirty();                 // true once after any change to the framebuffer
// The whole picture copied out and put back exactly (kScreenWidth * kScreenHeight
// bytes), for a page shown over the screen and taken away again.
void save_screen(uint8_t* out);
void restore_screen(const uint8_t* in);
struct Rgb { uint8_t r, g, b; };
const Rgb* palette();              // the 16 EGA colours
// Called for every text drawn (absolute position of the reference point);
// the headless backend writes it to its trace.
using TextHook = void (*)(int x, int y, int color, int font, int hjust, int vjust, const char* text);
void set_text_hook(TextHook hook);

}  // namespace gfx
