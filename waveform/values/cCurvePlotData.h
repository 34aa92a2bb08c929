#ifndef OX_WAVEFORM_VALUES_CCURVEPLOTDATA_H
#define OX_WAVEFORM_VALUES_CCURVEPLOTDATA_H

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

class cOxValueBlock;

// The value store of one curve: one owned, growable byte array holding the
// values in a packed layout chosen by the owner (scalars; x/y pairs, split
// while they grow with the y values from sx × floor(capacity / pair) on,
// contiguous when finished; sparse records; four text layouts). The numeric
// code reads `data` through raw typed pointers, so the layouts are binding.
//
// Invariant: usedBytes <= capacityBytes; every enlargement is a multiple of
// elementSize (when it is not 0) and keeps the used bytes. Appends grow by
// the larger of their step (room for 1024 more values) and a quarter of the
// capacity, so filling is linear in the number of values. A value count
// never passes 2^32 - 1: an append that would is refused (false) and leaves
// the buffer unchanged; so is an append to a full buffer that may not grow.
//
// The owner sets elementSize, recordCount and mayGrow directly, and a
// reader that fills `data` itself sets usedBytes. No locking.
class cCurvePlotData : public cDerivedCurveFunction {
 public:
  char* data = nullptr;        // owned array; null before the first allocation
  size_t usedBytes = 0;        // from the start of data
  size_t capacityBytes = 0;    // allocated
  unsigned elementSize = 8;    // bytes per value, pair or fixed-size record
  unsigned recordCount = 0;    // records of variable size; 0 for fixed size
  bool mayGrow = false;        // false: appends to a full buffer are dropped

  cCurvePlotData() = default;
  // Copies are exact-size: the copy's capacity is the source's used size.
  cCurvePlotData(const cCurvePlotData& other);
  cCurvePlotData& operator=(const cCurvePlotData& other);
  cCurvePlotData(cCurvePlotData&& other) noexcept;
  cCurvePlotData& operator=(cCurvePlotData&& other) noexcept;
  ~cCurvePlotData();

  // recordCount when not 0, else usedBytes / elementSize (0 for size 0).
  unsigned size() const {
    if (recordCount != 0) return recordCount;
    return elementSize == 0 ? 0u : static_cast<unsigned>(usedBytes / elementSize);
  }
  template <class T>
  T* values() {
    return reinterpret_cast<T*>(data);
  }
  template <class T>
  const T* values() const {
    return reinterpret_cast<const T*>(data);
  }

  // ---- lifecycle and capacity

  // The block's array becomes this store's, cut to `bytes` (at most its
  // capacity), all of them in use, as a store filled to its exact size;
  // the old array is released, elementSize and mayGrow kept.
  void adoptValues(cOxValueBlock&& block, size_t bytes);
  // Releases the array; counts 0, mayGrow false, elementSize kept.
  void freeStorage();
  // Empties the values but keeps the array for refilling.
  void reset() { usedBytes = 0, recordCount = 0; }
  void clearValues() { reset(); }
  unsigned getAllocatedSize() const {
    return elementSize == 0 ? 0u : static_cast<unsigned>(capacityBytes / elementSize);
  }
  // Enlarges to `bytes` (rounded up to elementSize) whatever mayGrow says;
  // never shrinks. False when the size is refused.
  bool resizeStorage(size_t bytes);
  // Room for n values, then n values in use (new bytes uninitialised).
  bool setSize(unsigned n);
  bool setSize(unsigned n, unsigned size);
  // Frees, then allocates exactly n values, none in use.
  bool resize(unsigned n);

  // ---- scalar layout

  // Appends sizeof(T) bytes (not elementSize).
  template <class T>
  bool pushBackValue(const T& value) {
    if (capacityBytes - usedBytes < sizeof(T) && !growFor(usedBytes + sizeof(T), 1024 * sizeof(T))) return false;
    std::memcpy(data + usedBytes, &value, sizeof(T));
    usedBytes += sizeof(T);
    return true;
  }
  // An unsigned 32-bit count, then the values.
  template <class T>
  void pushBackValueVector(const std::vector<T>& values);
  // Copies elementSize bytes of each double; the batch fits when used plus
  // batch is at most the capacity, else it grows or is dropped whole.
  bool pushBackValues(const std::vector<double>& values);
  // Inserts before the value at `index`; throws cLoggedException
  // ("cCurvePlotData::insertValue") at or past the end.
  template <class T>
  void insertValue(unsigned index, T value);
  void repeatPreviousValue();
  void repeatPreviousValues(unsigned count);
  // Removes the last double when it is above `limit`, and the equal ones
  // before it.
  void popLastValue(double limit);
  void removePreviousValues(unsigned count);
  // Byte range; a range that ends past usedBytes changes nothing.
  void eraseStorageSection(size_t offset, size_t length);
  void resetValues();

