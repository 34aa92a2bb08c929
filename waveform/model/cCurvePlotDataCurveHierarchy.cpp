/*
 * Arranges a section's curves in a tree that follows the paths in their names. For
 * computeCurveHierarchy, lowered copies of the names are sorted so that curves under one path
 * stand side by side, and one recursive pass with a shared cursor turns each run of them into a
 * node; afterwards the nodes get their letter case back from the curves. Two other builders make a
 * tree from a given export order or from the paths the curves compute themselves. Lookups by
 * instance number rely on the depth-first numbering and need it to be done first.
 */
#include "waveform/model/cCurvePlotDataCurveHierarchy.h"

#include <set>

#include "base/text/cOxString.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

// Stands for "no such curve" in lookups and, in cBuild::keys, for a curve that is neither a vector
// nor one of its elements; as the largest unsigned value it sorts such curves last among equal
// names.
constexpr unsigned noCurve = 4294967295u;

// The text inside the first pair of parentheses, or up to the end when the
// pair is not closed; names without "(" stay.
void cutToParentheses(std::string& text) {
  const size_t open = text.find('(');
  if (open == std::string::npos) return;
  // The first ")" ends the text, also with nested pairs: "v(a(b))" gives "a(b".
  const size_t close = text.find(')', open + 1);
  text = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

// Names sort in classes by their first letter: empty names, voltages,
// currents, then the rest.
enum curveNameClass : int { name_empty = 0, name_voltage = 1, name_current = 2, name_other = 3 };

curveNameClass classOfName(const std::string& name) {
  if (name.empty()) return name_empty;
  const char first = cCurvePlotDataCurveHierarchy::toLower(name[0]);
  if (first == 'v') return name_voltage;
  if (first == 'i') return name_current;
  return name_other;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

size_t endOfDigits(const std::string& text, size_t at) {
  while (at < text.size() && isDecimalDigit(text[at])) ++at;
  return at;
}

// Digit runs by value, of any length: leading zeros do not count, then the
// longer run is the larger number, then the first differing digit decides.
int compareNumbers(const std::string& a, size_t aBegin, size_t aEnd, const std::string& b, size_t bBegin,
                   size_t bEnd) {
  while (aBegin + 1 < aEnd && a[aBegin] == '0') ++aBegin;
  while (bBegin + 1 < bEnd && b[bBegin] == '0') ++bBegin;
  // The loops above leave at least one digit, so "000" counts as "0". "007" and "12" are left with
  // lengths 1 and 2, which already decides that 7 is the smaller.
  const size_t aLength = aEnd - aBegin, bLength = bEnd - bBegin;
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  const int digits = a.compare(aBegin, aLength, b, bBegin, bLength);
  return digits < 0 ? -1 : digits > 0 ? 1 : 0;
}

// A name is read as a sequence of digit runs, each one number, and single
// characters; the sequences compare element by element. A number takes
// the place of the character "0" among characters, and a name sorts after
// every longer name that begins with it. Comparing whole elements keeps
// this an order: a common beginning is skipped only up to the start of
// the number it ends in, so "n18" and "n108" compare 18 with 108.
bool namesInNaturalOrder(const std::string& a, const std::string& b) {
  size_t ca = 0;
  while (ca < a.size() && ca < b.size() && a[ca] == b[ca]) ++ca;
  while (ca > 0 && isDecimalDigit(a[ca - 1])) --ca;
  // The two cursors part as soon as equal numbers have different lengths: in "a01b" and "a1c" they
  // stand at 3 and 2 after the number, and then "b" is compared with "c".
  size_t cb = ca;
  for (;;) {
    // This test comes first so that two names ending together are not less than each other, as a
    // strict order requires. For "n1a" and "n1" the second ends first, so "n1a" sorts ahead.
    if (ca == a.size()) return false;
    if (cb == b.size()) return true;
    const bool numberA = isDecimalDigit(a[ca]), numberB = isDecimalDigit(b[cb]);
    if (numberA && numberB) {
      const size_t endA = endOfDigits(a, ca), endB = endOfDigits(b, cb);
      const int order = compareNumbers(a, ca, endA, b, cb, endB);
      if (order != 0) return order < 0;
      ca = endA, cb = endB;
      continue;
    }
    // The signed type fixes the order whatever the platform's char is: bytes from 128 up become
    // negative and sort before ASCII characters.
    const signed char x = static_cast<signed char>(numberA ? '0' : a[ca]);
    const signed char y = static_cast<signed char>(numberB ? '0' : b[cb]);
    if (x != y) return x < y;
    ++ca, ++cb;
  }
}

}  // namespace

// State shared by the whole recursion. keyNames and keys are indexed by curve, while positions
// holds curve indices in sorted order and cursor runs over positions.
struct cCurvePlotDataCurveHierarchy::cBuild {
  const std::vector<cCurvePlotVariable>& curves;
  std::vector<std::string> keyNames;
  // 0 for a vector that has element curves, k + 1 for its element k, noCurve for other curves.
  std::vector<unsigned> keys;
  std::vector<unsigned> positions;
  size_t cursor = 0;
  unsigned mergeLimit = 0;
  bool sortByName = true;
};

void cCurvePlotDataCurveHierarchy::clear() {
  fullHierarchicalName.clear();
  simpleName.clear();
  curveIndices.clear();
  children.clear();
}

// Takes places in curveIndices, not curve indices, and works only while sortCurves has
// curvesBeingSorted set. Names that tie in natural order, such as "n01" and "n1", are ordered by
// curve index, so the result does not depend on the sorting method.
bool cCurvePlotDataCurveHierarchy::comp(unsigned i, unsigned j) const {
  const std::vector<cCurvePlotVariable>& curves = *curvesBeingSorted;
  const unsigned first = curveIndices.at(i), second = curveIndices.at(j);
  const std::string& a = curves.at(first).name;
  const std::string& b = curves.at(second).name;
  const curveNameClass classA = classOfName(a), classB = classOfName(b);
  if (classA != classB) return classA < classB;
  if (namesInNaturalOrder(a, b)) return true;
  if (namesInNaturalOrder(b, a)) return false;
  return first < second;
}

void cCurvePlotDataCurveHierarchy::swap(unsigned i, unsigned j) {
  if (i != j) std::swap(curveIndices[i], curveIndices[j]);
}

bool cCurveNameSorter::comp(unsigned a, unsigned b) const {
  const unsigned x = (*positions)[a], y = (*positions)[b];
  // Equal keys fall back to the component number, which puts a vector directly before its elements
  // and these in ascending order; buildRecursive depends on that to collect a group.
  const int order = (*keyNames)[x].compare((*keyNames)[y]);
  if (order != 0) return order < 0;
  return (*keys)[x] < (*keys)[y];
}

void cCurveNameSorter::swap(unsigned a, unsigned b) {
  if (a != b) std::swap((*positions)[a], (*positions)[b]);
}

// In natural order the node itself serves as the comparator and lends itself the curve list for
// the duration of the sort; otherwise the curve indices themselves are sorted.
void cCurvePlotDataCurveHierarchy::sortCurves(const std::vector<cCurvePlotVariable>& curves, bool natural) {
  const unsigned n = static_cast<unsigned>(curveIndices.size());
  if (natural) {
    curvesBeingSorted = &curves;
    cOxSort<unsigned, cCurvePlotDataCurveHierarchy>().sort(n, *this);
    curvesBeingSorted = nullptr;
  } else {
    cOxSortValueVector<unsigned> ascending(curveIndices);
    cOxSort<unsigned, cOxSortValueVector<unsigned>>().sort(n, ascending);
  }
}

void cCurvePlotDataCurveHierarchy::computeCurveHierarchy(const std::vector<cCurvePlotVariable>& curves,
                                                         bool sortByName, unsigned mergeLimit,
                                                         bool groupComponents) {
  fullHierarchicalName.clear();
  simpleName.clear();
  const unsigned n = static_cast<unsigned>(curves.size());
  cBuild build{curves, {}, std::vector<unsigned>(n, noCurve), {}, 0, mergeLimit, sortByName};
  build.keyNames.reserve(n);
  build.positions.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    build.keyNames.push_back(curves[i].name);
    build.positions.push_back(i);
  }
  if (groupComponents) {
    for (unsigned i = 0; i < n; ++i) {
      const cCurvePlotVariable& curve = curves[i];
      if (curve.derivationConversion != derivedCurveFunction::conversion_vector_element) continue;
      if (curve.derivationSource >= n) continue;
      // The element borrows its vector's name so that both sort together. Element 2 of a vector
      // "s" gets the key "s" with number 3, leaving 0 free for the vector itself.
      build.keyNames[i] = curves[curve.derivationSource].name;
      build.keys[i] = curve.derivationElement + 1;
      build.keys[curve.derivationSource] = 0;
    }
  }
  for (std::string& key : build.keyNames) oxString::to_lower(key);
  cCurveNameSorter sorter(build.keyNames, build.keys, build.positions);
  // Equal names must be neighbours for the comparison with previous below. When sorting by name
  // that check is not made, and the one sort after the cutting is enough.
  if (!sortByName) sorter.sort(n, sorter);
  bool cut = false;
  std::string previous;
  for (unsigned position : build.positions) {
    std::string& key = build.keyNames[position];
    if (!sortByName) {
      if (key == previous) {
        // Names that differ only in letter case cannot be told apart.
        children.clear();
        curveIndices.clear();
        // The fallback is a flat node with every curve in its original order. An empty name leads
        // here too, since previous starts out empty.
        addRangeOfCurveIndices(0, n);
        return;
      }
      // Copied before the key is cut, so whole names are compared: "i(a)" and "v(a)" stay distinct
      // although both are cut to "a".
      previous = key;
    }
    if (key.find('(') != std::string::npos) {
      cutToParentheses(key);
      cut = true;
    }
  }
  // Cutting changes the order: "i(b)" and "v(a)" were sorted, "b" and "a" are not. Without a new
  // sort a path could turn up in two separate runs and get two nodes.
  if (sortByName || cut) sorter.sort(n, sorter);
  buildRecursive(build, std::string(), 0);
  fixHierarchicalNames(curves);
  // buildRecursive leaves the top node unsorted, so it is sorted here.
  sortCurves(curves, sortByName);
}

