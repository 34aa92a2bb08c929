#ifndef OX_VIEWER_MEASUREMENTS_WXZERUZARURERECOMPARISONSGRID_H
#define OX_VIEWER_MEASUREMENTS_WXZERUZARURERECOMPARISONSGRID_H

#include <string>
#include <utility>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxComparisonMeasurements.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

class wxSinglePlotWidgetImpl;
class wxZeruZarurereAction;
class wxZeruZarurereConfiguration;

// The comparison page of the measurement panel (the viewer's options call
// it the statistics grid): the curves of one plot compared at its first
// active ruler. Rows: the x row, one all-curves row per y axis in use,
// then one row per legend entry; 12 columns of compared values
// (waveMeasurementConfiguration::compare_type, shown by the measurement
// settings), of which the last four never hold a value. Cells come from
// wxComparisonMeasurements; the fixed rows keep their places when sorting.
//
// The configuration, the call-back and the plot are referred to and must
// outlive their use. GUI thread only.
class wxZeruZarurereComparisonsGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  wxZeruZarurereComparisonsGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                wxZeruZarurereMeasurementsVirtual& callback);

  // ---- host entry points
  void configurationChanged();
  // 64 re-reads the configuration; 122 swaps rows and columns when its
  // flag differs from the grid's.
  void executeAction(wxZeruZarurereAction& action);
  // Takes the plot to compare, or none; a new ruler position, another
  // plot or another row count empties the cache.
  void showProperties(const wxSinglePlotWidgetImpl* plot);
  void rulerActivated() { dataChanged(false, false); }
  void measurementDataChanged() { dataChanged(false, false); }
  void clear();

  bool computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text, wxAnnotation& marker,
                                   int& precision) {
    return mCells.computeDoubleValueAndPoints(col, row, value, text, marker, precision);
  }
  wxComparisonMeasurements& cells() { return mCells; }
  void setRulerReader(measurementCells::ruler_reader reader) { mCells.rulerReader = std::move(reader); }
  const wxSinglePlotWidgetImpl* plot() const { return mPlot; }
  unsigned numberOfColumns() const { return mNumberOfColumns; }

  // ---- wxTreeGridVirtual
  unsigned treeGridVirtualGetNumberOfColumns() const override { return mNumberOfColumns; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return mCells.rowCount(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  std::string treeGridVirtualGetColHeaderToolTip(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderToolTip(unsigned row) const override;
  std::string treeGridVirtualGetValue(unsigned col, unsigned row) override;
  double treeGridVirtualGetDoubleValue(unsigned col, unsigned row) override;
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned) const override { return treeGridVirtual::type_real; }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return true; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return true; }
  bool treeGridVirtualIsEnabled(unsigned, unsigned) override { return true; }
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  void treeGridVirtualElementActivated(unsigned, unsigned) override {}
  void treeGridVirtualElementSelected(unsigned col, unsigned row, bool clearFirst) override;
  void treeGridVirtualElementDeselected(unsigned col, unsigned row, bool clearFirst) override;
  void treeGridVirtualRowHeaderSelected(unsigned row, bool clearFirst) override;
  void treeGridVirtualRowHeaderDeselected(unsigned row, bool clearFirst) override;
  void treeGridVirtualRowAndColWereInverted() override;
  void treeGridVirtualColumnsWereResized() override;

 private:
  wxZeruZarurereConfiguration& mConfiguration;
  wxZeruZarurereMeasurementsVirtual& mCallback;
  const wxSinglePlotWidgetImpl* mPlot = nullptr;
  unsigned mNumberOfColumns = 0;
  ox3::cMeasuredValuesComputationOnDemand mMeasuredValues;
  wxComparisonMeasurements mCells{mMeasuredValues};

  void setPlot(const wxSinglePlotWidgetImpl* plot);
  // The curve index and third argument of the host's marker calls for a
  // row: R + 100 for the all-curves rows, the plot-data index for curves.
  bool markerTarget(unsigned row, unsigned& curveIndex, bool& flag) const;
  // The curve of a legend-entry row whose header was (de)selected; false
  // for other rows, a fixed row first clearing the highlights with
  // clearFirst.
  bool headerRowCurve(unsigned row, bool clearFirst, unsigned& curveIndex, bool& imaginary);
};

#endif  // OX_VIEWER_MEASUREMENTS_WXZERUZARURERECOMPARISONSGRID_H