  // ---- x/y pairs

  template <class X, class Y>
  bool pushBackValuePair(const X& x, const Y& y) {
    constexpr size_t sx = sizeof(X), sy = sizeof(Y), pair = sx + sy;
    if (usedBytes + pair > capacityBytes && !growSplit(sx, sy, 1024 * pair)) return false;
    const size_t n = usedBytes / pair;
    std::memcpy(data + n * sx, &x, sx);
    std::memcpy(data + sx * (capacityBytes / pair) + n * sy, &y, sy);
    usedBytes += pair;
    return true;
  }
  // Overwrites pair `index` of the split layout; nothing past the end.
  template <class X, class Y>
  void overwriteValuePair(unsigned index, const X& x, const Y& y);
  // Split to contiguous layout; the arguments only select the types.
  template <class X, class Y>
  void balanceParameterizedValues(const X& x, const Y& y);
  // Contiguous to split layout.
  template <class X, class Y>
  void unbalanceParameterizedValues(const X& x, const Y& y);
  template <class X, class Y>
  bool checkValuePairSize(const X&, const Y&) const {
    return true;
  }
  // x with a byte vector of fixed length L (split layout, record 8 + L).
  template <class X>
  bool pushBackValueVectorPair(const X& x, const std::vector<char>& bytes);
  template <class X>
  void balanceParameterizedValueVector(const X& x, char c, unsigned length);
  // Flat x0, y0, x1, y1 … into a contiguous double/double curve.
  bool pushBackParameterizedValues(const std::vector<double>& values);
  // Flat x, re, im triples into a contiguous double/double-complex curve.
  bool pushBackParameterizedComplexValues(const std::vector<double>& values);

  // ---- sparse records: an unsigned 64-bit position, then the value bytes

  template <class V>
  bool pushBackSparseValuePair(unsigned long long position, V value);
  // Skips a position equal to the last record's (4294967295 when empty).
  template <class V>
  bool pushBackLastSparseValuePair(unsigned long long position, V value);
  template <class X>
  bool pushBackSparseValueVectorPair(const X& x, const char* bytes, unsigned length);
  // Outputs untouched when index is past the end.
  template <class V>
  void getSparseValuePair(unsigned index, unsigned long long& position, V& value) const;
  // Past the end: position all ones, text empty.
  void getSparseValueVectorPair(unsigned index, unsigned long long& position, std::string& text) const;
  // Record at `target` from the index `hint`; false leaves hint and value
  // on the record in force before target, or untouched when there is none.
  template <class V>
  bool findSparseValuePair(unsigned target, unsigned long long& hint, V& value) const;
  bool findSparseValueVectorPair(unsigned target, unsigned long long& hint, std::string& text) const;
  // Shifts the positions for samples inserted at the ascending positions.
  void insertSparsePositions(const std::vector<unsigned>& insertedPositions);
  // Double x of each record becomes its position in the map (0 if absent).
  void convertDoubleParameterizedLogicToSparseLogic(const std::map<double, unsigned long long>& positionOfX);

  // ---- position-x pairs

  // Packed values of oldSize become pairs of newSize with positions as x.
  bool convertToSparseCurve(unsigned count, unsigned oldSize, unsigned newSize, unsigned maxPosition);
  // Position slots become x[position]; false, nothing changed, for a null
  // x or a position at or past xCount (positions come from files).
  bool convertSparseVariableToParameterizedVariable(const float* x, unsigned xCount);
  bool convertSparseFloatVariableToParameterizedVariable(const double* x, unsigned xCount);
  bool convertSparseVariableToParameterizedVariable(const double* x, unsigned xCount);

  // ---- texts

