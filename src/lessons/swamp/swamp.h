// Vivade ruz Araru: the state shared by the board (geometry, numbers,
// drawing, rules screen) and the play (turns, input, computer, winning test).
#pragma once
#include <string>

#include "fractions/fraction.h"
#include "platform/graphics.h"
#include "toolkit/textwin.h"

namespace lesson {

namespace swamp {

enum Player { RED_TEAM = 0, GREEN_TEAM = 1, NONE = 2 };

// A selectable number: the operation circle, a cloud or a divisor box.
class Cloud {
 public:
  frac::Fraction F;
  double d = 0;  // -100 marks the operation circle
  int XC = 0, YC = 0;            // centre, pen coordinates
  int XRADIUS = 0, YRADIUS = 0;  // half-width and half-height, pixels
  int LEFT = 0, TOP = 0, RIGHT = 0, BOTTOM = 0;  // hit rectangle, screen pixels
  int COLOR = gfx::kWhite, REVCOLOR = gfx::kBlack;
  int FONTX = 4, FONTY = 5;
  bool ACTIVE = false;
  bool SELECTED = false;

  Cloud() : F(0, 0, 1) {}
  Cloud(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy) { init(xc, yc, xrad, yrad, c, rc, fx, fy); }
  void init(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy);
  int INRECT(int x, int y) const;
  void Display(int selected);
  void Reverse();
  void DIV_BOX(int selected);
  void REVDIV_BOX();
};

// One cell of the board.
class Hexes {
 public:
  frac::Fraction F;
  double d = 0;
  int XC = 0, YC = 0;  // centre, screen pixels
  int PARENT1 = 0, PARENT2 = 0;
  int COLOR = gfx::kBlack;  // BLACK free, RED or GREEN taken
  bool AVAILABLE = true;
  Hexes() : F(0, 0, 1) {}
};

extern Cloud NODE[14];
extern Hexes HEX[37];
extern int HEX_SIDE, YC_HEXES;
extern int G_TYPE, number_type, OPERATION;
extern int NUM_PLAYERS;
extern Player COMPUTER, WHOSE_TURN;
extern bool WINNER, COMMENT_VISIBLE;
extern ui::Textwin SWPW;

// Board (set-up, numbers, drawing, rules).
void SETUP_SWAMP_GAME();
void GET_CLOUD_NUMBERS();
double OP_UNIQUE_DEC(int j, int l, int u, int pl);
frac::Fraction OP_UNIQUE_F(int j, int l, int u, int pl);
void GET_HEX_VALUES();
void DRAW_SWAMP_BOARD();
void DRAW_HEX(int j, int bordercolor, int fillcolor);
void WRITE_MFC(const frac::Fraction& f);
void WRITE_MFD(const frac::Fraction& f);
void WRITE_MFH(const frac::Fraction& f);
void LEFT_DIAMOND(int colour);
void RIGHT_DIAMOND(int colour);
void REVERSE_DIAMONDS();
void SHOW_SWAMP_RULES();
// Waits for the first or second button of choice_buttons (mouse) or for key
// keys[0] or keys[1] (either case for letters; the button is clicked) and
// returns 0 or 1; announces button `right` as the answer when `announce`.
int BUTTON_CHOICE(const char* keys, int right, bool announce = true);

// The value a cell gets from nodes j and k in the current game type.
double HEX_VALUE_D(double dj, double dk);
frac::Fraction HEX_VALUE_F(const frac::Fraction& fj, const frac::Fraction& fk);
// The text a cell shows for its value (fraction games draw a stacked fraction
// instead and get fraction_to_text here).
std::string HEX_TEXT(int t);
// A value below 1 with two significant digits and no leading zero (".35").
std::string SHORT_FRACTION_TEXT(double v);
// The number of the divisor boxes in play: 4 in division games, else 0.
int DIVISORS();

// Play.
void NEW_SWAMP_GAME();
void GET_SWAMP_INPUT();
void GET_SWAMPKB_INPUT();
bool CHECK_IF_SELECTED(int* p1, int* p2);
void CHECK_IF_AVAILABLE();
bool CHECK_IF_WINNER();
void GET_COMPUTER_CHOICES();
void SHOW_WINNER_NEW_PROBLEM();

// Neighbours on the board (same row next column, same column next row, or
// the next row one column to the left).
bool HEX_NEIGHBOURS(int a, int b);
// The free cell a side had best claim next: one on a shortest bridge from its
// start edge to its home edge through its own and free cells; 0 if none.
int BEST_CELL(Player side);
// The cell whose parents are nodes p1 < p2; 0 if none.
int CELL_OF(int p1, int p2);
// The keys (clouds "1".."9", divisors "a".."d") that turn the current
// selection into the parents of cell t.
std::string SELECTION_KEYS(int t);
// The cell the computer proposed last (0 before its first proposal).
extern int COMPUTER_CELL;

}  // namespace swamp

}  // namespace lesson
