/*
 * Compares the curves of one plot at a single ruler position and ties the table's cells to markers
 * and highlights in that plot. The host hands a plot to showProperties, which reads the first
 * active ruler, sets up the value cache for its x position and redraws; the grid base then fetches
 * labels and cells through the treeGridVirtual methods. Selections travel the other way, through
 * mCallback to the host. Layout changes made in the grid are written back to the configuration,
 * from which configurationChanged reads them again.
 */
#include "viewer/measurements/wxZeruZarurereComparisonsGrid.h"

#include <cmath>

#include "gui/treegrid/wxTreeGridSorting.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxWaveMeasurementConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curvePlotDataType.h"

using namespace zeruZarurereActionNumber;

namespace {

using namespace waveMeasurementConfiguration;

// The offered comparisons, all but compare_unused.
constexpr unsigned kComparisonColumns = compare_unused;
constexpr unsigned kComparisonCacheTypes = compare_nb_of_values;

// Indexed by column number, so the order must follow compare_type. The array size is fixed by
// kComparisonColumns: a forgotten text would leave a null pointer at the end, and the tool tip
// method would build a std::string from it.
const char* const kComparisonToolTips[kComparisonColumns] = {
    "The curve values under the current cursor.",
    "The absolute distance to the average value.",
    "The relative distance to the average value.",
    "The average of all values under the current cursor (excluding generated curves).",
    "The standard deviation from the average value of all values under the current cursor (excluding generated "
    "curves).",
    "The standard deviation from the average value of all values under the current cursor multiplied by 3 "
    "(excluding generated curves).",
    "The minimum of all values under the current cursor (excluding generated curves).",
    "The maximum of all values under the current cursor (excluding generated curves).",
    "The absolute value of the maximum difference to the average value.",
    "The maximum relative difference to the average value.",
    "The integral of the absolute difference to the average value.",
    "The integral of the relative difference to the average value.",
};

std::string comparisonUnitText(int unit) { return ox3::curvePlotDataType::unitToShortString(unit); }

}  // namespace

wxZeruZarurereComparisonsGrid::wxZeruZarurereComparisonsGrid(gtkOxWidget* parent,
                                                             wxZeruZarurereConfiguration& configuration,
                                                             wxZeruZarurereMeasurementsVirtual& callback)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), mConfiguration(configuration), mCallback(callback) {
  setEnableRowHeader(true);
  clientRowLabels = true;
  sortingAllowed = true;
  singleColSorting = true;
  sortIndicatorsShown = true;
  sortByHeaderClick = true;
  // Stands for the x row and one all-curves row; showProperties raises it to 3 when the plot uses
  // a second y axis.
  firstSortableRow = 2;
  cellSelectionEnabled = true;
  multipleSelection = true;
  rowSuppressionAllowed = false;
  hidingAllowed = false;
  inverseButtonShown = true;
  automaticExpanders = false;
  sidebarLook = true;
  mPlot = nullptr;
  // Zero differs from kComparisonColumns, so the configurationChanged call below sets the column
  // count and announces it before it shows or hides single columns.
  mNumberOfColumns = 0;
  mMeasuredValues.clear();
  dataChanged(false, false);
  configurationChanged();
}

// Keeps the two plot pointers equal. Row counts come from mCells while labels and call-backs use
// mPlot, so setting one alone would pair the rows of one plot with the names of another.
void wxZeruZarurereComparisonsGrid::setPlot(const wxSinglePlotWidgetImpl* plot) {
  mPlot = plot;
  mCells.plot = plot;
}

void wxZeruZarurereComparisonsGrid::configurationChanged() {
  rowsAndColumnsInverted = mConfiguration.statisticsInvertGrid;
  if (mNumberOfColumns != kComparisonColumns) {
    mNumberOfColumns = kComparisonColumns;
    dataChanged(false, false);
  }
  // Disabled columns are hidden, not removed, so column c keeps standing for comparison type c and
  // can index the labels and tool tips directly.
  for (unsigned c = 0; c < kComparisonColumns; ++c) {
    if (mConfiguration.getComparedValuesEnabled(c))
      showTotalColumn(c);
    else
      hideTotalColumn(c);
  }
  rowHeaderWidth = static_cast<int>(mConfiguration.comparisonsRowHeaderWidth);
  wxTreeGridImpl::configurationChanged();
  dataChanged(false, false);
}

void wxZeruZarurereComparisonsGrid::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() == act_configuration_changed) {
    configurationChanged();
  } else if (action.actionNumber() == act_invert_statistics_grid) {
    // The flag is the wanted state, not a toggle: a request for the present orientation changes
    // nothing but still counts as handled.
    if (action.flagArgument != rowsAndColumnsInverted) inverseRowCol();
    action.handled = true;
  }
}

