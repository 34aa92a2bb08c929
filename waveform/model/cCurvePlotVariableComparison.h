#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLECOMPARISON_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLECOMPARISON_H

#include <cmath>
#include <limits>

namespace ox3 {

// Results of comparing a curve with a reference: eight measures of the
// real parts and the same eight of the imaginary parts; NaN is not
// computed. Slots 1 and 4 of the real half are only ever replaced by set
// values.
class cCurvePlotVariableComparison {
 public:
  double realResults[8];
  double imagResults[8];

  cCurvePlotVariableComparison() { clear(); }

  void clear() {
    for (int k = 0; k < 8; ++k) realResults[k] = imagResults[k] = std::numeric_limits<double>::quiet_NaN();
  }
  void copyToReal(const cCurvePlotVariableComparison& other) {
    for (int k = 0; k < 8; ++k) {
      if ((k == 1 || k == 4) && std::isnan(other.realResults[k])) continue;
      realResults[k] = other.realResults[k];
    }
  }
  void copyToImag(const cCurvePlotVariableComparison& other) {
    for (int k : {1, 4}) {
      if (!std::isnan(other.realResults[k])) realResults[k] = other.realResults[k];
    }
    for (int k = 0; k < 8; ++k) imagResults[k] = other.imagResults[k];
  }
  void copyRealToImag(const cCurvePlotVariableComparison& other) {
    for (int k = 0; k < 8; ++k) imagResults[k] = other.realResults[k];
  }
  void copyRealToImag() { copyRealToImag(*this); }
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLECOMPARISON_H
