#ifndef OX_VIEWER_MEASUREMENTS_WXMEASUREMENTCURVEROWSGRID_H
#define OX_VIEWER_MEASUREMENTS_WXMEASUREMENTCURVEROWSGRID_H

#include <string>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

class wxSinglePlotWidgetImpl;

// What the cursor-measurement and eye-diagram tables share: row 0 for the
// x axis, every later row for one legend entry of the shown plot. A cell
// shows its text or number; selecting a curve row's cell asks the host to
// show the cell's marker, selecting a curve row (or its header) to
// highlight the curve; other rows only clear what was shown. A sidebar
// table with a row header, one cell or row selected at a time, rows and
// columns swappable, nothing hidden, removed or edited in place.
//
// The call-back is referred to and must outlive the table. GUI thread only.
class wxMeasurementCurveRowsGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  // One cell; false leaves it empty (the table's cells).
  virtual bool computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text,
                                           wxAnnotation& annotation, int& precision) = 0;

  unsigned numberOfColumns() const { return mNumberOfColumns; }

  // ---- wxTreeGridVirtual: a flat table of numbers, its cells and selection
  unsigned treeGridVirtualGetNumberOfColumns() const override { return mNumberOfColumns; }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementActivated(unsigned, unsigned) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned) const override { return treeGridVirtual::type_real; }
  bool treeGridVirtualIsEnabled(unsigned, unsigned) override { return true; }
  std::string treeGridVirtualGetValue(unsigned col, unsigned row) override;
  double treeGridVirtualGetDoubleValue(unsigned col, unsigned row) override;
  void treeGridVirtualElementSelected(unsigned col, unsigned row, bool exclusive) override;
  void treeGridVirtualElementDeselected(unsigned col, unsigned row, bool all) override;
  void treeGridVirtualRowSelected(unsigned row, bool exclusive) override;
  void treeGridVirtualRowDeselected(unsigned row, bool all) override;
  void treeGridVirtualRowHeaderSelected(unsigned row, bool exclusive) override {
    treeGridVirtualRowSelected(row, exclusive);
  }
  void treeGridVirtualRowHeaderDeselected(unsigned row, bool all) override { treeGridVirtualRowDeselected(row, all); }

 protected:
  wxMeasurementCurveRowsGrid(gtkOxWidget* parent, wxZeruZarurereMeasurementsVirtual& callback);

  wxZeruZarurereMeasurementsVirtual& mCallback;
  unsigned mNumberOfColumns = 0;

  // The plot the table shows, or none.
  virtual const wxSinglePlotWidgetImpl* shownPlot() const = 0;
  // The legend entry a curve row (1 ... rows - 1) stands for.
  virtual unsigned legendEntryOfRow(unsigned row) const = 0;
  // The curve index that puts a marker on the shown plot itself.
  virtual unsigned plotMarkerIndex() const = 0;

  // The plot-data index and part of a curve row; false for other rows.
  bool curveOfRow(unsigned row, unsigned& plotIndex, bool& imaginary) const;
  // Row 0's header: the shown plot's x unit in full, "X" without one.
  std::string xRowHeaderLabel() const;
  // Widens the columns and the row header to what their texts need, so a
  // number is shown whole, never cut inside its digits or exponent, and a
  // label whole; a column the user made wider keeps its width.
  void fitColumnsToTexts();

 private:
  // The width a text takes in the font, with the cell margins.
  int textRoom(const std::string& text, const std::string& textFont);
};

#endif  // OX_VIEWER_MEASUREMENTS_WXMEASUREMENTCURVEROWSGRID_H
