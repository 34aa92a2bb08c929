#include "app/connections/cZelAgentCommand.h"

#include "app/core/cZelGuiMainData.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelAgentCommand {

namespace {

constexpr const char* kDefaultAgentAddress = "192.168.0.100";

// The emulated crates, in the order of their names.
constexpr unsigned kCrate8Slots = 0;
constexpr unsigned kCrate16Slots = 1;

}  // namespace

cPropGrid::cPropGrid(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration, cZelGuiMainData& data)
    : wxTreeGridProperties(parent, configuration, *this), mData(&data) {
  setWidgetMinimumSize(150, 200);
  enableLevelDependentSorting("", "");
  mAgentTypeNames = {"RS232", "SNMP"};
  mCrateTypeNames = {"Redaru MPOD 8 channels", "Redaru MPOD 16 channels"};
  mSlotContentNames = {"empty", "quarn HV Supply"};
  mSerialDeviceNames = {"quarn ZUZ/ZOZ RS232"};
  columnLabels[0] = "Emulated Instrument Configuration";
  setToDefaults();
}

void cPropGrid::setToDefaults() {
  mCrateType = mCrateTypeShown = 0;
  mSlots = {0, 2, 0, 1};
  const std::string address = kDefaultAgentAddress;
  mAgentCommand = "-r -f -Le -C --rocommunity=\"tembix " + address + "\" --rwcommunity=\"zoth " + address + "\" " +
                  address + ":161";
  mSerialPort = "/dev/ttyS4";
  mSerialDevice = 0;
  mAgentType = kAgentRs232;
  update();
}

void cPropGrid::update() {
  clear();
  addEnumProperty("Agent Type", mAgentType, mAgentTypeNames, true);
  addRefProperty("Serial Port", mSerialPort, true);
  addEnumProperty("Serial Port Device", mSerialDevice, mSerialDeviceNames, true);
  addRefProperty("SMNP Agent Command", mAgentCommand, true);
  mCrateTypeShown = mCrateType;
  addEnumProperty("SMNP Emulated Crate", mCrateType, mCrateTypeNames, true);
  if (mCrateType == kCrate8Slots)
    mSlots.resize(8, 0);
  else if (mCrateType == kCrate16Slots)
    mSlots.resize(16, 0);
  for (size_t slot = 0; slot < mSlots.size(); ++slot)
    addEnumProperty("Crate Slot " + std::to_string(slot), mSlots[slot], mSlotContentNames, true);
  finishedAddingProperties();
}

void cPropGrid::startSnmpAgent(std::vector<int64_t>&) { mAgentSlotKinds = mSlots; }

void cPropGrid::startSerialAgent(std::vector<int64_t>&) {}

bool cPropGrid::executeAction(cZelAction& action) {
  if (action.type == zel::act_agent_start ||
      (action.type == zel::act_agent_start_button && mAgentType == kAgentSnmp)) {
    startSnmpAgent(action.intReturnValues);
    if (!action.intReturnValues.empty()) action.handled = true;
  }
  return false;
}

void cPropGrid::treeGridPropertiesVirtualElementActivated(const std::string&) {}

void cPropGrid::treeGridPropertiesVirtualContextMenu(std::string) {}

void cPropGrid::treeGridPropertiesVirtualValueHasChanged() {
  if (mCrateType != mCrateTypeShown) update();
}

bool cPropGrid::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  return mEditable && wxTreeGridProperties::treeGridVirtualIsEditable(column, row);
}

}  // namespace zelAgentCommand

cZelAgentCommand::cZelAgentCommand(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mData(&data),
      mOwner(&owner),
      mConfiguration(std::make_unique<wxTreeGridPropertiesConfiguration>()) {
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->maxPaddingVer = 5;
  sizer->maxPaddingHor = 0;
  setBoxSizer(sizer);
  mGrid = new zelAgentCommand::cPropGrid(this, *mConfiguration, data);
  sizer->addManagedWidget(mGrid);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height + 10);
}

cZelAgentCommand::~cZelAgentCommand() {
  // The grid refers to the configuration: it goes first.
  destroyWidget();
}

bool cZelAgentCommand::executeAction(cZelAction& action) {
  if (mGrid == nullptr) return false;
  switch (action.type) {
    case zel::act_agent_start:
    case zel::act_agent_start_2:
    case zel::act_agent_start_button: return start(action);
    case zel::act_agent_stop: return stop();
    default:
      return false;
  }
}

bool cZelAgentCommand::start(cZelAction& action) {
  mGrid->setEditable(false);
  mGrid->hideTextEditor();
  mOwner->zelVirtualCallBack(zel::act_enable_accept_changes, 0);
  mOwner->zelVirtualCallBack(zel::act_enable_interrupt_search, 1);
  mOwner->zelVirtualCallBack(zel::act_enable_reset_to_defaults, 0);
  action.intReturnValues.clear();
  if (action.type == zel::act_agent_start ||
      (action.type == zel::act_agent_start_button && mGrid->mAgentType == mGrid->kAgentSnmp))
    mGrid->startSnmpAgent(action.intReturnValues);
  if (!action.intReturnValues.empty()) action.handled = true;
  if (!action.handled) return false;
  const std::vector<int64_t> identifiers = action.intReturnValues;
  for (int64_t identifier : identifiers) {
    if (identifier == 0) continue;
    mOwner->zelVirtualCallBack(zel::act_agent_emulated_device,
                               static_cast<int>(identifier & 0xFFFFFFFF));
    mOwner->zelVirtualCallBack(zel::act_device_added_request,
                               static_cast<int>(identifier & 0xFFFFFFFF));
    action.handled = true;
    action.setIntReturnValue(identifier, 0);
  }
  return true;
}

bool cZelAgentCommand::stop() {
  mOwner->zelVirtualCallBack(zel::act_enable_interrupt_search, 0);
  mOwner->zelVirtualCallBack(zel::act_agent_stopped);
  mGrid->setEditable(true);
  return false;
}