// Takes keys from the shared cursor as long as they lie below prefix, and leaves the cursor on the
// first key that does not, where the caller goes on.
void cCurvePlotDataCurveHierarchy::buildRecursive(cBuild& build, const std::string& prefix, unsigned depth) {
  children.clear();
  curveIndices.clear();
  fullHierarchicalName = prefix;
  const size_t length = prefix.size();
  const size_t n = build.positions.size();
  while (build.cursor < n) {
    const unsigned index = build.positions[build.cursor];
    const std::string& key = build.keyNames[index];
    // The character after the prefix has to be a separator, so "x10.a" does not land in "x1". A
    // key equal to the prefix ends the run as well and is left to the parent.
    if (length > 0 && (key.size() <= length || key.compare(0, length, prefix) != 0 ||
                       (key[length] != '.' && key[length] != '/'))) {
      break;
    }
    if (length == 0 && key.empty()) {
      // A curve without a path belongs to the section itself.
      curveIndices.push_back(index);
      ++build.cursor;
      continue;
    }
    const size_t start = length == 0 ? 0 : length + 1;
    const size_t separator = key.find_first_of("./", start);
    // Possible only at the top, for a key such as ".a". A child made from it would have an empty
    // prefix and meet the same key again, without end.
    if (separator == 0) {
      curveIndices.push_back(index);
      ++build.cursor;
    } else if (separator != std::string::npos) {
      cCurvePlotDataCurveHierarchy child(std::string(), key.substr(start, separator - start), hierarchicalLevel + 1);
      // The child's prefix is a beginning of the current key followed by a separator, so the child
      // consumes at least this key and the loop moves on.
      child.buildRecursive(build, key.substr(0, separator), depth + 1);
      // A child with no more entries than the limit is dissolved into this node: with a limit of
      // 1, a path holding a single curve gets no node of its own.
      if (child.children.size() + child.curveIndices.size() <= build.mergeLimit) {
        mergeChild(child);
      } else {
        children.push_back(std::move(child));
      }
    } else if (build.keys[index] != 0) {
      curveIndices.push_back(index);
      ++build.cursor;
    } else {
      ++build.cursor;
      cCurvePlotDataCurveHierarchy group(key, key.substr(start), hierarchicalLevel + 1);
      group.isComponentGroup = true;
      // The vector is recorded here and not in curveIndices, which holds just the elements.
      group.componentCurveIndex = static_cast<int>(index);
      while (build.cursor < n) {
        const unsigned element = build.keys[build.positions[build.cursor]];
        // 0 is the next vector, and noCurve lies above n - 1, so both end the group. With 5
        // curves, numbers 1 to 4 are accepted.
        if (element < 1 || element > n - 1) break;
        group.curveIndices.push_back(build.positions[build.cursor++]);
      }
      children.push_back(std::move(group));
    }
  }
  // Component groups are not sorted, which keeps their elements in component order.
  if (depth > 0) sortCurves(build.curves, build.sortByName);
}

