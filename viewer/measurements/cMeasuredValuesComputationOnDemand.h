#ifndef OX_VIEWER_MEASUREMENTS_CMEASUREDVALUESCOMPUTATIONONDEMAND_H
#define OX_VIEWER_MEASUREMENTS_CMEASUREDVALUESCOMPUTATIONONDEMAND_H

#include <cstdint>
#include <vector>

namespace ox3 {

// The measured values of one measurement table that cost a pass over a
// curve's samples, so that each is computed once, when a cell first asks
// for it. A matrix of table rows by measured-value types (the owning
// table's column numbers), valid for two keys the owner chooses, as a rule
// the x positions of the plot's two rulers: a reInit with another shape or
// other keys drops everything, so no value outlives the ruler positions it
// was measured for.
//
// Only the types listed as cached have a place in a row; a row is empty
// until setValue or setValues fills it. NaN inside a row means "no value".
// Every bool result is false for a row, type or position out of range and
// for a value that is absent; nothing throws or logs. GUI thread only.
class cMeasuredValuesComputationOnDemand {
 public:
  // Empty, both keys NaN.
  cMeasuredValuesComputationOnDemand();

  // Shapes the cache for nbRows rows and the types 0 ... nbTypes - 1, of
  // which cachedTypes are cached (the type at index i of the list at
  // position i of every row), valid for the two keys. Keeps every stored
  // value when the list, both keys, nbTypes and nbRows equal the current
  // ones; a NaN key never does. A listed type not below nbTypes gets no
  // position; a type listed twice keeps its later one.
  void reInit(unsigned nbTypes, unsigned nbRows, double keyFirst, double keySecond,
              const std::vector<unsigned>& cachedTypes);
  // No rows, no types, both keys NaN.
  void clear();

  // Note the argument orders: type then row to read, row then type to
  // write. A type that is not cached reads and writes position 0.
  // True when the row holds a value other than NaN for the type (a NaN is
  // still written to value).
  bool getValue(unsigned type, unsigned row, double& value) const;
  // Sizes the row to the cached types (new entries NaN, entries beyond
  // dropped), then stores the value.
  bool setValue(unsigned row, unsigned type, const double& value);
  // The whole row at once, of any length: entries past the cached types
  // carry what the owner adds (the cursor table's x positions).
  bool setValues(unsigned row, const std::vector<double>& values);
  // By position, not by type; true also for a NaN entry.
  bool getValueVectorEntry(unsigned row, unsigned position, double& value) const;

  double keyFirst() const { return mKeyFirst; }
  double keySecond() const { return mKeySecond; }
  unsigned rowCount() const { return static_cast<unsigned>(mRowValues.size()); }

 private:
  std::vector<uint32_t> mPositionOfType;
  std::vector<uint32_t> mCachedTypes;
  std::vector<std::vector<double>> mRowValues;
  std::vector<bool> mRowComputed;
  double mKeyFirst;
  double mKeySecond;
};

}  // namespace ox3

#endif  // OX_VIEWER_MEASUREMENTS_CMEASUREDVALUESCOMPUTATIONONDEMAND_H
