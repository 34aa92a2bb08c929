#ifndef OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSGRID_H
#define OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSGRID_H

#include <string>
#include <utility>

#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxCursorMeasurements.h"
#include "viewer/measurements/wxMeasurementCurveRowsGrid.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

class wxSinglePlotWidgetImpl;
class wxZeruZarurereAction;
class wxZeruZarurereConfiguration;

// The cursor-measurement page of the measurement panel: one row for the x
// axis and one per legend entry of the plot the viewer shows, one column
// per measured value (10, hidden by the measurement settings, never
// renumbered). Cells come from wxCursorMeasurements; selecting a cell asks
// the host to show its marker, selecting a row header to highlight the
// curve. Differences and local values exist only while both rulers were
// shown when the plot was last reported (mBothRulersShown).
//
// The configuration, the call-back and the plot are referred to and must
// outlive the table (the plot until the next showProperties or clear).
// GUI thread only.
class wxZeruZarurereMeasurementsGrid : public wxMeasurementCurveRowsGrid {
 public:
  wxZeruZarurereMeasurementsGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                 wxZeruZarurereMeasurementsVirtual& host);

  // ---- host entry points
  // Inversion, row-header width and the shown columns from the settings.
  void configurationChanged();
  void changeConfigurationIfNecessary();
  // Takes the plot the viewer now shows, or none. Another plot first asks
  // the host (act_clear_temporary_annotations_of_plot with the previous plot's name) to remove the
  // markers left there. Moving a ruler empties the local values.
  void showProperties(const wxSinglePlotWidgetImpl* plot);
  void clear();
  void rulerActivated() { dataChanged(false, false); }
  void measurementDataChanged() { dataChanged(false, false); }
  // 64 re-reads the configuration; 121 swaps rows and columns when its
  // flag differs from the grid's.
  void executeAction(wxZeruZarurereAction& action);

  // ---- cells (wxCursorMeasurements)
  bool computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text,
                                   wxAnnotation& annotation, int& precision) override {
    return mCells.computeDoubleValueAndPoints(col, row, value, text, annotation, precision);
  }
  void computeOnDemandValues(const wxMeasurementRuler& referenceCursor, const wxMeasurementRuler& cursor,
                             unsigned row) {
    mCells.computeOnDemandValues(referenceCursor, cursor, row);
  }
  // How the plot's rulers are read; the plot's own by default.
  void setRulerReader(measurementCells::ruler_reader reader) { mCells.rulerReader = std::move(reader); }

  const wxSinglePlotWidgetImpl* plot() const { return mPlot; }
  bool bothRulersShown() const { return mBothRulersShown; }

  // ---- wxTreeGridVirtual
  unsigned treeGridVirtualGetNumberOfRows() const override { return mCells.rowCount(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  void treeGridVirtualColumnsWereResized() override;
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return true; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return true; }
  std::string treeGridVirtualGetColHeaderToolTip(unsigned col) const override;
  std::string treeGridVirtualGetRowHeaderToolTip(unsigned row) const override;
  void treeGridVirtualRowAndColWereInverted() override;

 private:
  wxZeruZarurereConfiguration& mConfiguration;
  const wxSinglePlotWidgetImpl* mPlot = nullptr;
  std::string mPlotName;
  bool mBothRulersShown = false;
  ox3::cMeasuredValuesComputationOnDemand mMeasuredValues;
  wxCursorMeasurements mCells{mMeasuredValues};

  void setPlot(const wxSinglePlotWidgetImpl* plot);
  // ---- wxMeasurementCurveRowsGrid: row r stands for legend entry r - 1;
  // a marker at the legend's entry count goes on the plot itself
  const wxSinglePlotWidgetImpl* shownPlot() const override { return mPlot; }
  unsigned legendEntryOfRow(unsigned row) const override { return row - 1; }
  unsigned plotMarkerIndex() const override;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSGRID_H
