// The levels whose items come from a section's run description: run index
// or run parameters, sweep values, and the names of instances.
#include <sstream>

#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereBrowserTreeGrid;
using ox3::cCurvePlotDataSection;

namespace {

// A position leads to a property in two steps, through mStepParameters into entries. Both indices
// are checked, so a position or property out of range answers false instead of reading past the
// end.
bool browserLevelsIsRunParameter(const cCurvePlotDataSection& section, unsigned position) {
  if (position >= section.mStepParameters.size()) return false;
  const unsigned property = section.mStepParameters[position];
  return property < section.entries.size() &&
         section.entries[property].kind == ox3::curvePlotProperties::property_run_parameter;
}

}  // namespace

// Fills two parallel arrays: positions into mStepParameters in display order, and the rule each
// one matched. Parameters named by a rule come first, in rule order; the rest keep the section's
// order. With run parameters temp, vdd, corner and rules corner, temp, the permutation is 2, 0, 1
// and the rules are 0, 1, 2.
void wxZeruZarurereBrowserTreeGrid::computeRunParameterPermutationArray(const cCurvePlotDataSection& section) {
  const auto& rules = configuration.browserConfiguration.mRunParameters;
  const size_t n = section.mStepParameters.size();
  mRunParameterPermutation.assign(n, 0);
  mRunParameterRules.assign(n, 0);
  std::vector<bool> used(n, false);
  size_t k = 0;
  for (unsigned r = 0; r < rules.size() && k < n; ++r) {
    for (unsigned j = 0; j < n; ++j) {
      if (used[j] || !browserLevelsIsRunParameter(section, j)) continue;
      if (section.entries[section.mStepParameters[j]].name != rules[r].mName) continue;
      mRunParameterPermutation[k] = j;
      mRunParameterRules[k] = r;
      used[j] = true;
      ++k;
      // A rule claims at most one position. A second parameter of the same name needs a second
      // rule, or it falls to the loop below.
      break;
    }
  }
  for (unsigned j = 0; j < n; ++j) {
    if (used[j]) continue;
    mRunParameterPermutation[k] = j;
    // The index one past the last rule marks a parameter that no rule names.
    mRunParameterRules[k] = static_cast<unsigned>(rules.size());
    ++k;
  }
}

// Orders sweep variables as the run parameters are ordered: those named by rules first, then the
// others in section order. Variables a, b, c with the single rule c give the permutation 2, 0, 1.
// A section without a sweep matrix leaves both arrays empty.
void wxZeruZarurereBrowserTreeGrid::computeSweepVariablesPermutationArray(const cCurvePlotDataSection& section,
                                                                          bool recompute) {
  mSweepVariablePermutation.clear();
  mSweepVariableRules.clear();
  if (!section.checkDefinesSweepMatrix()) return;
  auto cached = configuration.sweepPermutations.find(&section);
  if (!recompute && cached != configuration.sweepPermutations.end()) {
    mSweepVariablePermutation = cached->second;
    return;
  }
  const auto& rules = configuration.browserConfiguration.mSweepVariables;
  const size_t n = section.mSweepVariables.size();
  std::vector<bool> used(n, false);
  for (unsigned r = 0; r < rules.size(); ++r) {
    for (unsigned v = 0; v < n; ++v) {
      if (used[v] || section.mSweepVariables[v].name != rules[r].mName) continue;
      mSweepVariablePermutation.push_back(v);
      mSweepVariableRules.push_back(r);
      used[v] = true;
      break;
    }
  }
  for (unsigned v = 0; v < n; ++v) {
    if (used[v]) continue;
    mSweepVariablePermutation.push_back(v);
    mSweepVariableRules.push_back(static_cast<unsigned>(rules.size()));
  }
  configuration.sweepPermutations.emplace(&section, mSweepVariablePermutation);
}

// The label is both the text of a new row and the key by which an existing row is found, so
// searching and creating must both take it from here. In the default style a step index of 3 gives
// "run 3".
std::string wxZeruZarurereBrowserTreeGrid::stepIndexLabel(const cCurvePlotDataSection& section) const {
  std::ostringstream label;
  switch (mRunParameterStyle) {
    case zeruZarurereConfiguration::browser_run_indices_and_values:
      section.addRunParametersToName(label, true, true);
      break;
    case zeruZarurereConfiguration::browser_parameter_values:
      section.addRunParametersToName(label, false, true);
      break;
    default:
      label << "run " << section.mStepIndex;
      break;
  }
  return label.str();
}

// Returns true when the filter rejects the section, after pushing dots in its place. It never
// clears hidden, so callers reset that first, and the run parameter permutation must already be
// computed.
bool wxZeruZarurereBrowserTreeGrid::hideSectionByFilter(wxInsertOperation& operation, cCurvePlotDataSection& section,
                                                        bool& hidden) {
  const wxBrowserConfiguration& rules = configuration.browserConfiguration;
  if (rules.checkVerifiesParameterFilterRules(section, mRunParameterPermutation, mRunParameterRules)) return false;
  hidden = true;
  operation.pushDots();
  return true;
}

// Calls level with the value label of each run parameter, outermost first. It returns false as
// soon as level does or the filter rejects a value. Levels visited before a rejection stay
// handled: if the second of three is rejected, level has run once and the dots follow that first
// level.
template <class Level>
bool wxZeruZarurereBrowserTreeGrid::forEachStepIndexLevel(wxInsertOperation& operation, cCurvePlotDataSection& section,
                                                          bool& hidden, Level&& level) {
  const wxBrowserConfiguration& rules = configuration.browserConfiguration;
  const size_t n = std::min(mRunParameterPermutation.size(), mRunParameterRules.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned position = mRunParameterPermutation[i];
    if (position >= section.mStepParameters.size() || section.mStepParameters[position] >= section.entries.size())
      continue;
    const auto& property = section.entries[section.mStepParameters[position]];
    if (!rules.checkVerifiesParameterFilterRules(property, mRunParameterRules[i])) {
      hidden = true;
      operation.pushDots();
      return false;
    }
    std::ostringstream label;
    property.dumpValue(label);
    if (!level(label.str())) return false;
  }
  return true;
}

// True means that every level of the section's path was found. On false, hidden tells a section
// rejected by the filter from one that has no row yet.
bool wxZeruZarurereBrowserTreeGrid::findItemForStepIndex(wxInsertOperation& operation, cCurvePlotDataSection& section,
                                                         bool& hidden) {
  hidden = false;
  if (mRunParameterStyle != zeruZarurereConfiguration::browser_parameter_hierarchy) {
    if (hideSectionByFilter(operation, section, hidden)) return false;
    return findExistingItem(operation, stepIndexLabel(section), row_step_index);
  }
  return forEachStepIndexLevel(operation, section, hidden, [&](const std::string& label) {
    return findExistingItem(operation, label, row_step_index);
  });
}

// Returns how many expanders were pushed. Zero means that the path exists already, that the filter
// rejected it before any push, or that there was no level to create; hidden singles out the
// filter.
unsigned wxZeruZarurereBrowserTreeGrid::createStepIndexExpanders(wxInsertOperation& operation,
                                                                 cCurvePlotDataSection& section, bool& hidden) {
  hidden = false;
  if (mRunParameterStyle != zeruZarurereConfiguration::browser_parameter_hierarchy) {
    if (hideSectionByFilter(operation, section, hidden)) return 0;
    const std::string label = stepIndexLabel(section);
    if (findExistingItem(operation, label, row_step_index)) return 0;
    operation.pushStepIndexExpander(label);
    return 1;
  }
  unsigned pushed = 0;
  forEachStepIndexLevel(operation, section, hidden, [&](const std::string& label) {
    // Searching stops at the first missing level, since nothing can exist below a row that is only
    // now being created. If 27 exists with 1.8 below it, the path 27, 2.0 finds the first level,
    // pushes the second and returns 1.
    if (pushed == 0 && findExistingItem(operation, label, row_step_index)) return true;
    operation.pushStepIndexExpander(label);
    ++pushed;
    return true;
  });
  return pushed;
}

