#ifndef OX_DEVICES_CCONNECTIONDATA_H
#define OX_DEVICES_CCONNECTIONDATA_H

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/zelAgentSlotType.h"

namespace zel {
class cCurveDefinition;
}

namespace ox3 {

class cZelCurveData;

// Everything one Quarn connection knows about its modules: one property
// collection per module (module index = position) and the write actions
// the reading thread has not taken yet. No lock of its own: every member
// runs with the owning device's mutex held by the caller.
class cConnectionData {
 public:
  using property_type = deviceProperty::property_type;
  using device_status_type = deviceProperty::device_status_type;

  cConnectionData() = default;
  cConnectionData(const cConnectionData&) = delete;
  cConnectionData& operator=(const cConnectionData&) = delete;
  // Queued actions go first, then the modules.
  ~cConnectionData();

  // --- look-ups by the property's module and channel index ---
  cDevicePropertyCollection* findModule(const cDeviceProperty& property);
  const cDevicePropertyCollection* findModule(const cDeviceProperty& property) const;
  cDevicePropertyCollection* findChannel(const cDeviceProperty& property);
  const cDevicePropertyCollection* findChannel(const cDeviceProperty& property) const;
  bool getChannelPropertyAsInteger(const cDeviceProperty& property, property_type type,
                                   int& value) const;
  bool getChannelPropertyAsString(const cDeviceProperty& property, property_type type,
                                  std::string& text) const;

  // --- writes said as not written ---
  // The line shows as the channel's status (an error) in place of the
  // module's word until the user writes to that channel or its module again.
  void noteNotWrittenLocked(uint32_t slot, uint32_t channel, const std::string& text);
  // Empty when there is none.
  std::string notWrittenNoticeLocked(uint32_t slot, uint32_t channel) const;
  // The module's read-back showed the write taken after all: the channel
  // shows the module's word again.
  void clearNotWrittenLocked(uint32_t slot, uint32_t channel);
  // Another module answers where the listed ones did: the list is emptied
  // for it, and its rows show none of the notices said of the modules that
  // went.
  void forgetModulesLocked();

  // --- write queue; true means accepted, not sent; each write is the
  // user's answer to the channels' not-written notices it reaches ---
  bool writeDataLocked(const cDeviceProperty& property, const device::cWriteDataOptions& options);
  // A clear-all-events (127) becomes one clear-module-events (119) per module.
  bool writeDataLocked(const std::vector<cDeviceProperty>& properties,
                       const device::cWriteDataOptions& options);
  bool writeDataAllCrateModulesLocked(const std::vector<cDeviceProperty>& properties,
                                      const device::cWriteDataOptions& options);
  // The crate forms cover the channels of the first module.
  bool writeDataEntireCrateLocked(const cDeviceProperty& property,
                                  const device::cWriteDataOptions& options);
  bool writeDataEntireCrateLocked(const std::vector<cDeviceProperty>& properties,
                                  const device::cWriteDataOptions& options);
  bool writeDataEntireSlotLocked(const cDeviceProperty& property,
                                 const device::cWriteDataOptions& options);
  bool writeDataEntireSlotLocked(const std::vector<cDeviceProperty>& properties,
                                 const device::cWriteDataOptions& options);
  // At most one action per module and none for a busy module, appended to
  // `actions` in queue order.
  void getExecutableActionsFromQueueLocked(std::list<cDeviceProperty>& actions);
  // The first action whose module is not busy; `action` untouched when none.
  // The action stays in flight, still counted as queued, until the reading
  // thread calls actionHandledLocked.
  void getExecutableActionsFromQueueLocked(cDeviceProperty& action);
  void actionHandledLocked() { actionIsInFlight_ = false; }
  // What each queued action is to do and where ("Vset 333 V for channel 2 of
  // module 0"), oldest first, the one in flight first of all. The take form
  // empties the queue and withdraws the one in flight: it must not reach
  // the link after it was named as not sent.
  // `byName` names each module as its rows do (its description, else
  // "Module n") in place of "module n".
  enum class moduleNaming { byIndex, byName };
  std::vector<std::string> describeQueuedWritesLocked(moduleNaming naming = moduleNaming::byIndex) const;
  // One action's part of that list.
  static std::string describeWrite(const cDeviceProperty& action);
  std::string describeWriteLocked(const cDeviceProperty& action, moduleNaming naming) const;
  std::vector<std::string> takeQueuedWritesLocked(moduleNaming naming = moduleNaming::byIndex);
  bool writesWithdrawnLocked() const { return writesWithdrawn_; }

  // --- simulation ---
  // Exactly one module afterwards (the first kept, the others destroyed),
  // initialised as the simulated module of the kind with its start values;
  // a "Can Device ID" 0 unless the kind is 21 or 22; its curves in `curves`
  // when given. `count` is not used. Always true.
  bool createAgent(zel::zel_agent_device_type kind, unsigned int count, cZelCurveData* curves);

