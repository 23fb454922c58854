// Vivade ruz Araru: the values of the cells, the numbers of clouds and cells
// over many seeds, the bridge test against paths that win and near misses
// (and against a search of its own over random boards), the computer's
// proposals, and whole games in the scripted program by keyboard and mouse.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/swamp/swamp.h"
#include "platform/console.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

using namespace swamp;

// Checks the swamp board game at two levels: by calling its board functions directly on the shared
// globals, and by running input scripts through the program and reading the trace. The direct
// tests choose a game with game_type, which sets exercise_code before calling setup_swamp_game
// (type 13 gives 5130), then colour board_cells through clear_board and claim, and set
// side_to_move before asking for a winning bridge. Random boards are seeded first, so a failure
// repeats. The script tests take their opening from start and judge the recorded texts, the last
// input state and the exit status.
void game_type(int g_type) {
  exercise_code = 5000 + 10 * g_type;
  setup_swamp_game();
}

// Cells are numbered from 1 to 36, row by row, six to a row. The cell values and the clouds'
// numbers stay as they are, so this may follow set_board_numbers.
void clear_board() {
  for (int t = 1; t <= 36; ++t) {
    board_cells[t].draw_color = kBlack;
    board_cells[t].is_free = true;
  }
  for (Cloud& c : nodes) c.is_selected = false;
}

// Sets colour and is_free together: the path search reads only the colour, while the test of the
// computer's proposal reads is_free. Claiming a cell twice does no harm; the last colour stays.
void claim(const std::vector<int>& cells, int colour) {
  for (int t : cells) {
    board_cells[t].draw_color = colour;
    board_cells[t].is_free = false;
  }
}

TEST(Swamp, CellValues) {
  struct Case {
    int g_type;
    double a, b;
    std::string shown;
  };
  // The expected text depends on the game type. 997 over 9 is 110.78 and shows 110 in type 4,
  // while in type 13 5.3 over 0.9 is 5.888... and shows 5.89. Values below one lose the leading
  // zero: 0.35 times 0.47 is 0.1645 and shows .16. A quotient as small as 0.02 over 9.8, about
  // 0.002, shows 0.
  const Case cases[] = {
      {1, 23, 57, "80"},       {2, 23, 57, "34"},        {3, 12, 11, "132"},      {4, 997, 9, "110"},
      {5, 9999, 10, "999"},    {10, 0.3, 9.8, "10.1"},   {11, 0.3, 9.8, "9.5"},   {12, 0.35, 0.47, ".16"},
      {12, 4.4, 7.1, "31.24"}, {13, 7.5, 0.3, "25"},     {13, 9.8, 0.7, "14"},    {13, 5.3, 0.9, "5.89"},
      {13, 13.7, 0.6, "22.8"}, {13, 998, 0.2, "4990"},   {13, 0.35, 0.5, ".7"},   {13, 0.02, 9.8, "0"},
      // Floors of the exact quotient, where the double falls just below it.
      {13, 429, 2.2, "195"},   {13, 6.9, 0.3, "23"},     {13, 8.19, 0.7, "11.7"}, {13, 99.9, 0.9, "111"},
      {4, 999, 9, "111"},      {5, 9990, 90, "111"},
  };
  // Cell 1 serves as a scratch slot: cell_text is given only a cell number, so the game type and
  // the value must be in the globals before it is called. Arithmetic and formatting are thus
  // checked in one step.
  for (const Case& c : cases) {
    game_type(c.g_type);
    board_cells[1].d = cell_value_decimal(c.g_type, c.a, c.b);
    EXPECT_EQ(cell_text(1), c.shown) << "type " << c.g_type << ": " << c.a << " and " << c.b;
  }
  struct FCase {
    int g_type;
    Fraction a, b;
    std::string shown;
  };
  // A Fraction is written as whole, numerator, denominator. Type 9 divides: 3/4 over 1/2 gives 1
  // 1/2; type 8 multiplies: 1 1/2 times 2/3 gives 1.
  const FCase fcases[] = {
      {6, Fraction(2, 1, 2), Fraction(0, 3, 4), "3 1/4"},
      {6, Fraction(0, 1, 2), Fraction(1, 1, 2), "2"},
      {7, Fraction(0, 3, 4), Fraction(2, 1, 2), "1 3/4"},  // larger minus smaller either way
      {7, Fraction(2, 1, 2), Fraction(0, 3, 4), "1 3/4"},
      {8, Fraction(1, 1, 2), Fraction(0, 2, 3), "1"},
      {9, Fraction(0, 3, 4), Fraction(0, 1, 2), "1 1/2"},
  };
  for (const FCase& c : fcases) {
    game_type(c.g_type);
    board_cells[1].fraction = cell_value_fraction(c.g_type, c.a, c.b);
    EXPECT_EQ(cell_text(1), c.shown) << "type " << c.g_type;
  }
}

