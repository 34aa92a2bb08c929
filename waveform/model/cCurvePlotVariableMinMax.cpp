// Extremes of a curve, kept beside it and computed on first use.

#include <cmath>
#include <iostream>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;

namespace {

// The largest 32-bit index, returned where no index is stored.
constexpr unsigned noIndex = 4294967295u;

// The extremes a curve keeps, low then high: of y, of the imaginary parts
// of a complex curve and of x of an x/y curve, with their indices.
struct cExtremes {
  double y[2] = {curveValue::kNotSet, curveValue::kNotSet};
  double im[2] = {curveValue::kNotSet, curveValue::kNotSet};
  double x[2] = {curveValue::kNotSet, curveValue::kNotSet};
  // Indices start at 0 rather than at noIndex, so whether an extreme was found shows in its value
  // and not in its index.
  unsigned yi[2] = {0, 0}, ii[2] = {0, 0}, xi[2] = {0, 0};
  bool withImag = false, withX = false;

  // y, then the imaginary parts and x where the curve has them.
  void storeIn(std::vector<double>& values, std::vector<unsigned>& indices) const {
    // The order is fixed because readers address entries by position. A real curve stores 2
    // entries, a complex one 4 with the imaginary pair at 2 and 3, and a real x/y curve 4 with x
    // at 2 and 3. A complex x/y curve stores 6, with x at 4 and 5.
    values.assign({y[0], y[1]});
    indices.assign({yi[0], yi[1]});
    if (withImag) {
      values.insert(values.end(), {im[0], im[1]});
      indices.insert(indices.end(), {ii[0], ii[1]});
    }
    if (withX) {
      values.insert(values.end(), {x[0], x[1]});
      indices.insert(indices.end(), {xi[0], xi[1]});
    }
  }
};

// The lowest and highest level byte, at offset in each element, of the
// elements from to to; the y extremes stay unset without one.
void levelExtremes(const char* data, size_t elementSize, size_t offset, unsigned from, unsigned to, cExtremes& e) {
  if (data == nullptr || from >= to) return;
  bool any = false;
  for (unsigned i = from; i < to; ++i) {
    const unsigned char v = static_cast<unsigned char>(data[size_t(i) * elementSize + offset]);
    // Elements without a level take no part, neither as an extreme nor as the first value.
    if (v == curveValue::kNoLevel) continue;
    // The strict comparisons keep the first of equal levels. Levels 2, 1, 2, 1 from index 0 give
    // low 1 at index 1 and high 2 at index 0, if none of them is kNoLevel. Indices count from the
    // start of the curve, not from the start of the range.
    if (!any || v < e.y[0]) e.y[0] = v, e.yi[0] = i;
    if (!any || v > e.y[1]) e.y[1] = v, e.yi[1] = i;
    any = true;
  }
}

}  // namespace

// Reads one cached extreme. The caller passes how many entries the layout must have for that
// position to carry the meaning it wants; a shorter cache yields kNotSet. Nothing is computed
// here.
double cCurvePlotVariable::entry(size_t at, size_t needed) const {
  return minMaxValues.size() >= needed ? minMaxValues[at] : curveValue::kNotSet;
}

// Counterpart of entry for the indices, with noIndex as the answer for a cache that is too short.
unsigned cCurvePlotVariable::indexEntry(size_t at, size_t needed) const {
  return minMaxIndices.size() >= needed ? minMaxIndices[at] : noIndex;
}

// For a complex curve this is the lower of the real and the imaginary minimum: -2 and -5 give -5.
// The extremes must have been computed before, otherwise the result is kNotSet.
double cCurvePlotVariable::getMinYValue() const {
  if (!flagComplex()) return entry(0, 2);
  if (minMaxValues.size() < 4) return curveValue::kNotSet;
  return minMaxValues[0] > minMaxValues[2] ? minMaxValues[2] : minMaxValues[0];
}

// Mirrors getMinYValue with the high entries 1 and 3, taking the larger of the two.
double cCurvePlotVariable::getMaxYValue() const {
  if (!flagComplex()) return entry(1, 2);
  if (minMaxValues.size() < 4) return curveValue::kNotSet;
  return minMaxValues[1] > minMaxValues[3] ? minMaxValues[1] : minMaxValues[3];
}

