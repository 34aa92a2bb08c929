/*
 * Decides whether an entry, given as a text and a complex number, passes a filter made of an
 * accepted flag per text and numeric bounds. Texts live in mValues in the order they were added,
 * and mValueIndex maps each to its position, so the two must change together.
 */
#include "viewer/configuration/browserFilterRules.h"

#include <cmath>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace browserConfiguration {

namespace {

// Both bounds set: inside [min, max], or outside (min..max) when inverted.
bool browserFilterPartPasses(double value, double min, double max) {
  // A NaN on either side switches the test off, so a single bound without its partner restricts
  // nothing.
  if (std::isnan(value) || std::isnan(min) || std::isnan(max)) return true;
  // Bounds 2 and 5 accept 3; bounds 5 and 2 accept 2 and below or 5 and above, but not 3.
  if (max >= min) return min <= value && value <= max;
  return value <= max || value >= min;
}

}  // namespace

void wxNumericalFilter::clear() { *this = wxNumericalFilter(); }

void wxNumericalFilter::set(const std::vector<double>& bounds) {
  // Cleared first so that bounds missing from a short vector return to their defaults; entries
  // after the fourth are ignored.
  clear();
  double* members[] = {&mMinReal, &mMaxReal, &mMinImaginary, &mMaxImaginary};
  for (size_t i = 0; i < bounds.size() && i < 4; ++i) *members[i] = bounds[i];
}

bool wxNumericalFilter::checkVerifiesRule(double real, double imaginary) const {
  return browserFilterPartPasses(real, mMinReal, mMaxReal) &&
         browserFilterPartPasses(imaginary, mMinImaginary, mMaxImaginary);
}

void wxFilterRules::setAll(bool accepted) {
  mAllAccepted = accepted;
  for (auto& value : mValues) value.second = accepted;
}

// The known texts stay listed and merely become accepted again.
void wxFilterRules::clearFilterRule(bool clearBounds) {
  if (clearBounds) mBounds.clear();
  setAll(true);
}

bool wxFilterRules::addParameterFilter(const std::string& value, bool accepted) {
  if (value.empty() || mValueIndex.count(value) != 0) return false;
  // The index is the size before the append, so this must come first.
  mValueIndex.emplace(value, static_cast<unsigned>(mValues.size()));
  mValues.emplace_back(value, accepted);
  return true;
}

bool wxFilterRules::setParameterFilter(const std::string& value, bool accepted) {
  const auto found = mValueIndex.find(value);
  if (found == mValueIndex.end()) return false;
  mValues[found->second].second = accepted;
  return true;
}

bool wxFilterRules::addParameterFilter(const std::vector<double>& bounds) {
  mBounds.set(bounds);
  return true;
}

bool wxFilterRules::setParameterFilter(const std::vector<double>& bounds) {
  mBounds.set(bounds);
  return true;
}

void wxFilterRules::addParameterFilter(const ox3::cCurvePlotDataSection& section,
                                       const ox3::cCurvePlotVariable& variable) {
  const unsigned count = variable.size();
  // Repeated values are added once, and a text already known keeps its flag.
  for (unsigned i = 0; i < count; ++i) addParameterFilter(variable.getValueAsString(section, i), true);
}

bool wxFilterRules::checkVerifiesRule(const std::string& value, double real, double imaginary) const {
  const auto found = mValueIndex.find(value);
  // A text without an entry is not rejected; the bounds alone decide.
  if (found != mValueIndex.end() && !mValues[found->second].second) return false;
  return mBounds.checkVerifiesRule(real, imaginary);
}

}  // namespace browserConfiguration
