// Vivade ruz Araru, the play: games one after another until the pupil says
// no or quits; turns of two pupils or of a pupil and the computer; clouds
// and divisors selected by mouse or keys and confirmed on the operation
// circle or with ENTER; the computer's random proposal; the test for a
// bridge across the swamp; the winner's dialog.
#include <cstdlib>
#include <string>
#include <utility>

#include "lessons/lessons.h"
#include "lessons/swamp/swamp.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace swamp {

// The computer's proposal stands from its turn until the pupil confirms it,
// over the calls that take the pupil's input.
int computer_cell = 0;

namespace {

// ---- cells as lists (the winning test) -----------------------------------------

struct Link {
  int N;
  Link* next;
};

// A list of cell numbers, newest first; it owns its links.
class CellList {
 public:
  Link* first = nullptr;
  CellList() = default;
  CellList(const CellList&) = delete;
  CellList& operator=(const CellList&) = delete;
  ~CellList() {
    while (first != nullptr) {
      Link* l = first;
      first = l->next;
      delete l;
    }
  }
  void push_front(int n) { first = new Link{n, first}; }
  bool contains(int n) const {
    for (const Link* l = first; l != nullptr; l = l->next)
      if (l->N == n) return true;
    return false;
  }
};

int claim_color(Player side) { return side == kGreenTeam ? 2 : 4; }

// The line of cell t counted from the side's start edge: rows for red,
// columns from the right for green.
int line_of(Player side, int t) {
  if (side == kRedTeam) return (t - 1) / 6 + 1;
  return t % 6 == 0 ? 1 : 7 - t % 6;
}

void short_beep() {
  click_sound();
  plat::delay(150);
}

// Flips node j the way it is drawn: divisor boxes as boxes, others as clouds.
void toggle_node(int j) {
  if (j > 9)
    nodes[j].toggle_division_box();
  else
    nodes[j].toggle_cloud();
}

void show_comment(const char* first, const char* second) {
  if (comment_visible) {
    swamp_comment_window.clear();
  } else {
    swamp_comment_window.display();
    comment_visible = true;
  }
  swamp_comment_window.print_line(first);
  swamp_comment_window.print_line(second);
}

Player other_side(Player side) { return side == kRedTeam ? kGreenTeam : kRedTeam; }

// ---- announcements for scripted runs -------------------------------------------

// The selected nodes 1..13 as bits.
unsigned selection_mask() {
  unsigned m = 0;
  for (int j = 1; j <= 13; ++j)
    if (nodes[j].is_selected) m |= 1u << j;
  return m;
}

// Confirmations refused in a row with the same selection, counted over the
// turns of a game.  A script that
// answers the announced move wrongly over and over (the same refused
// selection twice) is not offered the move again until the selection changes,
// so that a scripted run cannot refuse for ever.
unsigned refused_selection = 0;
int refusals = 0;

void note_refusal() {
  const unsigned m = selection_mask();
  refusals = refusals > 0 && m == refused_selection ? refusals + 1 : 1;
  refused_selection = m;
}

// Whether the pupil asked for a new game by keyboard during this visit; the
// question is then no longer announced (so a script answering it wrongly
// does not play new games for ever).
bool new_game_typed = false;

// The move a pupil would make now: on the computer's turn, confirming its
// proposal; otherwise the best free cell for the side to move.
void announce_move() {
  if (refusals >= 2 && selection_mask() == refused_selection) return;
  int target = 0;
  if (side_to_move == computer_side && computer_cell != 0 && board_cells[computer_cell].is_free) target = computer_cell;
  if (target == 0) target = best_cell(side_to_move);
  if (target == 0) return;
  plat::wait_answer(selection_keys(target), mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
}

// Where a scripted run clicks for a key of a move: clouds "1".."9", divisor
// boxes "a".."d", the operation circle for ENTER.
bool locate_node(char c, int* x, int* y) {
  int j = -1;
  if (c >= '1' && c <= '9') j = c - '0';
  if (c >= 'a' && c < 'a' + divisor_count()) j = 10 + c - 'a';
  if (c == '\r') j = 0;
  if (j < 0 && c >= 'a' && c <= 'z') {
    // Another letter stands for no node: a click on the empty corner.
    *x = 635;
    *y = 5;
    return true;
  }
  if (j < 0) return false;
  *x = (nodes[j].left_edge + nodes[j].right_edge) / 2;
  *y = (nodes[j].top_edge + nodes[j].bottom_edge) / 2;
  return true;
}

}  // namespace

// ---- board questions ------------------------------------------------------------

bool cells_adjacent(int a, int b) {
  if (a > b) std::swap(a, b);
  const int ra = (a - 1) / 6, ca = (a - 1) % 6, rb = (b - 1) / 6, cb = (b - 1) % 6;
  if (ra == rb) return cb - ca == 1;
  if (rb - ra != 1) return false;
  return cb == ca || cb == ca - 1;
}

int best_cell(Player side) {
  // Cost of a bridge through each cell: own cells 0, free cells 1, the
  // opponent's impassable; shortest costs from the start edge and from the
  // home edge, relaxed until nothing changes.
  const int blocked_cost = 1000, own = claim_color(side);
  int cost[37], from_start[37], from_home[37];
  for (int t = 1; t <= 36; ++t) {
    cost[t] = board_cells[t].draw_color == own ? 0 : board_cells[t].draw_color == kBlack ? 1 : blocked_cost;
    const int line = line_of(side, t);
    from_start[t] = line == 1 ? cost[t] : blocked_cost;
    from_home[t] = line == 6 ? cost[t] : blocked_cost;
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int a = 1; a <= 36; ++a)
      for (int b = 1; b <= 36; ++b) {
        if (cost[b] >= blocked_cost || !cells_adjacent(a, b)) continue;
        if (from_start[a] + cost[b] < from_start[b]) {
          from_start[b] = from_start[a] + cost[b];
          changed = true;
        }
        if (from_home[a] + cost[b] < from_home[b]) {
          from_home[b] = from_home[a] + cost[b];
          changed = true;
        }
      }
  }
  int best = 0, best_total = blocked_cost;
  for (int t = 1; t <= 36; ++t) {
    if (!board_cells[t].is_free) continue;
    const int total = from_start[t] + from_home[t] - 1;
    if (best == 0 || total < best_total) {
      best = t;
      best_total = total;
    }
  }
  return best;
}

