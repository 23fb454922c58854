// Vivade ruz Araru: the state shared by the board (geometry, numbers,
// drawing, rules screen) and the play (turns, input, computer, winning test).
#pragma once
#include <string>

#include "fractions/fraction.h"
#include "platform/graphics.h"
#include "toolkit/textwin.h"

namespace lesson {

namespace swamp {

enum Player { kRedTeam = 0, kGreenTeam = 1, kNobody = 2 };

// A selectable number: the operation circle, a cloud or a divisor box.
class Cloud {
 public:
  frac::Fraction fraction;
  double d = 0;  // -100 marks the operation circle
  int x_center = 0, y_center = 0;            // centre, pen coordinates
  int x_radius = 0, y_radius = 0;  // half-width and half-height, pixels
  int left_edge = 0, top_edge = 0, right_edge = 0, bottom_edge = 0;  // hit rectangle, screen pixels
  int draw_color = gfx::kWhite, reverse_color = gfx::kBlack;
  int font_multiplier = 4, font_divisor = 5;
  bool is_active = false;
  bool is_selected = false;

  Cloud() : fraction(0, 0, 1) {}
  Cloud(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy) {
    init(xc, yc, xrad, yrad, c, rc, fx, fy);
  }
  void init(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy);
  int contains_point(int x, int y) const;
  void display(int selected);
  void toggle_cloud();
  void draw_division_box(int selected);
  void toggle_division_box();
};

// One cell of the board.
class HexCell {
 public:
  frac::Fraction fraction;
  double d = 0;
  int x_center = 0, y_center = 0;  // centre, screen pixels
  int parent1 = 0, parent2 = 0;
  int draw_color = gfx::kBlack;  // BLACK free, RED or GREEN taken
  bool is_free = true;
  HexCell() : fraction(0, 0, 1) {}
};

extern Cloud nodes[14];
extern HexCell board_cells[37];
extern int game_variant, number_type, operation;
extern int num_players;
extern Player computer_side, side_to_move;
extern bool game_won, comment_visible;
extern ui::Textwin swamp_comment_window;

// Board (set-up, numbers, drawing, rules).
void setup_swamp_game();
// The numbers of one game as the computer draws them: each node's number
// (0 the operation circle, 1..9 the clouds, 10..13 the divisor boxes; the
// decimal or the fraction as the game shows) and, for each cell 1..36, the
// two nodes it joins and its value.
struct SwampProblem {
  double node_decimals[14] = {};
  frac::Fraction node_fractions[14];
  struct Cell {
    int parent1 = 0, parent2 = 0;
    double d = 0;
    frac::Fraction fraction;
  };
  Cell cells[37];
};
// The numbers of a game of variant 1..13 (its item on the topic menu), drawn
// with the shared random generator.
SwampProblem make_swamp_problem(int game_variant);
// A game's numbers put on the board: the nodes in play and every cell.
void set_board_numbers(const SwampProblem& problem);
void draw_swamp_board();
void draw_cell(int j, int bordercolor, int fillcolor);
void write_cloud_fraction(const frac::Fraction& f);
void write_box_fraction(const frac::Fraction& f);
void write_cell_fraction(const frac::Fraction& f);
void draw_left_diamond(int colour);
void draw_right_diamond(int colour);
void show_turn_diamonds();
void show_swamp_rules();
// Waits for the first or second button of choice_buttons (mouse) or for key
// keys[0] or keys[1] (either case for letters; the button is clicked) and
// returns 0 or 1; announces button `right` as the answer when `announce`.
int button_choice(const char* keys, int right, bool announce = true);

// A game variant's kind of number (1 whole, 2 fraction, 3 decimal) and
// operation (1 add, 2 subtract, 3 multiply, 4 divide).
int number_type_of(int game_variant);
int operation_of(int game_variant);
// The value a cell gets from nodes j and k in a game of the variant.
double cell_value_decimal(int game_variant, double dj, double dk);
frac::Fraction cell_value_fraction(int game_variant, const frac::Fraction& fj, const frac::Fraction& fk);
// The text a cell shows for its value (fraction games draw a stacked fraction
// instead and get fraction_to_text here).
std::string cell_text(int t);
// A value below 1 with two significant digits and no leading zero (".35").
std::string short_fraction_text(double v);
// The number of the divisor boxes in play: 4 in division games, else 0.
int divisor_count();

// Play.
void new_swamp_game();
void take_swamp_mouse_input();
void take_swamp_key_input();
bool get_selected_pair(int* p1, int* p2);
void claim_selected_cell();
bool has_winning_bridge();
void make_computer_proposal();
void show_winner_ask_new_game();

// Neighbours on the board (same row next column, same column next row, or
// the next row one column to the left).
bool cells_adjacent(int a, int b);
// The free cell a side had best claim next: one on a shortest bridge from its
// start edge to its home edge through its own and free cells; 0 if none.
int best_cell(Player side);
// The cell whose parents are nodes p1 < p2; 0 if none.
int cell_of_nodes(int p1, int p2);
// The keys (clouds "1".."9", divisors "a".."d") that turn the current
// selection into the parents of cell t.
std::string selection_keys(int t);
// The cell the computer proposed last (0 before its first proposal).
extern int computer_cell;

}  // namespace swamp

}  // namespace lesson