// The cast makes this a floating division, so that 2 3/4 becomes 2.75 and does not lose its
// fraction. The denominator must not be zero.
double value(const Fraction& f) { return f.w + double(f.n) / f.d; }

// Both kinds of game fill the board exactly: nine clouds form 9 x 8 / 2 = 36 pairs, and nine
// clouds with four divisors form 9 x 4 = 36. Nodes 1 to 9 are the clouds; divisors start at node
// 10.
TEST(Swamp, NumbersOfEveryGameType) {
  for (int g = 1; g <= 13; ++g) {
    game_type(g);
    const bool division = g == 4 || g == 5 || g == 9 || g == 13;
    EXPECT_EQ(divisor_count(), division ? 4 : 0) << g;
    for (unsigned seed = 1; seed <= 150; ++seed) {
      plat::srand15(seed * 31 + g);
      const SwampProblem p = make_swamp_problem(g);
      set_board_numbers(p);
      std::set<std::pair<int, int>> pairs;
      for (int t = 1; t <= 36; ++t) {
        const SwampProblem::Cell& h = p.cells[t];
        // The smaller node number comes first, so a pair has a single spelling and the set below
        // cannot count it twice in reverse order.
        ASSERT_LT(h.parent1, h.parent2) << g;
        ASSERT_GE(h.parent1, 1);
        ASSERT_LE(h.parent1, 9);
        if (division) {
          ASSERT_GE(h.parent2, 10) << g;
        } else {
          ASSERT_LE(h.parent2, 9) << g;
        }
        pairs.insert({h.parent1, h.parent2});
        // cell_of_nodes has to be the inverse of the parents stored in the cell, since a selected
        // pair of clouds is turned into a cell through it.
        ASSERT_EQ(cell_of_nodes(h.parent1, h.parent2), t);
        if (g == 4 || g == 5) {  // quotient without remainder
          ASSERT_EQ(h.d, std::floor(p.node_decimals[h.parent1] / p.node_decimals[h.parent2]));
        }
      }
      ASSERT_EQ(pairs.size(), 36u) << "every pair on exactly one cell, type " << g;
      // Only games with decimal clouds are compared here; types 6 to 9 work with node_fractions.
      if (g != 9 && (g <= 5 || g >= 10)) {
        std::set<double> clouds;
        for (int j = 1; j <= 9; ++j) clouds.insert(p.node_decimals[j]);
        ASSERT_EQ(clouds.size(), 9u) << "clouds differ, type " << g;
      }
      // Indexed by game type, with entry 0 as filler because types start at 1. The g <= 5 in the
      // loop condition keeps the index inside these six entries.
      const int low[] = {0, 10, 10, 10, 10, 100};
      const int high[] = {0, 99, 99, 99, 999, 9999};
      for (int j = 1; j <= 9 && g <= 5; ++j) {
        ASSERT_GE(p.node_decimals[j], low[g]);
        ASSERT_LE(p.node_decimals[j], high[g]);
      }
      for (int j = 1; j <= 9 && g == 9; ++j) {
        // A cloud over the first divisor gives back a base of 2 to 9 in
        // halves or quarters; over the third divisor four times that.
        const Fraction base = p.node_fractions[j] / p.node_fractions[10];
        // The third divisor, node 12, must be a quarter of the first, node 10: a base of 2 1/4
        // becomes 9. The upper bound 9.75 is the largest base, nine and three quarters.
        ASSERT_GE(base.w, 2);
        ASSERT_LE(value(base), 9.75);
        ASSERT_LE(base.d, 4);
        ASSERT_DOUBLE_EQ(value(p.node_fractions[j] / p.node_fractions[12]), 4 * value(base));
      }
    }
  }
}

