// The browser build's report of the pupil's work to the page, which passes it
// on to a school's learning platform when the page runs inside one (SCORM 1.2,
// web/lms.js).
#pragma once

namespace shell {

// From now on every counted answer is told to the page.  Compiled only by
// Emscripten: the desktop build has no page to tell.
void tell_counted_answers_to_the_page();

}  // namespace shell
