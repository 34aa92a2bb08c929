/*
 * Keeps the browser's level order and two lists of filter rules, and tests values against those
 * rules. Merging loaded data adds names and value texts, with a vector of flags running parallel
 * to each list to mark the rules that were met; the merge of a whole file then drops the unmarked
 * ones. Tests reach a rule by its index, so indexes must be worked out again after a list is
 * reordered or pruned. They find a value by its text, which therefore has to be formatted as it
 * was when merged. Only the level order and the reserved word go through the serializer.
 */
#include "viewer/configuration/wxBrowserConfiguration.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "base/cExceptions.h"
#include "base/settings/cDataBaseSerializer.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

using browserConfiguration::wxFilterRules;

namespace {

// Indexed by level kind, so the rows follow the values of browser_priority_type.
const char* const browserConfigurationLabels[browserConfiguration::nbPriorities] = {
    "File name",
    "Section name",
    "Analysis type",
    "Section alter index",
    "Section run index or parameter",
    "Additional section index",
    "Additional sweep variable value",
    "Curve name",
};

std::string browserConfigurationLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The default floating-point format of a text stream: six significant
// digits, %g style.
std::string browserConfigurationValueText(double value) {
  // Values that agree to six digits share one text and so one accepted flag: 0.1234567 and
  // 0.1234568 both give "0.123457", and 1000000 gives "1e+06".
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void wxBrowserConfiguration::setDefaults() {
  // The resize also repairs an order of the wrong length left by a failed read.
  mGroupPriorities.resize(browserConfiguration::nbPriorities);
  for (unsigned i = 0; i < browserConfiguration::nbPriorities; ++i) mGroupPriorities[i] = i;
}

// --- level order ---

unsigned wxBrowserConfiguration::getGroupPriority(unsigned level) const {
  return level < mGroupPriorities.size() ? mGroupPriorities[level] : browserConfiguration::priority_curve_name;
}

std::string wxBrowserConfiguration::getGroupPriorityAsString(unsigned level) const {
  return level < mGroupPriorities.size() ? browserPriorityToString(mGroupPriorities[level]) : std::string();
}

std::string wxBrowserConfiguration::browserPriorityToString(browserConfiguration::browser_priority_type kind) const {
  return browserPriorityToString(static_cast<unsigned>(kind));
}

std::string wxBrowserConfiguration::browserPriorityToString(unsigned kind) const {
  return kind < browserConfiguration::nbPriorities ? browserConfigurationLabels[kind] : "";
}

unsigned wxBrowserConfiguration::findGroupPriority(const std::string& label) const {
  // Both sides are lowered, so the case of the given label does not matter, but blanks have to
  // match exactly.
  const std::string wanted = browserConfigurationLower(label);
  for (unsigned i = 0; i < browserConfiguration::nbPriorities; ++i) {
    if (browserConfigurationLower(browserConfigurationLabels[i]) == wanted) return i;
  }
  return 0xFFFFFFFFu;
}

bool wxBrowserConfiguration::moveGroupPriorityUp(unsigned level) {
  if (level == 0 || level >= mGroupPriorities.size()) return false;
  std::swap(mGroupPriorities[level - 1], mGroupPriorities[level]);
  return true;
}

bool wxBrowserConfiguration::moveGroupPriorityDown(unsigned level) {
  // The level is widened before the addition: in unsigned arithmetic 0xFFFFFFFF + 1 would wrap to
  // 0, pass the test and index far outside the order. Adding on this side also handles an empty
  // order, where size() - 1 would wrap.
  if (static_cast<size_t>(level) + 1 >= mGroupPriorities.size()) return false;
  std::swap(mGroupPriorities[level], mGroupPriorities[level + 1]);
  return true;
}

bool wxBrowserConfiguration::checkFileNameIsTopPriority() const {
  // The member is public and may be empty, and front() on an empty vector is undefined.
  return !mGroupPriorities.empty() && mGroupPriorities.front() == browserConfiguration::priority_file_name;
}

bool wxBrowserConfiguration::checkCurveNameIsBottomPriority() const {
  return !mGroupPriorities.empty() && mGroupPriorities.back() == browserConfiguration::priority_curve_name;
}

// Eight entries, all in range and none repeated, must be each kind once. An order ending in 6, 6
// fails at the second 6.
bool wxBrowserConfiguration::checkIsPermutation(const std::vector<unsigned>& order) {
  if (order.size() != browserConfiguration::nbPriorities) return false;
  bool seen[browserConfiguration::nbPriorities] = {};
  for (unsigned kind : order) {
    // The range test has to come first, since it guards the array index.
    if (kind >= browserConfiguration::nbPriorities || seen[kind]) return false;
    seen[kind] = true;
  }
  return true;
}

// --- item orders ---

bool wxBrowserConfiguration::moveUp(std::vector<wxFilterRules>& list, unsigned index) {
  if (index == 0 || index >= list.size()) return false;
  std::swap(list[index - 1], list[index]);
  return true;
}

bool wxBrowserConfiguration::moveDown(std::vector<wxFilterRules>& list, unsigned index) {
  // Widened for the same reason as in moveGroupPriorityDown.
  if (static_cast<size_t>(index) + 1 >= list.size()) return false;
  std::swap(list[index], list[index + 1]);
  return true;
}

// Collects the positions of the rules in their new order, then moves the rules over in one go.
// With rules a, b, c and names c, x, c, the rule x is appended at position 3, the positions become
// 2, 3, 0, 1 and the list ends as c, x, a, b.
bool wxBrowserConfiguration::setOrder(const std::vector<std::string>& names, std::vector<wxFilterRules>& list) {
  if (names.empty()) return false;
  std::vector<bool> placed(list.size(), false);
  std::vector<size_t> order;
  for (const std::string& name : names) {
    size_t at = 0;
    while (at < list.size() && list[at].mName != name) ++at;
    if (at == list.size()) {
      list.emplace_back(name);
      // The flags must grow along with the list, because the position of the new rule is looked up
      // in them next.
      placed.push_back(false);
    }
    // A repeated name is skipped here; a position entered twice would move from the same rule
    // twice and leave an emptied one in the list.
    if (placed[at]) continue;
    placed[at] = true;
    order.push_back(at);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (!placed[i]) order.push_back(i);
  }
  std::vector<wxFilterRules> rebuilt;
  rebuilt.reserve(list.size());
  // Moving takes along each rule's bounds, value texts and flags, so reordering loses no settings.
  for (size_t i : order) rebuilt.push_back(std::move(list[i]));
  list = std::move(rebuilt);
  return true;
}

bool wxBrowserConfiguration::setRunParameterOrder(const std::vector<std::string>& names) {
  return setOrder(names, mRunParameters);
}

bool wxBrowserConfiguration::setSweepVariableOrder(const std::vector<std::string>& names) {
  return setOrder(names, mSweepVariables);
}

// --- merging ---

wxFilterRules& wxBrowserConfiguration::seenRule(const std::string& name, std::vector<wxFilterRules>& list,
                                                std::vector<bool>& seen) {
  // The returned reference points into the vector and lasts only until the next rule is appended,
  // so callers should use it at once.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].mName != name) continue;
    if (i < seen.size()) seen[i] = true;
    return list[i];
  }
  list.emplace_back(name);
  // This flag lands at the new rule's index only if the flags were as long as the list before,
  // which is why callers size them from the list first.
  seen.push_back(true);
  return list.back();
}

// A rule beyond the end of the flags counts as not met and is dropped too. The order of the
// remaining rules is kept.
void wxBrowserConfiguration::removeUnseen(std::vector<wxFilterRules>& list, const std::vector<bool>& seen) {
  std::vector<wxFilterRules> kept;
  kept.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (i < seen.size() && seen[i]) kept.push_back(std::move(list[i]));
  }
  list = std::move(kept);
}