// The number of decimal places a board number shows.
int decimal_places(double d) {
  // Rounding to whole thousandths first makes the remainder tests exact, although most decimals
  // have no exact double. 31.24 becomes 31240 and gives 2, 9.5 becomes 9500 and gives 1, 7 becomes
  // 7000 and gives 0. Anything finer than hundredths gives 3, which the callers reject.
  const long long t = std::llround(d * 1000);
  return t % 1000 == 0 ? 0 : t % 100 == 0 ? 1 : t % 10 == 0 ? 2 : 3;
}

TEST(Swamp, DecimalBoardsDrawThePlacesOfEachCloud) {
  // Every cloud (and divisor box) draws its own number of places, so nearly
  // every board mixes wholes, tenths and hundredths.
  for (int g = 10; g <= 13; ++g) {
    game_type(g);
    int mixed = 0, boards = 0;
    for (unsigned seed = 1; seed <= 200; ++seed, ++boards) {
      plat::srand15(seed * 7 + g);
      const SwampProblem p = make_swamp_problem(g);
      std::set<int> places;
      for (int j = 1; j <= 9; ++j) {
        const double d = p.node_decimals[j];
        // Catches digits beyond the third place, which decimal_places would round away unnoticed.
        ASSERT_NEAR(d * 1000, std::llround(d * 1000), 1e-6) << d;
        ASSERT_LE(decimal_places(d), 2) << d;
        ASSERT_GE(d, g == 13 ? 0.02 : 0.03) << d;
        ASSERT_LE(d, g == 13 ? 998 : 98) << d;
        places.insert(decimal_places(d));
      }
      for (int j = 10; j <= 13 && g == 13; ++j) {
        ASSERT_LE(decimal_places(p.node_decimals[j]), 1) << p.node_decimals[j];
        ASSERT_GE(p.node_decimals[j], 0.2);
        ASSERT_LE(p.node_decimals[j], 98);
      }
      // Adds one when the nine clouds show at least two different numbers of places. The divisors
      // are not counted.
      mixed += places.size() > 1;
    }
    // With 200 boards, at least 190 must be mixed.
    EXPECT_GE(mixed, boards * 95 / 100) << "type " << g;
  }
}

// Reference: is there a path of `colour` cells from the side's start edge to
// its home edge?  Searched here with the neighbour relation of the board.
bool connected(Player side) {
  const int colour = side == kRedTeam ? 4 : 2;
  auto start = [&](int t) { return side == kRedTeam ? t <= 6 : t % 6 == 0; };
  auto home = [&](int t) { return side == kRedTeam ? t >= 31 : t % 6 == 1; };
  std::vector<int> todo;
  std::set<int> seen;
  for (int t = 1; t <= 36; ++t)
    if (board_cells[t].draw_color == colour && start(t)) todo.push_back(t), seen.insert(t);
  while (!todo.empty()) {
    const int t = todo.back();
    todo.pop_back();
    if (home(t)) return true;
    const int r = (t - 1) / 6, c = (t - 1) % 6;
    // Six neighbours as on a hexagonal board: left, right, down, up, and one diagonal direction,
    // down-left and up-right. Cell 8 touches 9, 7, 14, 2, 13 and 3, but not 1 or 15.
    const int dr[] = {0, 0, 1, -1, 1, -1}, dc[] = {1, -1, 0, 0, -1, 1};
    for (int k = 0; k < 6; ++k) {
      const int nr = r + dr[k], nc = c + dc[k];
      // Row and column are tested separately, because cell numbers alone would wrap round the
      // edge: 6 and 7 are consecutive but lie at opposite ends of two rows.
      if (nr < 0 || nr > 5 || nc < 0 || nc > 5) continue;
      const int n = 6 * nr + nc + 1;
      // insert reports whether the cell is new, so a cell enters the list at most once and the
      // search ends even when the path has loops.
      if (board_cells[n].draw_color == colour && seen.insert(n).second) todo.push_back(n);
    }
  }
  return false;
}