// The grandchildren moved up keep the names and the level they were built with.
void cCurvePlotDataCurveHierarchy::mergeChild(const cCurvePlotDataCurveHierarchy& child) {
  curveIndices.insert(curveIndices.end(), child.curveIndices.begin(), child.curveIndices.end());
  children.insert(children.end(), child.children.begin(), child.children.end());
}

// Paths were built from lowered keys; this takes their spelling from a curve held directly by the
// node. For "x1.sub" a curve "V(X1.Sub.out)" is cut to "X1.Sub.out", its first 6 characters match
// without case, and the node becomes "X1.Sub" with the simple name "Sub". A node with no matching
// curve stays in lower case.
void cCurvePlotDataCurveHierarchy::fixHierarchicalNames(const std::vector<cCurvePlotVariable>& curves) {
  if (!fullHierarchicalName.empty()) {
    const size_t m = fullHierarchicalName.size();
    for (unsigned index : curveIndices) {
      if (index >= curves.size()) continue;
      std::string shown = curves[index].name;
      cutToParentheses(shown);
      shown = shown.substr(0, m);
      // An element of a component group was filed under its vector's name, so its own name need
      // not begin with the path.
      if (oxString::to_lower_copy(shown) != fullHierarchicalName) continue;
      fullHierarchicalName = shown;
      if (shown.size() >= simpleName.size()) simpleName = shown.substr(shown.size() - simpleName.size());
      break;
    }
  }
  for (cCurvePlotDataCurveHierarchy& child : children) child.fixHierarchicalNames(curves);
}

