#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"

void cZelGenericPage::generateMenu(ox3::cOxMenuEntry& menu) { menu.items.clear(); }
void cZelGenericPage::showMenu() {}
void cZelGenericPage::updateMenuActivation() {}
void cZelGenericPage::severityLevelChanged(unsigned) {}
void cZelGenericPage::showOverview() {}
void cZelGenericPage::showCrateDetails(unsigned) {}
void cZelGenericPage::showModuleDetails(unsigned, unsigned) {}
void cZelGenericPage::showChannelDetails(unsigned, unsigned, unsigned) {}
void cZelGenericPage::moveLevelUp() {}
void cZelGenericPage::moveLevelDown() {}
void cZelGenericPage::moveLevelToNext() {}
void cZelGenericPage::moveLevelToPrevious() {}
void cZelGenericPage::showConfiguration() {}
void cZelGenericPage::showConfiguration(cZelAction&) {}
void cZelGenericPage::confirmVoltageChanges() {}
void cZelGenericPage::confirmVoltageChanges(ox3::cDeviceProperty&, zel::zel_action_type) {}
void cZelGenericPage::clearEvents() {}
void cZelGenericPage::removeDevice() {}
void cZelGenericPage::showCurrentStatus() {}
