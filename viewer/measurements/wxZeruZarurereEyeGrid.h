#ifndef OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H
#define OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H

#include <string>
#include <utility>

#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxEyeMeasurements.h"
#include "viewer/measurements/wxMeasurementCurveRowsGrid.h"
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
class wxZeruZarurereEyeGrid : public wxMeasurementCurveRowsGrid {
 public:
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
                                   wxAnnotation& annotation, int& precision) override {
    return mCells.computeDoubleValueAndPoints(type, row, value, text, annotation, precision);
  }
  void computeOnDemandValues(const wxMeasurementRuler& first, const wxMeasurementRuler& second, unsigned row) {
    mCells.computeOnDemandValues(first, second, row);
  }
  void setRulerReader(measurementCells::ruler_reader reader) { mCells.rulerReader = std::move(reader); }

  wxEyePlot* eyePlot() const { return mEyePlot; }
  bool rulersActive() const { return mRulersActive; }

  // ---- wxTreeGridVirtual
  unsigned treeGridVirtualGetNumberOfRows() const override { return mCells.rowCount(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  void treeGridVirtualColumnsWereResized() override;
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return false; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return false; }
  std::string treeGridVirtualGetColHeaderToolTip(unsigned) const override { return std::string(); }
  std::string treeGridVirtualGetRowHeaderToolTip(unsigned) const override { return std::string(); }
  void treeGridVirtualRowAndColWereInverted() override;

 private:
  wxZeruZarurereConfiguration& mConfiguration;
  wxEyePlot* mEyePlot = nullptr;
  std::string mEyePlotName;
  bool mRulersActive = false;
  ox3::cMeasuredValuesComputationOnDemand mMeasuredValues;
  wxEyeMeasurements mCells{mMeasuredValues};

  void setPlot(wxEyePlot* plot);
  // ---- wxMeasurementCurveRowsGrid: row r stands for row entry r - 1;
  // a marker past the plot's curves goes on the plot itself
  const wxSinglePlotWidgetImpl* shownPlot() const override;
  unsigned legendEntryOfRow(unsigned row) const override;
  unsigned plotMarkerIndex() const override;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXZERUZARUREREEYEGRID_H
