#ifndef OX_WAVEFORM_MODEL_CURVENAMEFORMS_H
#define OX_WAVEFORM_MODEL_CURVENAMEFORMS_H

#include <string>

#include "base/text/cOxString.h"

namespace ox3::curveNameForms {

// The forms in which a searched name may match a curve's name.

inline std::string lowered(const std::string& text) { return oxString::to_lower_copy(text); }

// The text between the first "(" and the last ")", when that is not empty;
// otherwise the name itself.
inline std::string stripped(const std::string& name) {
  const size_t open = name.find('(');
  const size_t close = name.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close <= open + 1) return name;
  return name.substr(open + 1, close - open - 1);
}

}  // namespace ox3::curveNameForms

#endif  // OX_WAVEFORM_MODEL_CURVENAMEFORMS_H