TEST(Swamp, WinningPaths) {
  struct Case {
    const char* what;
    Player side;
    std::vector<int> cells;
    bool wins;
  };
  const Case cases[] = {
      {"red down column 1", kRedTeam, {1, 7, 13, 19, 25, 31}, true},
      {"red down column 6", kRedTeam, {6, 12, 18, 24, 30, 36}, true},
      {"red along the diagonal of differences 5", kRedTeam, {6, 11, 16, 21, 26, 31}, true},
      {"red 2 to 7 is a step", kRedTeam, {2, 7, 13, 19, 25, 31}, true},
      {"red winding", kRedTeam, {3, 9, 10, 11, 17, 22, 27, 26, 32}, true},
      {"red: 25 and 30 share a row, no step", kRedTeam, {5, 10, 15, 20, 25, 30}, false},
      {"red without its start row", kRedTeam, {7, 13, 19, 25, 31}, false},
      {"red: a gap in row 4", kRedTeam, {1, 7, 13, 25, 31, 22}, false},
      {"red along its start row only", kRedTeam, {1, 2, 3, 4, 5, 6}, false},
      {"red row 6 cut off from the rest", kRedTeam, {1, 7, 13, 19, 25, 36}, false},
      {"green along row 1", kGreenTeam, {6, 5, 4, 3, 2, 1}, true},
      {"green along row 6", kGreenTeam, {36, 35, 34, 33, 32, 31}, true},
      {"green 6 to 11 is a step", kGreenTeam, {6, 11, 10, 9, 8, 7}, true},
      {"green: 6 and 7 do not touch", kGreenTeam, {6, 7, 8, 9, 10, 35}, false},
      {"green down column 6 only", kGreenTeam, {6, 12, 18, 24, 30, 36}, false},
      {"green without its start column", kGreenTeam, {5, 4, 3, 2, 1}, false},
  };
  for (const Case& c : cases) {
    clear_board();
    // The cell given to the other side next, 14 or 15, is in none of the lists of the side being
    // tested, so it never overwrites part of the path.
    claim(c.cells, c.side == kRedTeam ? 4 : 2);
    // The other side's cells in its own colour do not count for this side.
    claim({c.side == kRedTeam ? 14 : 15}, c.side == kRedTeam ? 2 : 4);
    // has_winning_bridge takes no argument; the side it judges has to be set here first.
    side_to_move = c.side;
    EXPECT_EQ(has_winning_bridge() == true, c.wins) << c.what;
    // The reference search is held to the same hand-made cases, since the random boards rely on
    // it.
    EXPECT_EQ(connected(c.side), c.wins) << "reference search: " << c.what;
  }
}

TEST(Swamp, WinningTestAgreesWithSearchOnRandomBoards) {
  plat::srand15(77);
  int full_boards = 0;
  for (int board = 0; board < 600; ++board) {
    clear_board();
    const bool full = board % 3 == 0;
    for (int t = 1; t <= 36; ++t) {
      // On a full board the draw is 0 or 1 and every cell is claimed; otherwise a draw of 2 leaves
      // the cell free, about one in three.
      const int r = plat::random(full ? 2 : 3);
      if (r < 2) claim({t}, r == 0 ? 4 : 2);
    }
    int winners = 0;
    for (Player side : {kRedTeam, kGreenTeam}) {
      side_to_move = side;
      const bool won = has_winning_bridge() == true;
      ASSERT_EQ(won, connected(side)) << "board " << board << " side " << side;
      winners += won;
    }
    if (full) {
      ++full_boards;
      // As in Hex, a completely coloured board cannot be without a bridge, nor can both sides have
      // one, because a finished bridge cuts off the other side.
      ASSERT_EQ(winners, 1) << "a full board has exactly one bridge, board " << board;
    }
  }
  EXPECT_EQ(full_boards, 200);
}

