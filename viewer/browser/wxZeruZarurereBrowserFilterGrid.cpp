/*
 * Edits the browser's filter rules on copies of the two rule lists and maps them onto rows by
 * arithmetic: one top row, then for each rule a block of fixed rows plus one per value, run
 * parameters first. findFilterRule() undoes that mapping for the cell methods, which then choose
 * by the offset in the block. reBuid() lays out the expanders by the same arithmetic, so the enum,
 * the row count, findFilterRule() and reBuid() must agree. Cell edits stay in the copies until
 * applyChanges(); commands write the configuration first and re-read it through cancelChanges().
 */
#include "viewer/browser/wxZeruZarurereBrowserFilterGrid.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "base/text/cOxString.h"
#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

using namespace zeruZarurereActionNumber;

namespace {

// NaN stands for a bound that isn't set and shows as an empty cell. The stream's default precision
// of six digits applies, so 123456789.12345679 shows as 1.23457e+08.
std::string browserFilterBoundText(double value) {
  if (std::isnan(value)) return std::string();
  std::ostringstream text;
  text << value;
  return text.str();
}

// The rows of one rule's block in the grid, in order; the rule's values
// follow, one row each, from filter_first_value on.
enum browser_filter_row : unsigned {
  filter_rule_head = 0,
  filter_number_filters = 1,
  filter_min_real = 2,
  filter_max_real = 3,
  filter_min_imaginary = 4,
  filter_max_imaginary = 5,
  filter_discrete_filters = 6,
  filter_all = 7,
  filter_first_value = 8,
};

// Points into the rule itself, so the caller can read or write the bound in place. Null tells that
// the row isn't a bound, and callers use it as that test.
double* browserFilterBound(browserConfiguration::wxFilterRules& rule, unsigned k) {
  switch (k) {
    case filter_min_real: return &rule.mBounds.mMinReal;
    case filter_max_real: return &rule.mBounds.mMaxReal;
    case filter_min_imaginary: return &rule.mBounds.mMinImaginary;
    case filter_max_imaginary: return &rule.mBounds.mMaxImaginary;
    default: return nullptr;
  }
}

// The number filters' sub-block: its head and the four bounds.
constexpr unsigned filter_number_rows = filter_discrete_filters - filter_number_filters;
constexpr unsigned filter_bound_rows = filter_max_imaginary - filter_number_filters;
// The discrete filters' sub-block without its values: its head and "All".
constexpr unsigned filter_discrete_rows = filter_first_value - filter_discrete_filters;
// The offsets come from the enum, and reBuid() sizes its expanders with them. A row added to
// either sub-block stops the build here until the layout is looked at again.
static_assert(filter_number_rows == 5 && filter_bound_rows == 4 && filter_discrete_rows == 2, "a rule's rows");

// Relies on the four bounds being consecutive in the enum.
bool browserFilterIsBound(unsigned k) { return k >= filter_min_real && k <= filter_max_imaginary; }

// The head's label names the rule and is built where it is shown.
const char* const browserFilterLabels[filter_first_value] = {"",
                                                             "Number filters",
                                                             "Minimum real part",
                                                             "Maximum real part",
                                                             "Minimum imaginary part",
                                                             "Maximum imaginary part",
                                                             "Discrete filters",
                                                             "All"};

}  // namespace

wxZeruZarurereBrowserFilterGrid::wxZeruZarurereBrowserFilterGrid(gtkOxWidget* parent,
                                                                 wxZeruZarurereConfiguration& configurationRecord,
                                                                 wxZeruZarurereWidgetVirtual& panelInterface)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      configuration(configurationRecord),
      panel(panelInterface) {
  create();
}

void wxZeruZarurereBrowserFilterGrid::create() {
  mGrid = new wxTreeGridImpl(this, *this, 0, 0, 100, 100);
  mGrid->setWidgetLabel("browserFilter");
  mGrid->setEnableRowHeader(false);
  mGrid->treeMode = true;
  mGrid->inPlaceEditing = true;
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(mGrid);
  setBoxSizer(sizer);
  mMasterFlag = true;
  mGrid->hideTextEditor();
  // The copies must be filled before reBuid(), which takes the number of rules and values from
  // them.
  copyFromConfiguration();
  reBuid();
}

void wxZeruZarurereBrowserFilterGrid::copyFromConfiguration() {
  mRunParameters = configuration.browserConfiguration.mRunParameters;
  mSweepVariables = configuration.browserConfiguration.mSweepVariables;
}

