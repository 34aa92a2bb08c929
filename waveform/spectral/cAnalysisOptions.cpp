/*
 * Resets a settings record for reuse while kind and unsignedOptions keep their values.
 */
#include "waveform/spectral/cAnalysisOptions.h"

namespace ox3 {

void cAnalysisOptions::clearOptionVectors() {
  auxiliary = 0;
  doubleOptions.clear();
  flagOptions.clear();
  integerOptions.clear();
  stringOptions.clear();
}

}  // namespace ox3