  // Length word (64-bit) and bytes; grows whatever mayGrow says.
  bool pushBackStringValue(const std::string& text);
  // Advances position past the record; empty for a record past the end.
  void getStringValueAtPosition(size_t& position, std::string& text) const;
  std::string getStringValue(unsigned index) const;
  // Count word, then the strings: one value however many strings it holds.
  void pushBackStringVector(const std::vector<std::string>& strings);
  void getStringVectorAtPosition(size_t& position, std::vector<std::string>& strings) const;
  void getStringVector(unsigned index, std::vector<std::string>& strings) const;
  // Room for a table of `count` end offsets and `bytes` in all; moves the
  // text area behind the larger table. usedBytes is the caller's.
  bool reserveForUint32StringValues(unsigned count, size_t bytes);
  void getUint32StringValue(unsigned index, std::string& text) const;
  std::string getUint32StringValue(unsigned index) const;
  // elementSize bytes per string, cut or padded with zero bytes.
  bool pushBackConstantSizeString(const std::string& text);
  void getConstantSizeStringValue(unsigned index, std::string& text) const;
  std::string getConstantSizeStringValue(unsigned index) const;

  // ---- minimum, maximum and monotony scans ([from, to) in elements)

  void computeMinMaxValuesForFloatValues(double& min, double& max, unsigned& minIndex, unsigned& maxIndex,
                                         unsigned from, unsigned to) const;
  void computeMinMaxValuesForDoubleValues(double& min, double& max, unsigned& minIndex, unsigned& maxIndex,
                                          unsigned from, unsigned to) const;
  void computeMinMaxValuesForFloatComplexValues(double& reMin, double& reMax, double& imMin, double& imMax,
                                                unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex,
                                                unsigned& imMaxIndex, unsigned from, unsigned to) const;
  void computeMinMaxValuesForDoubleComplexValues(double& reMin, double& reMax, double& imMin, double& imMax,
                                                 unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex,
                                                 unsigned& imMaxIndex, unsigned from, unsigned to) const;
  void computeMinMaxValuesForParametrizedFloatValues(double& xMin, double& xMax, double& yMin, double& yMax,
                                                     unsigned& xMinIndex, unsigned& xMaxIndex, unsigned& yMinIndex,
                                                     unsigned& yMaxIndex, unsigned from, unsigned to) const;
  void computeMinMaxValuesForParametrizedDoubleValues(double& xMin, double& xMax, double& yMin, double& yMax,
                                                      unsigned& xMinIndex, unsigned& xMaxIndex, unsigned& yMinIndex,
                                                      unsigned& yMaxIndex, unsigned from, unsigned to) const;
  void computeMinMaxValuesForParametrizedFloatComplexValues(double& xMin, double& xMax, double& reMin, double& reMax,
                                                            double& imMin, double& imMax, unsigned& xMinIndex,
                                                            unsigned& xMaxIndex, unsigned& reMinIndex,
                                                            unsigned& reMaxIndex, unsigned& imMinIndex,
                                                            unsigned& imMaxIndex, unsigned from, unsigned to) const;
  void computeMinMaxValuesForParametrizedDoubleComplexValues(double& xMin, double& xMax, double& reMin, double& reMax,
                                                             double& imMin, double& imMax, unsigned& xMinIndex,
                                                             unsigned& xMaxIndex, unsigned& reMinIndex,
                                                             unsigned& reMaxIndex, unsigned& imMinIndex,
                                                             unsigned& imMaxIndex, unsigned from, unsigned to) const;