TEST(Swamp, ComputerProposesAFreeCellAndClaimsNothing) {
  for (int g : {1, 9, 13}) {
    game_type(g);
    for (unsigned seed = 1; seed <= 60; ++seed) {
      plat::srand15(seed);
      set_board_numbers(make_swamp_problem(g));
      clear_board();
      // At most 35 claims are made, and some may hit the same cell, so at least one cell stays
      // free and a proposal must exist.
      const int taken = plat::random(36);
      for (int i = 0; i < taken; ++i) claim({plat::random(36) + 1}, kRed);
      int colours[37];
      for (int t = 1; t <= 36; ++t) colours[t] = board_cells[t].draw_color;
      // Zero is no cell number, so a value left from the previous seed cannot pass for the new
      // proposal.
      computer_cell = 0;
      make_computer_proposal();
      int p1 = 0, p2 = 0;
      ASSERT_TRUE(get_selected_pair(&p1, &p2)) << "type " << g << " seed " << seed;
      const int cell = cell_of_nodes(p1, p2);
      ASSERT_EQ(cell, computer_cell);
      ASSERT_TRUE(board_cells[cell].is_free);
      for (int t = 1; t <= 36; ++t) ASSERT_EQ(board_cells[t].draw_color, colours[t]);
    }
    // A full board leaves nothing to propose.
    clear_board();
    // The clear_board before this also unselected the clouds of the last proposal; otherwise that
    // old pair would still be reported below.
    for (int t = 1; t <= 36; ++t) claim({t}, kGreen);
    make_computer_proposal();
    int p1 = 0, p2 = 0;
    EXPECT_FALSE(get_selected_pair(&p1, &p2));
  }
}

TEST(Swamp, BestCellExtendsTheShortestBridge) {
  game_type(1);
  clear_board();
  claim({1, 7, 13, 19, 25}, kRed);
  EXPECT_EQ(best_cell(kRedTeam), 31);
  claim({31}, kGreen);  // blocked: the way round through 26
  // Cell 25 reaches the bottom row only through 31. With that taken, red needs two more cells, 26
  // and 32, and either may come first.
  const int t = best_cell(kRedTeam);
  EXPECT_TRUE(t == 26 || t == 32) << t;
  // The difference of the numbers does not decide: 2 and 7 differ by 5 and touch, 1 and 6 also
  // differ by 5 and do not.
  EXPECT_TRUE(cells_adjacent(2, 7));
  EXPECT_FALSE(cells_adjacent(1, 6));
  EXPECT_FALSE(cells_adjacent(6, 7));
  EXPECT_TRUE(cells_adjacent(1, 7));
}

// ---- whole games in the program ---------------------------------------------------

struct Game {
  int code;
  bool keyboard;
  int players;
};

std::string start(const Game& g) {
  std::string s = nav::to_exercise(g.code, g.keyboard, nav::Mode::kFinalAnswer);
  // With two players the keyboard script answers the question about the number of players with the
  // announced answer; by mouse it just goes on.
  if (g.players == 2) return s + (g.keyboard ? "right\n" : "go\n");
  // One player, playing GREEN.
  if (g.keyboard) return s + "type 1\ntype g\n";
  configure_buttons();
  return s + "click 230 315\nclick 405 245\n";
}

