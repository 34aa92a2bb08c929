/*
 * Supplies the creation date and the VCD time scale of an export. The scale is kept as a text and
 * as its length in seconds, and both scale methods set the two together; an empty text with factor
 * 0 stands for an automatic choice.
 */
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

#include <cmath>

#include "base/dateAndTime.h"
#include "base/parsers/cStringParserBase.h"

namespace ox3 {

std::string cCurveFileExporterCommonOptions::getCreationDate() const {
  return creationDate.empty() ? getCurrentCFormTimeAndDate() : creationDate;
}

void cCurveFileExporterCommonOptions::setVcdTimeScaleFactor(double x) {
  // Written as a negation so that NaN lands here as well.
  if (!(x > 0)) {
    vcdTimeScale.clear();
    vcdTimeScaleFactor = 0;
    return;
  }
  // The cast cuts toward zero: 1e-9 gives -10 and "100ps", while 5e-9 gives about -9.3, hence -9
  // and "1ns".
  const int p = static_cast<int>(std::log10(x) - 1);
  vcdTimeScaleFactor = std::pow(10.0, p);
  auto scale = [&](int power, const char* unit) {
    // Half is added because pow may land just below the whole number, which the cast would cut to
    // one less.
    vcdTimeScale = std::to_string(static_cast<long long>(std::pow(10.0, power) + 0.5)) + unit;
  };
  if (p < -15) {
    vcdTimeScale = "1fs";
    vcdTimeScaleFactor = 1e-15;
  } else if (p <= -13) {
    scale(p + 15, "fs");
  } else if (p <= -10) {
    scale(p + 12, "ps");
  } else if (p <= -7) {
    scale(p + 9, "ns");
  } else if (p <= -4) {
    scale(p + 6, "us");
  } else if (p <= 0) {
    scale(p + 3, "ms");
  } else {
    scale(p, "s");
  }
}

bool cCurveFileExporterCommonOptions::parseVcdTimeScale(const std::string& text) {
  if (text.empty() || text == "auto") {
    vcdTimeScale.clear();
    vcdTimeScaleFactor = 0;
    return true;
  }
  cStringParserBase parser(text);
  double number = 0;
  std::string unit;
  bool accepted = parser.parseDoubleNoUnits(number, false) && number > 0;
  if (accepted) {
    parser.skipWhiteSpace();
    accepted = parser.parseStringLowerCase(unit);
    parser.skipWhiteSpace();
    accepted = accepted && parser.current == parser.end;
  }
  static const std::pair<const char*, double> units[] = {{"s", 1},      {"ms", 1e-3},  {"us", 1e-6},
                                                         {"ns", 1e-9},  {"ps", 1e-12}, {"fs", 1e-15}};
  // "10 ns" gives 10 * 1e-9 = 1e-8 seconds; a missing or unknown unit matches no entry.
  for (const auto& [name, factor] : units) {
    if (accepted && unit == name) {
      vcdTimeScale = text;
      vcdTimeScaleFactor = number * factor;
      return true;
    }
  }
  vcdTimeScale = "1s";
  vcdTimeScaleFactor = 1.0;
  return false;
}

}  // namespace ox3
