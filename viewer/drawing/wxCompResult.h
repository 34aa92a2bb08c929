#ifndef OX_VIEWER_DRAWING_WXCOMPRESULT_H
#define OX_VIEWER_DRAWING_WXCOMPRESULT_H

#include "waveform/model/cCurvePlotVariableComparison.h"

namespace singlePlotWidgetData {

// The result of comparing a plotted curve with another: the sixteen
// measures (NaN not computed) and the curve's correspondence to an initial
// curve, of which only kinds 5 and 6 carry an index. Plain data, copied as
// one block.
class wxCompResult : public ox3::cCurvePlotVariableComparison {
 public:
  // The correspondence kinds that carry an index, first to last.
  static constexpr unsigned firstIndexedKind = 5;
  static constexpr unsigned lastIndexedKind = 6;

  unsigned correspondenceKind = 0;
  unsigned initialCurveIndex = 0xFFFFFFFFu;
  bool initialCurveFlag = false;

  wxCompResult() { clear(); }
  // Every measure NaN, kind 0, index 0xFFFFFFFF, flag false.
  void clear() {
    ox3::cCurvePlotVariableComparison::clear();
    correspondenceKind = 0;
    initialCurveIndex = 0xFFFFFFFFu;
    initialCurveFlag = false;
  }
  void setCorrespondingInitialCurveIndex(unsigned kind, unsigned index, bool flag) {
    correspondenceKind = kind;
    initialCurveIndex = index;
    initialCurveFlag = flag;
  }
  // True with the index and flag for the indexed kinds; outputs untouched
  // otherwise.
  bool getCorrespondingInitialCurveIndex(unsigned& index, bool& flag) const {
    if (correspondenceKind < firstIndexedKind || correspondenceKind > lastIndexedKind) return false;
    index = initialCurveIndex;
    flag = initialCurveFlag;
    return true;
  }
};

}  // namespace singlePlotWidgetData

#endif  // OX_VIEWER_DRAWING_WXCOMPRESULT_H
