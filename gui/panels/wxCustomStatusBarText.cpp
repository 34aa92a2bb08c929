#include "gui/panels/wxCustomStatusBarText.h"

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

std::string wxCustomStatusBarText::computeCurrentMessage(const std::string& message, const std::string& text,
                                                         int available, const measureFunction& measure) {
  std::string result;
  if (!text.empty()) {
    result = replaceFirst(message, text);
    if (measure(result) > available) {
      const std::string dotted = replaceFirst(message, "...");
      const int dottedWidth = measure(dotted);
      if (dottedWidth < available)
        result = replaceFirst(message, "..." + reduceMessageBegin(text, available - dottedWidth, measure));
      else
        result = reduceMessageEnd(dotted, available - measure("..."), measure) + "...";
    }
  } else {
    result = replaceFirst(message, "");
    if (measure(result) > available) result = reduceMessageEnd(result, available - measure("..."), measure) + "...";
  }
  ox3::cOxString trimmed(result);
  trimmed.trim();
  result = trimmed;
  ox3::oxString::replace_string_all(result, "\\\"", "\"");
  return result;
}
