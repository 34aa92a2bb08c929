// One-bit logic curves as real waveforms with edges of a given duration.
#include <cstdint>
#include <cstring>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {
namespace logicLevels {

// Any character other than 1, X or Z gives the low level, so an unexpected one reads like '0'.
double levelOf(char c, double low, double high, double undefined, double highImpedance) {
  switch (c) {
    case '1': return high;
    case 'X': case 'x': return undefined;
    case 'Z': case 'z': return highImpedance;
    default: return low;
  }
}

}  // namespace logicLevels
}  // namespace

// Checks the curves, finds the sweep's array of x values and its scale, and leaves the edges to
// convertLogicToDoubleImpl. A refusal in the first two checks leaves the result as it was; later
// ones come after its old values have been cleared.
bool cPostProcessCurveDescriptionUser::convertLogicToDouble(cCurvePlotDataFile&, cPostProcessCurveDescription& result,
                                                            const cPostProcessCurveDescription& source,
                                                            double lowLevel, double highLevel, double undefinedLevel,
                                                            double highImpedanceLevel, double transitionTime) {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  const cCurvePlotSweepVariable* sweep = source.getCurvePlotSweepVariablePtr();
  // The source curve may be one element of a wider vector: its type and derivation come from in,
  // while count, width and bytes come from records.
  const cCurvePlotVariable* records = source.getDerived();
  if (out == nullptr || in == nullptr || sweep == nullptr || records == nullptr) return false;
  const int derivation = in->derivationConversion;
  using namespace derivedCurveFunction;
  if (in->getDataType() != curvePlotProperties::sparse_logic_vector || in->getVectorSize() != 1 ||
      out->getDataType() != curvePlotProperties::parameterized_double ||
      (derivation != conversion_undefined && derivation != conversion_unchanged &&
       derivation != conversion_vector_element)) {
    return false;
  }
  out->clearValues();
  out->mayGrow = true;
  const unsigned count = records->size();
  const unsigned vectorSize = records->getVectorSize();
  // The element is checked against the vector's width only in convertLogicToDoubleImpl.
  const unsigned element = derivation == 0 ? 0 : in->derivationElement;
  // Records are read within the bytes the buffer holds.
  const size_t recordBytes = size_t(8) + vectorSize;
  if (records->elementSize == 0 || count == 0 || vectorSize == 0 || records->data == nullptr ||
      recordBytes * count > records->usedBytes) {
    return false;
  }
  const unsigned xCount = sweep->size();
  if (const double* x = sweep->doubleValues()) {
    return convertLogicToDoubleImpl(*out, *in, count, records->data, vectorSize, element, x, xCount, lowLevel,
                                    highLevel, undefinedLevel, highImpedanceLevel, transitionTime, 1.0);
  }
  if (const unsigned long long* x = sweep->uint64Values()) {
    double scale = 0;
    // Integer x values become times only through the sweep's scale, so without one the conversion
    // is refused. With a scale of 1e-12, x = 5000 becomes 5e-9.
    if (sweep->properties == nullptr ||
        !sweep->properties->findDoubleProperty(curvePlotProperties::property_scale, scale)) {
      return false;
    }
    return convertLogicToDoubleImpl(*out, *in, count, records->data, vectorSize, element, x, xCount, lowLevel,
                                    highLevel, undefinedLevel, highImpedanceLevel, transitionTime, scale);
  }
  return false;
}

// Writes a point where the character changes and, if there is room, one transitionTime earlier at
// the old level. With levels 0 and 5 and a transition of 1, the records '0' at 0, '1' at 10 and
// '1' at 20 give (0, 0), (9, 0), (10, 5), (20, 5).
template <class T>
bool cPostProcessCurveDescriptionUser::convertLogicToDoubleImpl(cCurvePlotVariable& result, const cCurvePlotVariable&,
                                                                unsigned count, const char* records,
                                                                unsigned vectorSize, unsigned element, const T* x,
                                                                unsigned xCount, double lowLevel, double highLevel,
                                                                double undefinedLevel, double highImpedanceLevel,
                                                                double transitionTime, double scale) {
  if (element >= vectorSize) {
    result.clearValues();
    return false;
  }
  // Room for an edge start and an edge end per record, so that appending
  // never reallocates.
  if (!result.resize(2 * count)) return false;
  const size_t recordBytes = size_t(8) + vectorSize;
  double level = lowLevel;
  // Marks that no record has been read, so the first one writes its point without an edge before
  // it.
  char previous = '\0';
  double previousTime = 0;
  for (unsigned k = 0; k < count; ++k) {
    const char* record = records + recordBytes * k;
    uint32_t index = 0;
    // Copied bytewise because a record length such as 9 leaves later indices unaligned.
    std::memcpy(&index, record, sizeof index);
    // The index selects an x value of the sweep; one past its end also discards the points already
    // written.
    if (index >= xCount) {
      result.clearValues();
      return false;
    }
    const char c = record[8 + element];
    const double t = scale * static_cast<double>(x[index]);
    // Characters are compared, not levels, so a step from 'x' to 'X' also writes points.
    if (c != previous) {
      // The old level holds until the edge begins, unless that would go
      // back in time.
      if (previous != '\0' && t - transitionTime > previousTime) {
        result.pushBackValuePair(t - transitionTime, level);
      }
      level = logicLevels::levelOf(c, lowLevel, highLevel, undefinedLevel, highImpedanceLevel);
      result.pushBackValuePair(t, level);
      // This is the time of the last change; repeated characters do not move it. After a change at
      // 0, one at 0.5 with a transition of 1 gets no earlier point, and the edge runs from 0 to
      // 0.5.
      previousTime = t;
    } else if (k + 1 == count) {
      // Without this point a curve whose last records repeat a character would end at its last
      // change.
      result.pushBackValuePair(t, level);
    }
    previous = c;
  }
  result.balanceParameterizedCurve();
  result.resetMinMaxInitialized();
  return true;
}

// The template's body is in this source file, so other files can link only to the instantiations
// made here; a further x type needs its own.
template bool cPostProcessCurveDescriptionUser::convertLogicToDoubleImpl<double>(
    cCurvePlotVariable&, const cCurvePlotVariable&, unsigned, const char*, unsigned, unsigned, const double*, unsigned,
    double, double, double, double, double, double);
template bool cPostProcessCurveDescriptionUser::convertLogicToDoubleImpl<unsigned long long>(
    cCurvePlotVariable&, const cCurvePlotVariable&, unsigned, const char*, unsigned, unsigned,
    const unsigned long long*, unsigned, double, double, double, double, double, double);

}  // namespace ox3
