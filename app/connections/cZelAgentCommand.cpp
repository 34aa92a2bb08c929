#include "app/connections/cZelAgentCommand.h"

#include "app/core/cZelGuiMainData.h"

namespace zelAgentCommand {

cPropGrid::cPropGrid(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration, cZelGuiMainData& data)
    : wxTreeGridProperties(parent, configuration, *this), mData(&data) {}

void cPropGrid::setToDefaults() {}
void cPropGrid::update() {}
void cPropGrid::startSnmpAgent(std::vector<long long>&) {}
void cPropGrid::startSerialAgent(std::vector<long long>&) {}
bool cPropGrid::executeAction(cZelAction&) { return false; }
void cPropGrid::treeGridPropertiesVirtualElementActivated(const std::string&) {}
void cPropGrid::treeGridPropertiesVirtualContextMenu(std::string) {}
void cPropGrid::treeGridPropertiesVirtualValueHasChanged() {}
bool cPropGrid::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  return mEditable && wxTreeGridProperties::treeGridVirtualIsEditable(column, row);
}

}  // namespace zelAgentCommand

cZelAgentCommand::cZelAgentCommand(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mData(&data),
      mOwner(&owner),
      mConfiguration(std::make_unique<wxTreeGridPropertiesConfiguration>()) {}

cZelAgentCommand::~cZelAgentCommand() = default;

bool cZelAgentCommand::executeAction(cZelAction&) { return false; }
bool cZelAgentCommand::start(cZelAction&) { return false; }
bool cZelAgentCommand::stop() { return false; }
