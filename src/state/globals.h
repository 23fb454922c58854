// Program-wide shared state, alive for the whole run: the exercise code, the
// mode, the counters, the shared buttons and text windows.
#pragma once
#include "mouse/mouse.h"
#include "platform/font_scale.h"
#include "platform/graphics.h"
#include "toolkit/textwin.h"
#include "toolkit/window.h"

namespace state {

extern bool MOUSE;
extern bool INSTRUCTION;
extern bool ANYPRESSED;
extern bool CHOSEN;
extern bool ENTER;
extern bool PENDOWN;
extern int EX;
extern int NUM_BUTTONS;
extern int NO_CORRECT, NO_PROBS;
extern int BG_COLOR;
extern int OLDFONTmx, OLDFONTdx, OLDFONTmy, OLDFONTdy;
extern gfx::textsettingstype OldFont;
extern double HEADING;
extern mouse::MOUSE_EVENT MouseEvent;
extern int ENTIRE_SCREEN[10];
extern int WORK_AREA[10];

extern ui::Textwin TW, GW, CMTW, CW1, CW2, CWP;

extern ui::Button BUTTON_MM[5], BUTTON_WW[13], BUTTON_FF[8], BUTTON_DD[12], BUTTON_ALG[2], BUTTON_SWP[13];
extern ui::Button BUTTON_Q;
extern ui::Button BUTTON_INSTR;
extern ui::Button BUTTON_NUM[15];
extern ui::Button BUTTON_X[5];
extern ui::Output OUTPUT_CORRECT;

// Degrees to radians for the pictures drawn with sin and cos.
inline constexpr float PI = 3.1416f;
inline constexpr float RADIANS = PI / 180;

}  // namespace state
