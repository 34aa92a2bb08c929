#ifndef OX_DEVICES_SNMP_CSNMPREDARUCRATE_H
#define OX_DEVICES_SNMP_CSNMPREDARUCRATE_H

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/zelAgentCrateType.h"
#include "devices/snmp/cSnmpDevice.h"
#include "devices/snmp/cSnmpModule.h"
#include "devices/snmp/snmpUpdateNumbers.h"
#include "devices/zel/cCurveDefinition.h"

class cOxWpDataSection;

namespace ox3 {

namespace snmpRedaruCrate {

class cModule : public cSnmpModule {};
class cOutput : public cSnmpOutput {};

// Level a community grants on the simulated agent; 0 for none of them.
enum access_right_type : uint32_t {
  access_none = 0,
  access_level_1 = 1,
  access_level_2 = 2,
  access_level_3 = 3,
  access_level_4 = 4,
};

}  // namespace snmpRedaruCrate

// A REDARU crate (MPOD, MUHSE or CC24 controller). Its OID tree is the only
// source of what it shows; the module and output model is derived from the
// tree and rebuilt whole by computeStructureFromTree, never edited in
// place. An output is found by its output index (its row in the output
// table, slot x 100 + channel - 99), a module by its position in modules.
//
// Every operation runs under the device mutex: the virtual ones and those
// named lock... take it, the others expect it held. Curve sections are
// locked inside it, never the other way round. A simulated crate is built
// in-process by createAgent; there is no network agent.
class cSnmpRedaruCrate : public cSnmpDevice {
 public:
  using cModule = snmpRedaruCrate::cModule;
  using cOutput = snmpRedaruCrate::cOutput;
  using access_right_type = snmpRedaruCrate::access_right_type;

  explicit cSnmpRedaruCrate(cZelCurveData& curveData);
  // Stops feeding curves first, so no section stays open.
  ~cSnmpRedaruCrate() override;