int cell_of_nodes(int p1, int p2) {
  for (int t = 1; t <= 36; ++t)
    if (board_cells[t].parent1 == p1 && board_cells[t].parent2 == p2) return t;
  return 0;
}

std::string selection_keys(int t) {
  std::string keys;
  for (int j = 1; j <= 9 + divisor_count(); ++j) {
    const bool wanted = j == board_cells[t].parent1 || j == board_cells[t].parent2;
    if (wanted != (nodes[j].is_selected == true)) keys += j <= 9 ? char('0' + j) : char('a' + j - 10);
  }
  return keys;
}

// ---- a game ------------------------------------------------------------------------

void new_swamp_game() {
  game_won = false;
  comment_visible = false;
  computer_cell = 0;
  for (Cloud& c : nodes) {
    c.is_active = true;
    c.is_selected = false;
  }
  for (int t = 1; t <= 36; ++t) {
    board_cells[t].draw_color = kBlack;
    board_cells[t].is_free = true;
  }
  set_board_numbers(make_swamp_problem(game_variant));
  draw_swamp_board();
  quit_button.display(5, 10, 1, 15, 8);
  side_to_move = plat::random(10) % 2 == 1 ? kGreenTeam : kRedTeam;
  show_turn_diamonds();
  swamp_comment_window.display();
  comment_visible = true;
  if (num_players == 2)
    swamp_comment_window.print_line(side_to_move == kGreenTeam ? "       GREEN goes first." : "        RED goes first.");
  else
    swamp_comment_window.print_line(side_to_move == computer_side ? "The computer goes first." : "You go first.");
  swamp_comment_window.print_line("The RED and GREEN DIAMONDS show whose turn it is.");
  if (num_players == 1)
    swamp_comment_window.print_line(mouse_mode ? "When the computer chooses, click the operation circle."
                   : "When the computer chooses, press ENTER.");
  if (side_to_move == computer_side)
    make_computer_proposal();
  else
    wait_seconds(1);
}

