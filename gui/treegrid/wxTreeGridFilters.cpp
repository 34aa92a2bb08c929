/*
 * Keeps one filter rule per column and decides whether a value falls under it. The interval tests
 * only say whether a value lies inside the bounds; the checkFiltered methods turn that into hide
 * or keep through keepInside. Queries treat a column beyond the list as having no rule. Changing a
 * rule here does not touch rowIsShown, which keeps the last outcome.
 */
#include "gui/treegrid/wxTreeGridFilters.h"

#include <cmath>

namespace {

// Both ends are inclusive and a NaN end is open: inside(5, 2, NaN) is true. A NaN x fails against
// any end that is set.
bool inside(double x, double lower, double upper) {
  return (x <= upper || std::isnan(upper)) && (x >= lower || std::isnan(lower));
}

}  // namespace

bool wxTreeGridFilters::checkIncludedByNumericalFilterInterval(const treeGridFilters::wxNumericalFilter& rule,
                                                               double x) {
  if (rule.bounds.size() < 2) return true;
  return inside(x, rule.bounds[0], rule.bounds[1]);
}

bool wxTreeGridFilters::checkIncludedByNumericalFilterInterval(const treeGridFilters::wxNumericalFilter& rule,
                                                               const std::vector<double>& x) {
  if (rule.bounds.size() < 4 || x.size() < 2) return true;
  // Both parts must lie inside: with bounds 0, 2, 0, 5 the value (1, 9) is outside because of its
  // imaginary part.
  return inside(x[0], rule.bounds[0], rule.bounds[1]) && inside(x[1], rule.bounds[2], rule.bounds[3]);
}

bool wxTreeGridFilters::checkFilteredByNumericalFilter(unsigned column, double x) const {
  if (column >= filterRules.size()) return false;
  const auto& rule = filterRules[column];
  // Must come before the interval test, which reports "included" when bounds are missing and would
  // hide every value if keepInside were false.
  if (rule.bounds.size() < 2) return false;
  const bool included = checkIncludedByNumericalFilterInterval(rule, x);
  // With bounds 2 to 8, the value 5 stays when keepInside is true and is filtered out when it is
  // false.
  return rule.keepInside ? !included : included;
}

bool wxTreeGridFilters::checkFilteredByNumericalFilter(unsigned column, const std::vector<double>& x) const {
  if (column >= filterRules.size()) return false;
  const auto& rule = filterRules[column];
  if (rule.bounds.size() < 4 || x.size() != 2) return false;
  const bool included = checkIncludedByNumericalFilterInterval(rule, x);
  return rule.keepInside ? !included : included;
}

bool wxTreeGridFilters::checkIfColHasActiveTextFilters(unsigned column) const {
  return column < filterRules.size() && !filterRules[column].hiddenTexts.empty();
}

// Only emptiness of the bounds counts, so a list holding nothing but NaN still makes the rule
// active.
bool wxTreeGridFilters::checkIfColHasActiveFilters(unsigned column) const {
  return column < filterRules.size() &&
         (!filterRules[column].hiddenTexts.empty() || !filterRules[column].bounds.empty());
}

unsigned wxTreeGridFilters::getNbOfColsWithFilterRules() const {
  // Testing before decrementing lets the unsigned index run down to 0 without wrapping. Active
  // rules on columns 0 and 4 give 5.
  for (size_t c = filterRules.size(); c-- > 0;)
    if (checkIfColHasActiveFilters(static_cast<unsigned>(c))) return static_cast<unsigned>(c + 1);
  return 0;
}

void wxTreeGridFilters::clearFilterRules(unsigned column) {
  if (column >= filterRules.size()) return;
  // The slot is reset, not erased, so the rules of later columns keep their index.
  filterRules[column] = treeGridFilters::wxFilter();
}

void wxTreeGridFilters::defineFilterRules(unsigned column, const std::set<std::string>& texts,
                                          const treeGridFilters::wxNumericalFilter& numerical) {
  if (column >= filterRules.size()) {
    if (texts.empty() && numerical.bounds.empty()) return;
    filterRules.resize(column + 1);
  }
  auto& rule = filterRules[column];
  rule.hiddenTexts = texts;
  rule.keepInside = numerical.keepInside;
  rule.bounds = numerical.bounds;
}