void wxZeruZarurereComparisonsGrid::showProperties(const wxSinglePlotWidgetImpl* plot) {
  if (plot == nullptr) {
    setPlot(nullptr);
    mMeasuredValues.clear();
    dataChanged(false, false);
    return;
  }
  // Must be compared before setPlot overwrites mPlot.
  bool changed = plot != mPlot;
  setPlot(plot);
  // The row count already belongs to the new plot, while nbOfTotalRows is what the grid last laid
  // out; a difference on the same plot means that curves or axes came or went.
  if (treeGridVirtualGetNumberOfRows() != nbOfTotalRows) changed = true;
  wxMeasurementRuler ruler;
  // NaN stands for "no active ruler" from here on.
  const double x = mCells.firstActiveRuler(ruler) ? ruler.xValue : std::nan("");
  wxTreeGridSorting sorting(*this, *this);
  if (!std::isnan(x) || changed) {
    // NaN never equals anything, itself included, so a missing ruler now or before counts as a
    // move. The sort indicators survive when x is a number equal to the cached key.
    if (x != mMeasuredValues.keyFirst() || std::isnan(x) || std::isnan(mMeasuredValues.keyFirst()))
      sorting.resetAllSortIndicators();
    // The cache keys carry just the x position. Another plot with its ruler at the same x, say 2.5
    // in both, would look unchanged, so its values are dropped explicitly.
    if (changed) mMeasuredValues.clear();
    // Both keys get the same x because this table compares at one ruler, not between two.
    mMeasuredValues.reInit(
        kComparisonCacheTypes, 2, x, x,
        {compare_abs_diff, compare_rel_diff, compare_average, compare_std_dev, compare_min, compare_max});
  }
  const unsigned fixed = mCells.fixedRows();
  // When a second y axis appears, row 2 turns from the first curve into an all-curves row and the
  // boundary moves from 2 to 3. An order sorted under the old boundary could have moved that row,
  // so it is undone.
  if (firstSortableRow != fixed) {
    firstSortableRow = fixed;
    sorting.unsort();
  }
  if (changed) {
    dataChanged(false, false);
    sorting.resetAllSortIndicators();
  }
  // Needed even when nothing else changed, since a moved ruler gives new cell values.
  dataChanged(false, false);
}

void wxZeruZarurereComparisonsGrid::clear() {
  setPlot(nullptr);
  mMeasuredValues.clear();
  dataChanged(false, false);
}

std::string wxZeruZarurereComparisonsGrid::treeGridVirtualGetColHeaderLabel(unsigned col) const {
  return col < kComparisonColumns ? wxWaveMeasurementConfiguration::getComparedValuesAsShortString(col) : std::string();
}

std::string wxZeruZarurereComparisonsGrid::treeGridVirtualGetColHeaderToolTip(unsigned col) const {
  return col < kComparisonColumns ? kComparisonToolTips[col] : "";
}

// Fixed rows come first, then the legend. With one y axis row 2 is legend entry 0; with two axes
// row 2 is the second all-curves row and row 3 is legend entry 0.
std::string wxZeruZarurereComparisonsGrid::treeGridVirtualGetRowHeaderLabel(unsigned row) const {
  if (mPlot == nullptr || row >= treeGridVirtualGetNumberOfRows()) return std::string();
  const bool secondAxis = mCells.fixedRows() == 3;
  if (row == 0) {
    const int unit = mPlot->xAxis.dataType;
    return unit == 0 ? std::string("X")
                     : ox3::curvePlotDataType::unitToFullString(ox3::curvePlotDataType::dataUnit(unit), 0);
  }
  // The unit is added when there are two all-curves rows, to tell them apart; a single one needs
  // no unit.
  if (row == 1)
    return secondAxis ? "All Curves (" + comparisonUnitText(mPlot->y1Axis.dataType) + ")" : std::string("All Curves");
  if (row == 2 && secondAxis) return "All Curves (" + comparisonUnitText(mPlot->y2Axis.dataType) + ")";
  return mPlot->legend.getCurveName(row - mCells.fixedRows());
}

std::string wxZeruZarurereComparisonsGrid::treeGridVirtualGetRowHeaderToolTip(unsigned row) const {
  if (mPlot == nullptr || row >= treeGridVirtualGetNumberOfRows() || row < mCells.fixedRows()) return std::string();
  const unsigned entry = row - mCells.fixedRows();
  const wxSinglePlotWidgetData* curve = mPlot->legend.getCurvePtr(entry);
  if (curve == nullptr) return std::string();
  const ox3::cPostProcessCurveDescription& handle = curve->curveDescription.postProcessDescription;
  const ox3::cCurvePlotVariable* variable = curve->curveDescription.getCurvePlotVariablePtr();
  // The section is dereferenced below, so a curve without one gets an empty tool tip, as does a
  // curve without a variable.
  if (variable == nullptr || handle.section == nullptr) return std::string();
  return variable->computeFullCurveInfoStr(
      *handle.section, handle.sweepPermutation, handle.sweepIndices,
      mPlot->legend.getFlagImagPart(entry) ? curve->imagConversion : curve->realConversion);
}

std::string wxZeruZarurereComparisonsGrid::treeGridVirtualGetValue(unsigned col, unsigned row) {
  return measurementCells::cellText(*this, col, row);
}

double wxZeruZarurereComparisonsGrid::treeGridVirtualGetDoubleValue(unsigned col, unsigned row) {
  return measurementCells::cellNumber(*this, col, row);
}