TEST(Swamp, RulesLinesKeepClearOfEachOther) {
  // Every line of the rules is drawn inside the window, and between two lines
  // a pixel row of the white face stays free of ink: descenders do not touch
  // the next line, with a mouse (larger type) as without.
  for (const Game g : {Game{5010, false, 2}, Game{5040, false, 2}, Game{5010, true, 2}, Game{5040, true, 2}}) {
    SCOPED_TRACE("game " + std::to_string(g.code) + (g.keyboard ? " keyboard" : " mouse"));
    const std::string shot = e2e::temp_path(".png");
    const e2e::Run r = e2e::run(nav::to_exercise(g.code, g.keyboard, nav::Mode::kFinalAnswer),
                                g.keyboard ? "--keyboard" : "", shot);
    const e2e::Picture pic = e2e::read_picture(shot);
    std::remove(shot.c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(pic.empty());
    const auto from = std::find_if(r.lines.begin(), r.lines.end(),
                                   [](const std::string& l) { return l.find("\"Swamp Rules\"") != std::string::npos; });
    ASSERT_NE(from, r.lines.end()) << r.trace;
    std::vector<int> baselines;
    std::string last;
    for (auto it = from; it != r.lines.end(); ++it) {
      int x = 0, y = 0, end = 0;
      // %n stores the position only if everything before it matched, so end stays 0 for a line in
      // another colour, font or alignment.
      std::sscanf(it->c_str(), "text %d %d 0 triplex left %n", &x, &y, &end);
      if (end == 0) continue;  // not a line of the rules
      // Several texts on the same baseline count as one line of the rules.
      if (baselines.empty() || baselines.back() != y) baselines.push_back(y);
      last = *it;
    }
    ASSERT_GE(baselines.size(), 12u);
    EXPECT_NE(last.find(g.keyboard ? "1-player game.\"" : "1-Player below.\""), std::string::npos)
        << "the last line is drawn: " << last;
    // Four pixels are allowed for descenders, so the last baseline may be at 271 at most.
    EXPECT_LE(baselines.back() + 4, 280 - 5) << "inside the face";
    for (size_t i = 0; i + 1 < baselines.size(); ++i) {
      bool clear_row = false;
      // Looks at the rows strictly between two baselines and stops at the first one without a
      // black pixel. If no row lies between them, clear_row stays false and the check fails.
      for (int y = baselines[i] + 1; y < baselines[i + 1] && !clear_row; ++y) {
        clear_row = true;
        for (int x = 77; x <= 563 && clear_row; ++x) clear_row = !pic.black(x, y);
      }
      EXPECT_TRUE(clear_row) << "lines at " << baselines[i] << " and " << baselines[i + 1];
    }
  }
}

TEST(Swamp, GamesReachAWinnerAndReturnToTheMenu) {
  const Game games[] = {{5010, true, 2}, {5020, false, 2}, {5040, true, 1}, {5090, false, 1},
                        {5070, true, 2}, {5130, false, 2}, {5120, true, 1}};
  for (const Game& g : games) {
    const e2e::Run r = e2e::run(start(g) + "play right\n", g.keyboard ? "--keyboard --seed 4" : "--seed 4");
    SCOPED_TRACE("game " + std::to_string(g.code) + (g.keyboard ? " keyboard" : " mouse"));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto texts = r.texts();
    int wins = 0;
    for (const auto& t : texts) wins += t == "            RED wins!" || t == "           GREEN wins!";
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(r.has("   Do you want a new game?"));
    EXPECT_TRUE(r.has(g.players == 1 ? "When the computer chooses" : "goes first."));
    EXPECT_NE(r.last_input().find("NO_CORRECT=0 NO_PROBS=0"), std::string::npos) << "the game keeps no score";
    // After the winner's dialog the swamp menu is drawn again.
    const auto won = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("wins!") != std::string::npos; });
    // The search starts at the winner's text, so the title drawn on the way into the game does not
    // count. Without a winner it starts at the end and fails.
    EXPECT_NE(std::find(won, texts.end(), "Vivade ruz Araru"), texts.end());
    EXPECT_EQ(r.lines.back(), "end 0");
  }
}

