/*
 * Turns a message and its inserted text into display lines, and cuts single lines to a pixel
 * width. A message has its placeholder filled, is trimmed and unescaped, and then each of its
 * lines is wrapped on its own. Wrapping and cutting both find their cut points in a list of
 * character offsets and try them with the caller's measure function. Nothing is kept between
 * calls.
 */
#include "gui/panels/wxCustomStatusBarText.h"

#include <algorithm>
#include <vector>

#include "base/text/cOxString.h"

namespace {

// Byte offset of every character start, then the length.
std::vector<size_t> characterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

std::string reduce(const std::string& text, int width, const wxCustomStatusBarText::measureFunction& measure,
                   bool keepTail) {
  // For ten characters of 10 pixels each and a width of 55, the first middle is 5; five characters
  // measure 50, within 45 to 55, so the search stops there.
  const std::vector<size_t> starts = characterStarts(text);
  const size_t length = starts.size() - 1;
  size_t lo = 1, hi = length;
  std::string result;
  while (lo + 1 < hi) {
    const size_t mid = (lo + hi) / 2;
    result = keepTail ? text.substr(starts[mid]) : text.substr(0, starts[mid]);
    const int w = measure(result);
    if (w > width) {
      (keepTail ? lo : hi) = mid;
    } else if (w >= width - 10) {
      break;
    } else {
      (keepTail ? hi : lo) = mid;
    }
  }
  return result;
}

std::string replaceFirst(std::string text, const std::string& by) {
  const size_t at = text.find("%%");
  if (at != std::string::npos) text.replace(at, 2, by);
  return text;
}

}  // namespace

int wxCustomStatusBarText::maximumWidth(int parentWidth) {
  if (parentWidth <= 300) return parentWidth;
  // A parent 500 pixels wide gives 300 + 100 = 400.
  return 300 + static_cast<int>((parentWidth - 300) * 0.5);
}

std::string wxCustomStatusBarText::reduceMessageBegin(const std::string& text, int width,
                                                      const measureFunction& measure) {
  return reduce(text, width, measure, true);
}

std::string wxCustomStatusBarText::reduceMessageEnd(const std::string& text, int width,
                                                    const measureFunction& measure) {
  return reduce(text, width, measure, false);
}

std::string wxCustomStatusBarText::wrapLine(const std::string& line, int width, const measureFunction& measure) {
  std::string wrapped, current;
  const auto close = [&] {
    if (!wrapped.empty()) wrapped += '\n';
    wrapped += current;
    current.clear();
  };
  size_t start = 0;
  while (start <= line.size()) {
    const size_t end = std::min(line.find(' ', start), line.size());
    std::string word = line.substr(start, end - start);
    start = end + 1;
    if (!current.empty() && measure(current + " " + word) <= width) {
      current += " " + word;
      continue;
    }
    if (!current.empty()) close();
    // A word wider than the line goes on in pieces, each at least one
    // character, so that no character is lost.
    while (measure(word) > width) {
      const std::vector<size_t> starts = characterStarts(word);
      size_t n = 1;
      while (n + 1 < starts.size() - 1 && measure(word.substr(0, starts[n + 1])) <= width) ++n;
      // A single character wider than the line stays whole; without this exit the loop would never
      // end.
      if (n >= starts.size() - 1) break;
      current = word.substr(0, starts[n]);
      close();
      word.erase(0, starts[n]);
    }
    // The last piece stays open, so the next word can still join it: "abcdefg" at three characters
    // a line closes "abc" and "def" and carries on with "g".
    current = word;
  }
  close();
  return wrapped;
}

std::string wxCustomStatusBarText::computeCurrentMessage(const std::string& message, const std::string& text,
                                                         int available, const measureFunction& measure) {
  // Trimming after the replacement also removes blanks that the inserted text brings to either
  // end.
  ox3::cOxString trimmed(replaceFirst(message, text));
  trimmed.trim();
  std::string result = trimmed;
  ox3::oxString::replace_string_all(result, "\\\"", "\"");
  std::string shown;
  size_t start = 0;
  while (start <= result.size()) {
    const size_t end = std::min(result.find('\n', start), result.size());
    // Testing start rather than shown keeps the break after an empty first line.
    if (start > 0) shown += '\n';
    shown += wrapLine(result.substr(start, end - start), available, measure);
    start = end + 1;
  }
  return shown;
}
