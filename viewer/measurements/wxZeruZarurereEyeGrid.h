#ifndef OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H
#define OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H

#include <string>
#include <utility>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxEyeMeasurements.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

class wxEyePlot;
class wxZeruZarurereAction;
class wxZeruZarurereConfiguration;

// The eye-diagram page of the measurement panel: for the eye plot the
// viewer last reported, one row for the x axis and one per row entry
// (legend entry, eye) of the plot, one column per eye measure (25, from
// the first eye plot on, hidden by the eye settings, never renumbered).
// Cells come from wxEyeMeasurements; selecting a cell asks the host to
// show its marker in the eye plot, selecting a row to highlight the curve.
// While no eye plot is shown the inversion and the row-header width are
// those of the cursor-measurement table.
//
// The configuration, the call-back and the eye plot are referred to and
// must outlive their use. GUI thread only.
class wxZeruZarurereEyeGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  wxZeruZarurereEyeGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                        wxZeruZarurereMeasurementsVirtual& callback);

  // ---- host entry points
  void showEyePlotProperties(wxEyePlot* plot);
  void configurationChanged();
  void changeConfigurationIfNecessary();
  // 64 re-reads the configuration; 123 swaps rows and columns while an
  // eye plot is shown and its flag differs from the grid's.
  void executeAction(wxZeruZarurereAction& action);
  void clear();
  void rulerActivated() { dataChanged(false, false); }
  void measurementDataChanged() { dataChanged(false, false); }

  bool computeDoubleValueAndPoints(unsigned type, unsigned row, double& value, std::string& text,
                                   wxAnnotation& annotation, int& precision) {
    return mCells.computeDoubleValueAndPoints(type, row, value, text, annotation, precision);
  }
  void computeOnDemandValues(const wxMeasurementRuler& first, const wxMeasurementRuler& second, unsigned row) {
    mCells.computeOnDemandValues(first, second, row);
  }
  void setRulerReader(measurementCells::ruler_reader reader) { mCells.rulerReader = std::move(reader); }

  wxEyePlot* eyePlot() const { return mEyePlot; }
  bool rulersActive() const { return mRulersActive; }
  unsigned numberOfColumns() const { return mNumberOfColumns; }

  // ---- wxTreeGridVirtual
  unsigned treeGridVirtualGetNumberOfColumns() const override { return mNumberOfColumns; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return mCells.rowCount(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  std::string treeGridVirtualGetValue(unsigned col, unsigned row) override;
  double treeGridVirtualGetDoubleValue(unsigned col, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned col, unsigned row, bool exclusive) override;
  void treeGridVirtualElementDeselected(unsigned col, unsigned row, bool all) override;
  void treeGridVirtualRowSelected(unsigned row, bool exclusive) override;
  void treeGridVirtualRowDeselected(unsigned row, bool all) override;
  void treeGridVirtualRowHeaderSelected(unsigned row, bool exclusive) override {
    treeGridVirtualRowSelected(row, exclusive);
  }
  void treeGridVirtualRowHeaderDeselected(unsigned row, bool all) override { treeGridVirtualRowDeselected(row, all); }
  void treeGridVirtualElementActivated(unsigned, unsigned) override {}
  void treeGridVirtualColumnsWereResized() override;
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return false; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return false; }
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned) const override { return treeGridVirtual::type_real; }
  bool treeGridVirtualIsEnabled(unsigned, unsigned) override { return true; }
  std::string treeGridVirtualGetColHeaderToolTip(unsigned) const override { return std::string(); }
  std::string treeGridVirtualGetRowHeaderToolTip(unsigned) const override { return std::string(); }
  void treeGridVirtualRowAndColWereInverted() override;

 private:
  wxZeruZarurereConfiguration& mConfiguration;
  wxZeruZarurereMeasurementsVirtual& mCallback;
  wxEyePlot* mEyePlot = nullptr;
  std::string mEyePlotName;
  unsigned mNumberOfColumns = 0;
  bool mRulersActive = false;
  ox3::cMeasuredValuesComputationOnDemand mMeasuredValues;
  wxEyeMeasurements mCells{mMeasuredValues};

  void setPlot(wxEyePlot* plot);
  bool curveOfRow(unsigned row, unsigned& plotIndex, bool& imaginary) const;
  unsigned plotDataCount() const;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H