// Runs before the recursion, which reads the permutation, the values and the index array prepared
// here. Resizing keeps indices already present and sets added ones to 0.
void wxZeruZarurereBrowserTreeGrid::prepareSweepVariables(wxInsertOperation& operation,
                                                          cCurvePlotDataSection& section) {
  computeSweepVariablesPermutationArray(section, true);
  for (unsigned v = 0; v < section.mSweepVariables.size(); ++v)
    section.mSweepVariables[v].loadDataFromDb(&mLogger, section, v, true);
  operation.mCurrentSweepIndices.resize(section.mSweepVariables.size(), 0);
}

void wxZeruZarurereBrowserTreeGrid::createSweepVariables(unsigned position, wxInsertOperation& operation,
                                                         cCurvePlotDataSection& section) {
  prepareSweepVariables(operation, section);
  createSweepVariablesRecursion(true, 0, position, operation, section);
}

void wxZeruZarurereBrowserTreeGrid::replaceSweepVariables(unsigned position, wxInsertOperation& operation,
                                                          cCurvePlotDataSection& section) {
  prepareSweepVariables(operation, section);
  createSweepVariablesRecursion(false, 0, position, operation, section);
}

void wxZeruZarurereBrowserTreeGrid::createSweepVariablesRecursion(bool create, unsigned depth, unsigned position,
                                                                  wxInsertOperation& operation,
                                                                  cCurvePlotDataSection& section) {
  // The last variable of the permutation gets no rows of its own here; the levels below take over
  // one step earlier. With three variables of 4, 3 and 100 values, and none filtered out, this
  // point is reached 12 times.
  if (depth + 1 >= mSweepVariablePermutation.size()) {
    if (create) {
      createTreeToInsertReplaceOrAppend(position + 1, operation, section);
    } else {
      // Every value exists: the levels below continue the match, and
      // the path and position of this record are kept across it.
      const std::vector<unsigned> permutation = mSweepVariablePermutation;
      const std::vector<unsigned> rules = mSweepVariableRules;
      const std::vector<wxInsertOperationExpander> path = operation.mExpandersByLevel;
      const std::vector<unsigned> indices = operation.mCurrentSweepIndices;
      const uint32_t level = operation.mCurrentExpanderLevel;
      const uint32_t insertLevel = operation.mInsertExpanderLevel;
      const bool rootHasDots = operation.mRootHasDots;
      wxInsertOperation inner(mLogger);
      inner.mExpandersByLevel = path;
      inner.setInsertRowAndExpander(operation.mInsertRowIndex, operation.mInsertExpanderIndex, level);
      inner.mCurrentSweepIndices = indices;
      inner.mRootHasDots = rootHasDots;
      replaceSectionInRootItemImpl(position + 1, inner, section);
      executeInsertOperator(inner);
      // The calling frames still read both arrays for their remaining values, so they must be put
      // back before returning.
      mSweepVariablePermutation = permutation;
      mSweepVariableRules = rules;
      operation.mExpandersByLevel = path;
      operation.mCurrentSweepIndices = indices;
      operation.mCurrentExpanderLevel = level;
      operation.mInsertExpanderLevel = insertLevel;
    }
    return;
  }
  const unsigned v = mSweepVariablePermutation[depth];
  if (v >= section.mSweepVariables.size()) return;
  const ox3::cCurvePlotSweepVariable& variable = section.mSweepVariables[v];
  const unsigned count = variable.size();
  if (variable.elementSize == 0 || count == 0) return;
  // Handling one value moves the insert level, so replace mode returns to this one before it
  // searches for the next value.
  const uint32_t d = operation.mInsertExpanderLevel;
  bool rejected = false;
  for (unsigned i = 0; i < count; ++i) {
    double re = 0.0, im = 0.0;
    const std::string text = variable.getValueAsString(section, i, re, im);
    if (!configuration.browserConfiguration.checkVerifiesSweepFilterRules(text, re, im, mSweepVariableRules, depth)) {
      rejected = true;
      continue;
    }
    // Indexed by the variable's place in the section, not by depth. With permutation 2, 0, 1, the
    // sixth value at depth 0 sets entry 2 to 5.
    if (v < operation.mCurrentSweepIndices.size()) operation.mCurrentSweepIndices[v] = i;
    const std::string label = variable.name + "=" + text;
    if (create) {
      operation.pushExpander(label, row_sweep_value);
      operation.setFlagHasDots(false);
      createSweepVariablesRecursion(true, depth + 1, position, operation, section);
      operation.completeAndPopExpander();
      continue;
    }
    if (findExistingItem(operation, label, row_sweep_value)) {
      createSweepVariablesRecursion(false, depth + 1, position, operation, section);
    } else {
      // A missing value has nothing below it to match, so its whole subtree is built in create
      // mode.
      operation.pushExpander(label, row_sweep_value);
      createSweepVariablesRecursion(true, depth + 1, position, operation, section);
    }
    operation.completeAndPopExpander();
    executeInsertOperator(operation);
    operation.setInsertExpanderLevel(d);
  }
  if (rejected) {
    // One dots row stands for all values rejected at this level, however many there are.
    if (!create) findExistingItem(operation, "...", row_dots);
    if (operation.pushDots() && !create) executeInsertOperator(operation);
  }
}

