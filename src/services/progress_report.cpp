// The progress page a parent reads: one self-contained HTML document, its
// charts drawn here as inline SVG.  Nothing in it is fetched and it runs no
// script, so it opens the same from a file, a mail or the browser version.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "services/progress.h"

namespace kit {

namespace {

// Replaces the five characters that have meaning in HTML text and quoted attributes. Names,
// problems, answers and days all pass through here exactly once on their way into the page: a
// second pass would turn "&lt;" into "&amp;lt;" and show the entity itself. Bytes of multi-byte
// UTF-8 characters match no case and go through unchanged.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  return out;
}

// `fmt` (at most a few hundred characters) with up to four numbers.
std::string format(const char* fmt, double a, double b = 0, double c = 0, double d = 0) {
  char buf[512];
  // The arguments are passed on as doubles, so `fmt` may hold only conversions such as %f and %g;
  // numbers it doesn't use are ignored. Callers append variable text outside the call, where its
  // length and a '%' in it do no harm.
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
  return buf;
}

// Whole-number percentage, halves rounded up: 7 of 9 is (700 + 4) / 9 = 78. No answers give 0
// rather than a division by zero. Rounding can reach 100 with a miss among the answers, as 199 of
// 200 does.
int percent(int right, int total) { return total > 0 ? (right * 100 + total / 2) / total : 0; }

// "7 of 9 right (78%)".
std::string score_text(int right, int total) {
  return std::to_string(right) + " of " + std::to_string(total) + " right (" + std::to_string(percent(right, total)) +
         "%)";
}

// "12 min" or "40 s".
std::string duration_text(double seconds) {
  // The unit is chosen before rounding to the nearest whole number: 89 seconds give "1 min", 90
  // give "2 min".
  if (seconds < 60) return std::to_string(static_cast<int>(seconds + 0.5)) + " s";
  return std::to_string(static_cast<int>(seconds / 60 + 0.5)) + " min";
}

// The chart's colours: a right share in green, the grid in grey.
constexpr const char* kShareColour = "#2a7d2e";
constexpr const char* kTimeColour = "#3b5bb5";
constexpr const char* kGridColour = "#c8c8c8";

// The share right on each day an item was practised: a line over the days
// (evenly spaced, the first and the last dated), 0, 50 and 100% marked.
std::string share_chart(const ItemFigures& item) {
  // The margins hold the percentages on the left and the dates below, leaving a plot 254 wide and
  // 80 high.
  constexpr double kWidth = 300, kHeight = 110, kLeft = 36, kRight = 10, kTop = 8, kBottom = 22;
  const double plot_w = kWidth - kLeft - kRight, plot_h = kHeight - kTop - kBottom;
  const size_t n = item.days.size();
  std::string svg = format(
      "<svg class=\"chart\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" role=\"img\"",
      kWidth, kHeight, kWidth, kHeight);
  svg += " aria-label=\"Share right per day, " + escaped(item.name) + "\">";
  for (int p : {0, 50, 100}) {
    // SVG's y grows downwards, so the share is taken from 1: 100% lies at y = 8, 50% at 48 and 0%
    // at 88.
    const double y = kTop + plot_h * (1 - p / 100.0);
    svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"", kLeft, y, kWidth - kRight, y) +
           " stroke=\"" + kGridColour + "\"/>";
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\" text-anchor=\"end\">", kLeft - 4, y + 4) +
           std::to_string(p) + "%</text>";
  }
  std::string points;
  std::string dots;
  for (size_t i = 0; i < n; ++i) {
    const DayFigures& d = item.days[i];
    // A single day goes in the middle, since n - 1 would be zero there. Three days fall at x = 36,
    // 163 and 290, whatever the gaps between their dates.
    const double x = n == 1 ? kLeft + plot_w / 2 : kLeft + plot_w * static_cast<double>(i) / static_cast<double>(n - 1);
    const double y = kTop + plot_h * (1 - percent(d.right, d.total) / 100.0);
    points += format("%.1f,%.1f ", x, y);
    dots += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\"", x, y) + " fill=\"" + kShareColour + "\"><title>" +
            escaped(d.day) + ": " + score_text(d.right, d.total) + "</title></circle>";
  }
  // The line goes in before the dots so that they are painted over it. One point makes no line,
  // and its dot stands alone.
  if (n > 1) svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + kShareColour + "\" stroke-width=\"2\"/>";
  svg += dots;
  if (n == 1) {
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\" text-anchor=\"middle\">", kLeft + plot_w / 2,
                  kHeight - 6) +
           escaped(item.days.front().day) + "</text>";
  } else if (n > 1) {
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\">", kLeft, kHeight - 6) + escaped(item.days.front().day) +
           "</text>";
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\" text-anchor=\"end\">", kWidth - kRight, kHeight - 6) +
           escaped(item.days.back().day) + "</text>";
  }
  return svg + "</svg>";
}

