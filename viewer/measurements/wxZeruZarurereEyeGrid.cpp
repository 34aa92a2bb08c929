#include "viewer/measurements/wxZeruZarurereEyeGrid.h"

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxEyePlot.h"
#include "waveform/model/curvePlotDataType.h"

namespace {

constexpr unsigned kEyeColumns = 25;

}  // namespace

wxZeruZarurereEyeGrid::wxZeruZarurereEyeGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                             wxZeruZarurereMeasurementsVirtual& callback)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), mConfiguration(configuration), mCallback(callback) {
  mMeasuredValues.clear();
  setWidgetLabel("MeasGrid");
  setEnableRowHeader(true);
  clientRowLabels = true;
  cellSelectionEnabled = true;
  rowSelectionEnabled = true;
  multipleSelection = false;
  inverseButtonShown = true;
  rowSuppressionAllowed = false;
  firstSortableRow = 1;
  sortingAllowed = false;
  sortIndicatorsShown = false;
  sortByHeaderClick = false;
  hidingAllowed = false;
  removingAllowed = false;
  inPlaceEditing = false;
  sidebarLook = true;
  mNumberOfColumns = 0;
  mEyePlot = nullptr;
  mRulersActive = false;
  rowsAndColumnsInverted = mConfiguration.measurementsInvertGrid;
  mMeasuredValues.clear();
  dataChanged(false, false);
  configurationChanged();
}

void wxZeruZarurereEyeGrid::setPlot(wxEyePlot* plot) {
  mEyePlot = plot;
  mCells.plot = plot;
}

unsigned wxZeruZarurereEyeGrid::plotDataCount() const {
  return mEyePlot == nullptr ? 0 : static_cast<unsigned>(mEyePlot->curves.size());
}

void wxZeruZarurereEyeGrid::showEyePlotProperties(wxEyePlot* plot) {
  if (plot == nullptr) {
    setPlot(nullptr);
    mRulersActive = mCells.flagRulersActive = false;
    mMeasuredValues.clear();
    dataChanged(false, false);
    return;
  }
  if (plot != mEyePlot) {
    setPlot(plot);
    if (!mEyePlotName.empty()) {
      wxZeruZarurereAction action(mEyePlotName, 229);
      mEyePlotName.clear();
      mCallback.zeruZarurereVirtualCallBackAction(action);
      clearSelection();
    }
    mEyePlotName = plot->plotName;
    configurationChanged();
  }
  if (treeGridVirtualGetNumberOfRows() != nbOfTotalRows) dataChanged(false, false);
  wxMeasurementRuler cursor, reference;
  mCells.readRulers(cursor, reference);
  mRulersActive = mCells.flagRulersActive = cursor.flagActive && reference.flagActive;
  if (mRulersActive) {
    mMeasuredValues.reInit(kEyeColumns, treeGridVirtualGetNumberOfRows(), reference.xValue, cursor.xValue,
                           {3, 4, 6, 7});
    computeOnDemandValues(reference, cursor, 0);
  }
  dataChanged(false, false);
}

void wxZeruZarurereEyeGrid::configurationChanged() {
  if (mEyePlot != nullptr) {
    const wxWaveEyeDiagramConfiguration& eye = mConfiguration.eyeDiagram;
    rowsAndColumnsInverted = mConfiguration.eyeDiagramMeasurementsInvertGrid;
    rowHeaderWidth = static_cast<int>(eye.eyeRowHeaderWidth);
    if (mNumberOfColumns != kEyeColumns) {
      mNumberOfColumns = kEyeColumns;
      dataChanged(false, false);
    }
    rowSuppressionAllowed = false;
    for (unsigned type = 0; type < kEyeColumns; ++type) {
      if (eye.getMeasuredEyeDiagramValuesEnabled(type))
        showTotalColumn(type);
      else
        hideTotalColumn(type);
    }
    rowHeaderWidth = static_cast<int>(eye.eyeRowHeaderWidth);
  }
  dataChanged(false, false);
}

void wxZeruZarurereEyeGrid::changeConfigurationIfNecessary() {
  if (mEyePlot != nullptr) configurationChanged();
}

void wxZeruZarurereEyeGrid::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() == 64) {
    configurationChanged();
  } else if (action.actionNumber() == 123 && mEyePlot != nullptr && action.flagArgument != rowsAndColumnsInverted) {
    inverseRowCol();
  }
}

void wxZeruZarurereEyeGrid::clear() {
  setPlot(nullptr);
  mRulersActive = mCells.flagRulersActive = false;
  mMeasuredValues.clear();
  dataChanged(false, false);
}

std::string wxZeruZarurereEyeGrid::treeGridVirtualGetColHeaderLabel(unsigned col) const {
  return col < kEyeColumns ? wxWaveEyeDiagramConfiguration::getMeasuredEyeDiagramValuesAsShortString(col)
                           : std::string();
}

