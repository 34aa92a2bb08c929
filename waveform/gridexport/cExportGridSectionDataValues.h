/*
 * The cell getters turn currentRowIndex into a record position with effectiveIndex, then branch on
 * tmpCorrespond: when it is set they read the value stored there, otherwise they can interpolate
 * between that position and the next at the row's last sweep value. Real and complex curves go
 * through a cDataVectors filled by plainVectors or cutVectors, while strings, integers, time
 * stamps and sparse records are read from the curve itself. Sparse columns share one search
 * position each in sparsePositions; getCurrentValue moves it on, and the const methods search with
 * a copy. The section, the current row and tmpCorrespond have to be set before a cell is asked
 * for. A cell without a value is an empty text or NaN, and a stored NaN is written as "-".
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAVALUES_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAVALUES_H

// Members of cExportGridSectionData: the cells of its curve columns at the
// current row, exact or interpolated, as text, real number or complex pair.
// Included where the template is instantiated.

#include <cmath>
#include <cstring>
#include <limits>

#include "waveform/gridexport/cExportGridSectionData.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3 {

namespace exportGridSectionDataDetail {

// The "no value" result of the numeric getters. It has to be tested with std::isnan, because NaN
// compares unequal even to itself.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Sparse and discrete kinds count as text although they store codes or bits, since their cells are
// shown as enum names or digit strings. Plain integers and int_128 fall to the default and are not
// text.
inline bool isTextColumnKind(int kind) {
  switch (kind) {
    case curvePlotProperties::data_string:
    case curvePlotProperties::data_uint32_string:
    case curvePlotProperties::data_constant_size_string:
    case curvePlotProperties::int_128_unnamed:
    case curvePlotProperties::data_uint32_string_sweep_matrix:
    case curvePlotProperties::data_constant_size_string_sweep_matrix:
    case curvePlotProperties::sparse_logic:
    case curvePlotProperties::sparse_logic_vector:
    case curvePlotProperties::sparse_logic_with_strength:
    case curvePlotProperties::sparse_discrete:
    case curvePlotProperties::discrete: return true;
    default:
      return false;
  }
}

// A range test, so it relies on the enumerators from int_8 to uint_64 being consecutive with only
// integer kinds between them. A kind added inside that range would be sent to integerText and
// integerAsDouble.
inline bool isIntegerKind(int kind) {
  return kind >= curvePlotProperties::int_8 && kind <= curvePlotProperties::uint_64;
}

// The real text of a cell: "-" for NaN.
inline std::string cellText(double value, unsigned precision, bool scientific) {
  return std::isnan(value) ? std::string("-") : gridNumberText::realText(value, precision, scientific);
}

// Integer value g of an integer curve as a real; NaN without its array.
inline double integerAsDouble(const cCurvePlotVariable& c, unsigned g) {
  switch (c.getDataType()) {
    case curvePlotProperties::int_8:
      if (auto p = c.int8Values()) return p[g];
      break;
    case curvePlotProperties::uint_8:
      if (auto p = c.uint8Values()) return p[g];
      break;
    case curvePlotProperties::int_16:
      if (auto p = c.int16Values()) return p[g];
      break;
    case curvePlotProperties::uint_16:
      if (auto p = c.uint16Values()) return p[g];
      break;
    case curvePlotProperties::int_32:
      if (auto p = c.int32Values()) return p[g];
      break;
    case curvePlotProperties::uint_32:
      if (auto p = c.uint32Values()) return p[g];
      break;
    case curvePlotProperties::int_64:
      if (auto p = c.int64Values()) return static_cast<double>(p[g]);
      break;
    case curvePlotProperties::uint_64:
      if (auto p = c.uint64Values()) return static_cast<double>(p[g]);
      break;
    default: break;
  }
  return notANumber;
}

// The x values i and i + 1 of the data vectors; false without x values.
template <class V>
bool neighbourX(const V& v, unsigned i, double& x0, double& x1) {
  if (v.xf != nullptr) {
    x0 = v.xf[i], x1 = v.xf[i + 1];
  } else if (v.xd != nullptr) {
    x0 = v.xd[i], x1 = v.xd[i + 1];
  } else {
    return false;
  }
  return true;
}

// Both ends belong to the bracket, and x may run downwards: 5 lies between x0 = 10 and x1 = 0.
// With x0 == x1 only that very x fits. If any argument is NaN the comparisons fail and the result
// is false.
inline bool inBracket(double x, double x0, double x1) { return x1 > x0 ? x0 <= x && x <= x1 : x1 <= x && x <= x0; }

// The record in force at position g of a sparse curve (the last one at or
// before it), searched from `position`, which is left where the search
// ended; -1 when every record lies after g. exact: a record lies at g.
inline long long findHeldSparseRecord(const cCurvePlotVariable& c, unsigned g, unsigned long long& position,
                                      bool& exact) {
  const unsigned n = c.size();
  // A record is an 8-byte position followed by its value, so an element of 8 bytes or less has no
  // room for a value. This return leaves exact unwritten, which is why callers start it at false.
  if (n == 0 || c.elementSize <= 8 || c.data == nullptr) return -1;
  unsigned char ignored = 0;
  exact = c.findSparseValuePair<unsigned char>(g, position, ignored);
  // The search can end behind the last record. With n = 3 and position = 3, record 2 is then the
  // candidate, as the last value stays in force to the end of the curve.
  const unsigned long long record = position < n ? position : n - 1;
  unsigned long long at = 0;
  // Copied bytewise because records need not be aligned: with 9-byte elements, record 1 starts at
  // byte 9.
  std::memcpy(&at, c.data + record * c.elementSize, 8);
  // The candidate can still lie after g, for instance when g comes before the first record;
  // nothing is in force there yet.
  return at <= g ? static_cast<long long>(record) : -1;
}

// With (x0, y0) = (10, 1) and (x1, y1) = (20, 3), x = 15 gives 1 + 2 * 5 / 10 = 2. Two samples at
// the same x would divide by zero, so their mean is used: y values 0 and 5 give 2.5.
inline double linear(double x, double x0, double x1, double y0, double y1) {
  return x1 == x0 ? (y0 + y1) / 2 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

}  // namespace exportGridSectionDataDetail

// Translates the current row into a position in the curve data, and returns false when there is no
// such row. In sparse mode the row only numbers the entries of sparseIndexMap: with the map {0, 4,
// 9}, row 2 gives g = 9 and row 3 gives false. On false g must not be used, since it may be
// untouched or still hold the raw row.
template <class D>
bool cExportGridSectionData<D>::effectiveIndex(unsigned& g) const {
  if (currentRowIndex < 0) return false;
  g = static_cast<unsigned>(currentRowIndex);
  if (sparseMode) {
    if (g >= sparseIndexMap.size()) return false;
    g = sparseIndexMap[g];
  }
  return true;
}

// Vectors over the whole curve, addressed by the handle's sweep variable index; used when a row
// spans all sweeps. v is reset first, so a column without a curve doesn't keep pointers from an
// earlier use. The section is dereferenced and must be set.
template <class D>
void cExportGridSectionData<D>::plainVectors(unsigned i, cDataVectors& v) const {
  v = cDataVectors();
  const cPostProcessCurveDescription& h = handle(i);
  const cCurvePlotVariable* c = h.getCurvePtr();
  if (c == nullptr) return;
  c->computeDataVectors(*section, h.getSweepVariableIndex(), v);
}

template <class D>
void cExportGridSectionData<D>::sweepVectors(unsigned i, bool allSweeps, cDataVectors& v) const {
  if (allSweeps) {
    plainVectors(i, v);
  } else {
    cutVectors(i, v);
  }
}

// Vectors along one cut through the sweeps, chosen by the handle's permutation and indices. Here a
// row g counts points of the cut and is limited by v.count, and its value lies at g * v.step, not
// at g.
template <class D>
void cExportGridSectionData<D>::cutVectors(unsigned i, cDataVectors& v) const {
  v = cDataVectors();
  const cPostProcessCurveDescription& h = handle(i);
  const cCurvePlotVariable* c = h.getCurvePtr();
  if (c == nullptr) return;
  c->computeDataVectors(*section, h.sweepPermutation, h.sweepIndices, v);
}

// Expects a column whose curve exists, as c is used without a test. If either part is NaN the
// whole cell counts as missing.
template <class D>
template <class T>
std::string cExportGridSectionData<D>::getComplexValueAsString(unsigned i, const T& value, unsigned precision,
                                                              bool scientific) const {
  if (std::isnan(value.re) || std::isnan(value.im)) return "-";
  const cCurvePlotVariable* c = handle(i).getCurvePtr();
  // A derived curve brings its own conversion, which yields one real number and takes precedence
  // over the column's entry in conversions.
  if (c->derivationConversion != derivedCurveFunction::conversion_undefined) {
    double real = 0;
    cDerivedCurveFunction::computeValue<double, T>(c->derivationConversion, &real, &value);
    return gridNumberText::realText(real, precision, scientific);
  }
  return c->convertValueToString(conversions[i], value, precision, scientific);
}

// The first vector present decides, real before complex and double before float. index is the
// final element index, so the caller has already multiplied by v.step and checked the range.
template <class D>
std::string cExportGridSectionData<D>::getCurrentValueAsString(unsigned i, const cDataVectors& v, unsigned index,
                                                              unsigned precision, bool scientific) const {
  using exportGridSectionDataDetail::cellText;
  if (v.yd != nullptr) return cellText(v.yd[index], precision, scientific);
  if (v.yf != nullptr) return cellText(v.yf[index], precision, scientific);
  if (v.ydc != nullptr) return getComplexValueAsString(i, v.ydc[index], precision, scientific);
  if (v.yfc != nullptr) return getComplexValueAsString(i, v.yfc[index], precision, scientific);
  return std::string();
}

// Formats straight from the integer, so large 64-bit values keep all their digits, which a detour
// through integerAsDouble would lose. The caller checks g against the curve's size; a missing
// array gives an empty text.
template <class D>
std::string cExportGridSectionData<D>::integerText(const cCurvePlotVariable& c, unsigned g) const {
  switch (c.getDataType()) {
    case curvePlotProperties::int_8:
      if (auto p = c.int8Values()) return std::to_string(static_cast<int>(p[g]));
      break;
    case curvePlotProperties::uint_8:
      if (auto p = c.uint8Values()) return std::to_string(static_cast<unsigned>(p[g]));
      break;
    case curvePlotProperties::int_16:
      if (auto p = c.int16Values()) return std::to_string(p[g]);
      break;
    case curvePlotProperties::uint_16:
      if (auto p = c.uint16Values()) return std::to_string(p[g]);
      break;
    case curvePlotProperties::int_32:
      if (auto p = c.int32Values()) return std::to_string(p[g]);
      break;
    case curvePlotProperties::uint_32:
      if (auto p = c.uint32Values()) return std::to_string(p[g]);
      break;
    case curvePlotProperties::int_64:
      if (auto p = c.int64Values()) return std::to_string(p[g]);
      break;
    case curvePlotProperties::uint_64:
      if (auto p = c.uint64Values()) return std::to_string(p[g]);
      break;
    default: break;
  }
  return std::string();
}

// The time conversion comes from the row's first sweep value, and a row without sweep values falls
// back to the default format. g must already be within the curve.
template <class D>
std::string cExportGridSectionData<D>::timeStampText(const cCurvePlotVariable& c, unsigned g,
                                                    const sweep_values& row) const {
  const cInt128* stamps = c.int128Values();
  if (stamps == nullptr) return std::string();
  return row.empty() ? stamps[g].convertToTdmsTimeStringDefault()
                     : stamps[g].convertToTdmsTimeString(row.front().timeConversion);
}

// The text of a sparse enum curve at g. With a record at 10 holding code 2 and g = 12, showHeld
// gives the name of code 2, and without it the cell is empty because no record lies at 12 itself.
// position is updated by the search, so passing the same variable for the next row resumes from
// there.
template <class D>
std::string cExportGridSectionData<D>::getEnumeratedCurrentValue(const cCurvePlotVariable& c, unsigned g,
                                                                unsigned long long& position,
                                                                bool showHeld) const {
  bool exact = false;
  const long long record = exportGridSectionDataDetail::findHeldSparseRecord(c, g, position, exact);
  if (record < 0 || (!exact && !showHeld)) return std::string();
  unsigned long long at = 0;
  unsigned char value = 0;
  c.getSparseValuePair<unsigned char>(static_cast<unsigned>(record), at, value);
  std::string text;
  c.getEnumStringValue(value, text);
  return text;
}

// Follows the same held-value rule as getEnumeratedCurrentValue, but the record holds a vector of
// digits that is rewritten in place in the wanted format. An empty vector is returned before the
// conversion.
template <class D>
std::string cExportGridSectionData<D>::getDigitalCurrentValue(const cCurvePlotVariable& c, unsigned g,
                                                             unsigned long long& position, digital_data_type format,
                                                             bool showHeld) const {
  bool exact = false;
  const long long record = exportGridSectionDataDetail::findHeldSparseRecord(c, g, position, exact);
  if (record < 0 || (!exact && !showHeld)) return std::string();
  unsigned long long at = 0;
  std::string text;
  c.getSparseValueVectorPair(static_cast<unsigned>(record), at, text);
  if (text.empty()) return text;
  cDerivedCurveFunction::convertDigitalVectorToString(text, format);
  return text;
}

// A derived logic curve is read from its source in the section's variables, with the search
// position still kept per column i, so two columns on one bus don't move each other's position.
// Not const, because it advances sparsePositions[i], which must exist.
template <class D>
std::string cExportGridSectionData<D>::sparseLogicText(unsigned i, unsigned g, digital_data_type format,
                                                      bool showHeld) {
  const cCurvePlotVariable* c = handle(i).getCurvePtr();
  const auto derivation = c->derivationConversion;
  if (derivation == derivedCurveFunction::conversion_unchanged ||
      derivation == derivedCurveFunction::conversion_vector_element) {
    if (c->derivationSource >= section->mVariables.size()) return std::string();
    const cCurvePlotVariable& source = section->mVariables[c->derivationSource];
    if (derivation == derivedCurveFunction::conversion_unchanged) {
      return getDigitalCurrentValue(source, g, sparsePositions[i], format, showHeld);
    }
    // Binary is forced whatever format was asked for, since the element number indexes characters
    // and needs one per bit. Element 2 of "0110" is "1", counted from the left.
    const std::string bits =
        getDigitalCurrentValue(source, g, sparsePositions[i], derivedCurveFunction::digital_binary, showHeld);
    // A bit beyond its bus's text has no value.
    return c->derivationElement < bits.size() ? bits.substr(c->derivationElement, 1) : std::string();
  }
  return getDigitalCurrentValue(*c, g, sparsePositions[i], format, showHeld);
}

// Text of one cell. allSweeps decides what the position counts: records of the whole curve, or
// points of the cut the handle selects. Non-const because sparse columns advance their search
// position. An absent row, column or curve gives an empty text.
template <class D>
std::string cExportGridSectionData<D>::getCurrentValue(unsigned i, const sweep_values& row, bool allSweeps,
                                                      bool interpolate, unsigned precision, bool scientific,
                                                      digital_data_type format) {
  unsigned g = 0;
  if (!effectiveIndex(g) || i >= curves.size() || handle(i).getCurvePtr() == nullptr) return std::string();
  if (tmpCorrespond) {
    const cPostProcessCurveDescription& h = handle(i);
    const cCurvePlotVariable& c = *h.getCurvePtr();
    const int kind = c.getDataType();
    if (allSweeps) {
      const unsigned n = c.size();
      if (g >= n) return std::string();
      switch (kind) {
        case curvePlotProperties::data_string: return c.getStringValue(g);
        case curvePlotProperties::data_uint32_string:
        case curvePlotProperties::data_uint32_string_sweep_matrix: return c.getUint32StringValue(g);
        case curvePlotProperties::data_constant_size_string:
        case curvePlotProperties::data_constant_size_string_sweep_matrix:
          return c.getConstantSizeStringValue(g);
        case curvePlotProperties::int_128: return std::string();
        case curvePlotProperties::int_128_unnamed: return timeStampText(c, g, row);
        default: break;
      }
      // Integers are handled before the data vectors so that their text is made without going
      // through floating point.
      if (exportGridSectionDataDetail::isIntegerKind(kind)) return integerText(c, g);
      cDataVectors v;
      plainVectors(i, v);
      const cCurvePlotVariable* owner = h.getDerived();
      // The product is formed in 64 bits, so a position that would pass 2^32 fails this test
      // instead of wrapping round to a small index. After it, g * v.step on the next line is
      // within the owner's size.
      if (owner == nullptr || static_cast<unsigned long long>(g) * v.step >= owner->size()) return std::string();
      return getCurrentValueAsString(i, v, g * v.step, precision, scientific);
    }
    switch (kind) {
      case curvePlotProperties::data_string: return c.getStringValue(g);
      case curvePlotProperties::data_uint32_string: return c.getUint32StringValue(g);
      case curvePlotProperties::data_constant_size_string: return c.getConstantSizeStringValue(g);
      case curvePlotProperties::int_128: return std::string();
      case curvePlotProperties::int_128_unnamed:
        return g < c.size() ? timeStampText(c, g, row) : std::string();
      case curvePlotProperties::data_uint32_string_sweep_matrix:
      case curvePlotProperties::data_constant_size_string_sweep_matrix: {
        // The strings of one cut are spread through the matrix. With start = 3 and step = 10, row
        // 2 reads record 3 + 2 * 10 = 23; count is the length of the cut and bounds g.
        unsigned start = 0, step = 1, count = 0;
        if (!h.computeSweepMatrixCoordinates(start, step, count) || g >= count) return std::string();
        return kind == curvePlotProperties::data_uint32_string_sweep_matrix
                   ? c.getUint32StringValue(start + g * step)
                   : c.getConstantSizeStringValue(start + g * step);
      }
      case curvePlotProperties::sparse_logic:
      case curvePlotProperties::sparse_logic_vector:
      case curvePlotProperties::sparse_logic_with_strength:
        // The special format digital_format_of_each_curve stands for the column's own setting; any
        // other applies to all columns alike. interpolate is passed as showHeld, so without it
        // only rows that have a record of their own show a value.
        return sparseLogicText(
            i, g,
            format == derivedCurveFunction::digital_format_of_each_curve ? h.digitalFormat : format,
            interpolate);
      case curvePlotProperties::sparse_discrete:
        // Enum values are held between records even when interpolation is off, unlike the logic
        // curves above.
        return getEnumeratedCurrentValue(c, g, sparsePositions[i], true);
      case curvePlotProperties::discrete: {
        const unsigned char* codes = c.uint8Values();
        std::string text;
        if (codes != nullptr && g < c.size()) c.getEnumStringValue(codes[g], text);
        return text;
      }
      default: break;
    }
    if (exportGridSectionDataDetail::isIntegerKind(kind)) return g < c.size() ? integerText(c, g) : std::string();
    cDataVectors v;
    cutVectors(i, v);
    if (g >= v.count) return std::string();
    return getCurrentValueAsString(i, v, g * v.step, precision, scientific);
  }
  // The row is not a point of this curve, so a value exists only by interpolation. The last sweep
  // value serves as x, and it must be a real number or a time stamp to have a place on the axis.
  if (interpolate && !row.empty() &&
      (row.back().kind == cSweepValue::kind_real || row.back().kind == cSweepValue::kind_time_stamp)) {
    return interpolateCurrentValue(i, g, row.back().realValue, allSweeps, precision, scientific);
  }
  return std::string();
}

// Text at x between positions g and g + 1. An empty text means that x has no usable bracket in
// this curve, while "-" means the bracket was found but one of its samples is NaN.
template <class D>
std::string cExportGridSectionData<D>::interpolateCurrentValue(unsigned i, unsigned g, double x, bool allSweeps,
                                                              unsigned precision, bool scientific) const {
  namespace detail = exportGridSectionDataDetail;
  const cPostProcessCurveDescription& h = handle(i);
  const cCurvePlotVariable& c = *h.getCurvePtr();
  const int kind = c.getDataType();
  if (kind == curvePlotProperties::data_string) return std::string();
  // NaN needs its own test, because both range comparisons are false for it and would let it
  // through.
  if (std::isnan(x) || x < h.getMinXAxisValue() || x > h.getMaxXAxisValue()) return std::string();
  if (kind == curvePlotProperties::sparse_discrete) {
    // This method is const, so the search runs on a copy and the column's stored position stays
    // where it was.
    unsigned long long position = sparsePositions[i];
    return getEnumeratedCurrentValue(c, g, position, true);
  }
  if (kind == curvePlotProperties::discrete) {
    const unsigned char* codes = c.uint8Values();
    std::string text;
    if (codes != nullptr && g < c.size()) c.getEnumStringValue(codes[g], text);
    return text;
  }
  cDataVectors v;
  sweepVectors(i, allSweeps, v);
  double x0 = 0, x1 = 0;
  // The count test has to come first, as neighbourX reads g + 1: with 5 points, g = 4 has no right
  // neighbour. The bracket test then makes sure that this is interpolation and never
  // extrapolation.
  if (g + 1 >= v.count || !detail::neighbourX(v, g, x0, x1) || !detail::inBracket(x, x0, x1)) return std::string();
  const size_t at = static_cast<size_t>(g) * v.step;
  if (v.yd != nullptr || v.yf != nullptr) {
    const double y0 = v.yd ? v.yd[at] : v.yf[at];
    const double y1 = v.yd ? v.yd[at + v.step] : v.yf[at + v.step];
    if (std::isnan(y0) || std::isnan(y1)) return "-";
    return gridNumberText::realText(detail::linear(x, x0, x1, y0, y1), precision, scientific);
  }
  // Generic, so that double and float complex samples share it. The return type is spelled out
  // because the "-" literal and the std::string results would otherwise deduce different types.
  auto complexText = [&](const auto& y0, const auto& y1) -> std::string {
    if (std::isnan(y0.re) || std::isnan(y0.im) || std::isnan(y1.re) || std::isnan(y1.im)) return "-";
    if (c.derivationConversion != derivedCurveFunction::conversion_undefined) {
      double real = 0;
      cDerivedCurveFunction::computeValue(c.derivationConversion, &real, &y0);
      return gridNumberText::realText(real, precision, scientific);
    }
    return c.convertInterpolatedValueToString(conversions[i], x, x0, x1, y0, y1, precision, scientific);
  };
  if (v.ydc != nullptr) return complexText(v.ydc[at], v.ydc[at + v.step]);
  if (v.yfc != nullptr) return complexText(v.yfc[at], v.yfc[at + v.step]);
  return std::string();
}

// The numeric counterpart of interpolateCurrentValue, with NaN for each case that has no number.
// It needs no separate test of x: a NaN or an x outside the two samples already fails inBracket.
template <class D>
double cExportGridSectionData<D>::interpolateCurrentDoubleValue(unsigned i, unsigned g, double x,
                                                                bool allSweeps) const {
  namespace detail = exportGridSectionDataDetail;
  const cCurvePlotVariable& c = *handle(i).getCurvePtr();
  const int kind = c.getDataType();
  // Names and strings have no value between two samples.
  if (kind == curvePlotProperties::data_string || kind == curvePlotProperties::sparse_discrete ||
      kind == curvePlotProperties::discrete)
    return detail::notANumber;
  cDataVectors v;
  sweepVectors(i, allSweeps, v);
  double x0 = 0, x1 = 0;
  if (g + 1 >= v.count || !detail::neighbourX(v, g, x0, x1) || !detail::inBracket(x, x0, x1)) {
    return detail::notANumber;
  }
  const size_t at = static_cast<size_t>(g) * v.step;
  if (v.yd != nullptr || v.yf != nullptr) {
    const double y0 = v.yd ? v.yd[at] : v.yf[at];
    const double y1 = v.yd ? v.yd[at + v.step] : v.yf[at + v.step];
    if (std::isnan(y0) || std::isnan(y1)) return detail::notANumber;
    return detail::linear(x, x0, x1, y0, y1);
  }
  auto complexValue = [&](const auto& y0, const auto& y1) -> double {
    if (std::isnan(y0.re) || std::isnan(y0.im) || std::isnan(y1.re) || std::isnan(y1.im)) return detail::notANumber;
    if (c.derivationConversion != derivedCurveFunction::conversion_undefined) {
      double real = 0;
      cDerivedCurveFunction::computeValue(c.derivationConversion, &real, &y0);
      return real;
    }
    // The column's conversion is applied during the interpolation, and its result is carried in
    // the real part.
    return cDerivedCurveFunction().interpolatedValue(conversions[i], x, x0, x1, y0, y1).re;
  };
  if (v.ydc != nullptr) return complexValue(v.ydc[at], v.ydc[at + v.step]);
  if (v.yfc != nullptr) return complexValue(v.yfc[at], v.yfc[at + v.step]);
  return detail::notANumber;
}

// Writes re and im only on success, so the caller has to preset them; getCurrentDoubleVectorValue
// sets both to NaN. A derived curve yields a single real number and therefore has no pair to give.
template <class D>
void cExportGridSectionData<D>::interpolateCurrentComplexValue(unsigned i, unsigned g, double x, bool allSweeps,
                                                               double& re, double& im) const {
  namespace detail = exportGridSectionDataDetail;
  const cCurvePlotVariable& c = *handle(i).getCurvePtr();
  if (c.derivationConversion != derivedCurveFunction::conversion_undefined) return;
  cDataVectors v;
  sweepVectors(i, allSweeps, v);
  double x0 = 0, x1 = 0;
  if (g + 1 >= v.count || !detail::neighbourX(v, g, x0, x1) || !detail::inBracket(x, x0, x1)) return;
  const size_t at = static_cast<size_t>(g) * v.step;
  auto pair = [&](const auto& y0, const auto& y1) {
    if (std::isnan(y0.re) || std::isnan(y0.im) || std::isnan(y1.re) || std::isnan(y1.im)) return;
    const double_complex value = cDerivedCurveFunction().interpolatedValue(conversions[i], x, x0, x1, y0, y1);
    re = value.re;
    im = value.im;
  };
  if (v.ydc != nullptr) pair(v.ydc[at], v.ydc[at + v.step]);
  if (v.yfc != nullptr) pair(v.yfc[at], v.yfc[at + v.step]);
}

// Offers a column, or with sweep the x axis itself, as a bare pointer and step, so that row r is
// element r * step for all r below rows. run may be used only when the result is true. i is
// ignored when sweep is set.
template <class D>
bool cExportGridSectionData<D>::plainDoubleRun(unsigned i, bool sweep, const sweep_values& current, unsigned rows,
                                               exportGridSectionData::cPlainRun& run) const {
  run = exportGridSectionData::cPlainRun();
  // Row r must be element r of a single sweep: an index map or a second sweep value would break
  // the even spacing.
  if (section == nullptr || sparseMode || parameterized || current.size() != 1 || rows > nbOfValidSweepValues) {
    return false;
  }
  // The sweep variable computeSweepValues reads, with its data-type fast
  // path: every row below `rows` then positions without fail.
  const cCurvePlotVariable* x = nullptr;
  // With several sweep variables the last one in the permutation supplies the x values.
  if (section->mSweepVariables.size() == 1) {
    x = &section->mSweepVariables[0];
  } else if (const std::vector<unsigned>* permutation = sweepPermutationArray();
             permutation != nullptr && !permutation->empty() && permutation->back() < section->mSweepVariables.size()) {
    x = &section->mSweepVariables[permutation->back()];
  }
  if (x == nullptr) return false;
  if (x->derivationConversion != derivedCurveFunction::conversion_undefined &&
      x->derivationSource < section->mVariables.size()) {
    x = &section->mVariables[x->derivationSource];
  }
  // The step is counted in doubles, so the element size must be a multiple of 8, and all rows must
  // lie within the used bytes. For 100 rows of 16-byte elements, usedBytes must be at least 1600
  // and the step is 2.
  if (x->getDataType() != curvePlotProperties::data_double || x->recordCount != 0 || x->data == nullptr ||
      x->elementSize == 0 || x->elementSize % sizeof(double) != 0 ||
      static_cast<size_t>(rows) * x->elementSize > x->usedBytes) {
    return false;
  }
  if (sweep) {
    if (current[0].kind != cSweepValue::kind_real && current[0].kind != cSweepValue::kind_time_stamp) return false;
    run.d = reinterpret_cast<const double*>(x->data);
    run.step = x->elementSize / sizeof(double);
    return true;
  }
  if (i >= curves.size() || handle(i).getCurvePtr() == nullptr) return false;
  // Integer curves are refused because getCurrentDoubleValue reads them from their own arrays and
  // not from data vectors.
  if (exportGridSectionDataDetail::isIntegerKind(handle(i).getCurvePtr()->getDataType())) return false;
  cDataVectors v;
  cutVectors(i, v);
  if (rows > v.count) return false;
  run.d = v.yd;
  // Just one of d and f is set, with double preferred. A complex curve leaves both null and so
  // returns false.
  run.f = v.yd == nullptr ? v.yf : nullptr;
  run.step = v.step;
  return run.d != nullptr || run.f != nullptr;
}

// Unlike getCurrentValue, this derives allSweeps from the row: more than one sweep value means
// that the position counts through the whole curve.
template <class D>
double cExportGridSectionData<D>::getCurrentDoubleValue(unsigned i, const sweep_values& row, bool interpolate) const {
  namespace detail = exportGridSectionDataDetail;
  unsigned g = 0;
  if (!effectiveIndex(g) || i >= curves.size() || handle(i).getCurvePtr() == nullptr) return detail::notANumber;
  const bool allSweeps = row.size() > 1;
  if (!tmpCorrespond) {
    // Only a kind_real sweep value is interpolated here; any other kind gives NaN.
    if (interpolate && !row.empty() && row.back().kind == cSweepValue::kind_real) {
      return interpolateCurrentDoubleValue(i, g, row.back().realValue, allSweeps);
    }
    return detail::notANumber;
  }
  const cCurvePlotVariable& c = *handle(i).getCurvePtr();
  const int kind = c.getDataType();
  if (allSweeps) {
    if (c.elementSize == 0 || g >= c.size()) return detail::notANumber;
    if (detail::isIntegerKind(kind)) return detail::integerAsDouble(c, g);
    cDataVectors v;
    plainVectors(i, v);
    const size_t at = static_cast<size_t>(g) * v.step;
    if (v.yd != nullptr) return v.yd[at];
    if (v.yf != nullptr) return v.yf[at];
    return detail::notANumber;
  }
  // Tested before the vectors are built, and bounded by the curve's size since v.count isn't known
  // yet.
  if (detail::isIntegerKind(kind)) return g < c.size() ? detail::integerAsDouble(c, g) : detail::notANumber;
  cDataVectors v;
  cutVectors(i, v);
  if (g >= v.count) return detail::notANumber;
  const size_t at = static_cast<size_t>(g) * v.step;
  if (v.yd != nullptr) return v.yd[at];
  if (v.yf != nullptr) return v.yf[at];
  // A complex sample has to be reduced to one real number. The curve's own derivation decides how,
  // and the column's conversion applies only to curves without one.
  const auto conversion = c.derivationConversion != derivedCurveFunction::conversion_undefined
                              ? c.derivationConversion
                              : conversions[i];
  // Stays NaN if the curve offers no vector at all.
  double real = detail::notANumber;
  if (v.ydc != nullptr) cDerivedCurveFunction::computeValue(conversion, &real, v.ydc + at);
  if (v.yfc != nullptr) cDerivedCurveFunction::computeValue(conversion, &real, v.yfc + at);
  return real;
}

template <class D>
void cExportGridSectionData<D>::getCurrentDoubleVectorValue(unsigned i, const sweep_values& row, bool interpolate,
                                                            double& re, double& im) const {
  // Set before any return, so each path without a complex sample reports NaN in both parts. That
  // includes purely real curves, whose vectors are not looked at below.
  re = im = exportGridSectionDataDetail::notANumber;
  unsigned g = 0;
  if (!effectiveIndex(g) || i >= curves.size() || handle(i).getCurvePtr() == nullptr) return;
  const bool allSweeps = row.size() > 1;
  if (!tmpCorrespond) {
    if (interpolate && !row.empty() && row.back().kind == cSweepValue::kind_real) {
      interpolateCurrentComplexValue(i, g, row.back().realValue, allSweeps, re, im);
    }
    return;
  }
  cDataVectors v;
  if (allSweeps) {
    const cCurvePlotVariable& c = *handle(i).getCurvePtr();
    if (g >= c.size()) return;
    plainVectors(i, v);
  } else {
    cutVectors(i, v);
    if (g >= v.count) return;
  }
  const size_t at = static_cast<size_t>(g) * v.step;
  if (v.ydc != nullptr) re = v.ydc[at].re, im = v.ydc[at].im;
  if (v.yfc != nullptr) re = v.yfc[at].re, im = v.yfc[at].im;
}

// Appends exactly two numbers per call, NaN for a missing cell, so the position of later columns
// in values doesn't depend on which cells are filled.
template <class D>
void cExportGridSectionData<D>::getCurrentDoubleVectorValue(unsigned i, const sweep_values& row, bool interpolate,
                                                            std::vector<double>& values) const {
  double re = 0, im = 0;
  getCurrentDoubleVectorValue(i, row, interpolate, re, im);
  values.push_back(re);
  values.push_back(im);
}

// Tells whether the cell has a value of its own at the current row. Dense columns have one
// whenever tmpCorrespond is set; a sparse column only where a record lies exactly at the position.
// With records at 0 and 10, position 10 is enabled and 11, which merely holds the value, is not.
template <class D>
bool cExportGridSectionData<D>::checkIsEnabled(unsigned i) const {
  if (!tmpCorrespond) return false;
  if (i >= curves.size() || !handle(i).checkIsSparseCurve() || i >= sparsePositions.size()) return true;
  const cCurvePlotVariable* source = handle(i).getDerived();
  unsigned g = 0;
  if (source == nullptr || !effectiveIndex(g)) return false;
  // Searching with a copy keeps this query from moving the position that getCurrentValue resumes
  // from.
  unsigned long long position = sparsePositions[i];
  bool exact = false;
  exportGridSectionDataDetail::findHeldSparseRecord(*source, g, position, exact);
  return exact;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAVALUES_H