void wxZeruZarurereBrowserFilterGrid::sendChanged(bool changed) {
  wxZeruZarurereAction action(false, act_enable_apply, changed);
  panel.zeruZarurereVirtualCallBackAction(action);
}

// Reports the first edit and stays silent for later ones, until applying or rebuilding resets the
// flag.
void wxZeruZarurereBrowserFilterGrid::setChanged() {
  if (mChanged) return;
  mChanged = true;
  sendChanged(true);
}

// Writes back the two rule lists and leaves the rest of the browser record, such as the level
// order, as it is.
void wxZeruZarurereBrowserFilterGrid::applyChanges() {
  mGrid->hideTextEditor();
  configuration.browserConfiguration.mRunParameters = mRunParameters;
  configuration.browserConfiguration.mSweepVariables = mSweepVariables;
  mChanged = false;
  sendChanged(false);
}

// Also the common way to re-read the configuration after a command or a change of the data.
// reBuid() resets the changed flag and reports it, so nothing needs to be sent here.
void wxZeruZarurereBrowserFilterGrid::cancelChanges() {
  mGrid->hideTextEditor();
  copyFromConfiguration();
  reBuid();
}

// Clears the rules in the copies, so it takes effect with applyChanges(). It keeps the expanders
// as they are and reports the change even if one was already pending.
void wxZeruZarurereBrowserFilterGrid::clearFilters() {
  mGrid->hideTextEditor();
  mMasterFlag = true;
  for (auto& rule : mRunParameters) rule.clearFilterRule(true);
  for (auto& rule : mSweepVariables) rule.clearFilterRule(true);
  mGrid->dataChanged(false, true);
  mChanged = true;
  sendChanged(true);
}

// The top row plus 8 + n rows for each rule. Two rules with 3 and 0 values give 1 + 11 + 8 = 20.
unsigned wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetNumberOfRows() const {
  size_t n = 1;
  for (const auto& rule : mRunParameters) n += filter_first_value + rule.mValues.size();
  for (const auto& rule : mSweepVariables) n += filter_first_value + rule.mValues.size();
  return static_cast<unsigned>(n);
}

// Subtracts whole blocks until the row falls inside one. With rules of 3 and 2 values, grid row 15
// comes in as 14 and leaves as 14 - 11 = 3, the second rule's maximum real part. The row is
// changed even when the result is null, so callers pass a scratch copy and drop it on null.
browserConfiguration::wxFilterRules* wxZeruZarurereBrowserFilterGrid::findFilterRule(unsigned& row,
                                                                                     bool& runParameter) {
  for (auto* list : {&mRunParameters, &mSweepVariables}) {
    for (auto& rule : *list) {
      const size_t size = filter_first_value + rule.mValues.size();
      if (row < size) {
        runParameter = list == &mRunParameters;
        return &rule;
      }
      row -= static_cast<unsigned>(size);
    }
  }
  return nullptr;
}

std::string wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  if (column > 1) return std::string();
  if (row == 0) return column == 0 ? "All" : std::string();
  unsigned k = row - 1;
  bool runParameter = false;
  wxFilterRules* rule = findFilterRule(k, runParameter);
  if (rule == nullptr) return std::string();
  if (column == 0) {
    if (k == filter_rule_head)
      return std::string(runParameter ? "Run parameter" : "Sweep variable") + " \"" + rule->mName + "\"";
    if (k < filter_first_value) return browserFilterLabels[k];
    return rule->mValues[k - filter_first_value].first;
  }
  // The second column has text for the bounds; check boxes get their state from
  // treeGridVirtualGetBooleanValue().
  if (const double* bound = browserFilterBound(*rule, k)) return browserFilterBoundText(*bound);
  return std::string();
}

// Also decides what can be edited, since treeGridVirtualIsEditable() accepts whatever isn't text
// here. The rule head and the two sub-block heads therefore stay read-only.
treeGridVirtual::data_type wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetCellDataType(unsigned column,
                                                                                           unsigned row) {
  if (column != 1) return treeGridVirtual::type_text;
  if (row == 0) return treeGridVirtual::type_boolean;
  unsigned k = row - 1;
  bool runParameter = false;
  if (findFilterRule(k, runParameter) == nullptr) return treeGridVirtual::type_text;
  if (browserFilterIsBound(k)) return treeGridVirtual::type_real;
  // "All" is the last fixed row and the values follow it, so one comparison covers every check box
  // of the rule.
  if (k >= filter_all) return treeGridVirtual::type_boolean;
  return treeGridVirtual::type_text;
}