  // --- live curves ---
  // A module identified anew (the list is emptied on every reconnection)
  // feeds the section that this connection's module of that name fed
  // before, emptied, so that reconnecting adds no curves to the store.
  bool createCurvesLocked(cZelCurveData& curveData);
  bool createCurvesLocked(unsigned index, cZelCurveData& curveData,
                          cDevicePropertyCollection& module);
  void getAssociatedCurvesLocked(const cDeviceProperty& property,
                                 std::vector<zel::cCurveDefinition>& curves);

  // --- spreadsheet, status-change messages, firmware options ---
  bool defineSpreadsheetRowLocked(const cDeviceProperty& node, std::vector<cDeviceProperty>& row);
  std::string generateLogMessageForModuleStatusChange(unsigned module, bool responding,
                                                      unsigned& severity);
  std::string generateLogMessageForChannelStatusChange(unsigned module, unsigned channel,
                                                       bool responding, unsigned& severity);
  void checkAvailabilityOfOptions(const std::string& firmware, double release, bool& option1,
                                  bool& option2, bool& option3, bool& option4, bool& option5,
                                  bool& option6, bool& option7, bool& option8, bool& option9,
                                  bool& option10, bool& option11) const;

  // --- the GUI's single-value reads and enumeration texts ---
  // A channel index of 10000 or more asks for a module value.
  bool updateDataImpl(cDeviceProperty& request, bool connected);
  bool updateStatusStringAndType(cDeviceProperty& request, bool connected) const;
  bool updateModuleOutputName(cDeviceProperty& request, bool connected) const;
  // Appends.
  void getEnumValuesLocked(const cDeviceProperty& property, std::vector<std::string>& texts) const;

  // --- views of a crate, module or channel node ---
  // Empties `entries` first.
  bool generateDataTreeLocked(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                              const cDataTreeOptions& options, bool connected,
                              device_status_type status, const std::string& connection) const;
  bool generateCrateTree(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                         const cDataTreeOptions& options, bool connected,
                         const std::string& connection) const;
  bool generateAllSlotsTree(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                            const cDataTreeOptions& options, bool connected) const;
  void addCrateInformation(std::vector<cDeviceProperty>& entries,
                           const std::string& connection) const;
  bool generateCrateProperties(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                               const cDataTreeOptions& options, device_status_type status,
                               const std::string& connection) const;
  bool generateStatusFlagsLocked(const cDeviceProperty& node, std::vector<cDeviceProperty>& flags,
                                 const cDataTreeOptions& options, bool connected) const;
  bool generateSlotStatusFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& flags,
                               const cDataTreeOptions& options, bool connected) const;
  bool generateChannelStatusFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& flags,
                                  const cDataTreeOptions& options, bool connected) const;
  std::string generateToolTipLocked(const cDeviceProperty& node, const cDataTreeOptions& options,
                                    bool connected, device_status_type status,
                                    const std::string& connection) const;
  std::string generateCrateToolTip(const cDeviceProperty& node, const cDataTreeOptions& options,
                                   bool connected, device_status_type status,
                                   const std::string& connection) const;
  std::string generateSlotToolTip(const cDeviceProperty& node, const cDataTreeOptions& options,
                                  bool connected, device_status_type status,
                                  const std::string& connection) const;
  std::string generateChannelToolTip(const cDeviceProperty& node, const cDataTreeOptions& options,
                                     bool connected, device_status_type status,
                                     const std::string& connection) const;
  // Empties the menu's entries first; always true.
  bool getDeviceMenuLocked(const cDeviceProperty& node, device::cDeviceMenuEntry& menu,
                           const device::cDeviceMenuOptions& options, bool connected) const;

  std::vector<cDevicePropertyCollection> moduleList;
  std::list<cDeviceProperty> actionQueue;  // oldest first

 private:
  // "Vset 333 V for channel 2 of <module>", in the words of writeWords.
  static std::string describeWriteOf(const cDeviceProperty& action, const std::string& module);
  // The module a section was made for, by the name and the serial number
  // that its section name was made from.
  struct cOwnCurveSection {
    std::string moduleName;  // getCurveSectionName
    std::string serial;      // empty when the module had none
    cOxWpDataSection* section;
  };
  static cOwnCurveSection describeCurveSection(unsigned index,
                                               const cDevicePropertyCollection& module);
  // A section made for such a module that no module of the list feeds and
  // that the store still offers (neither closed nor released); null when
  // there is none.
  cOxWpDataSection* findIdleCurveSection(const cOwnCurveSection& wanted) const;

  // The sections claimed by this connection's modules; the store owns them.
  std::vector<cOwnCurveSection> ownCurveSections_;
  cDeviceProperty actionInFlight_;
  bool actionIsInFlight_ = false;
  bool writesWithdrawn_ = false;
  // Slot and channel of a write said as not written, and its line.
  std::map<std::pair<uint32_t, uint32_t>, std::string> notWrittenNotices_;
  void clearNoticesOf(const cDeviceProperty& write);
};

}  // namespace ox3

#endif  // OX_DEVICES_CCONNECTIONDATA_H
