#ifndef OX_WAVEFORM_MODEL_CURVEVALUENOTSET_H
#define OX_WAVEFORM_MODEL_CURVEVALUENOTSET_H

#include <limits>

namespace ox3::curveValue {

// A limit or value nobody has set yet: NaN, so every comparison with it fails.
constexpr double kNotSet = std::numeric_limits<double>::quiet_NaN();

}  // namespace ox3::curveValue

#endif