  // Cuts of a sweep matrix: rows first to last - 1 at offset + step × r;
  // only NaN is skipped; indices are rows.
  void computeMinMaxValuesForFloatMatrix(double& min, double& max, unsigned& minIndex, unsigned& maxIndex,
                                         unsigned offset, unsigned step, unsigned count, unsigned first,
                                         unsigned last) const;
  void computeMinMaxValuesForDoubleMatrix(double& min, double& max, unsigned& minIndex, unsigned& maxIndex,
                                          unsigned offset, unsigned step, unsigned count, unsigned first,
                                          unsigned last) const;
  void computeMinMaxValuesForFloatComplexMatrix(double& reMin, double& reMax, double& imMin, double& imMax,
                                                unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex,
                                                unsigned& imMaxIndex, unsigned offset, unsigned step, unsigned count,
                                                unsigned first, unsigned last) const;
  void computeMinMaxValuesForDoubleComplexMatrix(double& reMin, double& reMax, double& imMin, double& imMax,
                                                 unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex,
                                                 unsigned& imMaxIndex, unsigned offset, unsigned step, unsigned count,
                                                 unsigned first, unsigned last) const;
  template <class T>
  static void computeMinMaxValuesForDoubleMatrixImpl(const T* values, double& min, double& max, unsigned& minIndex,
                                                     unsigned& maxIndex, unsigned offset, unsigned step,
                                                     unsigned count, unsigned first, unsigned last);
  template <class T>
  static void computeMinMaxValuesForDoubleComplexMatrixImpl(const T* values, double& reMin, double& reMax,
                                                            double& imMin, double& imMax, unsigned& reMinIndex,
                                                            unsigned& reMaxIndex, unsigned& imMinIndex,
                                                            unsigned& imMaxIndex, unsigned offset, unsigned step,
                                                            unsigned count, unsigned first, unsigned last);
  // Elements at values + (first + k) × stride scalars, each through
  // evalFunction; exactly two entries in both vectors.
  template <class T>
  void computeMinMaxValuesSweepMatrix(const T* values, unsigned stride, std::vector<double>& minMax,
                                      std::vector<unsigned>& indices, unsigned first, unsigned last,
                                      complex_data_conversion_type conversion) const;
  // Extremes of the derived real of complex elements [from, to); four
  // entries for an x/y curve (2 and 3 kept), else two.
  template <class T>
  void computeDerivedMinMaxValuesImpl(const T* values, std::vector<double>& minMax, std::vector<unsigned>& indices,
                                      unsigned from, unsigned to, complex_data_conversion_type conversion,
                                      bool xyCurve) const;
  // ---- values and slopes at an x (count >= 1, index below count). The
  // monotone forms walk from the index hint (galloping on long distances)
  // and extrapolate from the end segments; y values pass the conversion
  // before they are used. `index` is the caller's cursor.
  template <class X, class Y>
  bool computeInterpolatedValue(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                complex_data_conversion_type conversion, bool logX, double logMinimum,
                                unsigned start, unsigned stride, unsigned count,
                                derivedCurveFunction::value_monotony_type monotony, bool extrapolate) const;
  template <class X, class Y>
  bool computeInterpolatedValueIncreasing(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                          complex_data_conversion_type conversion, bool logX, double logMinimum,
                                          unsigned start, unsigned stride, unsigned count) const;
  template <class X, class Y>
  bool computeInterpolatedValueDecreasing(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                          complex_data_conversion_type conversion, bool logX, double logMinimum,
                                          unsigned start, unsigned stride, unsigned count) const;
  template <class X, class Y>
  bool computeInterpolatedValueNone(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                    complex_data_conversion_type conversion, bool logX, double logMinimum,
                                    unsigned start, unsigned stride, unsigned count, bool extrapolate) const;
  template <class X, class Y>
  bool computeInterpolatedGradientImpl(X x, const X* xValues, const Y& y, const Y* yValues, unsigned& index,
                                       Y& result, complex_data_conversion_type conversion, unsigned start,
                                       unsigned stride, unsigned count,
                                       derivedCurveFunction::value_monotony_type monotony) const;
  template <class X, class Y>
  bool computeInterpolatedGradientIncreasing(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                             complex_data_conversion_type conversion, unsigned start,
                                             unsigned stride, unsigned count) const;
  // Places `index` at the first point of a segment that brackets x; on a
  // decreasing step the value y chooses among the step's segments.
  template <class X, class Y>
  bool adjustSweepIndex(X x, const X* xValues, const Y& y, const Y* yValues, unsigned& index,
                        complex_data_conversion_type conversion, unsigned start, unsigned stride, unsigned count,
                        derivedCurveFunction::value_monotony_type monotony) const;

