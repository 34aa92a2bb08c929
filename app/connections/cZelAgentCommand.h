#ifndef OX_APP_CONNECTIONS_CZELAGENTCOMMAND_H
#define OX_APP_CONNECTIONS_CZELAGENTCOMMAND_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridProperties.h"

class cZelGuiMainData;

namespace zelAgentCommand {

// The agent's settings as property rows: agent kind, serial port and
// device, the SNMP agent's command line, the emulated crate and one row per
// slot. The settings live here only and take their defaults when the grid
// is built. A change of the crate type rebuilds the slot rows at once.
class cPropGrid : public wxTreeGridProperties, public wxTreeGridPropertiesVirtual {
 public:
  cPropGrid(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration, cZelGuiMainData& data);

  void setToDefaults();
  // Rebuilds every row from the settings.
  void update();
  // The slot kinds of the emulated crate, in slot order; starts nothing and
  // adds no identifier.
  void startSnmpAgent(std::vector<int64_t>& identifiers);
  void startSerialAgent(std::vector<int64_t>& identifiers);
  // Action 1, or 154 with the SNMP agent, runs startSnmpAgent on the
  // action's integer results; always false.
  bool executeAction(cZelAction& action);

  void treeGridPropertiesVirtualElementActivated(const std::string& name) override;
  void treeGridPropertiesVirtualContextMenu(std::string name) override;
  void treeGridPropertiesVirtualValueHasChanged() override;
  // False while editing is switched off.
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;

  void setEditable(bool editable) { mEditable = editable; }
  bool getEditable() const { return mEditable; }

  const std::vector<unsigned>& getSlots() const { return mSlots; }
  // What the last startSnmpAgent built.
  const std::vector<unsigned>& getAgentSlotKinds() const { return mAgentSlotKinds; }

  cZelGuiMainData* mData;
  std::string mAgentCommand;
  unsigned mCrateTypeShown = 0;
  unsigned mCrateType = 0;
  // The agent kinds of the "Agent Type" choice, in its order.
  static constexpr unsigned kAgentRs232 = 0;
  static constexpr unsigned kAgentSnmp = 1;
  unsigned mAgentType = kAgentRs232;
  std::vector<unsigned> mSlots;
  std::vector<std::string> mCrateTypeNames;
  std::vector<std::string> mSlotContentNames;
  std::vector<std::string> mSerialDeviceNames;
  std::vector<std::string> mAgentTypeNames;
  std::string mSerialPort;
  unsigned mSerialDevice = 0;

 private:
  std::vector<unsigned> mAgentSlotKinds;
  bool mEditable = true;
};

}  // namespace zelAgentCommand

// The Agent page: the property grid of an instrument agent's settings and
// the start and stop requests of the page's buttons. A start locks the
// grid, switches the buttons through the owner and builds the slot list;
// it runs no agent. A stop disables the stop button, empties the device
// tree and makes the grid editable again.
// GUI thread only; the owner outlives the page.
class cZelAgentCommand : public gtkOxWidget {
 public:
  cZelAgentCommand(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner);
  ~cZelAgentCommand() override;

  // Start (1, 2, 154) and stop (153) requests; false for anything else.
  bool executeAction(cZelAction& action);

  zelAgentCommand::cPropGrid* getGrid() const { return mGrid; }

 private:
  bool start(cZelAction& action);
  bool stop();

  [[maybe_unused]] cZelGuiMainData* mData;
  cZelVirtual* mOwner;
  zelAgentCommand::cPropGrid* mGrid = nullptr;
  std::unique_ptr<wxTreeGridPropertiesConfiguration> mConfiguration;
};

#endif  // OX_APP_CONNECTIONS_CZELAGENTCOMMAND_H