TEST(Swamp, WrongAnswersToEveryQuestionStillEnd) {
  // Each announced move answered wrongly: refused selections are offered
  // again only while they change, and a second new game is not asked for.
  for (const Game& g : {Game{5010, true, 2}, Game{5090, false, 2}, Game{5130, true, 1}, Game{5040, false, 1}}) {
    // Esc and a click on Quit both follow, whichever device the game uses. Only the exit status is
    // checked, not who wins.
    const e2e::Run r = e2e::run(start(g) + "play wrong\nkey ESC\nclick 560 320\n",
                                g.keyboard ? "--keyboard --seed 6" : "--seed 6");
    EXPECT_EQ(r.status, 0) << g.code << ": " << r.err;
  }
}

TEST(Swamp, NewGameAfterAWinAndQuitting) {
  // Keyboard: play a game, ask for a new one, then leave with Esc.
  const Game kb = {5010, true, 2};
  e2e::Run r = e2e::run(start(kb) + "play right\n", "--keyboard --seed 8");
  // The first run only measures how many moves the game takes. The second, with the same seed,
  // repeats exactly that many, so that the Y falls on the question about a new game.
  const int moves = static_cast<int>(nav::announced_answers(r).size()) - 2;  // without "2" and "n"
  std::string s = start(kb);
  for (int i = 0; i < moves; ++i) s += "right\n";
  s += "type y\nkey ESC\n";
  r = e2e::run(s, "--keyboard --seed 8");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("   Press 'Y' or 'N'"));
  EXPECT_TRUE(r.has("input key ESC EX=5010"));
  // rfind from position 0 is a test for the beginning of the line: Esc must be the last input and
  // must arrive while the game, not the menu, is active.
  EXPECT_EQ(r.last_input().rfind("input key ESC EX=5010", 0), 0u);
  int starts = 0;
  for (const auto& t : r.texts()) starts += t.find("goes first.") != std::string::npos;
  EXPECT_EQ(starts, 2) << "a second game was drawn";
  // Mouse: Quit in the middle of a game.
  r = e2e::run(start({5100, false, 2}) + "right\nright\nclick 560 320\n", "--seed 8");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("input click 560 320 EX=5100"));
  EXPECT_FALSE(r.has("wins!"));
}

// Every text drawn, joined by blanks: lines a text window wrapped read as
// the sentence they came from.
std::string wrapped_text(const e2e::Run& r) {
  std::string all;
  for (const auto& t : r.texts()) all += t + " ";
  return all;
}

TEST(Swamp, SelectionHintsAndTakenCombinations) {
  // A digit switches its cloud on or off: after 123 the extra 3 takes cloud 3 away and leaves 1
  // and 2. Once that pair is claimed, 12 selects it afresh and is refused.
  const std::string s = start({5010, true, 2}) +
                        "type 123\nkey ENTER\n"   // three clouds
                        "type 3\nkey ENTER\n"     // clouds 1 and 2: claimed
                        "type 12\nkey ENTER\n"    // the same pair again
                        "key a\nkey ESC\n";
  const e2e::Run r = e2e::run(s, "--keyboard --seed 2");
  EXPECT_EQ(r.status, 0) << r.err;
  auto count = [](const std::string& all, const std::string& t) {
    int n = 0;
    for (size_t at = all.find(t); at != std::string::npos; at = all.find(t, at + 1)) ++n;
    return n;
  };
  const std::string all = wrapped_text(r);
  EXPECT_EQ(count(all, "Select two clouds with keys 1-9, then press ENTER."), 1);
  EXPECT_EQ(count(all, "That combination has already been taken. Unselect one or both and try again."), 1);
  // The division hint, by mouse: one cloud and no divisor.
  configure_buttons();
  // The second click is on the operation circle, with only a dividend chosen; the third quits.
  const e2e::Run m = e2e::run(start({5040, false, 2}) + "click 80 31\nclick 320 120\nclick 560 320\n", "--seed 2");
  EXPECT_EQ(m.status, 0) << m.err;
  EXPECT_NE(wrapped_text(m).find("Select a dividend from the clouds and a divisor from the four on the right, "
                                 "then click the operation circle."),
            std::string::npos);
}

}  // namespace
