#ifndef OX_VIEWER_CONFIGURATION_BROWSERFILTERRULES_H
#define OX_VIEWER_CONFIGURATION_BROWSERFILTERRULES_H

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ox3 {
class cCurvePlotDataSection;
class cCurvePlotVariable;
}  // namespace ox3

namespace browserConfiguration {

// Bounds on the real and imaginary parts of a value; NaN is an unset
// bound, and a part is tested only when both of its bounds are set. A
// maximum below its minimum rejects the open interval between the two.
class wxNumericalFilter {
 public:
  double mMinReal = std::numeric_limits<double>::quiet_NaN();
  double mMaxReal = std::numeric_limits<double>::quiet_NaN();
  double mMinImaginary = std::numeric_limits<double>::quiet_NaN();
  double mMaxImaginary = std::numeric_limits<double>::quiet_NaN();

  void clear();
  // All unset, then filled in member order from as many values as given
  // (at most four are used).
  void set(const std::vector<double>& bounds);
  // A NaN part passes.
  bool checkVerifiesRule(double real, double imaginary) const;
};

// The browser's filter rule of one run parameter or sweep variable: one
// accepted-or-rejected flag per known value text, and numeric bounds.
//
// Invariant: every text of mValues is non-empty, occurs once, and
// mValueIndex maps it to its position. Texts are only ever added.
class wxFilterRules {
 public:
  wxNumericalFilter mBounds;
  std::string mName;
  std::map<std::string, unsigned> mValueIndex;
  std::vector<std::pair<std::string, bool>> mValues;
  // The "All" check box of the filter grid; the test does not read it.
  bool mAllAccepted = true;

  wxFilterRules() = default;
  explicit wxFilterRules(const std::string& name) : mName(name) {}

  // Sets mAllAccepted and every value's flag.
  void setAll(bool accepted);
  // Accepts every value (texts stay); with clearBounds also unsets bounds.
  void clearFilterRule(bool clearBounds);
  // False for an empty text or one already held (its flag stays).
  bool addParameterFilter(const std::string& value, bool accepted);
  // False, adding nothing, when the text is not held.
  bool setParameterFilter(const std::string& value, bool accepted);
  // Both set the bounds as wxNumericalFilter::set; true.
  bool addParameterFilter(const std::vector<double>& bounds);
  bool setParameterFilter(const std::vector<double>& bounds);
  // Every value of the variable, as the data model writes it, accepted.
  void addParameterFilter(const ox3::cCurvePlotDataSection& section, const ox3::cCurvePlotVariable& variable);
  // A text held as rejected fails; otherwise the bounds decide.
  bool checkVerifiesRule(const std::string& value, double real, double imaginary) const;
};

}  // namespace browserConfiguration

#endif  // OX_VIEWER_CONFIGURATION_BROWSERFILTERRULES_H
