// The dialog of giving pieces away: enough or not, the borrow choice, and
// watching the pieces go.
#include "services/give_away.h"

#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace state;

namespace kit {

namespace {

// "(N)  Subtract HAVE from NEED." as one choice line.
void print_subtract_option(const std::string& number, int have, int need) {
  dialog_window.type_text(number + "  Subtract ");
  dialog_window.type_text(have);
  dialog_window.type_text(" from ");
  dialog_window.type_text(need);
  dialog_window.print_line(".");
}

}  // namespace

// A right reply returns without a pause here, while a wrong one runs explain_wrong and then waits,
// so the callback should print its text and leave the pause to this function.
bool ask_enough_to_give_away(const std::string& what, bool enough, YesNoRule rule, YesNoLines lines,
                             const std::function<void()>& explain_wrong) {
  dialog_window.print_line("Do you have enough " + what + " to give away?");
  switch (lines) {
    case YesNoLines::kCapitals:
      dialog_window.print_line("TYPE \"Y\" IF YOU DO,");
      dialog_window.type_text("TYPE \"N\" IF YOU DO NOT: ");
      break;
    case YesNoLines::kCapitalsWithoutComma:
      dialog_window.print_line("TYPE \"Y\" IF YOU DO");
      dialog_window.type_text("TYPE \"N\" IF YOU DO NOT: ");
      break;
    case YesNoLines::kSentenceCase:
      dialog_window.print_line("Type \"Y\" if you do,");
      dialog_window.type_text("Type \"N\" if you do not: ");
      break;
  }
  if (ask_yes_no(enough, rule)) {
    show_correct();
    return true;
  }
  explain_wrong();
  wait_to_go_on();
  return false;
}

// Equal counts are enough: with have 4 and need 4 yes is right, with have 3 and need 4 no is
// right. The lambda borrows the arguments by reference, which holds because it is called before
// this function returns.
bool ask_enough_to_give_away(const std::string& what, int have, int need, YesNoRule rule, YesNoLines lines) {
  const bool enough = have >= need;
  return ask_enough_to_give_away(what, enough, rule, lines, [&] {
    // This runs after a wrong reply, so the branch follows the real count of pieces and
    // contradicts what the pupil claimed.
    if (!enough) {
      dialog_window.type_text("Sorry, you only have ");
      dialog_window.type_text(have);
      dialog_window.type_text(" " + what + " but you need to give ");
      dialog_window.type_text(need);
      dialog_window.print_line(" away.");
    } else {
      dialog_window.print_line("Sorry.");
      dialog_window.print_line("You do have enough " + what + ".");
    }
  });
}

bool ask_how_to_get_more(const std::string& what, int have, int need, int way_number, const std::string& way) {
  dialog_window.print_line("How do you get more " + what + "?");
  // Built once because the same text is shown as a choice and handed to ask_numbered_choice as the
  // correct action.
  const std::string way_line = "(" + std::to_string(way_number) + ")  " + way;
  // The choices must come out in numeric order: way_number 2 with have 3 and need 7 prints "(1)
  // Subtract 3 from 7." before the way.
  if (way_number == 1) {
    dialog_window.print_line(way_line);
    print_subtract_option("(2)", have, need);
  } else {
    print_subtract_option("(1)", have, need);
    dialog_window.print_line(way_line);
  }
  dialog_window.print_line("(3)  It can't be done.");
  return ask_numbered_choice(way_number, way_line);
}

void ask_how_many_left(const std::string& what, int given, int x, int y, double answer) {
  dialog_window.type_text("How many " + what + " will you have left after you give");
  dialog_window.type_text(" ");
  dialog_window.type_text(given);
  ask_number_at(" away: ", x, y, answer);
}

void watch_giving_away(const std::string& what, const std::function<void()>& animation) {
  dialog_window.print_line("Watch as your " + what + " are given away.");
  // In Step by Step this pause also clears the dialog, so the announcement is gone before the
  // pieces move.
  wait_to_go_on();
  // The animation has to leave the remaining pieces red, because the next line tells the pupil so.
  animation();
  dialog_window.print_line("The " + what + " you have left are in red.");
  wait_to_go_on();
}

}  // namespace kit
