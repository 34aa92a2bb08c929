#ifndef OX_GUI_TREEGRID_WXTREEGRIDFILTERS_H
#define OX_GUI_TREEGRID_WXTREEGRIDFILTERS_H

#include <set>
#include <string>
#include <vector>

namespace treeGridFilters {

// Interval rule of a real column (bounds 0, 1) or complex column (real part
// 0, 1; imaginary part 2, 3). A NaN bound is open.
struct wxNumericalFilter {
  // True: values outside the bounds are filtered out; false: inside.
  bool keepInside = true;
  std::vector<double> bounds;
};

// One column's rule: the interval and the texts whose rows are hidden.
struct wxFilter : wxNumericalFilter {
  std::set<std::string> hiddenTexts;
};

}  // namespace treeGridFilters

// The filter rules of a grid, one per total column, and the outcome of their
// last application per data row. Applying them is the grid's job
// (wxTreeGridFilterApplication); this record only stores and answers.
// A rule is active when it has hidden texts or at least one bound.
class wxTreeGridFilters {
 public:
  void setDefaults() { filterButtonShown = filtersEnabled = false; }

  // True beyond the last application.
  bool checkIfRowIsShown(unsigned dataRow) const { return dataRow >= rowIsShown.size() || rowIsShown[dataRow]; }
  // NaN x is never inside.
  static bool checkIncludedByNumericalFilterInterval(const treeGridFilters::wxNumericalFilter& rule, double x);
  static bool checkIncludedByNumericalFilterInterval(const treeGridFilters::wxNumericalFilter& rule,
                                                     const std::vector<double>& x);
  // False for a column without a rule or with fewer than two bounds.
  bool checkFilteredByNumericalFilter(unsigned column, double x) const;
  // False unless four bounds and a vector of exactly two values.
  bool checkFilteredByNumericalFilter(unsigned column, const std::vector<double>& x) const;
  bool checkIfColHasActiveTextFilters(unsigned column) const;
  bool checkIfColHasActiveFilters(unsigned column) const;
  // One past the highest column with an active rule; 0 when none.
  unsigned getNbOfColsWithFilterRules() const;
  void clearFilterRules(unsigned column);
  void clearFilterRules() { clear(); }
  void clear() {
    filterRules.clear();
    rowIsShown.clear();
  }
  void forceSize(unsigned n) { filterRules.resize(n); }
  void resize(unsigned n) {
    if (n >= filterRules.size()) forceSize(n);
  }
  // Replaces the column's texts and interval; grows the list unless both
  // are empty for a column beyond it.
  void defineFilterRules(unsigned column, const std::set<std::string>& texts,
                         const treeGridFilters::wxNumericalFilter& numerical);

  bool filterButtonShown = false;
  // While false, re-applying does nothing and a data change clears the rules.
  bool filtersEnabled = false;
  std::vector<treeGridFilters::wxFilter> filterRules;
  std::vector<bool> rowIsShown;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFILTERS_H
