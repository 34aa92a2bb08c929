#ifndef OX_WAVEFORM_PLUGINHOST_COXWAVEFORMCALCULATORINTERFACE_H
#define OX_WAVEFORM_PLUGINHOST_COXWAVEFORMCALCULATORINTERFACE_H

#include <string>

#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cPostProcessCurveDescription.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cOxLoggerCallBack;

// The access object's calculator: thins curves with reduce_waveform and
// keeps the results as named curves of its section. Section and root are
// only referred to; the evaluator keeps its definitions and the last
// result's temporary curve between calls, so one thread at a time.
class cOxWaveformCalculatorInterface {
 public:
  cCurvePlotDataSection* calculatorSection = nullptr;  // not owned
  cCurvePlotDataFile* dataFile = nullptr;              // not owned
  int calculatorSectionIdentifier = 0;                 // 0: none made

  cOxWaveformCalculatorInterface();

  // Messages of the parser and the evaluator go to this call-back.
  void setLoggerCallBack(cOxLoggerCallBack* callBack);
  void releaseCalculator();
  // The description of the result curve, valid until the next evaluation;
  // null when the text does not parse or names no curve.
  const cPostProcessCurveDescription* evaluate(const std::string& text);
  // The same; values the evaluation loaded into a curve that had none go
  // again.
  const cPostProcessCurveDescription* evaluate(cCurvePlotVariable& curve, const std::string& text);
  // "reduce_waveform(waveform(<section>, <variable>[,<order>,<indices>]),<tolerance>)".
  std::string generateExpressionReduceWaveform(const cPostProcessCurveDescription& curve, double tolerance) const;
  // x and y arrays of the thinned curve, pointing into the evaluator's
  // temporary curve; 0, or 1 with nothing set.
  int calcGetReducedCurveData(const cPostProcessCurveDescription& curve, double tolerance, ox_wp_data_type* xType,
                              int* xBytes, const double** x, ox_wp_data_type* yType, int* yBytes, const double** y);
  // Stores the thinned curve in the calculator section under the target's
  // name (or "reduced(<source>)"), overwriting a curve of that name; the
  // target then designates it. A result that already lies in the
  // calculator section becomes the target itself. 0, or 1.
  int calcReduceCurve(const cPostProcessCurveDescription& source, double tolerance,
                      cPostProcessCurveDescription& target);

 private:
  cWaveformExpressionEvaluator evaluator;
  cWaveformExpression expression;
  cWaveformExpressionParser parser;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_COXWAVEFORMCALCULATORINTERFACE_H
