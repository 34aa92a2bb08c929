#ifndef OX_WAVEFORM_MODEL_CURVEVALUENOTSET_H
#define OX_WAVEFORM_MODEL_CURVEVALUENOTSET_H

#include <limits>

namespace ox3::curveValue {

// A limit or value nobody has set yet: NaN, so every comparison with it fails.
constexpr double kNotSet = std::numeric_limits<double>::quiet_NaN();
// The byte of an enumerated value that holds no level.
constexpr unsigned char kNoLevel = 255;

}  // namespace ox3::curveValue

#endif