// An x/y curve carries its own x values. For others the x axis is a sweep variable of the section,
// whose values are its y, hence the y minimum of that variable. That variable needs its own
// extremes computed first; a sweep number out of range gives kNotSet.
double cCurvePlotVariable::getMinXAxisValue(const cCurvePlotDataSection& section, unsigned sweep) const {
  if (checkIsParameterizedCurve()) return getMinXAxisValue();
  return sweep < section.mSweepVariables.size() ? section.mSweepVariables[sweep].getMinYValue()
                                                : curveValue::kNotSet;
}

double cCurvePlotVariable::getMaxXAxisValue(const cCurvePlotDataSection& section, unsigned sweep) const {
  if (checkIsParameterizedCurve()) return getMaxXAxisValue();
  return sweep < section.mSweepVariables.size() ? section.mSweepVariables[sweep].getMaxYValue()
                                                : curveValue::kNotSet;
}

// Finds the extremes of evenly spaced values from start and step, without reading any data. Needs
// end > first, because end - 1 would otherwise wrap or fall before the range.
void cCurvePlotVariable::computeMinMaxValuesForArtificialValues(double& min, double& max, unsigned& minIndex,
                                                                unsigned& maxIndex, unsigned first,
                                                                unsigned end) const {
  double start = 0, step = 1;
  getXStartAndStepOrDefault(start, step);
  minIndex = first;
  maxIndex = end - 1;
  // With a falling step the lowest value comes last. Start 5, step -2 and the range 0 to 4 give
  // the minimum -1 at index 3 and the maximum 5 at index 0.
  if (!(step > 0)) std::swap(minIndex, maxIndex);
  min = minIndex * step + start;
  max = maxIndex * step + start;
}

// Scans the half-open range from, to and replaces both vectors with the layout of
// cExtremes::storeIn. It neither reads nor fills the cache itself, so it can serve any part of a
// curve.
void cCurvePlotVariable::computeMinMaxValues(std::vector<double>& values, std::vector<unsigned>& indices,
                                             unsigned from, unsigned to) const {
  // A derived curve needs its source, which this overload has no section to find; the vectors stay
  // as they were.
  if (derivationConversion != conversion_undefined) return;
  cExtremes e;
  // These names refer to the members of e, so the calls below write straight into it. They bind by
  // position and must follow the order in which cExtremes declares its members.
  auto& [y, im, x, yi, ii, xi, withImag, withX] = e;
  const int kind = getDataType();
  switch (kind) {
    case data_float:
    case data_float_sweep_matrix:
    case data_double:
    case data_double_sweep_matrix:
      // The range test keeps an empty range away from the start/step computation, which needs at
      // least one value.
      if (localDbType == fileDbSupport::db_x_start_step && to > from) {
        computeMinMaxValuesForArtificialValues(y[0], y[1], yi[0], yi[1], from, to);
      } else if (kind == data_float || kind == data_float_sweep_matrix) {
        computeMinMaxValuesForFloatValues(y[0], y[1], yi[0], yi[1], from, to);
      } else {
        computeMinMaxValuesForDoubleValues(y[0], y[1], yi[0], yi[1], from, to);
      }
      break;
    case data_float_complex:
    case data_float_complex_sweep_matrix:
      computeMinMaxValuesForFloatComplexValues(y[0], y[1], im[0], im[1], yi[0], yi[1], ii[0], ii[1], from, to);
      withImag = true;
      break;
    case data_double_complex:
    case data_double_complex_sweep_matrix:
      computeMinMaxValuesForDoubleComplexValues(y[0], y[1], im[0], im[1], yi[0], yi[1], ii[0], ii[1], from, to);
      withImag = true;
      break;
    case parameterized_float:
      computeMinMaxValuesForParametrizedFloatValues(x[0], x[1], y[0], y[1], xi[0], xi[1], yi[0], yi[1], from, to);
      withX = true;
      break;
    case parameterized_double:
    case double_algebraic:
      computeMinMaxValuesForParametrizedDoubleValues(x[0], x[1], y[0], y[1], xi[0], xi[1], yi[0], yi[1], from, to);
      withX = true;
      break;
    case parameterized_float_complex:
      computeMinMaxValuesForParametrizedFloatComplexValues(x[0], x[1], y[0], y[1], im[0], im[1], xi[0], xi[1], yi[0],
                                                           yi[1], ii[0], ii[1], from, to);
      withImag = withX = true;
      break;
    case parameterized_double_complex:
    case double_complex_algebraic:
      computeMinMaxValuesForParametrizedDoubleComplexValues(x[0], x[1], y[0], y[1], im[0], im[1], xi[0], xi[1],
                                                            yi[0], yi[1], ii[0], ii[1], from, to);
      withImag = withX = true;
      break;
    case sparse_logic:
    case sparse_logic_vector:
    // Logic curves get the fixed range 0 to 1 whatever values occur, with both indices left at 0.
    case sparse_logic_with_strength: y[0] = 0, y[1] = 1; break;
    case parameterized_discrete: {
      double ignored[2];
      unsigned ignoredIndex[2];
      computeMinMaxValuesForParametrizedDoubleValues(x[0], x[1], ignored[0], ignored[1], xi[0], xi[1],
                                                     ignoredIndex[0], ignoredIndex[1], from, to);
      // The y range comes from the type and not from the scan, whose y results are dropped: 3 enum
      // strings give 0 to 3. Only the x extremes are used from the call above.
      y[0] = 0, y[1] = static_cast<double>(type->enumStrings.size());
      withX = true;
      break;
    }
    case sparse_discrete:
      // Each element is its x double, then the level byte.
      levelExtremes(data, elementSize, sizeof(double), from, to, e);
      break;
    case discrete:
      // Here the level byte is at the start of each element, hence offset 0.
      levelExtremes(data, elementSize, 0, from, to, e);
      break;
    default:
      // A kind without a computation still stores four entries, y and x, all kNotSet. A cache
      // filled this way is not empty and is therefore not computed again.
      withX = true;
      break;
  }
  e.storeIn(values, indices);
}

