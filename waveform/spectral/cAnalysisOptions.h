#ifndef OX_WAVEFORM_SPECTRAL_CANALYSISOPTIONS_H
#define OX_WAVEFORM_SPECTRAL_CANALYSISOPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {

// The analysis a stored record of settings belongs to (its `kind`).
enum analysis_kind : int32_t { analysis_fft = 1, analysis_eye_diagram = 5, analysis_data_reduction = 6 };

// The settings of one analysis as five vectors of entries at fixed
// indices; the typed views name the entries. A plain value: stored by the
// configuration as its vectors, copied between the viewer's parts. A record
// from an older layout may be short; a typed view completes it.
class cAnalysisOptions {
 public:
  int32_t kind = 0;  // an analysis_kind
  int32_t auxiliary = 0;
  std::vector<double> doubleOptions;
  std::vector<bool> flagOptions;
  std::vector<long long> integerOptions;
  std::vector<uint32_t> unsignedOptions;
  std::vector<std::string> stringOptions;

  // Empties every vector but unsignedOptions, and auxiliary.
  void clearOptionVectors();
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CANALYSISOPTIONS_H
