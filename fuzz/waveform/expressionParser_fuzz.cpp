// Calculator text typed by users, stored with algebraic curves or given as
// curve search expressions: parsed, printed, parsed again and evaluated.

#include <cstdint>
#include <string>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  const std::string text(reinterpret_cast<const char*>(data), size);
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  parser.parseString(text, tree);
  const std::string printed = tree.getExpressionAsString(100);
  cWaveformExpression again;
  parser.parseString(tree.getExpressionAsString(), again);
  cWaveformExpressionEvaluator evaluator;
  evaluator.initStd();
  evaluator.topLevelEvaluate(tree);
  evaluator.topLevelEvaluate(tree);
  tree.getExpressionAsString();
  return printed.size() > 103 ? 1 : 0;
}