void cCurvePlotDataCurveHierarchy::pushBackChild(const std::string& simple) {
  const std::string full = fullHierarchicalName.empty() ? simple : fullHierarchicalName + "." + simple;
  children.emplace_back(full, simple, hierarchicalLevel + 1);
}

void cCurvePlotDataCurveHierarchy::addRangeOfCurveIndices(unsigned first, unsigned end) {
  for (unsigned i = first; i < end; ++i) curveIndices.push_back(i);
}

// Numbers a node before its children, so a subtree covers one unbroken range. A top node with
// children A and B, A having one child, gives 0 for the top, 1 for A, 2 for its child and 3 for B.
void cCurvePlotDataCurveHierarchy::defineInstanceIndices(unsigned& counter) {
  instanceIndex = static_cast<int>(counter++);
  for (cCurvePlotDataCurveHierarchy& child : children) {
    child.defineInstanceIndices(counter);
    child.parentInstanceIndex = instanceIndex;
  }
}

unsigned cCurvePlotDataCurveHierarchy::countInstances() const {
  // The last child of the last child carries the highest number, so with numbering from 0 the
  // count is one more. A negative number gives 0.
  const cCurvePlotDataCurveHierarchy* node = this;
  while (!node->children.empty()) node = &node->children.back();
  return node->instanceIndex < 0 ? 0u : static_cast<unsigned>(node->instanceIndex) + 1;
}

// The vector a component group stands for is not counted, just the elements listed in it.
unsigned cCurvePlotDataCurveHierarchy::getNumberOfCurves() const {
  unsigned count = static_cast<unsigned>(curveIndices.size());
  for (const cCurvePlotDataCurveHierarchy& child : children) count += child.getNumberOfCurves();
  return count;
}

