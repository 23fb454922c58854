// The browser's record of the pupils' progress: the answers kept in the
// page's localStorage (under its own key, apart from anything else the page
// keeps), one entry appended as each answer is counted, so that a reload or
// a closed tab keeps them.  The "Progress" link beside the canvas shows the
// same page as the desktop's --report.  Compiled only by Emscripten: the
// desktop build sees an empty file (its record is progress_sqlite.cpp).
#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <emscripten.h>

#include "services/progress.h"

namespace kit {

namespace {

// The page's side (web/glue.js).  Each answer is an array of its fields in
// one JSON array under the key "numbrook.progress.v1"; the program hands
// them over and takes them back as records separated by \x1e, fields by
// \x1f (taken out of the texts when written).  Storing returns 0 when the
// browser keeps nothing more.
EM_JS(int, nb_store_answer, (const char* fields), { return Module.nbStoreAnswer(UTF8ToString(fields)); });
// Reads the stored answers; returns their size in bytes with the closing zero.
EM_JS(int, nb_stored_size, (), { return Module.nbReadAnswers(); });
// Copies the answers nb_stored_size read into `out`.
EM_JS(void, nb_stored_copy, (char* out, int size), { Module.nbCopyAnswers(out, size); });
// The time in milliseconds since 1970.
EM_JS(double, nb_date_now, (), { return Date.now(); });
// Shows `html` over the picture (web/shell.html).
EM_JS(void, nb_show_progress_page, (const char* html), { Module.nbProgressPage(UTF8ToString(html)); });

// This page's run, telling its answers from other runs' (the time it began,
// in milliseconds), and whether a failure to store has been told: both hold
// for the whole run.
int64_t session = 0;
bool storage_failure_told = false;

std::string without_separators(std::string text) {
  for (char& c : text)
    if (c == '\x1e' || c == '\x1f') c = ' ';
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

std::vector<StoredAnswer> stored_answers() {
  const int size = nb_stored_size();
  std::string text(static_cast<size_t>(size), '\0');
  nb_stored_copy(text.data(), size);
  text.resize(static_cast<size_t>(size - 1));
  std::vector<StoredAnswer> out;
  if (text.empty()) return out;
  for (const std::string& record : split(text, '\x1e')) {
    const std::vector<std::string> f = split(record, '\x1f');
    if (f.size() != 10) continue;   // not one of ours
    StoredAnswer s;
    s.session = std::atoll(f[0].c_str());
    s.answer = {f[1], std::atoi(f[2].c_str()), f[3], f[4], f[5], f[6], f[7] == "1", std::atof(f[8].c_str()),
                std::atoll(f[9].c_str())};
    out.push_back(s);
  }
  return out;
}

}  // namespace

std::string default_progress_path() { return "the browser's storage"; }

bool open_progress(const std::string&) {
  if (session == 0) session = static_cast<int64_t>(nb_date_now());
  return true;
}

void record_progress(const ProgressAnswer& a) {
  const std::string fields[] = {std::to_string(session), a.pupil, std::to_string(a.item_code), a.item_name, a.problem,
                                a.answer, a.right_answer, a.right ? "1" : "0", std::to_string(a.seconds),
                                std::to_string(a.answered_at)};
  std::string line;
  for (const std::string& f : fields) {
    if (&f != &fields[0]) line += '\x1f';
    line += without_separators(f);
  }
  if (!nb_store_answer(line.c_str()) && !storage_failure_told) {
    storage_failure_told = true;
    std::fprintf(stderr, "numbrook: the browser keeps no more answers (its storage is full or switched off)\n");
  }
}

std::vector<PupilFigures> progress_figures(const std::string& pupil) {
  return figures_of_answers(stored_answers(), pupil);
}

void close_progress() {}

std::string desktop_user_name() { return ""; }

// The page's "Progress" link: the progress page of every pupil.
extern "C" EMSCRIPTEN_KEEPALIVE void nb_show_progress() {
  nb_show_progress_page(progress_report_html(progress_figures("")).c_str());
}

}  // namespace kit
#endif