std::string wxZeruZarurereEyeGrid::treeGridVirtualGetRowHeaderLabel(unsigned row) const {
  if (mEyePlot == nullptr || row >= treeGridVirtualGetNumberOfRows()) return std::string();
  if (row == 0) {
    const int unit = mEyePlot->xAxis.dataType;
    return unit == 0 ? std::string("X")
                     : ox3::curvePlotDataType::unitToFullString(ox3::curvePlotDataType::dataUnit(unit), 0);
  }
  return mEyePlot->legend.getCurveName(mEyePlot->rowEntries[row - 1].first);
}

std::string wxZeruZarurereEyeGrid::treeGridVirtualGetValue(unsigned col, unsigned row) {
  double value = 0;
  std::string text;
  wxAnnotation annotation;
  int precision = 6;
  if (!computeDoubleValueAndPoints(col, row, value, text, annotation, precision)) return std::string();
  return text.empty() ? measurementCells::formatValue(value, precision) : text;
}

double wxZeruZarurereEyeGrid::treeGridVirtualGetDoubleValue(unsigned col, unsigned row) {
  double value = 0;
  std::string text;
  wxAnnotation annotation;
  int precision = 6;
  return computeDoubleValueAndPoints(col, row, value, text, annotation, precision) ? value : 0.0;
}

bool wxZeruZarurereEyeGrid::curveOfRow(unsigned row, unsigned& plotIndex, bool& imaginary) const {
  return mEyePlot != nullptr && row >= 1 && row < treeGridVirtualGetNumberOfRows() &&
         measurementCells::legendEntryCurve(*mEyePlot, mEyePlot->rowEntries[row - 1].first, plotIndex, imaginary);
}

void wxZeruZarurereEyeGrid::treeGridVirtualRowSelected(unsigned row, bool exclusive) {
  if (mEyePlot == nullptr) return;
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (row >= 1 && row < treeGridVirtualGetNumberOfRows()) {
    if (curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualHighlightCurve(plotIndex, imaginary, exclusive);
    return;
  }
  if (exclusive) mCallback.zeruZarurereVirtualClearHighlighting();
}

void wxZeruZarurereEyeGrid::treeGridVirtualRowDeselected(unsigned row, bool all) {
  if (mEyePlot == nullptr) return;
  if (all) {
    mCallback.zeruZarurereVirtualClearHighlighting();
    return;
  }
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (curveOfRow(row, plotIndex, imaginary)) mCallback.zeruZarurereVirtualClearHighlighting(plotIndex, imaginary);
}

void wxZeruZarurereEyeGrid::treeGridVirtualElementSelected(unsigned col, unsigned row, bool exclusive) {
  wxAnnotation annotation;
  unsigned plotIndex = 0;
  bool imaginary = false;
  if (curveOfRow(row, plotIndex, imaginary)) {
    double value = 0;
    std::string text;
    int precision = 6;
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) && annotation.type != 0) {
      mCallback.zeruZarurereVirtualHighlightAnnotation(mEyePlot, plotIndex, imaginary, exclusive, annotation);
      return;
    }
  }
  if (exclusive)
    mCallback.zeruZarurereVirtualHighlightAnnotation(mEyePlot, plotDataCount(), false, true, wxAnnotation());
}

void wxZeruZarurereEyeGrid::treeGridVirtualElementDeselected(unsigned col, unsigned row, bool all) {
  if (mEyePlot == nullptr) return;
  if (row >= 1 && row < treeGridVirtualGetNumberOfRows()) {
    wxAnnotation annotation;
    double value = 0;
    std::string text;
    int precision = 6;
    unsigned plotIndex = 0;
    bool imaginary = false;
    if (computeDoubleValueAndPoints(col, row, value, text, annotation, precision) && annotation.type != 0 &&
        curveOfRow(row, plotIndex, imaginary))
      mCallback.zeruZarurereVirtualClearAnnotation(mEyePlot, plotIndex, imaginary, all, annotation, false);
    return;
  }
  if (all) mCallback.zeruZarurereVirtualClearHighlighting();
}

void wxZeruZarurereEyeGrid::treeGridVirtualColumnsWereResized() {
  if (rowHeaderWidth < 0) return;
  if (mEyePlot != nullptr)
    mConfiguration.eyeDiagram.eyeRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
  else
    mConfiguration.measurementsRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
}

void wxZeruZarurereEyeGrid::treeGridVirtualRowAndColWereInverted() {
  if (mEyePlot != nullptr)
    mConfiguration.eyeDiagramMeasurementsInvertGrid = rowsAndColumnsInverted;
  else
    mConfiguration.measurementsInvertGrid = rowsAndColumnsInverted;
  mConfiguration.setFlagConfigChanged(true);
}