void take_swamp_mouse_input() {
  const int last = 9 + divisor_count();
  bool circle_held = false, quit_held = false;
  for (;;) {
    if (!peek_event(&mouse_event)) announce_move();
    while (!event_waiting()) {
      // the query itself waits for the next event when the queue is empty
    }
    hide_cursor();
    take_event(&mouse_event);
    const int x = mouse_event.pos_x, y = mouse_event.pos_y;
    if (mouse_event.condition & 2) {
      for (int j = 0; j <= last; ++j)
        if (nodes[j].contains_point(x, y)) {
          short_beep();
          toggle_node(j);
          circle_held = j == 0;
          break;
        }
      if (quit_button.contains_point(x, y)) {
        quit_button.press();
        quit_held = true;
      }
    } else if (mouse_event.condition & 4) {
      if (circle_held) {
        nodes[0].toggle_cloud();
        if (nodes[0].contains_point(x, y)) claim_selected_cell();
      }
      if (quit_held) {
        quit_button.release();
        if (quit_button.contains_point(x, y)) exercise_code = 0;
      }
      show_cursor();
      return;
    }
    show_cursor();
  }
}

void take_swamp_key_input() {
  if (plat::peek_key() < 0) announce_move();
  const int key = plat::getch();
  if (key == 0) {
    plat::getch();
    error_beep();
    return;
  }
  if (key == '\r') {
    nodes[0].toggle_cloud();
    short_beep();
    nodes[0].toggle_cloud();
    claim_selected_cell();
  } else if (key == 27) {
    quit_button.click();
    exercise_code = 0;
  } else if (key >= '1' && key <= '9') {
    short_beep();
    nodes[key - '0'].toggle_cloud();
  } else if ((key >= 'a' && key <= 'd') || (key >= 'A' && key <= 'D')) {
    if (divisor_count()) {
      nodes[10 + (key | 0x20) - 'a'].toggle_division_box();
      short_beep();
    } else {
      error_beep();
    }
  } else {
    error_beep();
  }
}

bool get_selected_pair(int* p1, int* p2) {
  int clouds = 0, divisors = 0;
  *p1 = *p2 = 0;
  for (int j = 1; j <= 9; ++j)
    if (nodes[j].is_selected) {
      if (clouds == 0) *p1 = j;
      if (clouds == 1) *p2 = j;
      ++clouds;
    }
  if (!divisor_count()) return clouds == 2;
  for (int k = 10; k <= 13; ++k)
    if (nodes[k].is_selected) {
      if (divisors == 0) *p2 = k;
      ++divisors;
    }
  return clouds == 1 && divisors == 1;
}

void claim_selected_cell() {
  int p1 = 0, p2 = 0;
  if (!get_selected_pair(&p1, &p2)) {
    error_beep();
    note_refusal();
    const bool division = divisor_count() != 0;
    if (mouse_mode)
      show_comment(division ? "Select a dividend from the clouds and a divisor from the four on the right,"
                            : "Select two clouds,",
                   "then click the operation circle.");
    else
      show_comment(division ? "Select a dividend with keys 1-9 and a divisor with keys a-d,"
                            : "Select two clouds with keys 1-9,",
                   "then press ENTER.");
    return;
  }
  const int cell = cell_of_nodes(p1, p2);
  if (cell == 0 || !board_cells[cell].is_free) {
    error_beep();
    note_refusal();
    show_comment("That combination has already been taken.", "Unselect one or both and try again.");
    return;
  }
  if (comment_visible) {
    swamp_comment_window.paint_over(kLightGreen);
    comment_visible = false;
    wait_seconds(0.3f);
  }
  refusals = 0;
  board_cells[cell].is_free = false;
  const int c = claim_color(side_to_move);
  draw_cell(cell, c, c);
  board_cells[cell].draw_color = c;
  toggle_node(p1);
  toggle_node(p2);
  if (has_winning_bridge()) {
    game_won = true;
    return;
  }
  side_to_move = other_side(side_to_move);
  if (side_to_move == computer_side) {
    wait_seconds(1);
    make_computer_proposal();
  }
  show_turn_diamonds();
}

