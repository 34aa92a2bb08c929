/*
 * Stores computed table values in one vector per row, with a lookup from type number to position
 * in that vector and a computed flag per row. reInit sets the shape and must run before values can
 * be stored, since a new or cleared cache has no rows and refuses every write. Reads by type
 * filter out NaN, so a partly filled row still reports its unfilled types as missing.
 */
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ox3 {

cMeasuredValuesComputationOnDemand::cMeasuredValuesComputationOnDemand()
    : mKeyFirst(std::numeric_limits<double>::quiet_NaN()), mKeySecond(std::numeric_limits<double>::quiet_NaN()) {}

void cMeasuredValuesComputationOnDemand::reInit(unsigned nbTypes, unsigned nbRows, double keyFirst, double keySecond,
                                                const std::vector<unsigned>& cachedTypes) {
  const bool sameTypes = cachedTypes.size() == mCachedTypes.size() &&
                         std::equal(cachedTypes.begin(), cachedTypes.end(), mCachedTypes.begin());
  // NaN compares unequal even to itself, so after construction or clear this test fails and the
  // next reInit builds the shape.
  if (sameTypes && keyFirst == mKeyFirst && keySecond == mKeySecond && nbTypes == mPositionOfType.size() &&
      nbRows == mRowValues.size())
    return;
  // Without this the resize below would keep old rows, as resize leaves existing elements alone.
  clear();
  // With cached types {4, 7} and nbTypes 9, type 4 gets position 0 and type 7 position 1; the
  // others stay at 0.
  mPositionOfType.assign(nbTypes, 0);
  mRowValues.resize(nbRows);
  mRowComputed.assign(nbRows, false);
  mCachedTypes.assign(cachedTypes.begin(), cachedTypes.end());
  mKeyFirst = keyFirst;
  mKeySecond = keySecond;
  // A type beyond the type count has no slot to record its position in.
  for (size_t i = 0; i < cachedTypes.size(); ++i)
    if (cachedTypes[i] < nbTypes) mPositionOfType[cachedTypes[i]] = static_cast<uint32_t>(i);
}

void cMeasuredValuesComputationOnDemand::clear() {
  mPositionOfType.clear();
  mCachedTypes.clear();
  mRowValues.clear();
  mRowComputed.clear();
  mKeyFirst = mKeySecond = std::numeric_limits<double>::quiet_NaN();
}

bool cMeasuredValuesComputationOnDemand::getValue(unsigned type, unsigned row, double& value) const {
  if (type >= mPositionOfType.size() || row >= mRowValues.size() || !mRowComputed[row]) return false;
  const std::vector<double>& values = mRowValues[row];
  const uint32_t position = mPositionOfType[type];
  // setValues may have stored a row shorter than the list of cached types.
  if (position >= values.size()) return false;
  value = values[position];
  return !std::isnan(value);
}

bool cMeasuredValuesComputationOnDemand::setValue(unsigned row, unsigned type, const double& value) {
  if (type >= mPositionOfType.size() || row >= mRowValues.size()) return false;
  std::vector<double>& values = mRowValues[row];
  values.resize(mCachedTypes.size(), std::numeric_limits<double>::quiet_NaN());
  const uint32_t position = mPositionOfType[type];
  // With no cached type at all the row has no place for any value.
  if (position >= values.size()) return false;
  values[position] = value;
  // One value marks the whole row as computed; entries not yet set are told apart by their NaN.
  mRowComputed[row] = true;
  return true;
}

bool cMeasuredValuesComputationOnDemand::setValues(unsigned row, const std::vector<double>& values) {
  if (row >= mRowValues.size()) return false;
  mRowValues[row] = values;
  mRowComputed[row] = true;
  return true;
}

bool cMeasuredValuesComputationOnDemand::getValueVectorEntry(unsigned row, unsigned position, double& value) const {
  if (row >= mRowValues.size() || !mRowComputed[row] || position >= mRowValues[row].size()) return false;
  value = mRowValues[row][position];
  return true;
}

}  // namespace ox3
