// The report's figures worked out from the answers themselves, for the
// browser's record, which keeps a list of answers rather than tables: the
// same figures as the desktop's statements (progress_sqlite.cpp).
#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "services/progress.h"

namespace kit {

namespace {

// "YYYY-MM-DD" (or with the time, "YYYY-MM-DD HH:MM") in local time.
std::string local_time(int64_t seconds, const char* format) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

// Adds one answer to the day it was given, keeping the days in order.
void add_to_day(std::vector<DayFigures>& days, const std::string& day, const ProgressAnswer& a) {
  auto it = std::lower_bound(days.begin(), days.end(), day,
                             [](const DayFigures& d, const std::string& key) { return d.day < key; });
  if (it == days.end() || it->day != day) {
    DayFigures first;
    first.day = day;
    it = days.insert(it, first);
  }
  it->right += a.right;
  ++it->total;
  it->seconds += a.seconds;
}

}  // namespace

std::vector<PupilFigures> figures_of_answers(const std::vector<StoredAnswer>& answers, const std::string& pupil) {
  std::map<std::string, PupilFigures> pupils;
  // Each pupil's missed problems with when they were given and their place
  // in the record, to be put latest first.
  struct Missed {
    int64_t at;
    size_t order;
    MissedProblem problem;
  };
  std::map<std::string, std::vector<Missed>> missed;
  std::map<std::pair<std::string, int>, int64_t> latest_session;   // pupil, item -> session
  for (const StoredAnswer& s : answers) {
    const ProgressAnswer& a = s.answer;
    if (!pupil.empty() && a.pupil != pupil) continue;
    int64_t& latest = latest_session[{a.pupil, a.item_code}];
    latest = std::max(latest, s.session);
  }
  for (size_t i = 0; i < answers.size(); ++i) {
    const StoredAnswer& s = answers[i];
    const ProgressAnswer& a = s.answer;
    if (!pupil.empty() && a.pupil != pupil) continue;
    PupilFigures& p = pupils[a.pupil];
    p.name = a.pupil;
    auto item = std::lower_bound(p.items.begin(), p.items.end(), a.item_code,
                                 [](const ItemFigures& it, int code) { return it.code < code; });
    if (item == p.items.end() || item->code != a.item_code) {
      ItemFigures first;
      first.code = a.item_code;
      item = p.items.insert(item, first);
    }
    item->name = a.item_name;   // the latest name
    item->right += a.right;
    ++item->total;
    const std::string day = local_time(a.answered_at, "%Y-%m-%d");
    add_to_day(item->days, day, a);
    if (s.session == latest_session[{a.pupil, a.item_code}]) {
      item->latest_right += a.right;
      ++item->latest_total;
      item->latest_day = std::max(item->latest_day, day);
    }
    add_to_day(p.days, day, a);
    if (!a.right)
      missed[a.pupil].push_back({a.answered_at, i,
                                 {local_time(a.answered_at, "%Y-%m-%d %H:%M"), a.item_code, a.item_name, a.problem,
                                  a.answer, a.right_answer}});
  }
  std::vector<PupilFigures> out;
  for (auto& [name, p] : pupils) {
    std::vector<Missed>& m = missed[name];
    std::sort(m.begin(), m.end(),
              [](const Missed& x, const Missed& y) { return x.at != y.at ? x.at > y.at : x.order > y.order; });
    for (size_t i = 0; i < m.size() && i < static_cast<size_t>(kMissedShown); ++i) p.missed.push_back(m[i].problem);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace kit
