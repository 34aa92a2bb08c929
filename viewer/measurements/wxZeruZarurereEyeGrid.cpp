/*
 * Tabulates the measures of one eye plot between the reference and the cursor ruler. The host
 * calls showEyePlotProperties, which switches plots if needed, reads both rulers, prepares the
 * cache and redraws; the cells are then computed by mCells. The plot pointer and the rulers-active
 * flag exist both here and in mCells and have to be changed together. Layout settings are taken
 * from the eye settings once a plot is shown, and go to the cursor table's settings while there is
 * none.
 */
#include "viewer/measurements/wxZeruZarurereEyeGrid.h"

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxEyePlot.h"

using namespace zeruZarurereActionNumber;

namespace {

using namespace waveEyeDiagramConfiguration;

constexpr unsigned kEyeColumns = eye_nb_of_measured_values;

}  // namespace

wxZeruZarurereEyeGrid::wxZeruZarurereEyeGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                             wxZeruZarurereMeasurementsVirtual& callback)
    : wxMeasurementCurveRowsGrid(parent, callback), mConfiguration(configuration) {
  mMeasuredValues.clear();
  // Rows keep the plot's own order, in which row r stands for rowEntries[r - 1].
  sortingAllowed = false;
  sortIndicatorsShown = false;
  sortByHeaderClick = false;
  mNumberOfColumns = 0;
  mEyePlot = nullptr;
  mRulersActive = false;
  rowsAndColumnsInverted = mConfiguration.measurementsInvertGrid;
  mMeasuredValues.clear();
  dataChanged(false, false);
  // With no eye plot yet this merely redraws: the column count stays 0 until the first plot
  // arrives.
  configurationChanged();
}

void wxZeruZarurereEyeGrid::setPlot(wxEyePlot* plot) {
  mEyePlot = plot;
  mCells.plot = plot;
}

const wxSinglePlotWidgetImpl* wxZeruZarurereEyeGrid::shownPlot() const { return mEyePlot; }

// The caller must ensure that a plot is set and that row lies between 1 and the number of row
// entries; row 0, the x row, would index before the start.
unsigned wxZeruZarurereEyeGrid::legendEntryOfRow(unsigned row) const { return mEyePlot->rowEntries[row - 1].first; }

// One past the last curve index: with 4 curves, numbered 0 to 3, the result 4 means the plot
// itself.
unsigned wxZeruZarurereEyeGrid::plotMarkerIndex() const {
  return mEyePlot == nullptr ? 0 : static_cast<unsigned>(mEyePlot->curves.size());
}

void wxZeruZarurereEyeGrid::showEyePlotProperties(wxEyePlot* plot) {
  if (plot == nullptr) {
    // mEyePlotName is kept, so the next plot shown still triggers the clearing of this plot's
    // temporary annotations.
    setPlot(nullptr);
    mRulersActive = mCells.flagRulersActive = false;
    mMeasuredValues.clear();
    dataChanged(false, false);
    return;
  }
  if (plot != mEyePlot) {
    setPlot(plot);
    // The previous plot is addressed by its remembered name, as its pointer has just been
    // replaced. The name is empty when no plot was shown before, and then there is nothing to
    // clear.
    if (!mEyePlotName.empty()) {
      wxZeruZarurereAction action(mEyePlotName, act_clear_temporary_annotations_of_plot);
      mEyePlotName.clear();
      mCallback.zeruZarurereVirtualCallBackAction(action);
      clearSelection();
    }
    mEyePlotName = plot->plotName;
    configurationChanged();
  }
  // Brings the grid to the new row count before the cache below is sized with it.
  if (treeGridVirtualGetNumberOfRows() != nbOfTotalRows) dataChanged(false, false);
  wxMeasurementRuler cursor, reference;
  mCells.readRulers(cursor, reference);
  // The measures span the range between two rulers, so one active ruler is not enough.
  mRulersActive = mCells.flagRulersActive = cursor.flagActive && reference.flagActive;
  if (mRulersActive) {
    // The reference ruler is the first key and the cursor the second; computeOnDemandValues below
    // takes them in the same order.
    mMeasuredValues.reInit(
        kEyeColumns, treeGridVirtualGetNumberOfRows(), reference.xValue, cursor.xValue,
        {eye_local_horiz_mean, eye_local_horiz_std_dev, eye_local_vert_mean, eye_local_vert_std_dev});
    computeOnDemandValues(reference, cursor, 0);
  }
  dataChanged(false, false);
}

void wxZeruZarurereEyeGrid::configurationChanged() {
  if (mEyePlot != nullptr) {
    const wxWaveEyeDiagramConfiguration& eye = mConfiguration.eyeDiagram;
    rowsAndColumnsInverted = mConfiguration.eyeDiagramMeasurementsInvertGrid;
    rowHeaderWidth = static_cast<int>(eye.eyeRowHeaderWidth);
    // True on the first eye plot alone, since nothing sets the count back afterwards. The columns
    // must exist before the loop shows or hides them.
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
  if (action.actionNumber() == act_configuration_changed) {
    configurationChanged();
  } else if (action.actionNumber() == act_invert_eye_diagram_grid) {
    // Without an eye plot the table shows the cursor table's setting; the
    // stored flag takes effect once an eye plot is shown.
    if (mEyePlot != nullptr && action.flagArgument != rowsAndColumnsInverted) inverseRowCol();
    action.handled = true;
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
  // The range check also protects the rowEntries access below.
  if (mEyePlot == nullptr || row >= treeGridVirtualGetNumberOfRows()) return std::string();
  if (row == 0) return xRowHeaderLabel();
  return mEyePlot->legend.getCurveName(mEyePlot->rowEntries[row - 1].first);
}

// The width goes to the settings of the table whose layout is in force, so resizing without an eye
// plot leaves the eye settings untouched.
void wxZeruZarurereEyeGrid::treeGridVirtualColumnsWereResized() {
  if (rowHeaderWidth < 0) return;
  if (mEyePlot != nullptr)
    mConfiguration.eyeDiagram.eyeRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
  else
    mConfiguration.measurementsRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
}

void wxZeruZarurereEyeGrid::treeGridVirtualRowAndColWereInverted() {
  // Mirrors configurationChanged, which reads the eye flag while a plot is set; storing it
  // elsewhere would let the next configuration change undo the swap.
  if (mEyePlot != nullptr)
    mConfiguration.eyeDiagramMeasurementsInvertGrid = rowsAndColumnsInverted;
  else
    mConfiguration.measurementsInvertGrid = rowsAndColumnsInverted;
  mConfiguration.setFlagConfigChanged(true);
}
