/*
 * Turns the shown plot's curves into table rows and reports what the user selects to the host
 * through the call-back. A derived table supplies the plot, the legend entry behind a curve row
 * and the cell computation; the code here checks the row, resolves it with curveOfRow and calls
 * mCallback. Selecting or deselecting a curve row's cell computes it again, because the marker to
 * show or clear comes out of the same computation as the value. Separately, fitColumnsToTexts
 * measures the texts and lays the table out again if a width grew.
 */
#include "viewer/measurements/wxMeasurementCurveRowsGrid.h"

#include <algorithm>

#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "viewer/measurements/measurementCells.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/curvePlotDataType.h"

namespace {

// Room after a label for the sort indicator the headers may draw beside it.
constexpr int measurementLabelIndicatorRoom = 16;

}  // namespace

// The table is its own data source: it hands itself to wxTreeGridImpl as the object to query.
// Sorting starts at row 1, so the x-axis row 0 keeps its place.
wxMeasurementCurveRowsGrid::wxMeasurementCurveRowsGrid(gtkOxWidget* parent,
                                                       wxZeruZarurereMeasurementsVirtual& callback)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), mCallback(callback) {
  setWidgetLabel("MeasGrid");
  setEnableRowHeader(true);
  clientRowLabels = true;
  cellSelectionEnabled = true;
  rowSelectionEnabled = true;
  multipleSelection = false;
  inverseButtonShown = true;
  rowSuppressionAllowed = false;
  firstSortableRow = 1;
  hidingAllowed = false;
  removingAllowed = false;
  inPlaceEditing = false;
  sidebarLook = true;
}

std::string wxMeasurementCurveRowsGrid::treeGridVirtualGetValue(unsigned col, unsigned row) {
  return measurementCells::cellText(*this, col, row);
}

double wxMeasurementCurveRowsGrid::treeGridVirtualGetDoubleValue(unsigned col, unsigned row) {
  return measurementCells::cellNumber(*this, col, row);
}

// The tests run left to right: without a plot, for row 0 or past the last row, legendEntryOfRow is
// not called, so a derived table is asked here about curve rows only. With 4 rows, rows 1 to 3
// pass. Use plotIndex and imaginary only when the result is true.
bool wxMeasurementCurveRowsGrid::curveOfRow(unsigned row, unsigned& plotIndex, bool& imaginary) const {
  const wxSinglePlotWidgetImpl* plot = shownPlot();
  return plot != nullptr && row >= 1 && row < treeGridVirtualGetNumberOfRows() &&
         measurementCells::legendEntryCurve(*plot, legendEntryOfRow(row), plotIndex, imaginary);
}

// Call only while a plot is shown: the pointer from shownPlot() is used without a test.
std::string wxMeasurementCurveRowsGrid::xRowHeaderLabel() const {
  const int unit = shownPlot()->xAxis.dataType;
  return unit == 0 ? std::string("X")
                   : ox3::curvePlotDataType::unitToFullString(ox3::curvePlotDataType::dataUnit(unit), 0);
}

void wxMeasurementCurveRowsGrid::treeGridVirtualRowSelected(unsigned row, bool exclusive) {
  if (shownPlot() == nullptr) return;
  unsigned plotIndex = 0;
  bool imaginary = false;
  // A curve row that resolves to no curve leaves the highlighting as it is, even when exclusive;
  // only row 0 and rows past the end reach the clearing below.
  if (row >= 1 && row < treeGridVirtualGetNumberOfRows()) {
    if (curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualHighlightCurve(plotIndex, imaginary, exclusive);
    return;
  }
  if (exclusive) mCallback.zeruZarurereVirtualClearHighlighting();
}

void wxMeasurementCurveRowsGrid::treeGridVirtualRowDeselected(unsigned row, bool all) {
  if (shownPlot() == nullptr) return;
  // Tested before the row is resolved, so clearing everything works for row 0 too.
  if (all) {
    mCallback.zeruZarurereVirtualClearHighlighting();
    return;
  }
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (curveOfRow(row, plotIndex, imaginary)) mCallback.zeruZarurereVirtualClearHighlighting(plotIndex, imaginary);
}

void wxMeasurementCurveRowsGrid::treeGridVirtualElementSelected(unsigned col, unsigned row, bool exclusive) {
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (curveOfRow(row, plotIndex, imaginary)) {
    double value = 0;
    std::string text;
    wxAnnotation annotation;
    int precision = 6;
    // A cell can have a value but no marker; it then falls through to the clearing below, as an
    // empty cell or row 0 does.
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) &&
        annotation.type != singlePlotWidgetAnnotations::annotation_none) {
      mCallback.zeruZarurereVirtualHighlightAnnotation(shownPlot(), plotIndex, imaginary, exclusive, annotation);
      return;
    }
  }
  // An exclusive selection that has no marker sends a default annotation with clearFirst set, so
  // that the marker shown before goes away.
  if (exclusive)
    mCallback.zeruZarurereVirtualHighlightAnnotation(shownPlot(), plotMarkerIndex(), false, true, wxAnnotation());
}