// Climbs from the row through its parents while they are instances, putting each name in front: m5
// below x2 below x1 gives "x1.x2.m5". With full hierarchical names the row's own value is already
// complete. A row that is no instance gives an empty name and still returns true.
bool wxZeruZarurereBrowserTreeGrid::createHierarchicalInstanceName(unsigned row, std::string& name) const {
  name.clear();
  if (row >= mRows.size()) return false;
  if (mUseFullHierarchicalNames) {
    if (mRows[row].mType == row_instance) name = mRows[row].mValue;
    return true;
  }
  unsigned r = row;
  while (r < mRows.size() && mRows[r].mType == row_instance) {
    name = name.empty() ? mRows[r].mValue : mRows[r].mValue + "." + name;
    const uint32_t e = mRows[r].mExpanderIndex;
    if (e >= expanders.size()) break;
    unsigned parent = 0;
    if (!getParentIndex(e, parent) || parent >= expanders.size()) break;
    r = expanders[parent].totalPermutedRow;
  }
  return true;
}

// The name is filled in whatever the result, which only tells whether the section occurs in the
// row's expander. Row 10 with nbRows 4 searches rows 10 to 13, cut off at the end of mRows.
bool wxZeruZarurereBrowserTreeGrid::createHierarchicalInstanceName(unsigned row, std::string& name,
                                                                   const std::string& sectionName) const {
  createHierarchicalInstanceName(row, name);
  if (row >= mRows.size()) return false;
  const uint32_t e = mRows[row].mExpanderIndex;
  if (e >= expanders.size()) return false;
  const size_t end = std::min<size_t>(mRows.size(), static_cast<size_t>(row) + expanders[e].nbRows);
  for (size_t r = row; r < end; ++r) {
    cCurvePlotDataSection* section = nullptr;
    if (mRows[r].checkDefinesSection(section) && section->completeName(false) == sectionName) return true;
  }
  return false;
}

// Removes the first occurrence of prefix, ignoring case in name only, so prefix must come in lower
// case. "V(X1.X2.out)" with prefix "x1.x2." and length 6 becomes "V(out)".
std::string wxZeruZarurereBrowserTreeGrid::simplifyCurveName(const std::string& name, const std::string& prefix,
                                                             unsigned length) const {
  if (prefix.empty()) return name;
  std::string lower = name;
  for (char& c : lower) c = ox3::cCurvePlotDataCurveHierarchy::toLower(c);
  const size_t p = lower.find(prefix);
  if (p == std::string::npos) return name;
  size_t cut = length;
  // When the match ends in a bracket, only the part up to the prefix's last dot is cut, which
  // keeps the bus name: "V(x1.bus[3])" with prefix "x1.bus[" and length 7 gives "V(bus[3])".
  // Without a dot nothing is cut.
  if (length != 0 && p + length - 1 < name.size() && name[p + length - 1] == '[') {
    const size_t dot = prefix.rfind('.');
    cut = dot == std::string::npos ? 0 : dot + 1;
  }
  // The length is passed apart from the prefix and may reach past the name, where substr would
  // throw.
  if (p + cut > name.size()) return name;
  return name.substr(0, p) + name.substr(p + cut);
}
