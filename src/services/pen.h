// The pen: drawing in picture coordinates (origin at screen (320, 140),
// y up, one unit = 35/48 pixel vertically), labels, boxes, fonts, pauses and
// the spiral shown before each problem.
#pragma once
#include <string>

#include "platform/graphics.h"

namespace kit {

// The colour of the marks that point at the part of the working being
// explained: crossings-out, arrows, the digit being moved.
constexpr int MARK_COLOR = gfx::kLightMagenta;

// Positioning.
void setpos(int x, int y);
void setx(int x);
void sety(int y);
int xcor();
int ycor();
int WINX(int x);
int WINY(int y);
void SETPOS_EGA(int x, int y_ega);
int YCOR_EGA();
void MOVEREL(int dx, int dy);
void GO_L(int dx);
void GO_R(int dx);

// Drawing.
void LINEREL(int dx, int dy);
void movedxdy(int dx, int dy);
void pd();
void pu();
void seth(double h);
void rt(double h);
void lt(double h);
void fd(int r);
void bk(int r);
void DRAW_BOX(int h, int w);
void COLOR_BOX(int h, int w);
void FILL_BOX(int h, int w, int color);
void X_OUT(int r);
void PAINT_BG(const int* p, int c, int n);
void cs();
void ctt();

// Labels at the pen position.
void label(const char* txt);
void label(const std::string& txt);
void label(int n);
void label(long n);
void label(double n);
void erlabel(const char* txt);
void erlabel(const std::string& txt);
void erlabel(int n);
void erlabel(long n);
// A label at pen position (x, y); with `color`, drawn in that colour and the
// caller's colour kept.
void LABEL_AT(int x, int y, long n);
void LABEL_AT(int x, int y, const std::string& txt);
void LABEL_AT(int x, int y, const std::string& txt, int color);
void BLINK_N(const char* txt, int BG);
void BLINK_N(const std::string& txt, int BG);
void BLINK_N(int n, int BG);
void BLINK_N(long n, int BG);
// Text forms used by the labels (also handy for prompts).
std::string INT_TEXT(long n);
std::string DOUBLE_TEXT(double n);

// Fonts.
void CH_FONT_L(int font, int wn, int wd, int htn, int htd);
void CH_FONT_R(int font, int wn, int wd, int htn, int htd);
void CH_FONT_C(int font, int wn, int wd, int htn, int htd);
void SAVE_FONT_SETTINGS();
void RESTORE_FONT_SETTINGS();

// Timing and pauses.
void wait_seconds(float n);
void PRESS_K();
// One key read (both codes of an extended key), announced as a continue wait.
void READ_ANY_KEY();
// `prompt` typed in the dialog, one key read, the dialog cleared.
void WAIT_ANY_KEY(const char* prompt);

// Text helper.
std::string STRING(int dim, const std::string* str);
std::string STRING(int dim, const char* const* str);

// Animation.
void DEMO_SPI(int wx, int wy, int limit);

}  // namespace kit