  // The converted y of the point whose x equals x exactly: unsorted axes
  // look at the hint only; monotone axes walk from it (a run of equal x is
  // entered at its first point from below, its last from above) and leave
  // index where the walk stopped also when they answer false.
  template <class X, class Y>
  bool computeCorrespondingValue(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                 complex_data_conversion_type conversion, unsigned start, unsigned stride,
                                 unsigned count, derivedCurveFunction::value_monotony_type monotony) const;
  // The stored x nearest to x (ties to the lower index). On monotone axes
  // index names the point in force at x (the last one at or before it in
  // the axis direction), which need not be the nearer one; unsorted axes
  // scan every point and index names the nearest.
  template <class T>
  bool computeClosestXValue(double x, const T* xValues, unsigned& index, double& result, unsigned count,
                            derivedCurveFunction::value_monotony_type monotony) const;
  // The same over sparse records, whose positions index xValues; false for
  // null arrays and unsorted axes. count is the number of records.
  template <class T>
  bool computeClosestSparseXValue(double x, const T* xValues, unsigned& index, double& result, unsigned count,
                                  derivedCurveFunction::value_monotony_type monotony, const char* records,
                                  unsigned recordSize) const;
  template <class T>
  bool computeClosestSparseXValueIncreasing(double x, const T* xValues, unsigned& index, double& result,
                                            unsigned count, const char* records, unsigned recordSize) const;
  template <class T>
  bool computeClosestSparseXValueDecreasing(double x, const T* xValues, unsigned& index, double& result,
                                            unsigned count, const char* records, unsigned recordSize) const;
  // Trapezoidal integral of y over x, and of |y| split at zero crossings;
  // contiguous y, no conversion; 0 below two points, NaN through a NaN.
  template <class X, class Y>
  double computeRealIntegral(const X* xValues, const Y* yValues, unsigned count) const;
  template <class X, class Y>
  double computeRealAbsIntegral(const X* xValues, const Y* yValues, unsigned count) const;

  // ---- level search and picking (x/y of numeric curves). The dispatchers
  // answer false for count 0 and unsupported monotony, else true; distance
  // 1e300 then means nothing was found. Monotone scans start from the index
  // hint at x - window and end one segment past x + window; on a
  // logarithmic axis (logX) x, distance and window are log10 units.

  // The x nearest to xTarget (along x) where the shown curve takes yTarget.
  template <class X, class Y>
  bool findClosestXValueForGivenY(const X* xValues, const Y* yValues, double xTarget, double yTarget,
                                  unsigned& index, double& distance, double& xResult,
                                  complex_data_conversion_type conversion, double window, bool endPointsOnly,
                                  bool logX, double logMinimum, unsigned yOffset, unsigned yStride, unsigned count,
                                  derivedCurveFunction::value_monotony_type monotony) const;
  // The scan of an increasing axis, or of a decreasing one.
  template <class X, class Y>
  bool findClosestXValueForGivenYMonotone(const X* xValues, const Y* yValues, double xTarget, double yTarget,
                                          unsigned& index, double& distance, double& xResult,
                                          complex_data_conversion_type conversion, double window,
                                          bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                          unsigned yStride, unsigned count, bool increasing) const;
  // Scans every point; index is the winner's (a segment's first point), or
  // unchanged when nothing was found.
  template <class X, class Y>
  bool findClosestXValueForGivenYNone(const X* xValues, const Y* yValues, double xTarget, double yTarget,
                                      unsigned& index, double& distance, double& xResult,
                                      complex_data_conversion_type conversion, double window, bool endPointsOnly,
                                      bool logX, double logMinimum, unsigned yOffset, unsigned yStride,
                                      unsigned count) const;
  // Distance from (xTarget, yScale × yTarget) to the drawn curve in the
  // plane (axis x, yScale × shown y), with the nearest point.
  template <class X, class Y>
  bool computeDistanceToValue(const X* xValues, const Y* yValues, double xTarget, double yTarget, unsigned& index,
                              double& distance, double& xResult, double& yResult,
                              complex_data_conversion_type conversion, double yScale, double window,
                              bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset, unsigned yStride,
                              unsigned count, derivedCurveFunction::value_monotony_type monotony) const;
  template <class X, class Y>
  bool computeDistanceToValueMonotone(const X* xValues, const Y* yValues, double xTarget, double yTarget,
                                      unsigned& index, double& distance, double& xResult, double& yResult,
                                      complex_data_conversion_type conversion, double yScale, double window,
                                      bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                      unsigned yStride, unsigned count, bool increasing) const;
  template <class X, class Y>
  bool computeDistanceToValueNone(const X* xValues, const Y* yValues, double xTarget, double yTarget,
                                  unsigned& index, double& distance, double& xResult, double& yResult,
                                  complex_data_conversion_type conversion, double yScale, double window,
                                  bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                  unsigned yStride, unsigned count) const;
  // The candidate tests: each stores its candidate when it is strictly
  // nearer than `distance` and answers whether it did.
  // A point exactly on the level; d = |x - xTarget|.
  static bool findClosestXValueForGivenYOnPoint(double xTarget, double yTarget, double x, double y,
                                                double& distance, double& xResult);
  // The crossing of the level with a segment (the middle of a flat segment
  // on the level).
  static bool findClosestXValueForGivenYOnLine(double xTarget, double yTarget, double x1, double y1, double x2,
                                               double y2, double& distance, double& xResult);
  static bool computePointToPointDistance(double x0, double y0, double x, double y, double& distance,
                                          double& xResult, double& yResult);
  // Nearest point of the segment P1-P2; a segment of no length gives none.
  static bool computePointToLineDistance(double x0, double y0, double x1, double y1, double x2, double y2,
                                         double& distance, double& xResult, double& yResult);

