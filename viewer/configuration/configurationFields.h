#ifndef OX_VIEWER_CONFIGURATION_CONFIGURATIONFIELDS_H
#define OX_VIEWER_CONFIGURATION_CONFIGURATIONFIELDS_H

#include <string>

#include "base/settings/cDataBaseSerializer.h"

// The configuration records list their stored values once, in
// serializedeserialize; each value goes the serializer's way.
namespace configurationFields {

template <class T>
void field(ox3::cDataBaseSerializer& s, T& value) {
  if (s.serializing)
    s.ser(value);
  else
    s.deser(value);
}

// The five vectors of an analysis record, in their stored order.
template <class Options>
void optionVectors(ox3::cDataBaseSerializer& s, Options& options) {
  field(s, options.doubleOptions);
  field(s, options.flagOptions);
  field(s, options.integerOptions);
  field(s, options.unsignedOptions);
  field(s, options.stringOptions);
}

// Appends one report line.
inline void reportLine(std::string& report, const std::string& line) { report += line + "\n"; }

}  // namespace configurationFields

#endif  // OX_VIEWER_CONFIGURATION_CONFIGURATIONFIELDS_H
