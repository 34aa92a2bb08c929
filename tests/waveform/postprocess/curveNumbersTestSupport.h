#ifndef OX_TESTS_WAVEFORM_POSTPROCESS_CURVENUMBERSTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_POSTPROCESS_CURVENUMBERSTESTSUPPORT_H

// Reference numbers from the system's Python that may be NaN or infinite
// (printed as nan, inf and -inf), and comparisons of whole value lists
// within a relative tolerance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"

namespace ox3::test {

// Runs a Python program and reads the numbers it prints, separated by white
// space; "nan", "inf" and "-inf" included.
inline std::vector<double> pythonValues(const std::string& program) {
  std::string quoted = "'";
  for (char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::vector<double> numbers;
  FILE* pipe = ::popen((std::string(kPython) + " -c " + quoted).c_str(), "r");
  if (pipe == nullptr) return numbers;
  std::string output;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
  ::pclose(pipe);
  std::istringstream in(output);
  for (std::string token; in >> token;) numbers.push_back(std::strtod(token.c_str(), nullptr));
  return numbers;
}

// Equal within rel times the larger magnitude (0: exactly); NaN matches
// NaN and an infinity the same infinity.
inline ::testing::AssertionResult closeValues(const std::vector<double>& actual, const std::vector<double>& expected,
                                              double rel) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
  }
  for (size_t k = 0; k < expected.size(); ++k) {
    const double a = actual[k], e = expected[k];
    bool same = false;
    if (std::isnan(e) || std::isnan(a)) {
      same = std::isnan(e) && std::isnan(a);
    } else if (std::isinf(e) || std::isinf(a)) {
      same = a == e;
    } else {
      same = std::fabs(a - e) <= rel * std::max(std::fabs(a), std::fabs(e));
    }
    if (!same) {
      std::ostringstream text;
      text.precision(17);
      text << "value " << k << ": " << a << " != " << e;
      return ::testing::AssertionFailure() << text.str();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_POSTPROCESS_CURVENUMBERSTESTSUPPORT_H