// Returns the cached extremes of the whole curve if there are any, else computes them for the
// caller without keeping them, as the curve is const here.
void cCurvePlotVariable::computeMinMaxValues(std::vector<double>& values, std::vector<unsigned>& indices) const {
  if (!minMaxValues.empty()) {
    values = minMaxValues;
    indices = minMaxIndices;
    return;
  }
  computeMinMaxValues(values, indices, 0, size());
}

// Fills the cache from the values in memory and loads nothing. A filled cache is kept, so it has
// to be emptied before changed values can show.
void cCurvePlotVariable::computeMinMaxValues() {
  if (!minMaxValues.empty() || derivationConversion != conversion_undefined) return;
  computeMinMaxValues(minMaxValues, minMaxIndices, 0, size());
}

void cCurvePlotVariable::computeMinMaxValues(const cCurvePlotDataSection& section, std::vector<double>& values,
                                             std::vector<unsigned>& indices, unsigned from, unsigned to) const {
  if (derivationConversion != conversion_undefined) {
    if (derivationSource < section.mVariables.size()) {
      // The source is taken as it stands: a const section does not allow a load, so its values
      // must already be in memory.
      computeDerivedMinMaxValues(section.mVariables[derivationSource], values, indices, from, to,
                                 derivationConversion, derivationElement);
    }
    return;
  }
  computeMinMaxValues(values, indices, from, to);
}

// Like the const overload without a section, but can also answer for a derived curve. The cache
// comes first here too.
void cCurvePlotVariable::computeMinMaxValues(const cCurvePlotDataSection& section, std::vector<double>& values,
                                             std::vector<unsigned>& indices) const {
  if (!minMaxValues.empty()) {
    values = minMaxValues;
    indices = minMaxIndices;
    return;
  }
  computeMinMaxValues(section, values, indices, 0, size());
}

