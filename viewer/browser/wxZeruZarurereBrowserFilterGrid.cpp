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

std::string browserFilterBoundText(double value) {
  if (std::isnan(value)) return std::string();
  std::ostringstream text;
  text << value;
  return text.str();
}

double* browserFilterBound(browserConfiguration::wxFilterRules& rule, unsigned k) {
  switch (k) {
    case 2:
      return &rule.mBounds.mMinReal;
    case 3:
      return &rule.mBounds.mMaxReal;
    case 4:
      return &rule.mBounds.mMinImaginary;
    case 5:
      return &rule.mBounds.mMaxImaginary;
    default:
      return nullptr;
  }
}

const char* const browserFilterLabels[8] = {"",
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

void wxZeruZarurereBrowserFilterGrid::setChanged() {
  if (mChanged) return;
  mChanged = true;
  sendChanged(true);
}

void wxZeruZarurereBrowserFilterGrid::applyChanges() {
  mGrid->hideTextEditor();
  configuration.browserConfiguration.mRunParameters = mRunParameters;
  configuration.browserConfiguration.mSweepVariables = mSweepVariables;
  mChanged = false;
  sendChanged(false);
}

void wxZeruZarurereBrowserFilterGrid::cancelChanges() {
  mGrid->hideTextEditor();
  copyFromConfiguration();
  reBuid();
}

void wxZeruZarurereBrowserFilterGrid::clearFilters() {
  mGrid->hideTextEditor();
  mMasterFlag = true;
  for (auto& rule : mRunParameters) rule.clearFilterRule(true);
  for (auto& rule : mSweepVariables) rule.clearFilterRule(true);
  mGrid->dataChanged(false, true);
  mChanged = true;
  sendChanged(true);
}

unsigned wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetNumberOfRows() const {
  size_t n = 1;
  for (const auto& rule : mRunParameters) n += 8 + rule.mValues.size();
  for (const auto& rule : mSweepVariables) n += 8 + rule.mValues.size();
  return static_cast<unsigned>(n);
}

browserConfiguration::wxFilterRules* wxZeruZarurereBrowserFilterGrid::findFilterRule(unsigned& row,
                                                                                     bool& runParameter) {
  for (auto* list : {&mRunParameters, &mSweepVariables}) {
    for (auto& rule : *list) {
      const size_t size = 8 + rule.mValues.size();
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
    if (k == 0) return std::string(runParameter ? "Run parameter" : "Sweep variable") + " \"" + rule->mName + "\"";
    if (k < 8) return browserFilterLabels[k];
    return rule->mValues[k - 8].first;
  }
  if (const double* bound = browserFilterBound(*rule, k)) return browserFilterBoundText(*bound);
  return std::string();
}

treeGridVirtual::data_type wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetCellDataType(unsigned column,
                                                                                           unsigned row) {
  if (column != 1) return treeGridVirtual::type_text;
  if (row == 0) return treeGridVirtual::type_boolean;
  unsigned k = row - 1;
  bool runParameter = false;
  if (findFilterRule(k, runParameter) == nullptr) return treeGridVirtual::type_text;
  if (k >= 2 && k <= 5) return treeGridVirtual::type_real;
  if (k >= 7) return treeGridVirtual::type_boolean;
  return treeGridVirtual::type_text;
}

bool wxZeruZarurereBrowserFilterGrid::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return false;
  if (row == 0) return mMasterFlag;
  unsigned k = row - 1;
  bool runParameter = false;
  wxFilterRules* rule = findFilterRule(k, runParameter);
  if (rule == nullptr) return false;
  if (k == 7) return rule->mAllAccepted;
  if (k >= 8) return rule->mValues[k - 8].second;
  return false;
}

void wxZeruZarurereBrowserFilterGrid::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return;
  if (row == 0) {
    mMasterFlag = !mMasterFlag;
    for (auto& rule : mRunParameters) rule.setAll(mMasterFlag);
    for (auto& rule : mSweepVariables) rule.setAll(mMasterFlag);
  } else {
    unsigned k = row - 1;
    bool runParameter = false;
    wxFilterRules* rule = findFilterRule(k, runParameter);
    if (rule == nullptr || k < 7) return;
    if (k == 7)
      rule->setAll(!rule->mAllAccepted);
    else
      rule->mValues[k - 8].second = !rule->mValues[k - 8].second;
  }
  setChanged();
}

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
  const std::string trimmed = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (trimmed.empty()) {
    *bound = std::numeric_limits<double>::quiet_NaN();
  } else {
    double value = 0.0;
    if (!ox3::cOxString(trimmed).toDouble(value)) return;
    *bound = value;
  }
  setChanged();
}

void wxZeruZarurereBrowserFilterGrid::reBuid() {
  int width = 0, height = 0;
  mGrid->getWidgetTextExtent(browserFilterBoundText(123456789.12345679), width, height);
  mColWidth1 = std::max(100, width);
  mGrid->getWidgetTextExtent("Maximum imaginary part", width, height);
  mColWidth0 = 3 * mGrid->expanderIndent + width;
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
      ruleExpander.nbRows = 8 + n;
      ruleExpander.level = 0;
      ruleExpander.previousIdentical = index == 0 ? 0 : previousRule;
      ruleExpander.nextIdentical = index + 3;
      previousRule = index;
      visible += 1 + (ruleExpander.expanded ? 2 : 0);
      mGrid->getWidgetTextExtent("Sweep variable \"" + rule.mName + "\"", width, height);
      mColWidth0 = std::max(mColWidth0, width + mGrid->expanderIndent);
      mGrid->addExpander(ruleExpander);
      wxTreeGridExpander numbers;
      numbers.expanded = expandedAt(index + 1);
      numbers.totalPermutedRow = row + 1;
      numbers.nbRows = 5;
      numbers.level = 1;
      numbers.nextIdentical = index + 2;
      numbers.previousIdentical = index + 1;
      if (ruleExpander.expanded && numbers.expanded) visible += 4;
      mGrid->addExpander(numbers);
      wxTreeGridExpander discrete;
      discrete.expanded = expandedAt(index + 2);
      discrete.totalPermutedRow = row + 6;
      discrete.nbRows = n + 2;
      discrete.level = 1;
      discrete.nextIdentical = index + 2;
      discrete.previousIdentical = index + 1;
      if (ruleExpander.expanded && discrete.expanded) visible += n + 1;
      mGrid->addExpander(discrete);
      row += 8 + n;
      index += 3;
    }
  }
  if (index >= 3) mGrid->expanders[previousRule].nextIdentical = previousRule;
  mColWidth0 += 3 * mGrid->cellMargin;
  mGrid->effectiveNbOfRows = visible;
  mGrid->colWidths = {mColWidth0, mColWidth1};
  mGrid->dataChanged(false, true);
  mGrid->colWidths = {mColWidth0, mColWidth1};
  mGrid->setFlagEffectiveColXStartPositionNeedsUpdate();
  mChanged = false;
  sendChanged(false);
}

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