void wxBrowserConfiguration::insertSweepVariables(const ox3::cCurvePlotDataFile& root) {
  // The flags are sized before any section is read and shared by all sections, so a rule survives
  // if at least one section has its name. Dropped rules take their bounds and rejected values with
  // them, and a root without sections empties both lists.
  std::vector<bool> sweepSeen(mSweepVariables.size(), false);
  std::vector<bool> runSeen(mRunParameters.size(), false);
  for (const ox3::cCurvePlotDataSection& section : root.sections) insertSweepVariables(section, sweepSeen, runSeen);
  removeUnseen(mSweepVariables, sweepSeen);
  removeUnseen(mRunParameters, runSeen);
}

void wxBrowserConfiguration::insertSweepVariables(const ox3::cCurvePlotDataSection& section) {
  // These flags only satisfy the shared overload and are thrown away, so rules that this section
  // lacks remain.
  std::vector<bool> sweepSeen(mSweepVariables.size(), false);
  std::vector<bool> runSeen(mRunParameters.size(), false);
  insertSweepVariables(section, sweepSeen, runSeen);
}

void wxBrowserConfiguration::insertSweepVariables(const ox3::cCurvePlotDataSection& section,
                                                  std::vector<bool>& sweepSeen, std::vector<bool>& runSeen) {
  const auto& properties = section.entries;
  // Step parameters are positions in the section's entries; one that is out of range, of another
  // kind or without a name is passed over.
  for (unsigned position : section.mStepParameters) {
    if (position >= properties.size()) continue;
    const ox3::curvePlotProperties::cProperty& property = properties[position];
    if (property.kind != ox3::curvePlotProperties::property_run_parameter || property.name.empty()) continue;
    std::ostringstream text;
    property.dumpNumericValue(text);
    // Adding a text that is already held leaves its flag alone, so a value the user has rejected
    // stays rejected when the data is merged again.
    seenRule(property.name, mRunParameters, runSeen).addParameterFilter(text.str(), true);
  }
  // Sweep variables become rules only when a section has at least two of them, and then all named
  // ones are entered, the first included.
  if (section.mSweepVariables.size() <= 1) return;
  for (const ox3::cCurvePlotSweepVariable& variable : section.mSweepVariables) {
    insertSweepVariable(section, variable, sweepSeen);
  }
}

