// Texts that files hand the data model: unit texts and curve names (with
// instance paths, functions and bracketed units), digital level strings and
// the names a section's curve lookup and hierarchy take apart, and
// references to one cut of a sweep matrix.

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataCurveHierarchy.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/values/cDerivedCurveFunction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  using namespace ox3;
  curvePlotDataType::stringToUnit(text);
  std::string name = text;
  curvePlotDataType::guessUnitFromVariableName(name);
  curvePlotDataType::getLastPartOfInstance(text);
  curvePlotDataType::getFunctionName(text);

  std::string levels = text;
  cDerivedCurveFunction::convertDigitalVectorToString(levels, derivedCurveFunction::digital_decimal);
  levels = text;
  cDerivedCurveFunction::convertDigitalVectorToString(levels, derivedCurveFunction::digital_hexadecimal);
  std::string previous = text.substr(0, text.size() / 2);
  std::string value = text.substr(text.size() / 2);
  cDerivedCurveFunction().replaceDigitalX(value, previous);

  // Every line is a curve name of one section.
  cCurvePlotDataSection section("fuzz", nullptr, 100);
  size_t start = 0;
  while (start <= text.size() && section.mVariables.size() < 64) {
    const size_t end = text.find('\n', start);
    section.addVariable(nullptr, text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  section.findVariableIndex(text);
  std::vector<unsigned> found;
  section.findAllVariableIndices(text, true, found);
  section.createCurveHierarchy(1, true);
  cCurvePlotDataCurveHierarchy second;
  second.init(section.mVariables, 2);
  std::vector<std::string> parts;
  cCurvePlotVariable::splitHierarchicalName(text, parts);

  // References to a cut of a two-sweep matrix.
  static const cCurvePlotDataType doubles("v", curvePlotProperties::data_double, curvePlotDataType::volt);
  for (const char* sweepName : {"temp", "time"}) {
    section.addSweepVariable(&doubles, sweepName, 0);
    section.mSweepVariables.back().mayGrow = true;
    section.mSweepVariables.back().pushBackValues({25, 50});
  }
  std::vector<unsigned> permutation, cut;
  section.findVariableIndexForSweepMatrix(text, permutation, cut);
  section.findVariableIndex(text);
  return 0;
}