// Fills the cache of any curve, derived ones included. It takes a section it may change because
// computing a derived curve can load its source and fill that source's cache. On each early return
// the cache stays empty, so a later call tries again.
void cCurvePlotVariable::computeMinMaxValues(cCurvePlotDataSection& section) {
  if (!minMaxValues.empty()) return;
  if (derivationConversion == conversion_undefined) {
    computeMinMaxValues(section, minMaxValues, minMaxIndices);
    return;
  }
  if (derivationSource >= section.mVariables.size()) return;
  cCurvePlotVariable& source = section.mVariables[derivationSource];
  // The extremes of a derived curve come from the source's values, so they have to be in memory
  // before the pointers below are taken.
  if (source.loadDataFromDb(nullptr, section, derivationSource, false) != rc_ok) return;
  if (derivationConversion == conversion_vector_element) {
    const double* doubles = source.doubleValues();
    if (source.type == nullptr || doubles == nullptr) return;
    const unsigned stride = static_cast<unsigned>(source.type->subTypes.size());
    // Elements of a vector lie side by side, so one element is read by starting at its offset and
    // stepping over a whole vector. With 3 subtypes, element 1 is found at positions 1, 4, 7 and
    // so on.
    cCurvePlotData::computeMinMaxValuesSweepMatrix(doubles + derivationElement, stride, minMaxValues, minMaxIndices,
                                                   0, source.size(), conversion_vector_element);
    return;
  }
  // The source's own extremes are filled first because computeDerivedMinMaxValues can ask the
  // source for its x extremes through getters.
  if (source.minMaxValues.empty() && source.derivationConversion == conversion_undefined) {
    source.computeMinMaxValues();
  }
  computeDerivedMinMaxValues(source, minMaxValues, minMaxIndices, 0, source.size(), derivationConversion,
                             derivationElement);
}

// Computes the extremes of a curve that is a conversion of source, over the range from, to. Writes
// to the vectors passed in and leaves them alone on its early returns, so the caller should hand
// in empty ones or expect old entries.
void cCurvePlotVariable::computeDerivedMinMaxValues(const cCurvePlotVariable& source, std::vector<double>& values,
                                                    std::vector<unsigned>& indices, unsigned from, unsigned to,
                                                    complex_data_conversion_type conversion,
                                                    unsigned element) const {
  // An unchanged copy has the extremes of its source, in the source's full layout.
  if (conversion == conversion_unchanged) {
    source.computeMinMaxValues(values, indices, from, to);
    return;
  }
  const unsigned n = source.size();
  if (conversion == conversion_vector_element) {
    const double* doubles = source.doubleValues();
    if (doubles == nullptr || source.data == nullptr || from >= n || from >= to) return;
    // The range 0 to 1 is the answer when the source has no subtypes to tell the elements apart.
    double min = 0, max = 1;
    unsigned minIndex = 0, maxIndex = 0;
    if (source.type != nullptr && !source.type->subTypes.empty()) {
      source.computeMinMaxValuesForDoubleMatrix(min, max, minIndex, maxIndex, element,
                                                static_cast<unsigned>(source.type->subTypes.size()), 0, from, to);
    }
    // Vectors only grow here; entries beyond the first pair survive if the caller passed longer
    // ones.
    if (values.size() < 2) values.resize(2, 0.0);
    if (indices.size() < 2) indices.resize(2, 0);
    values[0] = min, values[1] = max, indices[0] = minIndex, indices[1] = maxIndex;
    return;
  }
  // The conversions left at this point turn complex values into real ones, so a real source has
  // nothing to give.
  if (!source.flagComplex()) return;
  const bool xy = source.checkIsParameterizedCurve();
  double xMin = curveValue::kNotSet, xMax = curveValue::kNotSet;
  unsigned xMinIndex = noIndex, xMaxIndex = noIndex;
  if (xy) {
    if (from == unclear && to == n) {
      xMin = source.getMinXAxisValue(), xMax = source.getMaxXAxisValue();
      xMinIndex = source.getMinXAxisValueIndex(), xMaxIndex = source.getMaxXAxisValueIndex();
    } else {
      // The x extremes of a range are found by a full computation on the source into scratch
      // vectors, leaving its cache alone.
      std::vector<double> scratch;
      std::vector<unsigned> scratchIndices;
      source.computeMinMaxValues(scratch, scratchIndices, from, to);
      // A complex x/y source stores six entries, with x in the last pair. With fewer, x stays
      // kNotSet with noIndex.
      if (scratch.size() >= 6) {
        xMin = scratch[4], xMax = scratch[5], xMinIndex = scratchIndices[4], xMaxIndex = scratchIndices[5];
      }
    }
  }
  if (from >= n || from >= to) return;
  // The x column lies in front of the complex values and has to be skipped: 100 values take 400
  // bytes in single precision and 800 in double. Multiplying as size_t avoids a 32-bit overflow on
  // long curves.
  const size_t xBytes = xy ? size_t(n) * (source.flagSinglePrecision() ? 4 : 8) : 0;
  if (source.flagSinglePrecision()) {
    computeDerivedMinMaxValuesImpl(reinterpret_cast<const float_complex*>(source.data + xBytes), values, indices, from,
                                   to, conversion, xy);
  } else {
    computeDerivedMinMaxValuesImpl(reinterpret_cast<const double_complex*>(source.data + xBytes), values, indices,
                                   from, to, conversion, xy);
  }
  if (xy) {
    // The result is real, so x moves from entries 4 and 5 of the complex source to 2 and 3, the
    // layout of a real x/y curve.
    values.resize(4, 0.0);
    indices.resize(4, 0);
    values[2] = xMin, values[3] = xMax, indices[2] = xMinIndex, indices[3] = xMaxIndex;
  }
}

