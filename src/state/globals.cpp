// Program-wide shared state.
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;

namespace state {

bool MOUSE = false;
bool INSTRUCTION = false;
bool ANYPRESSED = false;
bool CHOSEN = false;
bool ENTER = false;
bool PENDOWN = false;
int EX = 0;
int NUM_BUTTONS = 0;
int NO_CORRECT = 0, NO_PROBS = 0;
int BG_COLOR = LIGHTBLUE;
int OLDFONTmx = 4, OLDFONTdx = 5, OLDFONTmy = 3, OLDFONTdy = 5;
textsettingstype OldFont = {SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE, RIGHT_TEXT, BOTTOM_TEXT};
double HEADING = 0.0;
MOUSE_EVENT MouseEvent = {0, 0, 0, 0, 0, 0, 0};
int ENTIRE_SCREEN[10] = {0, 0, 639, 0, 639, 349, 0, 349, 0, 0};
int WORK_AREA[10] = {0, 0, 639, 0, 639, 279, 0, 279, 0, 0};

Textwin TW(0, 280, 639, 349, 15, 0, 5, 10);
Textwin GW(80, 45, 550, 225, 9, 15, 5, 10);
Textwin CMTW(100, 35, 540, 195, 15, 0, 5, 10);
Textwin CW1(0, 238, 160, 279, 15, 0, 5, 10);
Textwin CW2(0, 221, 245, 279, 15, 0, 5, 10);
Textwin CWP(0, 220, 220, 279, 15, 0, 5, 10);

Button BUTTON_MM[5], BUTTON_WW[13], BUTTON_FF[8], BUTTON_DD[12], BUTTON_ALG[2], BUTTON_SWP[13];
Button BUTTON_Q;
Button BUTTON_INSTR;
Button BUTTON_NUM[15];
Button BUTTON_X[5];
Output OUTPUT_CORRECT(SCREEN, 247, 250, 145, 29, 4, 15);

}  // namespace state
