#ifndef OX_VIEWER_CONFIGURATION_WXWAVEREDUCTIONCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXWAVEREDUCTIONCONFIGURATION_H

#include <string>
#include <vector>

#include "waveform/spectral/cAnalysisOptions.h"

class wxTreeGridProperties;

namespace ox3 {

class cDataBaseSerializer;

// The data-reduction settings: the analysis options of kind 6 with six
// computation parameters (relative error tolerance, logic 0, 1, X and Z
// levels, logic rise-fall time), and how reduced curves and their
// originals are shown. Stored inside entry 36. A value type.
class wxWaveReductionConfiguration : public cAnalysisOptions {
 public:
  static constexpr unsigned nbReductionParameters = 6;

  bool mShowOriginalCurve = true;
  // curveStyle::symbol_type values; 10 is automatic.
  unsigned mOriginalCurveSymbol = 10;
  unsigned mResultCurveSymbol = 10;

  wxWaveReductionConfiguration() { setDefaults(); }
  // The defaults, then update(options).
  explicit wxWaveReductionConfiguration(cAnalysisOptions& options);

  // Kind 6, the six parameters and the display defaults; the other
  // option lists stay.
  void setDefaults();
  // Exactly six real values, the defaults.
  void setDefaultReductionParameters();
  // Takes kind, second word and every option list from options of kind 6
  // that hold as many real values as this record; others change nothing.
  void update(cAnalysisOptions& options);

  // The three display members, then the real values; a read of fewer than
  // six real values gives the six defaults.
  void serializedeserialize(cDataBaseSerializer& serializer);

  // A "Data Reduction" group: the six parameters, the result symbol, the
  // original curve and its symbol; every row editable whatever `editable`.
  void appendReductionConfigToGrid(bool editable, wxTreeGridProperties* grid,
                                   const std::vector<std::string>& symbolNames);
  // One row per computation parameter, bound to the options' real values
  // (only those present); `secondFlag` has no effect.
  static void appendReductionComputationParametersToGrid(cAnalysisOptions& options, bool editable, bool secondFlag,
                                                         wxTreeGridProperties* grid);
};

}  // namespace ox3

#endif  // OX_VIEWER_CONFIGURATION_WXWAVEREDUCTIONCONFIGURATION_H
