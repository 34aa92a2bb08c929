#ifndef OX_TESTS_BASE_LOGTEXTTESTSUPPORT_H
#define OX_TESTS_BASE_LOGTEXTTESTSUPPORT_H

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>

namespace ox3test {

// In a mask '#' stands for any digit and '?' for any character.
inline bool matchesMask(const std::string& text, const std::string& mask) {
  if (text.size() != mask.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (mask[i] == '?') continue;
    if (mask[i] == '#' ? (text[i] < '0' || text[i] > '9') : text[i] != mask[i]) return false;
  }
  return true;
}

// The ctime form: weekday, month, day padded with a blank, time, year.
inline const std::string kAbsoluteTime = "??? ??? ?# ##:##:## ####";

// Points std::cout at a string for the lifetime of the object.
class CoutCapture {
 public:
  CoutCapture() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(m_saved); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;
  std::string text() const { return m_text.str(); }

 private:
  std::ostringstream m_text;
  std::streambuf* m_saved;
};

}  // namespace ox3test

#endif  // OX_TESTS_BASE_LOGTEXTTESTSUPPORT_H
