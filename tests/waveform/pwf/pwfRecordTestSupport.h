#ifndef OX_TESTS_WAVEFORM_PWF_PWFRECORDTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PWF_PWFRECORDTESTSUPPORT_H

#include <string>

#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/pwfInterface.h"

namespace ox3::test {

// A curve record as a writer declares it: no x axis type of its own.
inline pwf_curve_type curveRecord(const char* name, int type, unsigned sweep = 0) {
  pwf_curve_type c;
  pwf_initialize_curve(&c);
  c.mName = name;
  c.mTypeIndex = type;
  c.mFlagSweepVariable = sweep;
  c.mXAxisTypeIndex = -1;
  return c;
}

// One real value as a writer passes it.
inline pwf_data_value_type realValue(double v) {
  pwf_data_value_type value;
  pwf_initialize_value(&value);
  value.mDoubleRealValue = v;
  return value;
}

// The bytes a serializer holds so far.
inline std::string bytesOf(const pwf_1::cPWFSerializer& s) { return std::string(s.data(), s.getBufferSize()); }

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PWF_PWFRECORDTESTSUPPORT_H
