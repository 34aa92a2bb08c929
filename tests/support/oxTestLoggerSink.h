/*
 * Collects log messages in memory for a test to check: the callback appends to one vector, and
 * each query scans it from the start, so an answer covers what was logged up to that call.
 */
#ifndef OX_TESTS_SUPPORT_OXTESTLOGGERSINK_H
#define OX_TESTS_SUPPORT_OXTESTLOGGERSINK_H

#include <string>
#include <utility>
#include <vector>

#include "base/cOxLoggerCallBack.h"

namespace ox3::test {

// Keeps every levelled message it is handed, in order.
class oxTestLoggerSink : public ox3::cOxLoggerCallBack {
 public:
  using Message = std::pair<unsigned, std::string>;

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    messages.emplace_back(level, text);
  }

  // Matches the level exactly, not as a threshold: asking for 2 leaves out 1 and 3.
  std::vector<std::string> textsAt(unsigned level) const {
    std::vector<std::string> texts;
    for (const auto& [l, t] : messages)
      if (l == level) texts.push_back(t);
    return texts;
  }
  bool has(unsigned level, const std::string& text) const {
    for (const auto& [l, t] : messages)
      if (l == level && t == text) return true;
    return false;
  }
  // Ignores the level and compares whole texts: "a" logged at levels 1 and 2 counts 2, while "ab"
  // adds nothing.
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& message : messages) n += message.second == text ? 1 : 0;
    return n;
  }
  // Every message as "level: text" lines, for failure output.
  std::string all() const {
    std::string text;
    for (const auto& [l, t] : messages) text += std::to_string(l) + ": " + t + "\n";
    return text;
  }

  std::vector<Message> messages;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTLOGGERSINK_H