  // ---- level search, picking and values of logic and enumerated curves.
  // Levels are held from one record to the next, with vertical edges; the
  // record count is this buffer's size() and `records` its own array. A
  // false answer means no search ran (no records, a window that misses
  // them, an unsupported monotony); index is set as far as the search went.

  // Record positions whose level change reaches yTarget (a single signal:
  // yTarget between the old and the new level; a bus: any change among
  // low, high and high impedance, 0 <= yTarget <= 1); valueText is the
  // winner's value, or the start record's when nothing is found.
  bool findClosestXValueForGivenYLogic(const double* xValues, const char* records, unsigned recordSize,
                                       double xTarget, double yTarget, unsigned& index, double& distance,
                                       double& xResult, std::string& valueText, double window, bool endPointsOnly,
                                       bool logX, double logMinimum) const;
  bool computeDistanceToSparseLogicValue(const double* xValues, const char* records, unsigned recordSize,
                                         double xTarget, double yTarget, unsigned& index, double& distance,
                                         double& xResult, double& yResult, std::string& valueText, double yScale,
                                         double window, bool endPointsOnly, bool logX, double logMinimum) const;
  // One byte per sample (255: no value); index ends on the sample whose
  // value is drawn at the nearest point.
  template <class X, class V>
  bool computeDistanceToDenseEnumValue(const X* xValues, const V* enumValues, double xTarget, double yTarget,
                                       unsigned& index, double& distance, double& xResult, double& yResult,
                                       double yScale, double window, bool endPointsOnly, bool logX,
                                       double logMinimum, derivedCurveFunction::value_monotony_type monotony) const;
  // The byte at offset 8 of each sparse record; monotone axes only.
  template <class X>
  bool computeDistanceToSparseEnumValue(const X* xValues, const char* records, unsigned recordSize, double xTarget,
                                        double yTarget, unsigned& index, double& distance, double& xResult,
                                        double& yResult, double yScale, double window, bool endPointsOnly, bool logX,
                                        double logMinimum, derivedCurveFunction::value_monotony_type monotony) const;
  // The value of the record in force at x (the last at or before it);
  // false outside the records' x range.
  template <class X>
  bool computeInterpolatedSparseLogicValue(X x, const X* xValues, const char* records, unsigned recordSize,
                                           unsigned& index, std::string& valueText) const;

  // Monotony of the first size() entries of values.
  template <class T>
  void computeMonotonyType(const T* values, derivedCurveFunction::value_monotony_type& monotony) const;
  // Whether values[i × stride] form a logarithmic sweep over a decade.
  template <class T>
  bool checkForLogScale(const T* values, double tolerance, unsigned stride) const;

 private:
  // Room for `needed` bytes, growing by at least `step`; false when the
  // buffer may not grow or the size is refused.
  bool growFor(size_t needed, size_t step);
  // The same, whatever mayGrow says.
  bool enlargeTo(size_t needed, size_t step);
  // New array of `capacity` bytes holding the used bytes.
  void reallocate(size_t capacity);
  // Grows a split x/y layout by at least `step`, moving the y block to its
  // place in the new array.
  // Every position slot (slot bytes apart) below count.
  bool sparsePositionsBelow(unsigned count, size_t slot) const;
  bool growSplit(size_t sx, size_t sy, size_t step);
  // The sparse search; `output` receives the index of the record whose
  // value is reported.
  template <class Output>
  bool findSparseRecord(unsigned target, unsigned long long& hint, Output output) const;
  // Capacity that growth gives for `needed`, 0 when refused.
  size_t grownCapacity(size_t needed, size_t step) const;
};

}  // namespace ox3

#include "waveform/values/cCurvePlotDataTemplates.h"

#endif  // OX_WAVEFORM_VALUES_CCURVEPLOTDATA_H
