#include "viewer/measurements/wxMeasurementCurveRowsGrid.h"

#include "viewer/measurements/measurementCells.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/curvePlotDataType.h"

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

bool wxMeasurementCurveRowsGrid::curveOfRow(unsigned row, unsigned& plotIndex, bool& imaginary) const {
  const wxSinglePlotWidgetImpl* plot = shownPlot();
  return plot != nullptr && row >= 1 && row < treeGridVirtualGetNumberOfRows() &&
         measurementCells::legendEntryCurve(*plot, legendEntryOfRow(row), plotIndex, imaginary);
}

std::string wxMeasurementCurveRowsGrid::xRowHeaderLabel() const {
  const int unit = shownPlot()->xAxis.dataType;
  return unit == 0 ? std::string("X")
                   : ox3::curvePlotDataType::unitToFullString(ox3::curvePlotDataType::dataUnit(unit), 0);
}

void wxMeasurementCurveRowsGrid::treeGridVirtualRowSelected(unsigned row, bool exclusive) {
  if (shownPlot() == nullptr) return;
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (row >= 1 && row < treeGridVirtualGetNumberOfRows()) {
    if (curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualHighlightCurve(plotIndex, imaginary, exclusive);
    return;
  }
  if (exclusive) mCallback.zeruZarurereVirtualClearHighlighting();
}

void wxMeasurementCurveRowsGrid::treeGridVirtualRowDeselected(unsigned row, bool all) {
  if (shownPlot() == nullptr) return;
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
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) &&
        annotation.type != singlePlotWidgetAnnotations::annotation_none) {
      mCallback.zeruZarurereVirtualHighlightAnnotation(shownPlot(), plotIndex, imaginary, exclusive, annotation);
      return;
    }
  }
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
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) &&
        annotation.type != singlePlotWidgetAnnotations::annotation_none && curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualClearAnnotation(plot, plotIndex, imaginary, all, annotation, false);
    return;
  }
  if (all) mCallback.zeruZarurereVirtualClearHighlighting();
}
