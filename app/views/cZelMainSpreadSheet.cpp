#include "app/views/cZelMainSpreadSheet.h"

#include "app/core/cZelGuiMainData.h"

cZelMainSpreadSheet::cZelMainSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data,
                                         cZelVirtual& callBack, zel::zel_page_type pageType)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), data_(data), callBack_(callBack) {
  setWidgetLabel("cZelMainSpreadSheet");
  page_.mPageType = pageType;
  dataChanged(false, false);
}

cZelMainSpreadSheet::~cZelMainSpreadSheet() = default;

bool cZelMainSpreadSheet::executeAction(cZelAction&) { return false; }
bool cZelMainSpreadSheet::zelVirtualCallBack(cZelAction& action) { return callBack_.zelVirtualCallBack(action); }
void cZelMainSpreadSheet::update() { dataChanged(false, false); }
void cZelMainSpreadSheet::configurationChanged() {}
void cZelMainSpreadSheet::checkForUpdates() {}
void cZelMainSpreadSheet::definePageType(zel::zel_page_type pageType) { page_.mPageType = pageType; }
void cZelMainSpreadSheet::showSystemOverview() {}
bool cZelMainSpreadSheet::appendCrate(ox3::cDevice&) { return false; }
bool cZelMainSpreadSheet::appendCrateImpl(uint32_t) { return false; }
bool cZelMainSpreadSheet::appendSlot(ox3::cDevice&, uint32_t, uint32_t) { return false; }
bool cZelMainSpreadSheet::appendSlotImpl(uint32_t, uint32_t) { return false; }
bool cZelMainSpreadSheet::appendChannel(uint32_t, uint32_t, uint32_t) { return false; }
bool cZelMainSpreadSheet::appendAllCrates() { return false; }
zelMainTreeGrid::cChannel& cZelMainSpreadSheet::appendEmptyChannel(const std::string& label) {
  rows_.emplace_back();
  rows_.back().mRow.name = label;
  return rows_.back();
}
void cZelMainSpreadSheet::initializeDataVector(std::vector<ox3::cDeviceProperty>& cells, uint32_t,
                                               uint32_t, uint32_t) {
  cells.clear();
}
void cZelMainSpreadSheet::removeEmptyColumns() {}
void cZelMainSpreadSheet::clearRowData() { rows_.clear(); }
void cZelMainSpreadSheet::defineUnits() {}
ox3::deviceProperty::property_unit_type cZelMainSpreadSheet::getUnit(
    const zelMainTreeGrid::cChannel&, const ox3::cDeviceProperty&) const {
  return ox3::deviceProperty::unit_none;
}
void cZelMainSpreadSheet::saveProfile() {}
void cZelMainSpreadSheet::restoreProfile() {}
void cZelMainSpreadSheet::generateHandledDevices(std::vector<zelMainTreeGrid::cChannel>& entries) const {
  entries.clear();
}
std::string cZelMainSpreadSheet::chooseProfileFile(bool) { return std::string(); }
unsigned cZelMainSpreadSheet::treeGridVirtualGetNumberOfRows() const {
  return static_cast<unsigned>(rows_.size());
}
std::string cZelMainSpreadSheet::treeGridVirtualGetColHeaderLabel(unsigned) const { return std::string(); }
std::string cZelMainSpreadSheet::treeGridVirtualGetColHeaderToolTip(unsigned) const { return std::string(); }
std::string cZelMainSpreadSheet::treeGridVirtualGetValue(unsigned, unsigned) { return "-"; }
bool cZelMainSpreadSheet::treeGridVirtualGetCellColours(unsigned, unsigned, bool, unsigned&, unsigned&) {
  return false;
}
std::string cZelMainSpreadSheet::treeGridVirtualGetRowHeaderLabel(unsigned) const { return std::string(); }
int cZelMainSpreadSheet::treeGridVirtualGetRowHeaderLabelOffset(unsigned) const { return 0; }
gtkOxBitmap* cZelMainSpreadSheet::treeGridVirtualGetRowHeaderBitmap(unsigned) { return nullptr; }
std::string cZelMainSpreadSheet::treeGridVirtualGetRowHeaderToolTip(unsigned) const { return std::string(); }
treeGridVirtual::data_type cZelMainSpreadSheet::treeGridVirtualGetColType(unsigned) const {
  return treeGridVirtual::type_text;
}
treeGridVirtual::data_type cZelMainSpreadSheet::treeGridVirtualGetCellDataType(unsigned, unsigned) {
  return treeGridVirtual::type_text;
}
bool cZelMainSpreadSheet::treeGridVirtualGetBooleanValue(unsigned, unsigned) { return false; }
bool cZelMainSpreadSheet::treeGridVirtualIsEditable(unsigned, unsigned) { return false; }
void cZelMainSpreadSheet::treeGridVirtualSetStringValue(unsigned, unsigned, const std::string&) {}
void cZelMainSpreadSheet::treeGridVirtualToggleBooleanValue(unsigned, unsigned) {}
void cZelMainSpreadSheet::treeGridVirtualSetIntegerValue(unsigned, unsigned, long long) {}
void cZelMainSpreadSheet::treeGridVirtualGetEnumValues(unsigned, unsigned, std::vector<std::string>&,
                                                       std::vector<bool>&) {}
void cZelMainSpreadSheet::treeGridVirtualTextEditorShown(bool) {}
void cZelMainSpreadSheet::treeGridVirtualAppendMenuItemsToRowMenu(unsigned, ox3::cOxMenuEntry&, unsigned) {}
void cZelMainSpreadSheet::treeGridVirtualExecuteRowMenuAction(unsigned, unsigned) {}
void cZelMainSpreadSheet::treeGridVirtualRowSelected(unsigned, bool) {}
void cZelMainSpreadSheet::treeGridVirtualRowDeselected(unsigned, bool) {}
void cZelMainSpreadSheet::treeGridVirtualRowHeaderActivated(unsigned) {}
void cZelMainSpreadSheet::treeGridVirtualRowHeaderWasResized(int) {}
bool cZelMainSpreadSheet::treeGridVirtualRowIsDragged(unsigned, bool) { return false; }
zelMainTreeGrid::cChannel* cZelMainSpreadSheet::findRowWithIdentity(unsigned, const ox3::cDeviceProperty&) {
  return nullptr;
}
void cZelMainSpreadSheet::rebuild() {}
void cZelMainSpreadSheet::rebuildCrate(uint32_t) {}
void cZelMainSpreadSheet::rebuildSlot(uint32_t, uint32_t) {}
void cZelMainSpreadSheet::rebuildChannel(uint32_t, uint32_t, uint32_t) {}
void cZelMainSpreadSheet::finishRebuild() {}
void cZelMainSpreadSheet::sendWrite(const zelMainTreeGrid::cChannel&, const ox3::cDeviceProperty&) {}
void cZelMainSpreadSheet::refreshCell(const zelMainTreeGrid::cChannel&, ox3::cDeviceProperty&) {}
