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

int COMPUTER_CELL = 0;

namespace {

// ---- cells as lists (the winning test) -----------------------------------------

struct Link {
  int N;
  Link* next;
};

// A list of cell numbers, newest first; it owns its links.
class Linklist {
 public:
  Link* first = nullptr;
  Linklist() = default;
  Linklist(const Linklist&) = delete;
  Linklist& operator=(const Linklist&) = delete;
  ~Linklist() {
    while (first != nullptr) {
      Link* l = first;
      first = l->next;
      delete l;
    }
  }
  void Add(int n) { first = new Link{n, first}; }
  bool Ismember(int n) const {
    for (const Link* l = first; l != nullptr; l = l->next)
      if (l->N == n) return true;
    return false;
  }
};

int CLAIM_COLOR(Player side) { return side == GREEN_TEAM ? 2 : 4; }

// The line of cell t counted from the side's start edge: rows for red,
// columns from the right for green.
int LINE_OF(Player side, int t) {
  if (side == RED_TEAM) return (t - 1) / 6 + 1;
  return t % 6 == 0 ? 1 : 7 - t % 6;
}

void SHORT_BEEP() {
  click_sound();
  plat::delay(150);
}

// Flips node j the way it is drawn: divisor boxes as boxes, others as clouds.
void FLIP(int j) {
  if (j > 9)
    NODE[j].REVDIV_BOX();
  else
    NODE[j].Reverse();
}

void SHOW_COMMENT(const char* first, const char* second) {
  if (COMMENT_VISIBLE) {
    SWPW.clear();
  } else {
    SWPW.Display();
    COMMENT_VISIBLE = true;
  }
  SWPW.print_line(first);
  SWPW.print_line(second);
}

Player OTHER(Player side) { return side == RED_TEAM ? GREEN_TEAM : RED_TEAM; }

// ---- announcements for scripted runs -------------------------------------------

// The selected nodes 1..13 as bits.
unsigned SELECTION_MASK() {
  unsigned m = 0;
  for (int j = 1; j <= 13; ++j)
    if (NODE[j].SELECTED) m |= 1u << j;
  return m;
}

// Confirmations refused in a row with the same selection.  A script that
// answers the announced move wrongly over and over (the same refused
// selection twice) is not offered the move again until the selection changes,
// so that a scripted run cannot refuse for ever.
unsigned REFUSED_SELECTION = 0;
int REFUSALS = 0;

void NOTE_REFUSAL() {
  const unsigned m = SELECTION_MASK();
  REFUSALS = REFUSALS > 0 && m == REFUSED_SELECTION ? REFUSALS + 1 : 1;
  REFUSED_SELECTION = m;
}

// Whether the pupil asked for a new game by keyboard during this visit; the
// question is then no longer announced (so a script answering it wrongly
// does not play new games for ever).
bool NEW_GAME_TYPED = false;

// The move a pupil would make now: on the computer's turn, confirming its
// proposal; otherwise the best free cell for the side to move.
void ANNOUNCE_MOVE() {
  if (REFUSALS >= 2 && SELECTION_MASK() == REFUSED_SELECTION) return;
  int target = 0;
  if (WHOSE_TURN == COMPUTER && COMPUTER_CELL != 0 && HEX[COMPUTER_CELL].AVAILABLE) target = COMPUTER_CELL;
  if (target == 0) target = BEST_CELL(WHOSE_TURN);
  if (target == 0) return;
  plat::wait_answer(SELECTION_KEYS(target), mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
}

// Where a scripted run clicks for a key of a move: clouds "1".."9", divisor
// boxes "a".."d", the operation circle for ENTER.
bool LOCATE_NODE(char c, int* x, int* y) {
  int j = -1;
  if (c >= '1' && c <= '9') j = c - '0';
  if (c >= 'a' && c < 'a' + DIVISORS()) j = 10 + c - 'a';
  if (c == '\r') j = 0;
  if (j < 0 && c >= 'a' && c <= 'z') {
    // Another letter stands for no node: a click on the empty corner.
    *x = 635;
    *y = 5;
    return true;
  }
  if (j < 0) return false;
  *x = (NODE[j].LEFT + NODE[j].RIGHT) / 2;
  *y = (NODE[j].TOP + NODE[j].BOTTOM) / 2;
  return true;
}

}  // namespace

// ---- board questions ------------------------------------------------------------

bool HEX_NEIGHBOURS(int a, int b) {
  if (a > b) std::swap(a, b);
  const int ra = (a - 1) / 6, ca = (a - 1) % 6, rb = (b - 1) / 6, cb = (b - 1) % 6;
  if (ra == rb) return cb - ca == 1;
  if (rb - ra != 1) return false;
  return cb == ca || cb == ca - 1;
}

int BEST_CELL(Player side) {
  // Cost of a bridge through each cell: own cells 0, free cells 1, the
  // opponent's impassable; shortest costs from the start edge and from the
  // home edge, relaxed until nothing changes.
  const int BLOCKED = 1000, own = CLAIM_COLOR(side);
  int cost[37], from_start[37], from_home[37];
  for (int t = 1; t <= 36; ++t) {
    cost[t] = HEX[t].COLOR == own ? 0 : HEX[t].COLOR == kBlack ? 1 : BLOCKED;
    const int line = LINE_OF(side, t);
    from_start[t] = line == 1 ? cost[t] : BLOCKED;
    from_home[t] = line == 6 ? cost[t] : BLOCKED;
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int a = 1; a <= 36; ++a)
      for (int b = 1; b <= 36; ++b) {
        if (cost[b] >= BLOCKED || !HEX_NEIGHBOURS(a, b)) continue;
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
  int best = 0, best_total = BLOCKED;
  for (int t = 1; t <= 36; ++t) {
    if (!HEX[t].AVAILABLE) continue;
    const int total = from_start[t] + from_home[t] - 1;
    if (best == 0 || total < best_total) {
      best = t;
      best_total = total;
    }
  }
  return best;
}

int CELL_OF(int p1, int p2) {
  for (int t = 1; t <= 36; ++t)
    if (HEX[t].PARENT1 == p1 && HEX[t].PARENT2 == p2) return t;
  return 0;
}

std::string SELECTION_KEYS(int t) {
  std::string keys;
  for (int j = 1; j <= 9 + DIVISORS(); ++j) {
    const bool wanted = j == HEX[t].PARENT1 || j == HEX[t].PARENT2;
    if (wanted != (NODE[j].SELECTED == true)) keys += j <= 9 ? char('0' + j) : char('a' + j - 10);
  }
  return keys;
}

// ---- a game ------------------------------------------------------------------------

void NEW_SWAMP_GAME() {
  WINNER = false;
  COMMENT_VISIBLE = false;
  COMPUTER_CELL = 0;
  for (Cloud& c : NODE) {
    c.ACTIVE = true;
    c.SELECTED = false;
  }
  for (int t = 1; t <= 36; ++t) {
    HEX[t].COLOR = kBlack;
    HEX[t].AVAILABLE = true;
  }
  GET_CLOUD_NUMBERS();
  GET_HEX_VALUES();
  DRAW_SWAMP_BOARD();
  quit_button.Display(5, 10, 1, 15, 8);
  WHOSE_TURN = plat::random(10) % 2 == 1 ? GREEN_TEAM : RED_TEAM;
  REVERSE_DIAMONDS();
  SWPW.Display();
  COMMENT_VISIBLE = true;
  if (NUM_PLAYERS == 2)
    SWPW.print_line(WHOSE_TURN == GREEN_TEAM ? "       GREEN goes first." : "        RED goes first.");
  else
    SWPW.print_line(WHOSE_TURN == COMPUTER ? "The computer goes first." : "You go first.");
  SWPW.print_line("The RED and GREEN DIAMONDS show whose turn it is.");
  if (NUM_PLAYERS == 1)
    SWPW.print_line(mouse_mode ? "When the computer chooses, click the operation circle."
                   : "When the computer chooses, press ENTER.");
  if (WHOSE_TURN == COMPUTER)
    GET_COMPUTER_CHOICES();
  else
    wait_seconds(1);
}

void GET_SWAMP_INPUT() {
  const int last = 9 + DIVISORS();
  bool circle_held = false, quit_held = false;
  for (;;) {
    if (!peek_event(&mouse_event)) ANNOUNCE_MOVE();
    while (!event_waiting()) {
      // the query itself waits for the next event when the queue is empty
    }
    hide_cursor();
    take_event(&mouse_event);
    const int x = mouse_event.pos_x, y = mouse_event.pos_y;
    if (mouse_event.condition & 2) {
      for (int j = 0; j <= last; ++j)
        if (NODE[j].INRECT(x, y)) {
          SHORT_BEEP();
          FLIP(j);
          circle_held = j == 0;
          break;
        }
      if (quit_button.INRECT(x, y)) {
        quit_button.press();
        quit_held = true;
      }
    } else if (mouse_event.condition & 4) {
      if (circle_held) {
        NODE[0].Reverse();
        if (NODE[0].INRECT(x, y)) CHECK_IF_AVAILABLE();
      }
      if (quit_held) {
        quit_button.release();
        if (quit_button.INRECT(x, y)) exercise_code = 0;
      }
      show_cursor();
      return;
    }
    show_cursor();
  }
}

void GET_SWAMPKB_INPUT() {
  if (plat::peek_key() < 0) ANNOUNCE_MOVE();
  const int key = plat::getch();
  if (key == 0) {
    plat::getch();
    error_beep();
    return;
  }
  if (key == '\r') {
    NODE[0].Reverse();
    SHORT_BEEP();
    NODE[0].Reverse();
    CHECK_IF_AVAILABLE();
  } else if (key == 27) {
    quit_button.click();
    exercise_code = 0;
  } else if (key >= '1' && key <= '9') {
    SHORT_BEEP();
    NODE[key - '0'].Reverse();
  } else if ((key >= 'a' && key <= 'd') || (key >= 'A' && key <= 'D')) {
    if (DIVISORS()) {
      NODE[10 + (key | 0x20) - 'a'].REVDIV_BOX();
      SHORT_BEEP();
    } else {
      error_beep();
    }
  } else {
    error_beep();
  }
}

bool CHECK_IF_SELECTED(int* p1, int* p2) {
  int clouds = 0, divisors = 0;
  *p1 = *p2 = 0;
  for (int j = 1; j <= 9; ++j)
    if (NODE[j].SELECTED) {
      if (clouds == 0) *p1 = j;
      if (clouds == 1) *p2 = j;
      ++clouds;
    }
  if (!DIVISORS()) return clouds == 2;
  for (int k = 10; k <= 13; ++k)
    if (NODE[k].SELECTED) {
      if (divisors == 0) *p2 = k;
      ++divisors;
    }
  return clouds == 1 && divisors == 1;
}

void CHECK_IF_AVAILABLE() {
  int p1 = 0, p2 = 0;
  if (!CHECK_IF_SELECTED(&p1, &p2)) {
    error_beep();
    NOTE_REFUSAL();
    const bool division = DIVISORS() != 0;
    if (mouse_mode)
      SHOW_COMMENT(division ? "Select a dividend from the clouds and a divisor from the four on the right,"
                            : "Select two clouds,",
                   "then click the operation circle.");
    else
      SHOW_COMMENT(division ? "Select a dividend with keys 1-9 and a divisor with keys a-d,"
                            : "Select two clouds with keys 1-9,",
                   "then press ENTER.");
    return;
  }
  const int cell = CELL_OF(p1, p2);
  if (cell == 0 || !HEX[cell].AVAILABLE) {
    error_beep();
    NOTE_REFUSAL();
    SHOW_COMMENT("That combination has already been taken.", "Unselect one or both and try again.");
    return;
  }
  if (COMMENT_VISIBLE) {
    SWPW.paint_over(kLightGreen);
    COMMENT_VISIBLE = false;
    wait_seconds(0.3f);
  }
  REFUSALS = 0;
  HEX[cell].AVAILABLE = false;
  const int c = CLAIM_COLOR(WHOSE_TURN);
  DRAW_HEX(cell, c, c);
  HEX[cell].COLOR = c;
  FLIP(p1);
  FLIP(p2);
  if (CHECK_IF_WINNER()) {
    WINNER = true;
    return;
  }
  WHOSE_TURN = OTHER(WHOSE_TURN);
  if (WHOSE_TURN == COMPUTER) {
    wait_seconds(1);
    GET_COMPUTER_CHOICES();
  }
  REVERSE_DIAMONDS();
}

bool CHECK_IF_WINNER() {
  const Player side = WHOSE_TURN;
  const int colour = CLAIM_COLOR(side);
  Linklist TILES;
  for (int t = 1; t <= 36; ++t)
    if (HEX[t].COLOR == colour) TILES.Add(t);
  Linklist ROUTES[7];
  for (int k = 1; k <= 6; ++k) {
    const int start = side == RED_TEAM ? k : 6 * k;
    if (HEX[start].COLOR == colour) ROUTES[k].Add(start);
  }
  const int DIFF1 = 5, DIFF2 = side == RED_TEAM ? 6 : 1, DIFF3 = side == RED_TEAM ? 1 : 6;
  for (int r = 1; r <= 6; ++r) {
    if (ROUTES[r].first == nullptr) continue;
    bool CHECK_AGAIN = true;
    while (CHECK_AGAIN) {
      CHECK_AGAIN = false;
      for (const Link* CURRENT_ROUTE = ROUTES[r].first; CURRENT_ROUTE; CURRENT_ROUTE = CURRENT_ROUTE->next)
        for (const Link* TILE = TILES.first; TILE; TILE = TILE->next) {
          const int R_TN = CURRENT_ROUTE->N, TN = TILE->N;
          const int lines = std::abs(LINE_OF(side, TN) - LINE_OF(side, R_TN));
          const bool SAME_ROW = lines == 0;
          const int diff = std::abs(TN - R_TN);
          if ((diff == DIFF1 || diff == DIFF2) && !SAME_ROW && lines != 5 && !ROUTES[r].Ismember(TN)) {
            ROUTES[r].Add(TN);
            CHECK_AGAIN = true;
          }
          if (diff == DIFF3 && SAME_ROW && !ROUTES[r].Ismember(TN)) {
            ROUTES[r].Add(TN);
            CHECK_AGAIN = true;
          }
        }
    }
    Linklist ROW_CHECK[7];
    for (const Link* l = ROUTES[r].first; l; l = l->next) ROW_CHECK[LINE_OF(side, l->N)].Add(l->N);
    int LINKS = 0;
    for (int line = 1; line <= 6; ++line)
      if (ROW_CHECK[line].first != nullptr) ++LINKS;
    if (LINKS == 6) return true;
  }
  return false;
}

void GET_COMPUTER_CHOICES() {
  int INDEX[37];
  for (int i = 0; i <= 36; ++i) INDEX[i] = i;
  int COUNT = 36;
  while (COUNT > 0) {
    const int I = plat::random(COUNT) + 1;
    const int k = INDEX[I];
    if (HEX[k].AVAILABLE) {
      FLIP(HEX[k].PARENT1);
      FLIP(HEX[k].PARENT2);
      COMPUTER_CELL = k;
      return;
    }
    for (int m = I; m < COUNT; ++m) INDEX[m] = INDEX[m + 1];
    --COUNT;
  }
}

void SHOW_WINNER_NEW_PROBLEM() {
  Textwin kBox(160, 4, 480, 132, 15, 0, 5, 10);
  kBox.init(3, 5, 0);
  wait_seconds(0.5f);
  setviewport(160, 4, 480, 132, 1);
  play_spiral(160, 64, 300);
  setviewport(0, 0, 639, 349, 1);
  kBox.Display();
  kBox.print_line("");
  kBox.print_line(WHOSE_TURN == GREEN_TEAM ? "           GREEN wins!" : "            RED wins!");
  kBox.print_line("");
  kBox.print_line("   Do you want a new game?");
  if (!mouse_mode) kBox.print_line("   Press 'Y' or 'N'");
  choice_buttons[0].init(SCREEN, 220, 90, 80, 26, "Yes", 14, 14, 0);
  choice_buttons[1].init(SCREEN, 340, 90, 80, 26, "No", 14, 14, 0);
  choice_buttons[0].Display(5, 8, 1, 7, 8);
  choice_buttons[1].Display(5, 8, 1, 7, 8);
  const int choice = BUTTON_CHOICE("yn", 1, mouse_mode || !NEW_GAME_TYPED);
  if (!mouse_mode && choice == 0) NEW_GAME_TYPED = true;
  kBox.paint_over(background_color);
  hide_cursor();
  paint_polygon(whole_screen_polygon, background_color, 5);
  show_cursor();
  if (choice == 1)
    exercise_code = 0;
  else
    NEW_SWAMP_GAME();
}

}  // namespace swamp

void SWAMP_STARTUP() {
  using namespace swamp;
  hide_cursor();
  setviewport(0, 0, 639, 349, 1);
  paint_polygon(whole_screen_polygon, background_color, 5);
  show_cursor();
  settextjustify(kCenterText, kCenterText);
  const plat::KeypadLocator keypad = plat::keypad_locator();
  plat::set_keypad_locator(LOCATE_NODE);
  NEW_GAME_TYPED = false;
  REFUSALS = 0;
  SETUP_SWAMP_GAME();
  SHOW_SWAMP_RULES();
  NEW_SWAMP_GAME();
  while (exercise_code != 0) {
    if (mouse_mode)
      GET_SWAMP_INPUT();
    else
      GET_SWAMPKB_INPUT();
    if (WINNER) SHOW_WINNER_NEW_PROBLEM();
  }
  if (COMMENT_VISIBLE) {
    SWPW.paint_over(kLightGreen);
    COMMENT_VISIBLE = false;
  }
  set_font_right(3, 4, 5, 3, 5);
  plat::set_keypad_locator(keypad);
  exercise_code = 5000;
}

}  // namespace lesson