bool has_winning_bridge() {
  const Player side = side_to_move;
  const int colour = claim_color(side);
  CellList claimed_cells;
  for (int t = 1; t <= 36; ++t)
    if (board_cells[t].draw_color == colour) claimed_cells.push_front(t);
  CellList routes[7];
  for (int k = 1; k <= 6; ++k) {
    const int start = side == kRedTeam ? k : 6 * k;
    if (board_cells[start].draw_color == colour) routes[k].push_front(start);
  }
  const int diagonal_step = 5, next_line_step = side == kRedTeam ? 6 : 1, same_line_step = side == kRedTeam ? 1 : 6;
  for (int r = 1; r <= 6; ++r) {
    if (routes[r].first == nullptr) continue;
    bool route_grew = true;
    while (route_grew) {
      route_grew = false;
      for (const Link* route_link = routes[r].first; route_link; route_link = route_link->next)
        for (const Link* claimed_link = claimed_cells.first; claimed_link; claimed_link = claimed_link->next) {
          const int route_cell = route_link->N, claimed_cell = claimed_link->N;
          const int lines = std::abs(line_of(side, claimed_cell) - line_of(side, route_cell));
          const bool same_line = lines == 0;
          const int diff = std::abs(claimed_cell - route_cell);
          if ((diff == diagonal_step || diff == next_line_step) && !same_line && lines != 5 && !routes[r].contains(claimed_cell)) {
            routes[r].push_front(claimed_cell);
            route_grew = true;
          }
          if (diff == same_line_step && same_line && !routes[r].contains(claimed_cell)) {
            routes[r].push_front(claimed_cell);
            route_grew = true;
          }
        }
    }
    CellList route_by_line[7];
    for (const Link* l = routes[r].first; l; l = l->next) route_by_line[line_of(side, l->N)].push_front(l->N);
    int lines_reached = 0;
    for (int line = 1; line <= 6; ++line)
      if (route_by_line[line].first != nullptr) ++lines_reached;
    if (lines_reached == 6) return true;
  }
  return false;
}

void make_computer_proposal() {
  int untried_cells[37];
  for (int i = 0; i <= 36; ++i) untried_cells[i] = i;
  int tally = 36;
  while (tally > 0) {
    const int pick = plat::random(tally) + 1;
    const int k = untried_cells[pick];
    if (board_cells[k].is_free) {
      toggle_node(board_cells[k].parent1);
      toggle_node(board_cells[k].parent2);
      computer_cell = k;
      return;
    }
    for (int m = pick; m < tally; ++m) untried_cells[m] = untried_cells[m + 1];
    --tally;
  }
}

void show_winner_ask_new_game() {
  Textwin kBox(160, 4, 480, 132, 15, 0, 5, 10);
  kBox.init(3, 5, 0);
  wait_seconds(0.5f);
  setviewport(160, 4, 480, 132, 1);
  play_spiral(160, 64, 300);
  setviewport(0, 0, 639, 349, 1);
  kBox.display();
  kBox.print_line("");
  kBox.print_line(side_to_move == kGreenTeam ? "           GREEN wins!" : "            RED wins!");
  kBox.print_line("");
  kBox.print_line("   Do you want a new game?");
  if (!mouse_mode) kBox.print_line("   Press 'Y' or 'N'");
  choice_buttons[0].init(SCREEN, 220, 90, 80, 26, "Yes", 14, 14, 0);
  choice_buttons[1].init(SCREEN, 340, 90, 80, 26, "No", 14, 14, 0);
  choice_buttons[0].display(5, 8, 1, 7, 8);
  choice_buttons[1].display(5, 8, 1, 7, 8);
  const int choice = button_choice("yn", 1, mouse_mode || !new_game_typed);
  if (!mouse_mode && choice == 0) new_game_typed = true;
  kBox.paint_over(background_color);
  hide_cursor();
  paint_polygon(whole_screen_polygon, background_color, 5);
  show_cursor();
  if (choice == 1)
    exercise_code = 0;
  else
    new_swamp_game();
}

}  // namespace swamp

void swamp_startup() {
  using namespace swamp;
  hide_cursor();
  setviewport(0, 0, 639, 349, 1);
  paint_polygon(whole_screen_polygon, background_color, 5);
  show_cursor();
  settextjustify(kCenterText, kCenterText);
  const plat::KeypadLocator keypad = plat::keypad_locator();
  plat::set_keypad_locator(locate_node);
  new_game_typed = false;
  refusals = 0;
  setup_swamp_game();
  show_swamp_rules();
  new_swamp_game();
  while (exercise_code != 0) {
    if (mouse_mode)
      take_swamp_mouse_input();
    else
      take_swamp_key_input();
    if (game_won) show_winner_ask_new_game();
  }
  if (comment_visible) {
    swamp_comment_window.paint_over(kLightGreen);
    comment_visible = false;
  }
  set_font_right(3, 4, 5, 3, 5);
  plat::set_keypad_locator(keypad);
  exercise_code = 5000;
}

}  // namespace lesson