// Minutes spent on counted answers, a bar per day practised (the latest 30).
std::string time_chart(const std::vector<DayFigures>& all_days) {
  // The size is tested first because the unsigned subtraction would wrap round for fewer than 30
  // days. With 45 days, `first` is 15 and the last 30 are kept, which relies on the days coming
  // oldest first.
  const size_t first = all_days.size() > 30 ? all_days.size() - 30 : 0;
  const std::vector<DayFigures> days(all_days.begin() + static_cast<long>(first), all_days.end());
  // Starting from one minute keeps `minutes_top` at 1 or more, so the divisions by it below hold
  // even with no days or no time spent.
  double most = 60;
  for (const DayFigures& d : days) most = std::max(most, d.seconds);
  // The scale ends on a whole minute: a longest day of 200 seconds gives 4, with grid lines at 0,
  // 2 and 4.
  const double minutes_top = std::ceil(most / 60);
  constexpr double kHeight = 150, kLeft = 44, kTop = 10, kBottom = 24, kBar = 22, kGap = 8;
  // The chart widens by 30 per bar and never has room for fewer than four: 174 wide for one to
  // four days, 954 for thirty.
  const double width = kLeft + (kBar + kGap) * static_cast<double>(std::max<size_t>(days.size(), 4)) + 10;
  const double plot_h = kHeight - kTop - kBottom;
  std::string svg = format("<svg class=\"chart\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\"", width,
                           kHeight, width, kHeight) +
                    " role=\"img\" aria-label=\"Minutes per day\">";
  for (double m : {0.0, minutes_top / 2, minutes_top}) {
    const double y = kTop + plot_h * (1 - m / minutes_top);
    svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"", kLeft, y, width - 10, y) + " stroke=\"" +
           kGridColour + "\"/>";
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\" text-anchor=\"end\">%.3g min</text>", kLeft - 4, y + 4, m);
  }
  for (size_t i = 0; i < days.size(); ++i) {
    const DayFigures& d = days[i];
    const double x = kLeft + kGap / 2 + (kBar + kGap) * static_cast<double>(i);
    // Both sides of the ratio are in seconds: 120 seconds under a top of 4 minutes is 116 * 120 /
    // 240 = 58, half the plot.
    const double h = plot_h * d.seconds / (minutes_top * 60);
    // A rect is placed by its upper edge, so the height is taken off the plot's bottom to stand
    // the bar on the zero line.
    svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"", x, kTop + plot_h - h, kBar, h) +
           " fill=\"" + kTimeColour + "\"><title>" + escaped(d.day) + ": " + duration_text(d.seconds) + ", " +
           std::to_string(d.total) + " answers</title></rect>";
    // The year is dropped to fit the label under a narrow bar, "2031-03-05" becoming "03-05"; the
    // bar's title keeps the full day.
    svg += format("<text x=\"%.1f\" y=\"%.1f\" class=\"axis\" text-anchor=\"middle\">", x + kBar / 2, kHeight - 8) +
           escaped(d.day.size() >= 10 ? d.day.substr(5) : d.day) + "</text>";
  }
  return svg + "</svg>";
}

// The charts are inline, so these rules reach their text too, through `.axis`. The green is
// written here, in kShareColour and in the bar of item_rows, and has to be changed in all three
// together.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:1.5em auto;max-width:62em;padding:0 1em;color:#222;background:#fff}"
    "h1{font-size:1.6em;margin:.2em 0}h2{font-size:1.35em;margin:1.4em 0 .4em;border-bottom:2px solid #3b5bb5}"
    "h3{font-size:1.05em;margin:1em 0 .3em}table{border-collapse:collapse;margin:.3em 0 1em}"
    "th,td{text-align:left;padding:.25em .6em;border-bottom:1px solid #ddd;vertical-align:middle}"
    "th{background:#f0f3fa}td.n{text-align:right}.axis{font-size:10px;fill:#555}"
    ".right{color:#2a7d2e;font-weight:bold}.wrong{color:#b02a2a}.note{color:#555}";

