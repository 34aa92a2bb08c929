#ifndef OX_WAVEFORM_PLUGINHOST_PLUGINHOSTTEXTS_H
#define OX_WAVEFORM_PLUGINHOST_PLUGINHOSTTEXTS_H

#include <string>

#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curvePlotProperties.h"

namespace ox3::pluginHost {

// The most properties taken from one plugin list; a longer list is cut.
constexpr int kMaxProperties = 10000;

// The plugin's text, empty for a null pointer.
inline std::string textOf(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// A curve computed from another one rather than read from the file.
inline bool isDerived(const cCurvePlotVariable& variable) {
  return variable.derivationConversion != derivedCurveFunction::conversion_undefined;
}

inline bool isParameterized(curvePlotProperties::data_type kind) {
  return kind >= curvePlotProperties::parameterized_float &&
         kind <= curvePlotProperties::parameterized_double_complex;
}

}  // namespace ox3::pluginHost

#endif
