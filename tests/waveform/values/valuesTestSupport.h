#ifndef OX_TESTS_WAVEFORM_VALUES_VALUESTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_VALUES_VALUESTESTSUPPORT_H

#include "tests/support/oxTestPython.h"
#include "waveform/values/cCurvePlotData.h"

namespace ox3::test {

// A plot data object holding no curve, for its searches over given arrays.
inline const cCurvePlotData emptyPlotData;

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_VALUES_VALUESTESTSUPPORT_H