void wxBrowserConfiguration::insertSweepVariable(const ox3::cCurvePlotDataSection& section,
                                                 const ox3::cCurvePlotSweepVariable& variable,
                                                 std::vector<bool>& sweepSeen) {
  // An unnamed variable could not be told from other unnamed ones, as rules are found by name.
  if (variable.name.empty()) return;
  seenRule(variable.name, mSweepVariables, sweepSeen).addParameterFilter(section, variable);
}

void wxBrowserConfiguration::insertRunParameters(const std::vector<std::pair<std::string, double>>& parameters,
                                                 std::vector<bool>& runSeen) {
  for (const auto& [name, value] : parameters) {
    if (name.empty()) continue;
    // Uses the same formatting as the test on name and value pairs; if the two differed, a
    // rejected value would no longer be found and would pass.
    seenRule(name, mRunParameters, runSeen).addParameterFilter(browserConfigurationValueText(value), true);
  }
}

// Unlike removeAllRules this keeps the rules themselves, so their order and indexes stay valid.
// Numeric bounds still reject values afterwards.
void wxBrowserConfiguration::clearRules() {
  for (auto* list : {&mRunParameters, &mSweepVariables}) {
    for (wxFilterRules& rule : *list) {
      // Texts and index have to be emptied together, or the index would map to positions that no
      // longer exist.
      rule.mValues.clear();
      rule.mValueIndex.clear();
      rule.mAllAccepted = true;
    }
  }
}

void wxBrowserConfiguration::removeAllRules() {
  mRunParameters.clear();
  mSweepVariables.clear();
}

// --- filter rules by name ---

bool wxBrowserConfiguration::setFilter(const std::string& name, const std::string& value, bool accepted,
                                       std::vector<wxFilterRules>& list) {
  auto rule = std::find_if(list.begin(), list.end(), [&](const wxFilterRules& r) { return r.mName == name; });
  if (rule == list.end()) {
    list.emplace_back(name);
    // Appending may reallocate the list, so the iterator has to be taken anew.
    rule = list.end() - 1;
  }
  // Setting comes first because adding never changes the flag of a held text; adding then covers a
  // new one. Both refuse an empty text, in which case the rule may have been created but gets no
  // value.
  if (!rule->setParameterFilter(value, accepted)) rule->addParameterFilter(value, accepted);
  return true;
}

bool wxBrowserConfiguration::setFilter(const std::string& name, const std::vector<double>& bounds,
                                       std::vector<wxFilterRules>& list) {
  auto rule = std::find_if(list.begin(), list.end(), [&](const wxFilterRules& r) { return r.mName == name; });
  if (rule == list.end()) {
    list.emplace_back(name);
    rule = list.end() - 1;
  }
  // Replaces all four bounds: those for which no value is given become unset. The value flags are
  // untouched.
  rule->mBounds.set(bounds);
  return true;
}

// --- filter tests ---

bool wxBrowserConfiguration::checkVerifiesParameterFilterRules(const ox3::curvePlotProperties::cProperty& parameter,
                                                               unsigned rule) const {
  if (rule >= mRunParameters.size()) return true;
  std::ostringstream text;
  double real = 0.0, imaginary = 0.0;
  // One call delivers the text for the value flags and the two numbers for the bounds.
  parameter.dumpNumericValue(text, real, imaginary);
  return mRunParameters[rule].checkVerifiesRule(text.str(), real, imaginary);
}