// Counts through the node's own curves first, then through the children in order, with index
// reduced by what was passed. With 2 own curves and a child holding 3, index 4 becomes 2 and gives
// the child's third curve. When noCurve comes back, index holds what is left over.
unsigned cCurvePlotDataCurveHierarchy::getCurveIndexFromHierarchyIndexRecursive(unsigned& index) const {
  if (index < curveIndices.size()) {
    const unsigned curve = curveIndices[index];
    index = 0;
    return curve;
  }
  index -= static_cast<unsigned>(curveIndices.size());
  for (const cCurvePlotDataCurveHierarchy& child : children) {
    const unsigned curve = child.getCurveIndexFromHierarchyIndexRecursive(index);
    if (curve != noCurve) return curve;
  }
  return noCurve;
}

// Only widens the range it is given, so the caller has to start min high and max low.
void cCurvePlotDataCurveHierarchy::computeMinMaxCurveIndices(unsigned& min, unsigned& max) const {
  for (unsigned index : curveIndices) {
    if (index < min) min = index;
    if (index > max) max = index;
  }
  for (const cCurvePlotDataCurveHierarchy& child : children) child.computeMinMaxCurveIndices(min, max);
}

const cCurvePlotDataCurveHierarchy* cCurvePlotDataCurveHierarchy::findChildInstance(unsigned index) const {
  if (instanceIndex == static_cast<int>(index)) return this;
  if (children.empty()) return nullptr;
  // Sibling numbers ascend, so the target can only be in the last child whose number is not above
  // index. With children numbered 1 and 3, index 2 goes into child 1. A number beyond the last one
  // ends at a leaf and gives null.
  size_t k = 0;
  while (k + 1 < children.size() && children[k + 1].instanceIndex <= static_cast<int>(index)) ++k;
  return children[k].findChildInstance(index);
}

std::string cCurvePlotDataCurveHierarchy::getPseudoName() const {
  unsigned min = 10000000, max = 0;
  computeMinMaxCurveIndices(min, max);
  // Both start values are untouched when the subtree holds no curves, and the text is then "0
  // curves".
  if (min == 10000000 && max == 0) return std::to_string(getNumberOfCurves()) + " curves";
  if (min == max) return "curve " + std::to_string(max);
  return "curves " + std::to_string(min) + " .. " + std::to_string(max);
}

namespace {

// An instance's properties in the order a plug-in enumerates them.
enum instancePropertyPosition : int {
  at_number_of_sub_instances = 0,
  at_number_of_variables = 1,
  at_full_hierarchical_name = 2,
  at_instance_name = 3,
  at_hierarchical_level = 4,
  at_parent_instance_index = 5,
  at_component_curve_index = 6
};

}  // namespace

void cCurvePlotDataCurveHierarchy::getInstanceProperty(int n, _ox_wp_prop_type& property) const {
  auto integer = [&property](_ox_wp_prop_enum_type id, long long value) {
    property.prop_type = id;
    property.data_type = ox_wp_data_int;
    property.int_value = value;
  };
  auto text = [&property](_ox_wp_prop_enum_type id, const std::string& value) {
    property.prop_type = id;
    property.data_type = ox_wp_data_string;
    // The property borrows the node's own characters, so the pointer holds only while the node
    // lives and the string is unchanged.
    property.string_value = value.c_str();
  };
  switch (n) {
    case at_number_of_sub_instances:
      integer(ox_wp_prop_instance_number_of_sub_instances, static_cast<long long>(children.size()));
      break;
    case at_number_of_variables:
      integer(ox_wp_prop_instance_number_of_variables, static_cast<long long>(curveIndices.size()));
      break;
    case at_full_hierarchical_name:
      text(ox_wp_prop_instance_full_hierarchical_name, fullHierarchicalName);
      break;
    case at_instance_name: text(ox_wp_prop_instance_name, simpleName); break;
    case at_hierarchical_level:
      integer(ox_wp_prop_instance_hierarchical_level, hierarchicalLevel);
      break;
    case at_parent_instance_index:
      integer(ox_wp_prop_instance_parent_instance_index,
              instanceIndex == 0 ? 0 : parentInstanceIndex);
      break;
    case at_component_curve_index:
      // For an ordinary node the property is left as it came in, just as for an unknown n.
      if (isComponentGroup) integer(ox_wp_prop_instance_component_curve_index, componentCurveIndex);
      break;
    default:
      break;
  }
}

