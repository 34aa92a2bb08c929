#ifndef OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H
#define OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"

namespace ox3::test {

// What a log of single-precision readings holds at `precision`, as numpy
// writes it: each reading's shortest float text in scientific notation,
// rounded to `precision` digits after the point or filled with zeros up to
// it. One text per reading, in order; empty when numpy cannot be run.
inline std::vector<std::string> numpyFloatTexts(const std::vector<double>& readings, int precision) {
  const std::string program =
      "import numpy as np\n"
      "p = " + std::to_string(precision) + "\n"
      "for x in " + pythonList(readings) + ":\n"
      "  m, e = np.format_float_scientific(np.float32(x), precision=p, unique=True, trim=\"k\").split(\"e\")\n"
      "  whole, _, part = m.partition(\".\")\n"
      "  print(whole + (\".\" + part.ljust(p, \"0\") if p else \"\") + \"e\" + e)\n";
  std::vector<std::string> texts;
  std::istringstream in(pythonOutput(program));
  for (std::string line; std::getline(in, line);) texts.push_back(line);
  return texts;
}

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H