bool wxBrowserConfiguration::checkVerifiesParameterFilterRules(const ox3::cCurvePlotDataSection& section,
                                                               const std::vector<unsigned>& stepPositions,
                                                               const std::vector<unsigned>& rules) const {
  // The two vectors are parallel; surplus entries of the longer one are ignored.
  const size_t n = std::min(stepPositions.size(), rules.size());
  for (size_t i = 0; i < n; ++i) {
    // Two lookups lead to the value: a step position gives an index into mStepParameters, which
    // gives an index into entries. A pair that breaks off at either step is skipped and so cannot
    // reject the section.
    if (stepPositions[i] >= section.mStepParameters.size()) continue;
    const unsigned property = section.mStepParameters[stepPositions[i]];
    if (property >= section.entries.size()) continue;
    if (!checkVerifiesParameterFilterRules(section.entries[property], rules[i])) return false;
  }
  return true;
}

bool wxBrowserConfiguration::checkVerifiesParameterFilterRules(
    const std::vector<std::pair<std::string, double>>& parameters, const std::vector<unsigned>& rules,
    unsigned position) const {
  // Rules are matched to parameters by position, so with different lengths the match means nothing
  // and the value passes.
  if (position >= parameters.size() || rules.size() != parameters.size()) return true;
  const unsigned rule = rules[position];
  if (rule >= mRunParameters.size()) return true;
  const double value = parameters[position].second;
  // These parameters are real numbers; the NaN as imaginary part makes any imaginary bounds pass.
  return mRunParameters[rule].checkVerifiesRule(browserConfigurationValueText(value), value,
                                                std::numeric_limits<double>::quiet_NaN());
}

bool wxBrowserConfiguration::checkVerifiesParameterFilterRules(
    const std::vector<std::pair<std::string, double>>& parameters, const std::vector<unsigned>& rules) const {
  if (parameters.empty() || rules.size() != parameters.size()) return true;
  // Every parameter has to pass its own rule, and the first failure ends the test.
  for (unsigned i = 0; i < parameters.size(); ++i) {
    if (!checkVerifiesParameterFilterRules(parameters, rules, i)) return false;
  }
  return true;
}

bool wxBrowserConfiguration::checkVerifiesSweepFilterRules(const std::string& value, double real, double imaginary,
                                                           const std::vector<unsigned>& rules,
                                                           unsigned position) const {
  // The position is checked before it is used as an index, then the rule index it yields is
  // checked against the list.
  if (position >= rules.size() || rules[position] >= mSweepVariables.size()) return true;
  return mSweepVariables[rules[position]].checkVerifiesRule(value, real, imaginary);
}

bool wxBrowserConfiguration::checkVerifiesSweepFilterRules(const std::string& value,
                                                           const std::vector<unsigned>& rules,
                                                           unsigned position) const {
  // Without numbers the bounds cannot reject anything, so the flag of the text alone decides.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return checkVerifiesSweepFilterRules(value, nan, nan, rules, position);
}

// --- persistence ---

void wxBrowserConfiguration::serializedeserialize(ox3::cDataBaseSerializer& serializer) {
  // Both branches have to name the same members in the same order, as the order is the stored
  // format.
  if (serializer.serializing) {
    serializer.ser(mGroupPriorities);
    serializer.ser(mReserved);
  } else {
    serializer.deser(mGroupPriorities);
    serializer.deser(mReserved);
  }
}

void wxBrowserConfiguration::serialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = true;
  serializedeserialize(serializer);
}

void wxBrowserConfiguration::deserialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = false;
  // Cleared before the read so that after a good read the flag is false; the two failure paths
  // below set it again.
  mFlagToBeSaved = false;
  try {
    serializedeserialize(serializer);
  } catch (...) {
    // A read that breaks off may leave a partial level order. Restoring the defaults before
    // rethrowing leaves the record usable even if the caller carries on, and the flag has the
    // entry written anew.
    setDefaults();
    mFlagToBeSaved = true;
    throw;
  }
  // The browser tree indexes its level tables by these kinds.
  if (!checkIsPermutation(mGroupPriorities)) {
    // This check stands outside the try block, so the fallback has to be repeated before its own
    // exception.
    setDefaults();
    mFlagToBeSaved = true;
    throw ox3::cSerializerException("the stored browser level order is not a permutation of 0 to 7");
  }
}

void wxBrowserConfiguration::p() const {
  std::cout << " mSweepVariables = [";
  // Prints the names in nesting order, outermost first; run parameters are not shown.
  for (const wxFilterRules& rule : mSweepVariables) std::cout << " " << rule.mName;
  std::cout << " ]" << std::endl;
}
