// The table question shared by the addition and multiplication tables.
#pragma once
#include <string>

namespace lesson {

// Asks for a table number from 0 to n (one warning and a second try, then a
// random table).  When the pupil leaves while being asked, EX is 0 and the
// value returned means nothing.
int choose_table(int n);

// Reads a response to the table question: its leading decimal number,
// truncated toward zero.  True, with *value set, when that is 0 .. n.
bool parse_table_number(const std::string& resp, int n, int* value);

}  // namespace lesson