// The order must keep names of one path together, because a path met again later gets a second
// node. Names are split at "." alone and compared with case.
void cCurvePlotDataCurveHierarchy::computeCurveHierarchyForExport(const std::vector<std::string>& names,
                                                                  const std::vector<unsigned>& order) {
  size_t cursor = 0;
  buildForExport(names, order, cursor, std::string());
}

void cCurvePlotDataCurveHierarchy::buildForExport(const std::vector<std::string>& names,
                                                  const std::vector<unsigned>& order, size_t& cursor,
                                                  const std::string& path) {
  children.clear();
  curveIndices.clear();
  fullHierarchicalName = path;
  const std::string prefix = path.empty() ? std::string() : path + ".";
  while (cursor < order.size()) {
    const unsigned index = order[cursor];
    const std::string& name = names.at(index);
    // The name lies outside this path; the cursor stays on it for the parent to place.
    if (name.compare(0, prefix.size(), prefix) != 0) return;
    const size_t dot = name.find('.', prefix.size());
    // A leading dot is found only at the top, and treating it as a path would repeat the same call
    // without end.
    if (dot == std::string::npos || dot == 0) {
      curveIndices.push_back(index);
      ++cursor;
      continue;
    }
    children.emplace_back();
    children.back().buildForExport(names, order, cursor, name.substr(0, dot));
  }
}

void cCurvePlotDataCurveHierarchy::init(const std::vector<cCurvePlotVariable>& curves, unsigned mergeLimit) {
  std::vector<bool> used(curves.size(), false);
  init(curves, "", 0, used, mergeLimit);
  // Curves that no level claimed are listed at the top. Those marked to close were set as used
  // during the walk and stay out.
  for (unsigned i = 0; i < curves.size(); ++i) {
    if (!used[i]) curveIndices.push_back(i);
  }
  sortCurves(curves, true);
}

void cCurvePlotDataCurveHierarchy::init(const std::vector<cCurvePlotVariable>& curves, const std::string& fullName,
                                        unsigned level, std::vector<bool>& used, unsigned mergeLimit) {
  children.clear();
  curveIndices.clear();
  fullHierarchicalName = fullName;
  // The set keeps each deeper path once, however many curves share it, and in sorted order.
  std::set<std::string> deeper;
  std::string path;
  for (unsigned i = 0; i < curves.size() && i < used.size(); ++i) {
    if (curves[i].checkMustClose()) used[i] = true;
    if (used[i]) continue;
    curves[i].computeHierarchicalName(path, level + 1);
    if (path == fullName) {
      curveIndices.push_back(i);
      used[i] = true;
    } else if (path.size() > fullName.size() && path.compare(0, fullName.size(), fullName) == 0) {
      deeper.insert(path);
    }
  }
  for (const std::string& name : deeper) {
    cCurvePlotDataCurveHierarchy child;
    child.hierarchicalLevel = level + 1;
    child.init(curves, name, level + 1, used, mergeLimit);
    // Has to follow the child's init, which sets the full name that the simple name is cut from.
    child.simpleName = child.computeSimpleName(fullName);
    // The limit itself is excluded here, unlike in buildRecursive: with a limit of 1 a child
    // holding one curve keeps its node.
    if (child.children.size() + child.curveIndices.size() < mergeLimit) {
      mergeChild(child);
    } else {
      children.push_back(std::move(child));
    }
  }
  if (level > 0) sortCurves(curves, true);
}

std::string cCurvePlotDataCurveHierarchy::computeSimpleName(const std::string& path) const {
  if (path.empty()) return fullHierarchicalName;
  if (fullHierarchicalName.size() <= path.size()) return std::string();
  // The extra 1 skips the separator: "x1.sub" below "x1" gives "sub".
  return fullHierarchicalName.substr(path.size() + 1);
}

}  // namespace ox3