bool wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return false;
  if (row == 0) return mMasterFlag;
  unsigned k = row - 1;
  bool runParameter = false;
  wxFilterRules* rule = findFilterRule(k, runParameter);
  if (rule == nullptr) return false;
  if (k == filter_all) return rule->mAllAccepted;
  if (k >= filter_first_value) return rule->mValues[k - filter_first_value].second;
  return false;
}

void wxZeruZarurereBrowserFilterGrid::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return;
  if (row == 0) {
    // The top box hands its new state to the rules of both lists through setAll().
    mMasterFlag = !mMasterFlag;
    for (auto& rule : mRunParameters) rule.setAll(mMasterFlag);
    for (auto& rule : mSweepVariables) rule.setAll(mMasterFlag);
  } else {
    unsigned k = row - 1;
    bool runParameter = false;
    wxFilterRules* rule = findFilterRule(k, runParameter);
    // Heads and bounds have no check box; returning here also keeps them from marking the page as
    // changed.
    if (rule == nullptr || k < filter_all) return;
    if (k == filter_all)
      rule->setAll(!rule->mAllAccepted);
    else
      rule->mValues[k - filter_first_value].second = !rule->mValues[k - filter_first_value].second;
  }
  setChanged();
}

// Takes the edited text of a bound. Blank text removes the bound by storing NaN, while text that
// isn't a number leaves the old bound and the changed flag alone.
void wxZeruZarurereBrowserFilterGrid::treeGridVirtualSetStringValue(unsigned column, unsigned row,
                                                                    const std::string& text) {
  if (column != 1 || row == 0) return;
  unsigned k = row - 1;
  bool runParameter = false;
  wxFilterRules* rule = findFilterRule(k, runParameter);
  if (rule == nullptr) return;
  double* bound = browserFilterBound(*rule, k);
  if (bound == nullptr) return;
  const size_t first = text.find_first_not_of(" \t\r\n\f\v");
  const size_t last = text.find_last_not_of(" \t\r\n\f\v");
  // Blank text gives npos for both positions, so it must be caught before the subtraction. For two
  // spaces, "2.5" and a newline, first is 2 and last is 4, which keeps three characters.
  const std::string trimmed = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (trimmed.empty()) {
    *bound = std::numeric_limits<double>::quiet_NaN();
  } else {
    // Parsed into a local, so a failed conversion can't disturb the stored bound.
    double value = 0.0;
    if (!ox3::cOxString(trimmed).toDouble(value)) return;
    *bound = value;
  }
  setChanged();
}

// Builds three expanders per rule, the rule, its number filters and its discrete filters, and
// counts the rows that show. A rule with 3 values at row 1 spans 11 rows, its number filters start
// at row 2 with 5 rows, its discrete filters at row 7 with 5, and the next rule starts at row 12.
void wxZeruZarurereBrowserFilterGrid::reBuid() {
  int width = 0, height = 0;
  mGrid->getWidgetTextExtent(browserFilterBoundText(123456789.12345679), width, height);
  mColWidth1 = std::max(100, width);
  mGrid->getWidgetTextExtent("Maximum imaginary part", width, height);
  mColWidth0 = 3 * mGrid->expanderIndent + width;
  // Copied before clear() empties the list. Open states are carried over by position, so a group
  // beyond the old count starts closed.
  const std::vector<wxTreeGridExpander> kept = mGrid->expanders;
  mGrid->wxTreeGridExpanderHandler::clear();
  uint32_t row = 1;
  uint32_t index = 0;
  uint32_t previousRule = 0;
  unsigned visible = 1;
  auto expandedAt = [&kept](uint32_t i) { return i < kept.size() && kept[i].expanded; };
  for (auto* list : {&mRunParameters, &mSweepVariables}) {
    for (const auto& rule : *list) {
      const auto n = static_cast<uint32_t>(rule.mValues.size());
      wxTreeGridExpander ruleExpander;
      ruleExpander.expanded = expandedAt(index);
      ruleExpander.totalPermutedRow = row;
      ruleExpander.nbRows = filter_first_value + n;
      ruleExpander.level = 0;
      // Rules are linked to their neighbours three expanders away, and the first one points back
      // to itself. previousRule must be read here before it is moved on to this rule.
      ruleExpander.previousIdentical = index == 0 ? 0 : previousRule;
      ruleExpander.nextIdentical = index + 3;
      previousRule = index;
      // An open rule adds its two sub-heads. With 3 values and the discrete group open as well,
      // the count is 1 + 3 + 4 = 8, the top row included.
      visible += 1 + (ruleExpander.expanded ? 2 : 0);
      mGrid->getWidgetTextExtent("Sweep variable \"" + rule.mName + "\"", width, height);
      mColWidth0 = std::max(mColWidth0, width + mGrid->expanderIndent);
      mGrid->addExpander(ruleExpander);
      wxTreeGridExpander numbers;
      numbers.expanded = expandedAt(index + 1);
      numbers.totalPermutedRow = row + filter_number_filters;
      numbers.nbRows = filter_number_rows;
      numbers.level = 1;
      // The two sub-groups form a chain of their own, in which each end points to itself.
      numbers.nextIdentical = index + 2;
      numbers.previousIdentical = index + 1;
      // An open sub-group inside a closed rule shows nothing, so both flags are needed; the same
      // holds for the discrete filters.
      if (ruleExpander.expanded && numbers.expanded) visible += filter_bound_rows;
      mGrid->addExpander(numbers);
      wxTreeGridExpander discrete;
      discrete.expanded = expandedAt(index + 2);
      discrete.totalPermutedRow = row + filter_discrete_filters;
      discrete.nbRows = n + filter_discrete_rows;
      discrete.level = 1;
      discrete.nextIdentical = index + 2;
      discrete.previousIdentical = index + 1;
      if (ruleExpander.expanded && discrete.expanded) visible += n + 1;
      mGrid->addExpander(discrete);
      row += filter_first_value + n;
      index += 3;
    }
  }
  // The last rule was linked to a rule that doesn't exist. With two rules, the expander at 3
  // points to 6, past the end, and is turned back to 3.
  if (index >= 3) mGrid->expanders[previousRule].nextIdentical = previousRule;
  mColWidth0 += 3 * mGrid->cellMargin;
  mGrid->effectiveNbOfRows = visible;
  mGrid->colWidths = {mColWidth0, mColWidth1};
  mGrid->dataChanged(false, true);
  // Assigned a second time so that the measured widths hold even if dataChanged() altered them.
  mGrid->colWidths = {mColWidth0, mColWidth1};
  mGrid->setFlagEffectiveColXStartPositionNeedsUpdate();
  mChanged = false;
  sendChanged(false);
}