// Translates a table row for the host's marker calls. The x row, rows past the end and a missing
// plot have no target. With two y axes and three curves there are 6 rows: row 2 gives index 106
// with the flag set, row 4 asks for legend entry 1.
bool wxZeruZarurereComparisonsGrid::markerTarget(unsigned row, unsigned& curveIndex, bool& flag) const {
  const unsigned rows = treeGridVirtualGetNumberOfRows(), fixed = mCells.fixedRows();
  if (mPlot == nullptr || row == 0 || row >= rows) return false;
  if (row < fixed) {
    curveIndex = rows + 100;
    flag = row == 2;
    return true;
  }
  return measurementCells::legendEntryCurve(*mPlot, row - fixed, curveIndex, flag);
}

void wxZeruZarurereComparisonsGrid::treeGridVirtualElementSelected(unsigned col, unsigned row, bool clearFirst) {
  if (mPlot == nullptr) return;
  unsigned curveIndex = 0;
  bool flag = false;
  wxAnnotation marker;
  double value = 0;
  std::string text;
  int precision = 6;
  // The order matters: the value is computed after markerTarget has accepted the row, and the
  // marker type is read after the computation has filled it in.
  if (markerTarget(row, curveIndex, flag) && computeDoubleValueAndPoints(col, row, value, text, marker, precision) &&
      marker.type != singlePlotWidgetAnnotations::annotation_none) {
    mCallback.zeruZarurereVirtualHighlightAnnotation(mPlot, curveIndex, flag, clearFirst, marker);
    return;
  }
  // A cell without a marker still replaces the earlier selection, so with clearFirst the old
  // markers have to go even though no new one is shown.
  if (clearFirst) mCallback.zeruZarurereVirtualClearAnnotation(mPlot, 0, false, true, wxAnnotation(), false);
}

void wxZeruZarurereComparisonsGrid::treeGridVirtualElementDeselected(unsigned col, unsigned row, bool clearFirst) {
  if (mPlot == nullptr) return;
  unsigned curveIndex = 0;
  bool flag = false;
  if (!markerTarget(row, curveIndex, flag)) {
    // Only the x row and rows past the end clear the highlights here. A curve row whose legend
    // entry yields no curve also lands in this branch but leaves them alone.
    if ((row == 0 || row >= treeGridVirtualGetNumberOfRows()) && clearFirst)
      mCallback.zeruZarurereVirtualClearHighlighting();
    return;
  }
  wxAnnotation marker;
  double value = 0;
  std::string text;
  int precision = 6;
  // The marker is not stored at selection; it is computed again from the current plot and ruler to
  // tell the host which one to remove.
  if (computeDoubleValueAndPoints(col, row, value, text, marker, precision) &&
      marker.type != singlePlotWidgetAnnotations::annotation_none)
    mCallback.zeruZarurereVirtualClearAnnotation(mPlot, curveIndex, flag, clearFirst, marker, false);
}

// Serves both header selection and deselection, so a fixed row clears the highlights in either
// case when clearFirst is set. The outputs are meaningful just when the result is true.
bool wxZeruZarurereComparisonsGrid::headerRowCurve(unsigned row, bool clearFirst, unsigned& curveIndex,
                                                   bool& imaginary) {
  if (mPlot == nullptr || row >= treeGridVirtualGetNumberOfRows()) return false;
  if (row < mCells.fixedRows()) {
    if (clearFirst) mCallback.zeruZarurereVirtualClearHighlighting();
    return false;
  }
  return measurementCells::legendEntryCurve(*mPlot, row - mCells.fixedRows(), curveIndex, imaginary);
}

void wxZeruZarurereComparisonsGrid::treeGridVirtualRowHeaderSelected(unsigned row, bool clearFirst) {
  unsigned curveIndex = 0;
  bool imaginary = false;
  if (headerRowCurve(row, clearFirst, curveIndex, imaginary))
    mCallback.zeruZarurereVirtualHighlightCurve(curveIndex, imaginary, clearFirst);
}

// For a curve row clearFirst has no effect: the host is asked to clear that one curve. It matters
// for the fixed rows, inside headerRowCurve.
void wxZeruZarurereComparisonsGrid::treeGridVirtualRowHeaderDeselected(unsigned row, bool clearFirst) {
  unsigned curveIndex = 0;
  bool imaginary = false;
  if (headerRowCurve(row, clearFirst, curveIndex, imaginary))
    mCallback.zeruZarurereVirtualClearHighlighting(curveIndex, imaginary);
}

// Without storing the new orientation, the next configurationChanged would read the old one and
// undo the user's swap.
void wxZeruZarurereComparisonsGrid::treeGridVirtualRowAndColWereInverted() {
  mConfiguration.statisticsInvertGrid = rowsAndColumnsInverted;
  mConfiguration.setFlagConfigChanged(true);
}

void wxZeruZarurereComparisonsGrid::treeGridVirtualColumnsWereResized() {
  // A negative width would wrap to a huge number in the unsigned setting, -1 becoming 4294967295
  // with 32 bits, so it is not stored.
  if (rowHeaderWidth >= 0) mConfiguration.comparisonsRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
}
