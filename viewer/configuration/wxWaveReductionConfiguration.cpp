/*
 * Holds the data-reduction settings, moves them in and out of a stored record and lays them out as
 * property rows. Labels, defaults and rows are paired with the inherited real values purely by
 * position. Options from elsewhere are taken over only when their kind and length fit, and a
 * stored list that is too short gives way to the defaults.
 */
#include "viewer/configuration/wxWaveReductionConfiguration.h"

#include <algorithm>

#include "base/settings/cDataBaseSerializer.h"
#include "gui/treegrid/wxTreeGridProperties.h"

namespace ox3 {

namespace {

constexpr int reductionKind = 6;

const char* const reductionParameterLabels[wxWaveReductionConfiguration::nbReductionParameters] = {
    "Relative Error Tolerance", "Logic 0 Level", "Logic 1 Level",
    "Logic X Level",            "Logic Z Level", "Logic Rise-Fall Time",
};
// Same order as the labels above: value 0 is the tolerance 0.001, value 5 the rise-fall time
// 1e-15.
const double reductionParameterDefaults[wxWaveReductionConfiguration::nbReductionParameters] = {
    0.001, 0.0, 1.0, 0.5, 0.3, 1e-15,
};

}  // namespace

wxWaveReductionConfiguration::wxWaveReductionConfiguration(cAnalysisOptions& options) {
  // Must precede update, which compares the incoming length with this record's own; against a list
  // not yet filled, six incoming values would be refused.
  setDefaults();
  update(options);
}

void wxWaveReductionConfiguration::setDefaults() {
  kind = reductionKind;
  setDefaultReductionParameters();
  mShowOriginalCurve = true;
  mOriginalCurveSymbol = 10;
  mResultCurveSymbol = 10;
}

void wxWaveReductionConfiguration::setDefaultReductionParameters() {
  doubleOptions.assign(std::begin(reductionParameterDefaults), std::end(reductionParameterDefaults));
}

void wxWaveReductionConfiguration::update(cAnalysisOptions& options) {
  // All or nothing: options of kind 6 with five real values, against six here, change no member at
  // all.
  if (options.kind != reductionKind || options.doubleOptions.size() != doubleOptions.size()) return;
  kind = options.kind;
  auxiliary = options.auxiliary;
  doubleOptions = options.doubleOptions;
  flagOptions = options.flagOptions;
  integerOptions = options.integerOptions;
  unsignedOptions = options.unsignedOptions;
  stringOptions = options.stringOptions;
}

void wxWaveReductionConfiguration::serializedeserialize(cDataBaseSerializer& serializer) {
  // Both branches must name the members in the same order, or a value is read back into the wrong
  // one.
  if (serializer.serializing) {
    serializer.ser(mShowOriginalCurve);
    serializer.ser(mOriginalCurveSymbol);
    serializer.ser(mResultCurveSymbol);
    serializer.ser(doubleOptions);
    return;
  }
  serializer.deser(mShowOriginalCurve);
  serializer.deser(mOriginalCurveSymbol);
  serializer.deser(mResultCurveSymbol);
  serializer.deser(doubleOptions);
  // A stored list of four is replaced as a whole, not filled up, so its four values are dropped
  // too. A longer list stays as read.
  if (doubleOptions.size() < nbReductionParameters) setDefaultReductionParameters();
}

void wxWaveReductionConfiguration::appendReductionConfigToGrid(bool, wxTreeGridProperties* grid,
                                                               const std::vector<std::string>& symbolNames) {
  grid->addPropertyWithExpander("Data Reduction", "");
  // Passes this record as the options, so the rows bind to its own doubleOptions; that vector must
  // not be resized while the grid uses them.
  appendReductionComputationParametersToGrid(*this, true, true, grid);
  grid->addEnumProperty("Add Symbols To Resulting Curves", mResultCurveSymbol, symbolNames, true);
  grid->addRefProperty("Show Original Curve", mShowOriginalCurve, true);
  grid->addEnumProperty("Add Symbols To Original Curves", mOriginalCurveSymbol, symbolNames, true);
  grid->finishedExpander();
}

void wxWaveReductionConfiguration::appendReductionComputationParametersToGrid(cAnalysisOptions& options,
                                                                              bool editable, bool,
                                                                              wxTreeGridProperties* grid) {
  // A row binds to its element: an option record cut short gets fewer rows.
  const size_t n = std::min<size_t>(nbReductionParameters, options.doubleOptions.size());
  for (size_t i = 0; i < n; ++i) grid->addRefProperty(reductionParameterLabels[i], options.doubleOptions[i], editable);
}

}  // namespace ox3