// Works on the configuration, not on the copy, and then re-reads it. If the configuration refuses
// the filter, the page and its pending edits stay as they are; the other three setters follow the
// same pattern.
bool wxZeruZarurereBrowserFilterGrid::setParameterFilter(const std::string& name, const std::string& value,
                                                         bool accepted) {
  if (!configuration.browserConfiguration.setParameterFilter(name, value, accepted)) return false;
  cancelChanges();
  return true;
}

bool wxZeruZarurereBrowserFilterGrid::setParameterFilter(const std::string& name, const std::vector<double>& bounds) {
  if (!configuration.browserConfiguration.setParameterFilter(name, bounds)) return false;
  cancelChanges();
  return true;
}

bool wxZeruZarurereBrowserFilterGrid::setSweepVariableFilter(const std::string& name, const std::string& value,
                                                             bool accepted) {
  if (!configuration.browserConfiguration.setSweepVariableFilter(name, value, accepted)) return false;
  cancelChanges();
  return true;
}

bool wxZeruZarurereBrowserFilterGrid::setSweepVariableFilter(const std::string& name,
                                                             const std::vector<double>& bounds) {
  if (!configuration.browserConfiguration.setSweepVariableFilter(name, bounds)) return false;
  cancelChanges();
  return true;
}

// Checks the argument counts before indexing: a name and a value, or a name and four numbers. A
// wrong count or a refused filter leaves the action's handled flag untouched.
void wxZeruZarurereBrowserFilterGrid::executeAction(wxZeruZarurereAction& action) {
  const unsigned number = action.actionNumber();
  const auto& texts = action.stringArguments;
  const auto& reals = action.doubleArguments;
  bool handled = false;
  switch (number) {
    case act_set_browser_run_parameter_filter:
      if (texts.size() == 2) handled = setParameterFilter(texts[0], texts[1], action.flagArgument);
      break;
    case act_set_browser_run_parameter_number_filter:
      if (texts.size() == 1 && reals.size() == 4) handled = setParameterFilter(texts[0], reals);
      break;
    case act_set_browser_sweep_variable_filter:
      if (texts.size() == 2) handled = setSweepVariableFilter(texts[0], texts[1], action.flagArgument);
      break;
    case act_set_browser_sweep_variable_number_filter:
      if (texts.size() == 1 && reals.size() == 4) handled = setSweepVariableFilter(texts[0], reals);
      break;
    default:
      return;
  }
  if (handled) action.handled = true;
}
