// Calculator expressions evaluated against loaded curves: every curve form
// (lookups, indexing, definitions, writes into curves, waveform calls) on
// hostile text, with the runaway bounds lowered.

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  cCurvePlotDataFile file;
  cCurvePlotDataSection* section = file.addDataSection("data", "");
  cCurvePlotDataSection* target = file.addDataSection("target", "");
  const unsigned real = section->addVariable(file.addType("v", curvePlotProperties::data_type(30),
                                                          curvePlotDataType::volt), "c");
  section->mVariables[real].mayGrow = true;
  section->mVariables[real].pushBackParameterizedValues({0, 1, 0.5, -2, 1.25, 0.5, 2, 4});
  const unsigned complex = section->addVariable(file.addType("v", curvePlotProperties::data_type(32),
                                                             curvePlotDataType::volt), "z");
  section->mVariables[complex].mayGrow = true;
  section->mVariables[complex].pushBackParameterizedComplexValues({0, 1, 2, 1, 3, 0});

  cWaveformExpressionEvaluator evaluator;
  evaluator.initStd();
  // Bounds a tenth of the calculator's own or less: a runaway evaluation
  // meets them just the same, in milliseconds instead of seconds.
  evaluator.setAllowances({200, 200, 5000});
  evaluator.setDataFile(&file);
  evaluator.setTargetSection(target);
  evaluator.insertLoadedCurve("c", cPostProcessCurveDescription(section, real));
  evaluator.insertLoadedCurve("z", cPostProcessCurveDescription(section, complex));
  // One expression per line, evaluated in turn so that definitions meet.
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  for (int lines = 0; start <= text.size() && lines < 16; ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    if (parser.parseString(text.substr(start, end - start), tree)) {
      evaluator.topLevelEvaluate(tree, lines % 2 == 0);
      evaluator.getResultCurvePtr(tree);
    }
    start = end + 1;
  }
  return 0;
}
