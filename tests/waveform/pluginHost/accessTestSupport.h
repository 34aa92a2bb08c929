#ifndef OX_TESTS_WAVEFORM_PLUGINHOST_ACCESSTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PLUGINHOST_ACCESSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace ox3::test {

// A root with an access object whose messages are collected through the
// C call-back an embedding program registers.
struct cAccessFixture : ::testing::Test {
  cAccessFixture() { access.registerLoggerCallback(this, &collect); }

  static void collect(void* user, int level, const char* text) {
    static_cast<cAccessFixture*>(user)->messages.emplace_back(level, text);
  }
  bool logged(const std::string& text) const {
    for (const auto& message : messages)
      if (message.second == text) return true;
    return false;
  }

  // A section as a reader leaves it: one double sweep "time" and double
  // curves of the given values, all held in memory.
  cCurvePlotDataSection& readSection(const std::vector<double>& sweep,
                                     const std::vector<std::vector<double>>& curves) {
    cCurvePlotDataSection& section = *root.addDataSection("tran", "/tmp/read.raw");
    const cCurvePlotDataType* time = root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second);
    const cCurvePlotDataType* volt = root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt);
    section.addSweepVariable(time, "time", 0);
    section.mSweepVariables[0].mayGrow = true;
    for (double value : sweep) section.mSweepVariables[0].pushBackValue(value);
    for (size_t k = 0; k < curves.size(); ++k) {
      const unsigned index = section.addVariable(volt, "v" + std::to_string(k));
      section.mVariables[index].mayGrow = true;
      for (double value : curves[k]) section.mVariables[index].pushBackValue(value);
    }
    return section;
  }
  int id(const cCurvePlotDataSection& section) const { return static_cast<int>(section.mIdentifier); }

  cCurvePlotDataFile root;
  cOxWaveformParserInterface access{root};
  std::vector<std::pair<int, std::string>> messages;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PLUGINHOST_ACCESSTESTSUPPORT_H