// Extremes of one curve out of a sweep matrix, where start is its first element, step the distance
// to its next and count its length. Unlike the plain computation it overwrites leading entries and
// does not replace the vectors.
void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(unsigned start, unsigned step, unsigned count,
                                                        std::vector<double>& values, std::vector<unsigned>& indices,
                                                        unsigned from, unsigned to) const {
  if (derivationConversion != conversion_undefined) return;
  // A kind that is not a sweep matrix falls through the switch and reports these defaults, 0 to 1.
  double min = 0, max = 1, imMin = 0, imMax = 1;
  unsigned minIndex = 0, maxIndex = 0, imMinIndex = 0, imMaxIndex = 0;
  const int kind = getDataType();
  switch (kind) {
    case data_float_sweep_matrix:
      computeMinMaxValuesForFloatMatrix(min, max, minIndex, maxIndex, start, step, count, from, to);
      break;
    case data_double_sweep_matrix:
      computeMinMaxValuesForDoubleMatrix(min, max, minIndex, maxIndex, start, step, count, from,
                                         to);
      break;
    case data_float_complex_sweep_matrix:
      computeMinMaxValuesForFloatComplexMatrix(min, max, imMin, imMax, minIndex, maxIndex, imMinIndex, imMaxIndex,
                                               start, step, count, from, to);
      break;
    case data_double_complex_sweep_matrix:
      computeMinMaxValuesForDoubleComplexMatrix(min, max, imMin, imMax, minIndex, maxIndex, imMinIndex, imMaxIndex,
                                                start, step, count, from, to);
      break;
    default: break;
  }
  // Complex matrices need a second pair for the imaginary parts, as in the layout of a complex
  // curve.
  const size_t needed =
      kind == data_float_complex_sweep_matrix || kind == data_double_complex_sweep_matrix ? 4 : 2;
  if (values.size() < needed) values.resize(needed, 0.0);
  if (indices.size() < needed) indices.resize(needed, 0);
  values[0] = min, values[1] = max, indices[0] = minIndex, indices[1] = maxIndex;
  if (needed == 4) values[2] = imMin, values[3] = imMax, indices[2] = imMinIndex, indices[3] = imMaxIndex;
}

// The unit label and factor depend on the x range, so the cache must be filled first. Without it,
// or without an x type, the label is empty and the factor 1.
void cCurvePlotVariable::getXAxisLabelAndScaleFactor(std::string& label, double& factor) const {
  label.clear();
  factor = 1.0;
  if (minMaxValues.empty() || xType == nullptr) return;
  xType->getLabelAndScaleFactor(getMinXAxisValue(), getMaxXAxisValue(), label, factor, conversion_unchanged);
}

