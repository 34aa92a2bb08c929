#ifndef OX_VIEWER_MEASUREMENTS_WXMEASUREMENTRULER_H
#define OX_VIEWER_MEASUREMENTS_WXMEASUREMENTRULER_H

#include <limits>
#include <vector>

// One ruler of a plot as the measurement tables read it: whether it is
// shown, where it stands, and per legend entry (in legend order) the
// entry's value at the ruler (NaN for a hidden curve or where the curve
// has no value), the index of the sample the ruler stands on and whether
// the entry is drawn against the second y axis. The per-entry vectors may
// be shorter than the legend: every reader goes through the accessors,
// which answer "no value" past their ends. A plain value; the tables take
// a fresh copy from the plot whenever they compute.
class wxMeasurementRuler {
 public:
  bool flagActive = false;
  double xValue = std::numeric_limits<double>::quiet_NaN();
  double yValue = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> yValues;
  std::vector<unsigned> pointIndices;
  std::vector<bool> flagY2Axis;

  // NaN past the value list.
  double valueOf(unsigned entry) const {
    return entry < yValues.size() ? yValues[entry] : std::numeric_limits<double>::quiet_NaN();
  }
  // False past the index list.
  bool pointIndexOf(unsigned entry, unsigned& index) const {
    if (entry >= pointIndices.size()) return false;
    index = pointIndices[entry];
    return true;
  }
  // False past the flag list: the entry counts as drawn on the first axis.
  bool onSecondAxis(unsigned entry) const { return entry < flagY2Axis.size() && flagY2Axis[entry]; }
};

namespace measurementRulers {

// Copies the fields the tables read from a ruler of the plot, whatever its
// own type, so long as it carries them under these names.
template <class Ruler>
void copyRuler(const Ruler& from, wxMeasurementRuler& to) {
  to.flagActive = from.flagActive;
  to.xValue = from.xValue;
  to.yValue = from.yValue;
  to.yValues.assign(from.yValues.begin(), from.yValues.end());
  to.pointIndices.assign(from.pointIndices.begin(), from.pointIndices.end());
  to.flagY2Axis.assign(from.flagY2Axis.begin(), from.flagY2Axis.end());
}

// The plot's cursor (its mouse ruler) and reference cursor (its fixed
// ruler). A plot type without rulers reads as two rulers not shown.
template <class Plot>
void readRulers(const Plot& plot, wxMeasurementRuler& cursor, wxMeasurementRuler& reference) {
  if constexpr (requires {
                  plot.mouseRuler.flagActive;
                  plot.fixedRuler.flagActive;
                }) {
    copyRuler(plot.mouseRuler, cursor);
    copyRuler(plot.fixedRuler, reference);
  } else {
    (void)plot;
    cursor = wxMeasurementRuler();
    reference = wxMeasurementRuler();
  }
}

}  // namespace measurementRulers

#endif  // OX_VIEWER_MEASUREMENTS_WXMEASUREMENTRULER_H
