/*
 * Tabulates measurements of each legend entry of one plot between the reference and the cursor
 * ruler. The host passes the plot to showProperties, which clears the previous plot's temporary
 * annotations, adjusts rows and sorting, sets up the cache for the two ruler positions and
 * redraws. Cell values are left to mCells, which shares the plot pointer and the both-rulers flag
 * with the grid, so these are updated in pairs. Orientation and row-header width pass both ways
 * between the grid and the configuration.
 */
#include "viewer/measurements/wxZeruZarurereMeasurementsGrid.h"

#include "gui/treegrid/wxTreeGridSorting.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxWaveMeasurementConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

using namespace waveMeasurementConfiguration;

// The offered measurements, all but measure_unused.
constexpr unsigned kMeasurementsColumns = measure_unused;
// Every type has a place in the cache; the local minimum and maximum are cached.
constexpr unsigned kMeasurementsCacheTypes = measure_nb_of_values;

}  // namespace

wxZeruZarurereMeasurementsGrid::wxZeruZarurereMeasurementsGrid(gtkOxWidget* parent,
                                                               wxZeruZarurereConfiguration& configuration,
                                                               wxZeruZarurereMeasurementsVirtual& host)
    : wxMeasurementCurveRowsGrid(parent, host), mConfiguration(configuration) {
  mMeasuredValues.clear();
  rowsAndColumnsInverted = mConfiguration.measurementsInvertGrid;
  sortingAllowed = true;
  singleColSorting = true;
  sortIndicatorsShown = true;
  sortByHeaderClick = true;
  // Zero makes the configurationChanged call at the end see a new column count and announce the
  // columns before showing or hiding them.
  mNumberOfColumns = 0;
  mPlot = nullptr;
  mBothRulersShown = false;
  mMeasuredValues.clear();
  dataChanged(false, false);
  configurationChanged();
}

void wxZeruZarurereMeasurementsGrid::configurationChanged() {
  rowsAndColumnsInverted = mConfiguration.measurementsInvertGrid;
  rowHeaderWidth = static_cast<int>(mConfiguration.measurementsRowHeaderWidth);
  sortIndicatorsShown = true;
  sortByHeaderClick = true;
  if (mNumberOfColumns != kMeasurementsColumns) {
    mNumberOfColumns = kMeasurementsColumns;
    dataChanged(false, false);
  }
  // Hiding keeps the numbering, so column c means measurement type c whatever the settings enable.
  for (unsigned c = 0; c < kMeasurementsColumns; ++c) {
    if (mConfiguration.getMeasuredValuesEnabled(c))
      showTotalColumn(c);
    else
      hideTotalColumn(c);
  }
  rowHeaderWidth = static_cast<int>(mConfiguration.measurementsRowHeaderWidth);
  dataChanged(false, false);
  // Comes last, when the visible columns and their contents are settled.
  fitColumnsToTexts();
}

void wxZeruZarurereMeasurementsGrid::changeConfigurationIfNecessary() {
  if (mPlot != nullptr) configurationChanged();
}

// Row counts are taken from mCells and names from mPlot, so both must point to the same plot.
void wxZeruZarurereMeasurementsGrid::setPlot(const wxSinglePlotWidgetImpl* plot) {
  mPlot = plot;
  mCells.plot = plot;
}

void wxZeruZarurereMeasurementsGrid::showProperties(const wxSinglePlotWidgetImpl* plot) {
  if (plot == nullptr) {
    // The plot's name is not forgotten here: the next plot shown uses it to have the temporary
    // annotations of this one cleared.
    setPlot(nullptr);
    mBothRulersShown = mCells.flagBothRulersShown = false;
    mMeasuredValues.clear();
    dataChanged(false, false);
    return;
  }
  bool changed = false;
  if (plot != mPlot) {
    setPlot(plot);
    // Runs after setPlot, so a call-back that reads the grid already finds the new plot. The old
    // one is named, not dereferenced.
    if (!mPlotName.empty()) {
      wxZeruZarurereAction action(mPlotName, act_clear_temporary_annotations_of_plot);
      mPlotName.clear();
      mCallback.zeruZarurereVirtualCallBackAction(action);
      clearSelection();
    }
    mPlotName = plot->plotName;
    configurationChanged();
    // The cache keys are ruler positions and say nothing about the plot. Two plots with rulers at
    // 1 and 3 would share the same keys, so the old values must go.
    mMeasuredValues.clear();
    changed = true;
  }
  // Also catches curves added to or removed from the same plot. The grid has to know the new rows
  // before sorting and cache work with them.
  if (treeGridVirtualGetNumberOfRows() != nbOfTotalRows || changed) {
    changed = true;
    dataChanged(false, false);
  }
  wxMeasurementRuler cursor, reference;
  mCells.readRulers(cursor, reference);
  mBothRulersShown = mCells.flagBothRulersShown = cursor.flagActive && reference.flagActive;
  wxTreeGridSorting sorting(*this, *this);
  if (mBothRulersShown) {
    // A sort by one ruler's values survives moving the other ruler.
    if (changed || !(mMeasuredValues.keyFirst() == reference.xValue)) sorting.resetAllOtherSortIndicators(1);
    // Both checks have to precede reInit, which takes over the new positions. They are
    // independent: if both rulers moved, both calls run and neither ruler's sort is kept. A NaN
    // key counts as moved.
    if (changed || !(mMeasuredValues.keySecond() == cursor.xValue)) sorting.resetAllOtherSortIndicators(0);
    mMeasuredValues.reInit(kMeasurementsCacheTypes, treeGridVirtualGetNumberOfRows(), reference.xValue, cursor.xValue,
                           {measure_local_min, measure_local_max});
  } else if (changed) {
    // With a ruler missing there are no new keys to compare, so the sort indicators are reset just
    // for another plot or row count.
    sorting.resetAllSortIndicators();
  }
  dataChanged(false, false);
  fitColumnsToTexts();
}

