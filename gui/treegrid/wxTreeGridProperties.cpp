#include "gui/treegrid/wxTreeGridProperties.h"

#include <algorithm>
#include <climits>

#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

using namespace treeGridPropertyEntry;

namespace {
constexpr uint32_t noExpander = 0xFFFFFFFFu;
}  // namespace

wxTreeGridProperties::wxTreeGridProperties(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration,
                                           wxTreeGridPropertiesVirtual& callBack)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), configuration(configuration), propertiesCallBack(callBack) {
  create();
}

void wxTreeGridProperties::create() {
  finished = false;
  // Few entries: each name and value counts for its column's width.
  nbOfRowsForColWidth = 100000;
  dataChanged(false, true);
  setEnableRowHeader(false);
  colMenuEnabled = false;
  firstColMenuEnabled = true;
  colMovingAllowed = false;
  treeMode = true;
  gridLinesShown = false;
  firstRowNumber = 0;
  leftAlignedColLabels = true;
  multipleSelection = false;
  caseSensitiveSorting = false;
  columnLabels = {"Property", "Value"};
  enableLevelDependentSorting("Parameters", "");
  currentLevel = maximumLevel = 0;
  typedEntries = false;
  clear();
  configurationChanged();
}

// --- adding ---

wxTreeGridPropertyEntry* wxTreeGridProperties::add(const wxTreeGridPropertyEntry& entry, bool typed) {
  if (configuration.expandLevel >= currentLevel) ++visibleRows;
  if (typed) typedEntries = true;
  entries.push_back(entry);
  return &entries.back();
}

wxTreeGridPropertyEntry* wxTreeGridProperties::addProperty(const std::string& name, const std::string& value,
                                                           const std::string& key) {
  return add(wxTreeGridPropertyEntry(name, value, key), false);
}

wxTreeGridPropertyEntry* wxTreeGridProperties::addIntProperty(const std::string& name, int value,
                                                              const std::string& key) {
  return add(wxTreeGridPropertyEntry(name, value, key), false);
}

wxTreeGridPropertyEntry* wxTreeGridProperties::addDoubleProperty(const std::string& name, const double& value,
                                                                 const std::string& key) {
  return add(wxTreeGridPropertyEntry(name, value, key), false);
}

wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, std::string& variable,
                                                              bool editable) {
  return add(wxTreeGridPropertyEntry(entry_string, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, double& variable, bool editable) {
  return add(wxTreeGridPropertyEntry(entry_double, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, long long& variable,
                                                              bool editable) {
  return add(wxTreeGridPropertyEntry(entry_int64, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, unsigned int& variable,
                                                              bool editable) {
  return add(wxTreeGridPropertyEntry(entry_uint32, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, unsigned long long& variable,
                                                              bool editable) {
  return add(wxTreeGridPropertyEntry(entry_uint64, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addRefProperty(const std::string& name, bool& variable, bool editable) {
  return add(wxTreeGridPropertyEntry(entry_bool, name, variable, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addPasswordProperty(const std::string& name, std::string& password,
                                                                   bool editable) {
  return add(wxTreeGridPropertyEntry(entry_password, name, password, editable), true);
}
wxTreeGridPropertyEntry* wxTreeGridProperties::addDirectoryProperty(const std::string& name, std::string& path,
                                                                    bool editable) {
  return add(wxTreeGridPropertyEntry(entry_directory, name, path, editable), true);
}
void wxTreeGridProperties::addEnumProperty(const std::string& name, unsigned int& index,
                                           const std::vector<std::string>& texts, bool editable) {
  add(wxTreeGridPropertyEntry(entry_enum, name, index, texts, editable), true);
}
void wxTreeGridProperties::addBoolVectorProperty(const std::string& name, std::vector<bool>& vector,
                                                 unsigned int element, bool editable) {
  add(wxTreeGridPropertyEntry(entry_bool_vector_element, name, element, vector, editable), true);
}
void wxTreeGridProperties::addColourProperty(const std::string& name, unsigned int& colour) {
  add(wxTreeGridPropertyEntry(entry_colour, name, colour, true), true);
}
void wxTreeGridProperties::addFontProperty(const std::string& name, std::string& font) {
  add(wxTreeGridPropertyEntry(entry_font, name, font, true), true);
}
void wxTreeGridProperties::addFileNameProperty(const std::string& name, std::string& path) {
  add(wxTreeGridPropertyEntry(entry_file_name, name, path, true), true);
}
void wxTreeGridProperties::addFileNameOrEmptyProperty(const std::string& name, std::string& path) {
  add(wxTreeGridPropertyEntry(entry_file_name_or_empty, name, path, true), true);
}
void wxTreeGridProperties::addWriteFileNameOrEmptyProperty(const std::string& name, std::string& path) {
  add(wxTreeGridPropertyEntry(entry_write_file_name_or_empty, name, path, true), true);
}

// --- groups ---

unsigned wxTreeGridProperties::addPropertyWithExpander(const std::string& name, const std::string& value,
                                                       const std::string& key, bool sortable) {
  const auto number = static_cast<uint32_t>(expanders.size());
  wxTreeGridExpander e;
  e.expanded = currentLevel < configuration.expandLevel;
  e.totalPermutedRow = static_cast<uint32_t>(entries.size());
  e.level = currentLevel;
  e.effectiveCol = 0;
  e.nbRows = 0;
  e.nextIdentical = 0;
  e.previousIdentical = number;
  if (sortable) sortableGroups.insert(number);
  addExpander(e);
  addProperty(name, value, key)->expanderIndex = number;
  ++currentLevel;
  maximumLevel = std::max(maximumLevel, currentLevel);
  return currentLevel;
}

void wxTreeGridProperties::finishedExpander() {
  if (expanders.empty()) return;
  if (currentLevel > 0) --currentLevel;
  unsigned closed = 0;
  for (unsigned i = static_cast<unsigned>(expanders.size()); i-- > 0;)
    if (expanders[i].level == currentLevel) {
      closed = i;
      break;
    }
  wxTreeGridExpander& group = expanders[closed];
  group.nbRows = static_cast<uint32_t>(entries.size()) - group.totalPermutedRow;
  for (unsigned i = closed; i-- > 0;) {
    wxTreeGridExpander& before = expanders[i];
    if (before.level < group.level) break;
    if (before.level == group.level && before.totalPermutedRow + before.nbRows == group.totalPermutedRow) {
      group.previousIdentical = i;
      before.nextIdentical = closed;
      break;
    }
  }
}

void wxTreeGridProperties::finishedAddingProperties() {
  effectiveNbOfRows = visibleRows;
  finished = true;
  currentLevel = configuration.expandLevel;
  inPlaceEditing = typedEntries;
  dataChanged(false, true);
  // A later grid on the same configuration starts with the widths the user
  // last gave.
  if (!configuration.colWidths.empty() && configuration.colWidths.size() >= colWidths.size()) {
    std::copy_n(configuration.colWidths.begin(), colWidths.size(), colWidths.begin());
    setFlagEffectiveColXStartPositionNeedsUpdate();
    redraw(true, true);
  }
}

void wxTreeGridProperties::enableEntry(unsigned row, bool enabled) {
  if (row < entries.size()) entries[row].enabled = enabled;
}

void wxTreeGridProperties::clear() {
  entries.clear();
  currentLevel = maximumLevel = visibleRows = 0;
  wxTreeGridExpanderHandler::clear();
  sortableGroups.clear();
  if (nbOfTotalCols > 0) {
    expandersActive = true;
    setEffectiveColExpanderLevel(0, 1);
    dataChanged(false, true);
    redraw(true, true);
  }
}

void wxTreeGridProperties::configurationChanged() {
  if (configuration.colWidths.size() >= colWidths.size())
    std::copy_n(configuration.colWidths.begin(), colWidths.size(), colWidths.begin());
  if (configuration.colSortStates.size() >= sortFlags.size())
    std::copy_n(configuration.colSortStates.begin(), sortFlags.size(), sortFlags.begin());
  caseSensitiveSorting = configuration.caseSensitiveSorting;
  setFont(configuration.font);
  wxTreeGridImpl::configurationChanged();
  redraw(true, true);
}

void wxTreeGridProperties::setExpandLevel(bool deeper) {
  unsigned highestExpanded = 0, lowestCollapsed = UINT_MAX;
  for (const wxTreeGridExpander& e : expanders) {
    if (e.expanded)
      highestExpanded = std::max(highestExpanded, static_cast<unsigned>(e.level));
    else
      lowestCollapsed = std::min(lowestCollapsed, static_cast<unsigned>(e.level));
  }
  const unsigned level = deeper ? lowestCollapsed + 1 : highestExpanded;
  bool changed = false;
  for (unsigned i = 0; i < expanders.size(); ++i) {
    const wxTreeGridExpander& e = expanders[i];
    bool expand = e.expanded;
    if (e.level < level && !e.expanded && deeper) expand = true;
    if (e.level >= level && e.expanded && !deeper) expand = false;
    if (expand == e.expanded) continue;
    changed = true;
    if (dataWindow != nullptr)
      dataWindow->expandNoRefresh(i, expand);
    else
      expanders[i].expanded = expand;
  }
  if (changed) {
    updateScrollbars();
    redraw(true, true);
  }
  configuration.expandLevel = currentLevel = level;
}

bool wxTreeGridProperties::canBeExpanded() const { return currentLevel < maximumLevel && !expanders.empty(); }

bool wxTreeGridProperties::canBeCollapsed() const { return currentLevel != 0 && !expanders.empty(); }

void wxTreeGridProperties::getColLabel(unsigned column, std::string& label) const {
  label = column < columnLabels.size() ? columnLabels[column] : std::string();
}

// --- client ---

std::string wxTreeGridProperties::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  std::string label;
  getColLabel(column, label);
  return label;
}

std::string wxTreeGridProperties::treeGridVirtualGetValue(unsigned column, unsigned row) {
  if (row >= entries.size()) return std::string();
  if (column == 0) return entries[row].name;
  return column == 1 ? entries[row].getStringValue() : std::string();
}

std::string wxTreeGridProperties::treeGridVirtualGetToolTip(unsigned, unsigned row) {
  return row < entries.size() ? entries[row].toolTip : std::string();
}

treeGridVirtual::data_type wxTreeGridProperties::treeGridVirtualGetColType(unsigned column) const {
  return column == 1 && typedEntries ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
}

treeGridVirtual::data_type wxTreeGridProperties::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  return valueCell(column, row) && typedEntries ? entries[row].getCellDataType() : treeGridVirtual::type_text;
}

bool wxTreeGridProperties::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  return valueCell(column, row) && typedEntries && entries[row].enabled;
}

bool wxTreeGridProperties::treeGridVirtualIsEnabled(unsigned column, unsigned row) {
  if (!typedEntries || row >= entries.size()) return true;
  return entries[row].checkIsEnabled(column);
}

bool wxTreeGridProperties::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  return valueCell(column, row) && entries[row].getBooleanValue();
}

void wxTreeGridProperties::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (!valueCell(column, row)) return;
  entries[row].toggleBooleanValue();
  propertiesCallBack.treeGridPropertiesVirtualValueHasChanged();
}

void wxTreeGridProperties::treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) {
  if (!valueCell(column, row)) return;
  entries[row].setStringValue(text);
  propertiesCallBack.treeGridPropertiesVirtualValueHasChanged();
}

long long wxTreeGridProperties::treeGridVirtualGetIntegerValue(unsigned column, unsigned row) {
  return valueCell(column, row) && typedEntries ? entries[row].getIntegerValue() : 0;
}

void wxTreeGridProperties::treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) {
  if (!valueCell(column, row) || !typedEntries) return;
  entries[row].setIntegerValue(value);
  propertiesCallBack.treeGridPropertiesVirtualValueHasChanged();
}

void wxTreeGridProperties::treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                                        std::vector<bool>&) {
  if (valueCell(column, row) && typedEntries) entries[row].getEnumValues(texts);
}

void wxTreeGridProperties::treeGridVirtualTextEditorShown(bool shown) {
  if (shown) propertiesCallBack.treeGridPropertiesVirtualValueHasChanged();
}

void wxTreeGridProperties::treeGridVirtualElementActivated(unsigned, unsigned row) {
  if (row >= entries.size()) return;
  const uint32_t group = entries[row].expanderIndex;
  propertiesCallBack.treeGridPropertiesVirtualElementActivated(keyOf(entries[row]));
  if (group != noExpander && group < expanders.size() && dataWindow != nullptr)
    dataWindow->expanderActivatedByUser(group);
}

void wxTreeGridProperties::treeGridVirtualContextMenu(unsigned, unsigned row, unsigned) {
  if (row < entries.size()) propertiesCallBack.treeGridPropertiesVirtualContextMenu(keyOf(entries[row]));
}

void wxTreeGridProperties::treeGridVirtualColumnsWereResized() {
  configuration.colWidths = colWidths;
  configuration.colSortStates = sortFlags;
}