void wxMeasurementCurveRowsGrid::treeGridVirtualElementDeselected(unsigned col, unsigned row, bool all) {
  const wxSinglePlotWidgetImpl* plot = shownPlot();
  if (plot == nullptr) return;
  if (row >= 1 && row < treeGridVirtualGetNumberOfRows()) {
    double value = 0;
    std::string text;
    wxAnnotation annotation;
    int precision = 6;
    unsigned plotIndex = 0;
    bool imaginary = false;
    // The table keeps no record of the marker it had shown: it computes the cell again to tell the
    // host which one to clear. The all flag travels as clearFirst.
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) &&
        annotation.type != singlePlotWidgetAnnotations::annotation_none && curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualClearAnnotation(plot, plotIndex, imaginary, all, annotation, false);
    return;
  }
  if (all) mCallback.zeruZarurereVirtualClearHighlighting();
}

// Leaves textFont set on the widget, so a caller must put the cell font back after its last
// measurement.
int wxMeasurementCurveRowsGrid::textRoom(const std::string& text, const std::string& textFont) {
  setWidgetFont(textFont);
  int width = 0, height = 0;
  getWidgetTextExtent(text, width, height);
  return width + 2 * cellMargin;
}

void wxMeasurementCurveRowsGrid::fitColumnsToTexts() {
  const unsigned rows = treeGridVirtualGetNumberOfRows(), cols = treeGridVirtualGetNumberOfColumns();
  const std::string& labelFont = rowLabelsInFont ? font : headerFont;
  // The row header starts its labels after its own picture and may put a
  // sort indicator after them.
  const int labelStart = (rowHeader != nullptr ? rowHeader->getLabelX() : 0) + measurementLabelIndicatorRoom;
  // Starting from the present width, here and for the cells below, means nothing ever gets
  // narrower.
  int header = rowHeaderWidth;
  bool changed = false;
  auto widen = [&changed](int& width, int needed) {
    if (width >= needed) return;
    width = needed;
    changed = true;
  };
  // When swapped, table rows stand side by side as columns of one common width, so the widest cell
  // or row label decides for all of them, and the column labels move into the row header.
  if (rowsAndColumnsInverted) {
    int cell = invertedColWidth;
    for (unsigned r = 0; r < rows; ++r) {
      cell = std::max(cell, textRoom(treeGridVirtualGetRowHeaderLabel(r), headerFont) + measurementLabelIndicatorRoom);
      for (unsigned c = 0; c < cols; ++c) cell = std::max(cell, textRoom(treeGridVirtualGetValue(c, r), font));
    }
    invertedColWidth = cell;
    for (int& width : colWidths) widen(width, cell);
    for (unsigned c = 0; c < cols; ++c)
      header = std::max(header, labelStart + textRoom(treeGridVirtualGetColHeaderLabel(c), labelFont));
  } else {
    // Columns added since the last fit start at width 0, which keeps the index below valid and
    // lets the first text widen them.
    if (colWidths.size() < cols) colWidths.resize(cols, 0);
    for (unsigned c = 0; c < cols; ++c)
      for (unsigned r = 0; r < rows; ++r) widen(colWidths[c], textRoom(treeGridVirtualGetValue(c, r), font));
    for (unsigned r = 0; r < rows; ++r)
      header = std::max(header, labelStart + textRoom(treeGridVirtualGetRowHeaderLabel(r), labelFont));
  }
  // The measurements above left the font of the last text set.
  setWidgetFont(font);
  if (rowHeaderEnabled) widen(rowHeaderWidth, header);
  // Without a wider column or header, the costly layout and redraw are skipped.
  if (!changed) return;
  // Column start positions follow from the widths, so they are marked stale before the windows are
  // resized and drawn.
  setFlagEffectiveColXStartPositionNeedsUpdate();
  treeGridVirtualColumnsWereResized();
  resizeWindows();
  redraw(true, true);
  updateScrollbars();
}
