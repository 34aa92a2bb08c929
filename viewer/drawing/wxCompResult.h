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
  // True with the index and flag for kinds 5 and 6; outputs untouched
  // otherwise.
  bool getCorrespondingInitialCurveIndex(unsigned& index, bool& flag) const {
    if (correspondenceKind != 5 && correspondenceKind != 6) return false;
    index = initialCurveIndex;
    flag = initialCurveFlag;
    return true;
  }
};

}  // namespace singlePlotWidgetData

#endif  // OX_VIEWER_DRAWING_WXCOMPRESULT_H
