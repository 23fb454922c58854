// The addition and multiplication tables' problems, and the table question
// they share.
#pragma once
#include <string>

namespace lesson {

// One addition table: the chosen T, whose sums T + 0 ... T + 9 are asked.
struct AddtableProblem {
  int table;
};

// The table the pupil chooses at the table question (or the one chosen for
// the pupil).
AddtableProblem make_addtable_problem();

// One multiplication table: the chosen T, where its rows and their labels
// start, and the counters it is pictured with.
struct MultableProblem {
  int table;          // the chosen T, 0 .. 12
  int first_row_x;    // pen x where the rows of counters start
  int row_label_x;    // pen x of the row labels (the running totals are 70 further right)
  int counter_shape;  // 0 square, 1 triangle, 2 disc
  int counter_color;
};

// The table `table` with its counters' shape and colour drawn at random.
MultableProblem make_multable_problem(int table);

// Asks for a table number from 0 to n (one warning and a second try, then a
// random table).  When the pupil leaves while being asked, exercise_code is 0 and the
// value returned means nothing.
int choose_table(int n);

// Reads a response to the table question: its leading decimal number,
// truncated toward zero.  True, with *value set, when that is 0 .. n.
bool parse_table_number(const std::string& resp, int n, int* value);

}  // namespace lesson