  // --- views (data trees, tables, badges, tool tips, menus) ---
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                     std::vector<cDeviceProperty>& rows,
                                     const cDataTreeOptions& options) override;
  // The single form sets the low-voltage unit on non-Quarn outputs.
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& row,
                                           const cDataTreeOptions& options) override;
  // Appends the badges of a crate, module or channel row.
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty& row,
                                        std::vector<cDeviceProperty>& badges,
                                        const cDataTreeOptions& options) override;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& rows) override;
  // 0 none, 1 low-voltage, 2 high-voltage.
  unsigned deviceVirtualGetHardwareType(const cDeviceProperty& row) const override;
  // Reads the stored flag set without the mutex.
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& row,
                                   device::cDeviceFlags& flags) override;
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& row, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  using cDevice::deviceVirtualGetEnumValues;
  void deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                  std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override;

  // --- writes ---
  // Into the tree at once; raises the value index on success.
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllModuleChannels(const cDeviceProperty& property,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty& property,
                                              const device::cWriteDataOptions& options) override;
  using cDevice::deviceVirtualWriteDataAllCrateChannels;
  using cDevice::deviceVirtualWriteDataAllModuleChannels;
  using cSnmpDevice::deviceVirtualWriteData;
  void deviceVirtualExtendDataToAllModuleChannels(const std::vector<cDeviceProperty>& in,
                                                  std::vector<cDeviceProperty>& out) override;
  void deviceVirtualExtendDataToAllCrateChannels(const std::vector<cDeviceProperty>& in,
                                                 std::vector<cDeviceProperty>& out) override;
  void deviceVirtualExtendDataToAllCrateModules(const std::vector<cDeviceProperty>& in,
                                                std::vector<cDeviceProperty>& out) override;
  bool deviceVirtualWriteData(variable_list* variables) override;
  void deviceVirtualGenerateLogMessagesAfterWriting(const std::vector<cDeviceProperty>& written,
                                                    bool success) override;
  // Composes the SNMP SET of one property; with no transport every append
  // fails, so only the model effects remain.
  bool deviceVirtualAppendPropertyForWriteOperation(snmp_pdu* message,
                                                    const cDeviceProperty& property) override;

  // --- update cycle ---
  void deviceVirtualGetUpdateInformationFailed(unsigned index, const std::string& text) override;
  // Step `index` (snmp::update_step_type) of the update list; false after the last.
  bool deviceVirtualGetUpdateInformation(bool unused, unsigned& index, unsigned& count,
                                         std::string& oid) override;
  void deviceVirtualGetUpdateComplete(bool succeeded) override;
  bool checkUpdateStatusIsInNormalMode() const;

  // --- curves and lifecycle ---
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& row,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  // Moves the simulated values, raises the value index, samples the curves.
  void deviceVirtualUpdateTimerEvent() override;
  // Ends curve feeding for good; always true.
  bool deviceVirtualStopReadingOfData() override;
  void deviceVirtualConnectionError() override;

  // --- simulated agent ---
  bool snmpDeviceVirtualHandleRequest(int request, variable_list* variables,
                                      const std::string& community, cOxLogger& logger) override;
  // Build both trees and the model for that kind (takes the device mutex).
  void createAgent(zel::zel_agent_crate_type kind);
  void createAgent(zel::zel_agent_crate_type kind,
                   const std::vector<zel::zel_agent_slot_type>& slots);
  void recreateAgent();
  // The same with the mutex already held (the main-switch write).
  void createAgentLocked(zel::zel_agent_crate_type kind);
  void createSnmpTree(zel::zel_agent_crate_type kind);
  void completeSnmpTree();
  access_right_type getAccessRight(const std::string& community) const;
  bool handleGet(const std::vector<uint32_t>& oid, access_right_type level,
                 cDeviceProperty& result) const;
  bool handleGetNext(const std::vector<uint32_t>& oid, access_right_type level,
                     cDeviceProperty& result) const;
  // Locks; true when oid names a node of the tree (get and get-next at once).
  bool handleGetCurrentAndNext(bool& seekNext, const std::vector<uint32_t>& oid,
                               access_right_type level, cDeviceProperty& current,
                               cDeviceProperty& next);

  // --- model (device mutex held) ---
  void computeStructureFromTree();
  int findModuleIndexForOutput(unsigned outputIndex) const;
  int findOutputIndexInModule(unsigned outputIndex) const;
  int findSlotId(unsigned modulePosition) const;
  unsigned getModuleNumberForCC24() const;
  unsigned getModuleOutputsForCC24() const;
  cOutput* findChannelFromChannelIndex(unsigned outputIndex);
  const cOutput* findChannelFromChannelIndex(unsigned outputIndex) const;
  void pushFloatProperty(std::vector<uint32_t>& oid, double value);

  // --- status (device mutex held) ---
  int convertToChannelStatus(unsigned status, std::string& text, bool quarnOutput,
                             bool emergencyOff) const;
  int convertToChannelStatus(const cDeviceProperty& property, std::string& text) const;
  device_status_type convertToChannelStatus(const cDeviceProperty& status) const;
  std::string convertToChannelStatusString(const cDeviceProperty& status) const;
  int convertToModuleStatusHv(unsigned long long status, unsigned long long events,
                              std::string& text) const;
  int convertToModuleStatusLv(const cModule& module, std::string& text) const;
  int computeModuleStatus(unsigned modulePosition) const;
  std::string computeModuleStatusAsString(unsigned modulePosition) const;
  void computeAllChannelsStatus(bool logChanges);
  void computeCrateStatus();
  void computeFlagSoftwareEmergencyOffForModule(unsigned modulePosition);
  void computeVlimIlimForAllChannels();
  void computePowerForAllChannels();

  // --- values (device mutex held) ---
  bool updateDataImpl(cDeviceProperty& property);
  // The steps of updateDataImpl, in its order: types answered by name
  // (false when the type is none of them; the answer in result), the read
  // at the property's OID, channel rows, module and crate rows.
  bool updateDataHandledByType(cDeviceProperty& property, bool& result);
  bool updateSystemValue(cDeviceProperty& property) const;
  bool updateModuleIdentification(cDeviceProperty& property) const;
  bool updateDataByExactRead(cDeviceProperty& property) const;
  bool updateChannelData(cDeviceProperty& property) const;
  bool updateComputedOutputValue(const cOutput& output, cDeviceProperty& property) const;
  bool updateChannelDataFromTree(cDeviceProperty& property) const;
  bool updateModuleOrCrateData(cDeviceProperty& property);
  bool updateDataForAllModuleChannelsImpl(unsigned modulePosition, cDeviceProperty& property);
  bool updateDataForAllChannelsImpl(cDeviceProperty& property);
  bool updateModuleName(cDeviceProperty& row) const;
  bool updateModuleOutputName(cDeviceProperty& row) const;
  bool updateStatusStringAndType(cDeviceProperty& row) const;

  // --- writes (device mutex held) ---
  bool writeDataImpl(const cDeviceProperty& property);
  void expandToEntireSlotImpl(unsigned modulePosition, const cDeviceProperty& property,
                              std::vector<cDeviceProperty>& out) const;
  void appendVectorProperty(unsigned crateIndex, std::vector<cDeviceProperty>& out,
                            property_type type, unsigned row) const;
  bool appendPropertyImpl(snmp_pdu* message, const cDeviceProperty& entry);
  bool appendForWriteOperationSwitchAllChannels(snmp_pdu* message, unsigned value,
                                                unsigned modulePosition, unsigned outputIndex);
  bool appendForWriteOperationSwitchAllChannelsOn(snmp_pdu* message, unsigned modulePosition,
                                                  unsigned outputIndex);
  bool appendForWriteOperationEmergencyOffAllChannels(snmp_pdu* message,
                                                      unsigned modulePosition);
  bool appendForWriteOperationClearEmergencyAllChannels(snmp_pdu* message,
                                                        unsigned modulePosition);
  bool clearHvChannelEvents(snmp_pdu* message, unsigned modulePosition, unsigned outputIndex);
  bool clearLvChannelEvents(snmp_pdu* message, unsigned modulePosition, unsigned outputIndex);
  // The steps of deviceVirtualAppendPropertyForWriteOperation. appendScalar
  // sets the first entry of a type, appendRow the entry of a column at a row.
  bool appendScalar(snmp_pdu* message, property_type type, int64_t value);
  bool appendRow(snmp_pdu* message, property_type type, unsigned row, int64_t value);
  bool appendSwitchChannelOn(snmp_pdu* message, unsigned outputIndex);
  // A low-voltage output's emergency is kept in the model, not in the crate.
  bool appendChannelEmergencyOff(snmp_pdu* message, unsigned outputIndex);
  bool appendChannelClearEmergency(snmp_pdu* message, unsigned outputIndex);
  bool isQuarnModuleOrNone(int modulePosition) const;
  // By the kind of module at that position (-1 for none).
  bool clearChannelEvents(snmp_pdu* message, int modulePosition, unsigned outputIndex);
  bool appendModuleClearEvents(snmp_pdu* message, unsigned modulePosition);
  bool appendCrateClearEvents(snmp_pdu* message);
  bool appendSetValue(snmp_pdu* message, const cDeviceProperty& property);

  // --- curves (device mutex held) ---
  void updateCurveValues();
  void addChannelCurves(const cDeviceProperty& row, std::vector<zel::cCurveDefinition>& curves,
                        const cOutput& output) const;
  bool addCurveToSlot(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                      const cDataTreeOptions& options, const cModule& module,
                      property_type curveColumn, property_type rowType) const;
  bool addCurveToChannel(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                         const cDataTreeOptions& options, unsigned outputIndex,
                         property_type curveColumn, property_type rowType,
                         unsigned channelNumber) const;
  void adjustImeas();
  void adjustVterm();
  void adjustVsense();
  // The value of that type to 0 at every output that is not QUARN and is off,
  // and the output's powers with it.
  void zeroOffOutputs(property_type type);

  // --- trees and tables (device mutex held) ---
  bool generateCrateTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                         const cDataTreeOptions& options) const;
  bool generateAllSlotsTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                            const cDataTreeOptions& options) const;
  bool generateSlotTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                        const cDataTreeOptions& options) const;
  bool generateSlotChannelTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options) const;
  bool generateAllChannelsTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options) const;
  bool generateChannelTree(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                           const cDataTreeOptions& options) const;
  bool generateCrateMonitoringTree(const cDeviceProperty& parent,
                                   std::vector<cDeviceProperty>& rows,
                                   const cDataTreeOptions& options) const;
  bool generateModuleMonitoringTree(const cDeviceProperty& parent,
                                    std::vector<cDeviceProperty>& rows,
                                    const cDataTreeOptions& options) const;
  bool generateChannelEventStatus(const cDeviceProperty& parent,
                                  std::vector<cDeviceProperty>& rows,
                                  const cDataTreeOptions& options) const;
  bool generateSlotControl(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                           const cDataTreeOptions& options) const;
  bool generateSlotEventMask(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                             const cDataTreeOptions& options) const;
  bool generateChannelEventMask(const cDeviceProperty& parent,
                                std::vector<cDeviceProperty>& rows,
                                const cDataTreeOptions& options) const;
  bool generateCrateProperties(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options) const;
  bool generateModuleProperties(const cDeviceProperty& parent,
                                std::vector<cDeviceProperty>& rows,
                                const cDataTreeOptions& options) const;
  bool generateChannelProperties(const cDeviceProperty& parent,
                                 std::vector<cDeviceProperty>& rows,
                                 const cDataTreeOptions& options) const;
  bool generateChannelValues(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                             const cDataTreeOptions& options) const;
  bool generateCrateStatus(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                           const cDataTreeOptions& options) const;
  bool generateCrateControl(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                            const cDataTreeOptions& options) const;
  bool generateSlotStatus(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                          const cDataTreeOptions& options) const;
  bool generateSlotEventStatus(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options) const;
  bool generateModuleStatusPlusEvents(const cDeviceProperty& parent,
                                      std::vector<cDeviceProperty>& rows,
                                      const cDataTreeOptions& options) const;
  bool generateChannelStatus(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                             const cDataTreeOptions& options) const;
  bool generateChannelControl(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                              const cDataTreeOptions& options) const;

  // --- badges, tool tips, flags, menus (device mutex held) ---
  void defineCrateFlags();
  void generateCrateBadges(const cDeviceProperty& row, std::vector<cDeviceProperty>& badges,
                           const cDataTreeOptions& options) const;
  void generateModuleBadges(const cDeviceProperty& row, std::vector<cDeviceProperty>& badges,
                            const cDataTreeOptions& options, bool connected) const;
  void generateModuleBadgesHv(const cDeviceProperty& row, std::vector<cDeviceProperty>& badges,
                              const cDataTreeOptions& options, bool connected) const;
  void generateModuleBadgesLv(const cModule& module, const cDeviceProperty& row,
                              std::vector<cDeviceProperty>& badges,
                              const cDataTreeOptions& options, bool connected) const;
  void generateChannelBadges(const cDeviceProperty& row, std::vector<cDeviceProperty>& badges,
                             const cDataTreeOptions& options, bool connected) const;
  std::string generateSlotToolTip(const cDeviceProperty& row,
                                  const cDataTreeOptions& options) const;
  std::string generateChannelToolTip(const cDeviceProperty& row,
                                     const cDataTreeOptions& options) const;
  bool getCrateDeviceMenu(const cDeviceProperty& row, device::cDeviceMenuEntry& menu,
                          const device::cDeviceMenuOptions& options) const;
  bool getModuleDeviceMenu(const cDeviceProperty& row, device::cDeviceMenuEntry& menu,
                           const device::cDeviceMenuOptions& options) const;
  bool getChannelDeviceMenu(const cDeviceProperty& row, device::cDeviceMenuEntry& menu,
                            const device::cDeviceMenuOptions& options) const;

  // --- tree look-ups shared by the views ---
  // The entry of a column at a row (the tree's findVectorImpl); columns of
  // the output and module tables are first sought where the REDARU tree
  // keeps them, so a look-up need not walk the tree.
  bool lookUp(property_type type, unsigned row, cDeviceProperty& result) const;
  bool lookUp(property_type type, unsigned row, std::vector<uint32_t>& oid) const;
  // The entry of a column at a row, read again at exactly its OID.
  bool exactLookUp(property_type type, unsigned row, cDeviceProperty& result) const;
  // The entry at exactly oid.
  bool readExact(const std::vector<uint32_t>& oid, cDeviceProperty& result) const;

  // --- fields, in their fixed order ---
  std::vector<cDeviceProperty> agentProperties;  // cells a get may answer
  std::vector<uint32_t> redaruBaseOid;
  cSnmpTree snmpTree;  // root: the REDARU enterprise node
  std::string redaruBaseOidText;
  bool flagSimulatedMainSwitchOn = true;
  std::vector<cOutput> outputs;
  std::vector<cModule> modules;
  std::array<std::string, 4> communities;  // levels 1 to 4 of the simulated agent
  bool flagMainSwitchOn = false;
  uint32_t numberOfModules = 0;
  uint32_t numberOfOutputs = 0;
  zel::zel_agent_crate_type agentCrateType = zel::zel_agent_crate_mpod;
  bool flagAgentCreated = false;  // the tree was built by createAgent
  // Atomic: the SNMP reader and the GUI thread use them without the mutex.
  std::atomic<bool> flagCheckForCC24 = true;
  std::atomic<bool> flagIsCC24 = false;
  std::array<double, 2> lastCurveUpdateTimes = {-1e300, -1e300};  // slow, fast (s)
  cOxWpDataSection* crateCurveSection = nullptr;  // not owned
  std::array<zel::cCurveDefinition, 2> crateCurveDefinitions;  // "Pterm", auxiliary power
  std::vector<std::vector<uint32_t>> curveOids;
  std::atomic<uint32_t> updateMode = snmp::update_not_started;  // an snmp::update_mode_type

 private:
  bool hasModule(unsigned position) const { return position < modules.size(); }

  // Rebuilds the model from the tree read in a full pass and enters a normal mode.
  void endFullPass();

  // The steps of computeStructureFromTree. locateModuleRow moves cursor to
  // the next module's row of the tree and false when there is none left.
  unsigned countModulesInTree(bool& cc24);
  bool locateModuleRow(cModule& module, bool cc24, unsigned& cursor, unsigned& slot, unsigned& row) const;
  void readModuleDescription(cModule& module, unsigned row) const;
  // The number of curves the module's section held before.
  unsigned openModuleCurveSection(cModule& module, cZelCurveData* plugin) const;
  void addModuleOutputs(cModule& module, size_t position, unsigned slot, bool cc24, bool withCurves,
                        unsigned samples);
  void addOutputCurves(const cModule& module, unsigned channel, unsigned samples, cOutput& output) const;
  void addModuleCurves(cModule& module, unsigned slot, unsigned samples, unsigned earlierCount, double t) const;
  void openCrateCurveSection(cZelCurveData& plugin, unsigned samples, double t);
};

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPREDARUCRATE_H