// One row per item, its four cells in the order of the headings that progress_report_html writes.
std::string item_rows(const PupilFigures& p) {
  std::string rows;
  for (const ItemFigures& it : p.items) {
    rows += "<tr><td>" + escaped(it.name) + " <span class=\"note\">(" + std::to_string(it.code) + ")</span></td>";
    // The bar is 120 wide, so 78% fills 93.6 of it. It is hidden from screen readers because the
    // score above it says the same.
    rows += "<td>" + score_text(it.latest_right, it.latest_total) + "<br>" +
            format("<svg width=\"120\" height=\"12\" viewBox=\"0 0 120 12\" aria-hidden=\"true\"><rect width=\"120\" "
                   "height=\"12\" fill=\"#e6e6e6\"/><rect width=\"%.1f\" height=\"12\" fill=\"#2a7d2e\"/></svg>",
                   120.0 * percent(it.latest_right, it.latest_total) / 100.0) +
            "<br><span class=\"note\">" + escaped(it.latest_day) + "</span></td>";
    rows += "<td>" + score_text(it.right, it.total) + "<br><span class=\"note\">on " + std::to_string(it.days.size()) +
            (it.days.size() == 1 ? " day" : " days") + "</span></td>";
    rows += "<td>" + share_chart(it) + "</td></tr>";
  }
  return rows;
}

// Keeps the order and number of problems it is given: sorting and the limit belong to the code
// that makes the figures. The five cells follow the headings in progress_report_html.
std::string missed_rows(const PupilFigures& p) {
  std::string rows;
  for (const MissedProblem& m : p.missed)
    rows += "<tr><td>" + escaped(m.when) + "</td><td>" + escaped(m.item_name) + "</td><td>" + escaped(m.problem) +
            "</td><td class=\"wrong\">" + escaped(m.answer) + "</td><td class=\"right\">" + escaped(m.right_answer) +
            "</td></tr>";
  return rows;
}

}  // namespace

std::string progress_report_html(const std::vector<PupilFigures>& pupils) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Numbrook: progress</title>\n<style>";
  page += kStyle;
  page += "</style>\n</head>\n<body>\n<h1>Numbrook: progress</h1>\n";
  if (pupils.empty()) page += "<p>Nothing has been recorded yet.</p>\n";
  for (const PupilFigures& p : pupils) {
    // The totals are summed over the pupil's days, where each answer counts once and the seconds
    // are kept as well.
    int right = 0, total = 0;
    double seconds = 0;
    for (const DayFigures& d : p.days) {
      right += d.right;
      total += d.total;
      seconds += d.seconds;
    }
    page += "<section class=\"pupil\">\n<h2>" + escaped(p.name) + "</h2>\n";
    page += "<p>" + std::to_string(p.items.size()) + (p.items.size() == 1 ? " item" : " items") + " practised on " +
            std::to_string(p.days.size()) + (p.days.size() == 1 ? " day" : " days") + ": " + score_text(right, total) +
            ", " + duration_text(seconds) + " answering.</p>\n";
    page += "<h3>Items practised</h3>\n<table class=\"items\"><tr><th>Item</th><th>Latest score</th><th>All "
            "answers</th><th>Share right per day</th></tr>" +
            item_rows(p) + "</table>\n";
    page += "<h3>Problems missed most recently</h3>\n";
    if (p.missed.empty())
      page += "<p class=\"note\">None missed.</p>\n";
    else
      page += "<table class=\"missed\"><tr><th>When</th><th>Item</th><th>Problem</th><th>Answer given</th><th>Right "
              "answer</th></tr>" +
              missed_rows(p) + "</table>\n";
    // All the days are handed over and time_chart cuts them to the latest 30, so the summary at
    // the top of the section can count more days than there are bars.
    page += "<h3>Time spent per day</h3>\n" + time_chart(p.days) + "\n</section>\n";
  }
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace kit