void wxZeruZarurereMeasurementsGrid::clear() {
  setPlot(nullptr);
  mBothRulersShown = mCells.flagBothRulersShown = false;
  mMeasuredValues.clear();
  dataChanged(false, false);
}

void wxZeruZarurereMeasurementsGrid::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() == act_configuration_changed) {
    configurationChanged();
  } else if (action.actionNumber() == act_invert_measurements_grid) {
    // The action states the wanted orientation, so a request that already matches swaps nothing,
    // yet it is marked as handled.
    if (action.flagArgument != rowsAndColumnsInverted) inverseRowCol();
    action.handled = true;
  }
}

std::string wxZeruZarurereMeasurementsGrid::treeGridVirtualGetColHeaderLabel(unsigned col) const {
  return col < kMeasurementsColumns ? wxWaveMeasurementConfiguration::getMeasuredValuesAsShortString(col)
                                    : std::string();
}

std::string wxZeruZarurereMeasurementsGrid::treeGridVirtualGetColHeaderToolTip(unsigned col) const {
  return col < kMeasurementsColumns ? wxWaveMeasurementConfiguration::getMeasuredValuesAsString(col) : std::string();
}

std::string wxZeruZarurereMeasurementsGrid::treeGridVirtualGetRowHeaderLabel(unsigned row) const {
  if (mPlot == nullptr || row >= treeGridVirtualGetNumberOfRows()) return std::string();
  // Row 0 is the x axis, which shifts the curves by one: row 3 shows legend entry 2.
  if (row == 0) return xRowHeaderLabel();
  return mPlot->legend.getCurveName(row - 1);
}

std::string wxZeruZarurereMeasurementsGrid::treeGridVirtualGetRowHeaderToolTip(unsigned row) const {
  if (mPlot == nullptr || row == 0 || row >= treeGridVirtualGetNumberOfRows()) return std::string();
  const wxSinglePlotWidgetData* curve = mPlot->legend.getCurvePtr(row - 1);
  if (curve == nullptr) return std::string();
  const ox3::cPostProcessCurveDescription& handle = curve->curveDescription.postProcessDescription;
  const ox3::cCurvePlotVariable* variable = curve->curveDescription.getCurvePlotVariablePtr();
  // Must precede the call below, which dereferences both the variable and the section.
  if (variable == nullptr || handle.section == nullptr) return std::string();
  // A legend entry stands for either the real or the imaginary part of a curve, and the text needs
  // the conversion of the matching part.
  const bool imaginary = mPlot->legend.getFlagImagPart(row - 1);
  return variable->computeFullCurveInfoStr(*handle.section, handle.sweepPermutation, handle.sweepIndices,
                                           imaginary ? curve->imagConversion : curve->realConversion);
}

// One past the last legend entry: with 5 entries, numbered 0 to 4, the result is 5. The eye grid
// counts the plot's curves instead.
unsigned wxZeruZarurereMeasurementsGrid::plotMarkerIndex() const {
  return mPlot == nullptr ? 0 : mPlot->legend.nbEntries;
}

void wxZeruZarurereMeasurementsGrid::treeGridVirtualColumnsWereResized() {
  // The check keeps a negative width from wrapping to a huge unsigned value. Once stored, the
  // width survives the next configurationChanged, which reads it back.
  if (rowHeaderWidth >= 0) mConfiguration.measurementsRowHeaderWidth = static_cast<unsigned>(rowHeaderWidth);
}

void wxZeruZarurereMeasurementsGrid::treeGridVirtualRowAndColWereInverted() {
  // The eye grid writes this same setting while it shows no eye plot, so a swap in either table
  // can change it.
  mConfiguration.measurementsInvertGrid = rowsAndColumnsInverted;
  mConfiguration.setFlagConfigChanged(true);
}
