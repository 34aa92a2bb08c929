#include "app/views/cZelMainTreeGrid.h"

#include "app/core/cZelGuiMainData.h"

namespace zelMainTreeGrid {

cTreeRow::cTreeRow(const ox3::cDeviceProperty& property) : ox3::cDeviceProperty(property) {}

std::string cTreeRow::getValue(unsigned column) const {
  return column == 0 ? getTypeAsString() : getValueAsString(true);
}

}  // namespace zelMainTreeGrid

cZelMainTreeGrid::cZelMainTreeGrid(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner,
                                   zel::zel_page_type pageType)
    : wxIncrementalTreeGrid<zelMainTreeGrid::cTreeRow>(parent, 0, 0, 100, 100),
      data_(data),
      owner_(owner),
      pageType_(pageType) {
  setWidgetLabel("cZelMainTreeGrid");
}

cZelMainTreeGrid::~cZelMainTreeGrid() = default;

bool cZelMainTreeGrid::executeAction(cZelAction&) { return false; }
bool cZelMainTreeGrid::appendCrate(unsigned) { return false; }
void cZelMainTreeGrid::clearDevices() {}
void cZelMainTreeGrid::checkForUpdates() {}
void cZelMainTreeGrid::treeGridStructureChanged() {}
void cZelMainTreeGrid::updateDeviceInfo(unsigned, unsigned) {}
void cZelMainTreeGrid::selectSystemOverview() {}
void cZelMainTreeGrid::selectCrate(uint32_t) {}
void cZelMainTreeGrid::selectSlot(uint32_t, uint32_t) {}
void cZelMainTreeGrid::selectChannel(uint32_t, uint32_t, uint32_t) {}
void cZelMainTreeGrid::showDetails(unsigned) {}
void cZelMainTreeGrid::showSettings(unsigned) {}
void cZelMainTreeGrid::showStatus(unsigned) {}
bool cZelMainTreeGrid::addControlledDevice(unsigned) { return false; }
void cZelMainTreeGrid::clearCurveData(unsigned) {}
void cZelMainTreeGrid::update() {}
void cZelMainTreeGrid::defineColors() {}
ox3::cDevice* cZelMainTreeGrid::findCrateFromId(unsigned) const { return nullptr; }
int cZelMainTreeGrid::findRowForCrate(unsigned) const { return -1; }
void cZelMainTreeGrid::buildContextMenu(unsigned, ox3::cOxMenuEntry&) {}
void cZelMainTreeGrid::on_show() { wxTreeGridImpl::on_show(); }
void cZelMainTreeGrid::on_commandEvent(long) {}
unsigned cZelMainTreeGrid::treeGridVirtualGetNumberOfColumns() const { return 1; }
std::string cZelMainTreeGrid::treeGridVirtualGetColHeaderLabel(unsigned) const { return std::string(); }
std::string cZelMainTreeGrid::treeGridVirtualGetValue(unsigned, unsigned) { return std::string(); }
bool cZelMainTreeGrid::treeGridVirtualGetFixedColWidth(unsigned, int&) { return false; }
bool cZelMainTreeGrid::treeGridVirtualGetBooleanValue(unsigned, unsigned) { return false; }
void cZelMainTreeGrid::treeGridVirtualElementSelected(unsigned, unsigned, bool) {}
void cZelMainTreeGrid::treeGridVirtualElementDeselected(unsigned, unsigned, bool) {}
void cZelMainTreeGrid::treeGridVirtualRowSelected(unsigned, bool) {}
void cZelMainTreeGrid::treeGridVirtualRowDeselected(unsigned, bool) {}
void cZelMainTreeGrid::treeGridVirtualElementActivated(unsigned, unsigned) {}
std::string cZelMainTreeGrid::treeGridVirtualGetToolTip(unsigned, unsigned) { return std::string(); }
void cZelMainTreeGrid::treeGridVirtualContextMenu(unsigned, unsigned, unsigned) {}
treeGridVirtual::data_type cZelMainTreeGrid::treeGridVirtualGetColType(unsigned) const {
  return treeGridVirtual::type_text;
}
treeGridVirtual::data_type cZelMainTreeGrid::treeGridVirtualGetCellDataType(unsigned, unsigned) {
  return treeGridVirtual::type_text;
}
gtkOxBitmap* cZelMainTreeGrid::treeGridVirtualGetBitmap(unsigned, unsigned) { return nullptr; }
bool cZelMainTreeGrid::treeGridVirtualCellIsDragged(unsigned, unsigned, bool) { return false; }
bool cZelMainTreeGrid::treeGridVirtualExpanding(unsigned, bool) { return true; }
bool cZelMainTreeGrid::treeGridVirtualGetCellColours(unsigned, unsigned, bool, unsigned&, unsigned&) {
  return false;
}
bool cZelMainTreeGrid::treeGridVirtualGetFont(unsigned, unsigned, unsigned&, std::string&) { return false; }
void cZelMainTreeGrid::createGrid() {}
void cZelMainTreeGrid::refreshGrid() {}
zelMainTreeGrid::cTreeRow* cZelMainTreeGrid::menuRow() { return nullptr; }
ox3::cDevice* cZelMainTreeGrid::deviceOfRow(unsigned) const { return nullptr; }
void cZelMainTreeGrid::selectFirstRow(ox3::deviceProperty::property_type, uint32_t, uint32_t, uint32_t,
                                      zel::zel_page_type) {}
void cZelMainTreeGrid::send(zel::zel_action_type, std::initializer_list<int>) {}
