// Compiled only by Emscripten: the desktop build sees an empty file.
#ifdef __EMSCRIPTEN__
#include "shell/learning_platform.h"

#include <emscripten.h>

#include "services/dialog.h"

namespace shell {
namespace {

// The page's side (web/lms.js): one counted answer.  The strings are UTF-8
// in the WebAssembly's memory, read there before the call returns.
EM_JS(void, nb_counted_answer, (int code, const char* problem, const char* answer, const char* right_answer,
                                int right, double seconds),
      { Module.nbCountedAnswer(code, problem, answer, right_answer, right, seconds); });

}  // namespace

void tell_counted_answers_to_the_page() {
  kit::add_counted_answer_listener([](const kit::CountedAnswer& a) {
    nb_counted_answer(a.exercise_code, a.problem.c_str(), a.answer.c_str(), a.right_answer.c_str(), a.right ? 1 : 0,
                      a.seconds);
  });
}

}  // namespace shell
#endif