// Extremes of a converted complex matrix curve, for instance where a single real quantity is
// plotted. Real curves, derived curves and curves without data leave the vectors unchanged.
void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(unsigned start, unsigned step, unsigned count,
                                                        std::vector<double>& values, std::vector<unsigned>& indices,
                                                        unsigned from, unsigned to,
                                                        complex_data_conversion_type conversion) const {
  if (derivationConversion != conversion_undefined || !flagComplex() || data == nullptr) return;
  // Clamped before the emptiness test, so a range reaching past the end is cut and not refused: 5
  // to 20 with a count of 10 becomes 5 to 10.
  if (to > count) to = count;
  if (from >= count || from >= to) return;
  // The matrix is addressed as plain floats or doubles, two per complex value, so start and step
  // both double: start 3 and step 5 become offset 6 and stride 10.
  const size_t offset = size_t(2) * start;
  if (flagSinglePrecision()) {
    cCurvePlotData::computeMinMaxValuesSweepMatrix(this->values<float>() + offset, 2 * step, values, indices, from, to,
                                                   conversion);
  } else {
    cCurvePlotData::computeMinMaxValuesSweepMatrix(this->values<double>() + offset, 2 * step, values, indices, from,
                                                   to, conversion);
  }
}

// Takes a section to match the calls for plain curves but does not use it; a derived curve leaves
// the vectors unchanged.
void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection&, unsigned start, unsigned step,
                                                        unsigned count, std::vector<double>& values,
                                                        std::vector<unsigned>& indices, unsigned from,
                                                        unsigned to) const {
  if (derivationConversion == conversion_undefined) {
    computeMinMaxValuesSweepMatrix(start, step, count, values, indices, from, to);
  }
}

void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start,
                                                        unsigned step, unsigned count, std::vector<double>& values,
                                                        std::vector<unsigned>& indices) const {
  // The range is counted in values of the chosen curve, so 0 to count covers it whole, whatever
  // start and step are.
  computeMinMaxValuesSweepMatrix(section, start, step, count, values, indices, 0, count);
}

void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection&, unsigned start, unsigned step,
                                                        unsigned count, std::vector<double>& values,
                                                        std::vector<unsigned>& indices, unsigned from, unsigned to,
                                                        complex_data_conversion_type conversion) const {
  if (derivationConversion == conversion_undefined) {
    computeMinMaxValuesSweepMatrix(start, step, count, values, indices, from, to, conversion);
  }
}

void cCurvePlotVariable::computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start,
                                                        unsigned step, unsigned count, std::vector<double>& values,
                                                        std::vector<unsigned>& indices,
                                                        complex_data_conversion_type conversion) const {
  computeMinMaxValuesSweepMatrix(section, start, step, count, values, indices, 0, count, conversion);
}

// Prints what the getters return at this moment and starts no computation itself, so the extremes
// should be computed before the call.
void cCurvePlotVariable::pMM() const {
  std::cout << "miny == " << getMinYValue() << std::endl;
  std::cout << "maxy == " << getMaxYValue() << std::endl;
  std::cout << "real miny == " << getRealMinYValue() << std::endl;
  std::cout << "real maxy == " << getRealMaxYValue() << std::endl;
  std::cout << "imag miny == " << getImagMinYValue() << std::endl;
  std::cout << "imag maxy == " << getImagMaxYValue() << std::endl;
  std::cout << "real miny index == " << getRealMinYValueIndex() << std::endl;
  std::cout << "real maxy index == " << getRealMaxYValueIndex() << std::endl;
  std::cout << "imag miny index == " << getImagMinYValueIndex() << std::endl;
  std::cout << "imag maxy index == " << getImagMaxYValueIndex() << std::endl;
  std::cout << "minx == " << getMinXAxisValue() << std::endl;
  std::cout << "maxx == " << getMaxXAxisValue() << std::endl;
  std::cout << "minx index == " << getMinXAxisValueIndex() << std::endl;
  std::cout << "maxx index == " << getMaxXAxisValueIndex() << std::endl;
}

}  // namespace ox3
