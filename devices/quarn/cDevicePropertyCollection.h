#ifndef OX_DEVICES_CDEVICEPROPERTYCOLLECTION_H
#define OX_DEVICES_CDEVICEPROPERTYCOLLECTION_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/quarn/cRampDirection.h"

class cOxWpDataSection;

namespace zel {
class cCurveDefinition;
}

namespace ox3 {

class cQuarnDudiCanFrame;
class cZelCurveData;

// What the system knows about one Quarn module, or about one channel of
// one: its values keyed by property type, its polling state and the handle
// of its live curves. A module holds one nested collection per channel; a
// channel never has channels of its own. A plain value type without a lock:
// every member runs with the owning device's mutex held by the caller.
class cDevicePropertyCollection {
 public:
  using property_type = deviceProperty::property_type;
  using device_status_type = deviceProperty::device_status_type;

  cDevicePropertyCollection() = default;
  cDevicePropertyCollection(const cDevicePropertyCollection&) = default;
  cDevicePropertyCollection& operator=(const cDevicePropertyCollection&) = default;
  ~cDevicePropertyCollection() = default;

  // --- inserting a prepared property (never replaces an entry) ---
  // Sets writable flag and unit from the type, makes the action and
  // mode/polarity types enumerations, then files it under its label or,
  // without one, under its type.
  void insertProperty(cDeviceProperty& property);
  // Only float (data type 1) and unsigned long long (data type 5).
  template <typename T>
  void insertProperty(property_type type, const T& value) = delete;

  // --- create or update a value of this collection; true when changed ---
  bool createPropertyDoubleValue(property_type type, double value);
  // The type's unit suffix is cut from `text` in place first.
  bool createPropertyDoubleValue(property_type type, cOxString& text);
  bool createPropertyIntegerValue(property_type type, int value);
  bool createPropertyIntegerValue(property_type type, cOxString& text);
  bool createPropertyStringValue(property_type type, const std::string& text);

  // --- the same on one channel; false for a channel that does not exist ---
  bool createSubPropertyDoubleValue(unsigned channel, property_type type, double value);
  bool createSubPropertyIntegerValue(unsigned channel, property_type type, int value);
  bool createSubPropertyStringValue(unsigned channel, property_type type, const std::string& text);

  // --- one answer text per channel; `changed` is only ever set ---
  void createAllSubPropertyDoubleValue(property_type type, std::vector<cOxString>& texts,
                                       bool& changed);
  void createAllSubPropertyIntegerValue(property_type type, std::vector<cOxString>& texts,
                                        bool& changed);

  // --- change an existing value; false when absent ---
  bool setPropertyIntegerValue(property_type type, int value);
  bool setPropertyDoubleValue(property_type type, double value);
  bool setPropertyStringValue(property_type type, const std::string& text);
  bool setSubPropertyIntegerValue(unsigned channel, property_type type, int value);
  bool setSubPropertyDoubleValue(unsigned channel, property_type type, double value);
  bool setSubPropertyStringValue(unsigned channel, property_type type, const std::string& text);

  // --- reading; false when absent ---
  bool getPropertyValueAsDouble(property_type type, double& value) const;
  bool getPropertyValueAsFloat(property_type type, float& value) const;
  bool getPropertyValueAsInteger(property_type type, int& value) const;
  bool getPropertyValueAsString(property_type type, std::string& text) const;
  // The text parts received so far, joined in order.
  std::string catTmpData() const;

  // --- the GUI's reads and writes ---
  bool updateProperty(cDeviceProperty& request) const;
  bool updateProperty(property_type type, cDeviceProperty& request) const;
  // Mode and polarity are writable only while the channel is off.
  bool setPropReadWrite(cDeviceProperty& property) const;
  bool writeDataLocked(const cDeviceProperty& property, const device::cWriteDataOptions& options);

  // --- measured values from answer texts, also pushed into live curves ---
  bool setModuleTemperature(cOxString& text);
  bool setModuleSupply24V(cOxString& text);
  bool setModuleSupply5V(cOxString& text);
  void setAllSubMeasuredCurrent(std::vector<cOxString>& texts, bool& changed);

  // --- channel limits from the module's percent limits ---
  void computeAllSubPropertyVoltageCurrentLimits(bool& changed);
  void computePropertyVoltageCurrentLimits(double voltageFactor, double currentFactor,
                                           bool& changed);

  // --- availability of the module's queries, by poll step ---
  bool checkPropertyIsAvailable(unsigned step) const;
  void queryFailed(unsigned step);
  void querySucceeded(unsigned step);
  void setPropertyIsAvailable(unsigned step, bool available);

  // --- utilities ---
  static void removeUnitFromString(cOxString& text, property_type type);
  static unsigned snmpHexStringBitConversion(unsigned bit);
  // One firmware reports channel 0 as 15.
  void fixChannelIndexBug(unsigned int& channel) const;
  void fixChannelIndexBug(unsigned char& channel) const;

  // --- module families and channels ---
  void initModule(zel::device_interface_type kind, bool simulated);
  void initModuleChannels(zel::device_interface_type kind, unsigned count, bool simulated);
  bool resizeChannels(unsigned count);
  void initChannel(zel::device_interface_type kind, bool simulated);
  void initZudModule(bool simulated);
  void initZavModule(bool simulated);
  void initZudChannel(bool simulated);
  void initZavChannel(bool simulated, bool withLimits, bool withModes, bool withPolarity);

  // --- mode and polarity lists reported for all channels ---
  void createAllSubPropertyModeList(const cOxString& answer, bool& changed);
  void createAllSubPropertyVoltageModeList(const cOxString& answer, bool& changed);
  void createAllSubPropertyCurrentModeList(const cOxString& answer, bool& changed);
  void createAllSubPropertyPolarityList(const cOxString& answer, bool& changed);
  // Which list an answer of "group;group;..." (one group per channel) holds.
  enum class mode_list_kind { voltage_modes, current_modes, polarities, mode_numbers };
  void createAllSubPropertySomethingModeList(const cOxString& answer, bool& changed,
                                             mode_list_kind listKind);
  void createPropertyModeList(const cOxString& text, bool& changed);
  void createPropertyVoltageModeList(const cOxString& text, bool& changed);
  void createPropertyCurrentModeList(const cOxString& text, bool& changed);
  void createPropertyPolarityList(const cOxString& text, bool& changed);

  // --- texts for the GUI ---
  std::string convertOutputModeToString(unsigned index) const;
  std::string getOutputModeAsString() const;
  std::string getOutputPolarityAsString() const;
  // Appends; the position of a text is the value it stands for.
  void getEnumValues(const cDeviceProperty& property, std::vector<std::string>& values) const;
  std::string getModuleName(unsigned index) const;
  // The serial number as the unsigned 32-bit number it is; false when absent.
  bool getSerialNumberText(std::string& text) const;

  // --- status, status-change messages, flags and menus ---
  device_status_type computeModuleStatus(bool connected) const;
  std::string getModuleStatusAsString(device_status_type& status, bool connected) const;
  // Callers pass connected AND the module's moduleResponding.
  device_status_type computeChannelStatus(bool connected) const;
  std::string getChannelStatusAsString(device_status_type& status, bool connected) const;
  // Empty unless the status text differs from the one reported last.
  std::string generateLogMessageForModuleStatusChange(bool connected, unsigned int& severity);
  std::string generateLogMessageForChannelStatusChange(bool connected, unsigned int& severity);
  bool defineSpreadsheetRow(const cDeviceProperty& row,
                            std::vector<cDeviceProperty>& columns) const;
  void getChannelDeviceFlags(device::cDeviceFlags& flags) const;
  void getChannelDeviceMenu(const cDeviceProperty& node, device::cDeviceMenuEntry& menu,
                            const device::cDeviceMenuOptions& options) const;
  void getModuleDeviceMenu(const cDeviceProperty& node, device::cDeviceMenuEntry& menu,
                           const device::cDeviceMenuOptions& options) const;

  // --- data trees; each appends entries and never removes any ---
  bool addPropertyImpl(property_type type, const cDeviceProperty& node,
                       std::vector<cDeviceProperty>& entries) const;
  bool generateChannelProperties(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                 const cDataTreeOptions& options) const;
  bool generateModuleProperties(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                const cDataTreeOptions& options) const;
  bool generateModuleChannelTree(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                 const cDataTreeOptions& options, bool connected) const;
  bool generateModuleTree(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                          const cDataTreeOptions& options, bool connected) const;
  bool generateModuleSupervisionTree(const cDeviceProperty& node,
                                     std::vector<cDeviceProperty>& entries,
                                     const cDataTreeOptions& options, bool connected) const;
  bool generateChannelStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                             const cDataTreeOptions& options) const;
  bool generateChannelEventStatus(const cDeviceProperty& node,
                                  std::vector<cDeviceProperty>& entries,
                                  const cDataTreeOptions& options) const;
  bool generateChannelEventMask(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                const cDataTreeOptions& options) const;
  bool generateChannelControl(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                              const cDataTreeOptions& options) const;
  bool generateModuleStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                            const cDataTreeOptions& options) const;
  bool generateModuleEventStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                 const cDataTreeOptions& options) const;
  bool generateModuleEventMask(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                               const cDataTreeOptions& options) const;
  bool generateModuleControl(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                             const cDataTreeOptions& options) const;
  bool generateModuleEventChannelMask(const cDeviceProperty& node,
                                      std::vector<cDeviceProperty>& entries,
                                      const cDataTreeOptions& options) const;
  void generateModuleStatusFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& flags,
                                 const cDataTreeOptions& options) const;
  void generateChannelStatusFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& flags,
                                  const cDataTreeOptions& options) const;

  // --- DUDI answers of a simulated module; each frame is built in `frame`
  // and a copy appended to `replies`, the sub-device being the channel ---
  // One per channel selected by bit i of the mask, in ascending order. A
  // channel without the value answers empty (the 16-bit form: value 0 and
  // false). Output mode indexes go out plus 1 in the 8-bit forms.
  bool createMultiChannelAgentReplyDudiUi16(unsigned long long mask, property_type type,
                                            std::vector<cQuarnDudiCanFrame>& replies,
                                            cQuarnDudiCanFrame& frame, int address,
                                            unsigned short object) const;
  bool createMultiChannelAgentReplyDudiUi8(unsigned long long mask, property_type type,
                                           std::vector<cQuarnDudiCanFrame>& replies,
                                           cQuarnDudiCanFrame& frame, int address,
                                           unsigned short object) const;
  bool createMultiChannelAgentReplyDudiFloat(unsigned long long mask, property_type type,
                                             std::vector<cQuarnDudiCanFrame>& replies,
                                             cQuarnDudiCanFrame& frame, int address,
                                             unsigned short object) const;
  bool createMultiChannelAgentReplyDudiFloatUi8(unsigned long long mask, property_type type,
                                                std::vector<cQuarnDudiCanFrame>& replies,
                                                cQuarnDudiCanFrame& frame, int address,
                                                unsigned short object) const;
  // Nothing and false for a channel not below the channel count, and
  // (except the real-plus-byte form) for a channel without the value.
  bool createChannelAgentReplyDudiUi16(unsigned char channel, property_type type,
                                       std::vector<cQuarnDudiCanFrame>& replies,
                                       cQuarnDudiCanFrame& frame, int address,
                                       unsigned short object) const;
  bool createChannelAgentReplyDudiUi8(unsigned char channel, property_type type,
                                      std::vector<cQuarnDudiCanFrame>& replies,
                                      cQuarnDudiCanFrame& frame, int address,
                                      unsigned short object) const;
  bool createChannelAgentReplyDudiFloat(unsigned char channel, property_type type,
                                        std::vector<cQuarnDudiCanFrame>& replies,
                                        cQuarnDudiCanFrame& frame, int address,
                                        unsigned short object) const;
  bool createChannelAgentReplyDudiFloatUi8(unsigned char channel, property_type type,
                                           std::vector<cQuarnDudiCanFrame>& replies,
                                           cQuarnDudiCanFrame& frame, int address,
                                           unsigned short object) const;
  // A missing value answers NaN and false.
  bool createAgentReplyDudiFloat(property_type type, std::vector<cQuarnDudiCanFrame>& replies,
                                 cQuarnDudiCanFrame& frame, int address,
                                 unsigned short object) const;
  // Sub-device 0 with the module temperature; nothing and false without it.
  bool createAgentReplyCrateTemperatureSensor(std::vector<cQuarnDudiCanFrame>& replies,
                                              cQuarnDudiCanFrame& frame, int address,
                                              unsigned short object) const;
  // Ten answers, sub-devices 0 to 9: 5 V at 0 and 6, 24 V at 2, -24 V at
  // 3, 0.0 elsewhere and for a missing value; true.
  bool createAgentReplyCrateSupplyMeasurement(std::vector<cQuarnDudiCanFrame>& replies,
                                              cQuarnDudiCanFrame& frame, int address,
                                              unsigned short object) const;

  // --- SCPI answers of a simulated module ---
  // One command (header, arguments, channel list) applied to this module:
  // the answer text, `changed` set by settings. False for a malformed
  // command; an unknown one answers nothing.
  bool handleScpiAgendRequestImpl(const cOxString& command, cOxString& answer, bool& changed);

  // --- live curves ---
  static std::string getCurveName(property_type type, unsigned first, unsigned last);
  // The name of the module's curve section before it is made unique: the
  // description, else the module name, else the serial number; empty when
  // the module has none of them.
  std::string getCurveSectionName(unsigned module) const;
  // Without a section of its own yet, the module feeds `earlier` (a section
  // of its connection that no other module feeds) when one is given, its
  // samples kept behind a gap, and claims a section of a free name
  // otherwise.
  bool createModuleCurves(unsigned module, cZelCurveData& curves,
                          cOxWpDataSection* earlier = nullptr);
  void createSupervisionCurves(cZelCurveData& curves, double t0);
  bool createChannelCurves(cOxWpDataSection* section, unsigned channel, cZelCurveData& curves,
                           double t0);
  bool setChannelMeasuredVoltage(double value);
  bool setChannelMeasuredCurrent(double value);
  bool setModuleTemperature(double value);
  bool setModuleSupply24V(double value);
  bool setModuleSupply5V(double value);
  void setAllSubMeasuredVoltage(std::vector<cOxString>& texts, bool& changed);
  void curvesAreInterrupted();
  void curvesAreInterruptedImpl(double x, double y);
  void getAssociatedCurvesModule(const cDeviceProperty& node,
                                 std::vector<zel::cCurveDefinition>& curves) const;
  void getAssociatedCurvesChannel(const cDeviceProperty& node,
                                  std::vector<zel::cCurveDefinition>& curves) const;
  void appendCurve(std::vector<zel::cCurveDefinition>& curves, property_type indexType,
                   property_type valueType) const;

  // --- data ---
  std::map<property_type, cDeviceProperty> properties;     // never labelled
  std::map<std::string, cDeviceProperty> namedProperties;  // by label
  std::vector<cDevicePropertyCollection> channels;         // channel number = index
  zel::device_interface_type deviceKind = zel::interface_not_identified;
  int32_t pendingRequests = 0;  // DUDI read requests awaiting a reply
  static constexpr uint32_t noAwaitedObject = 0;
  uint32_t awaitedObject = noAwaitedObject;  // DUDI object number of the last request
  uint32_t nextQueryStep = 0;
  uint32_t nextFastQueryStep = 0;
  bool firstPassDone = false;
  bool passSucceeded = false;
  bool moduleResponding = false;
  uint64_t cycleStartTime = 0;          // ms
  uint64_t lastFastQueryTime = 0;       // ms
  uint32_t fastQueryInterval = 150;     // ms
  std::vector<uint32_t> queryFailures;  // failure count by poll step
  uint64_t lastAnswerTime = 0;          // ms
  std::vector<std::string> textParts;
  cOxWpDataSection* curveSection = nullptr;  // owned by the curve store
  // Learnt while the status is read, so a const reading keeps it.
  mutable cRampDirection rampDirection;

 private:
  // Pushes (now, value) into this collection's curve named by the
  // curve-index property `curveIndexType`, when both exist.
  void pushCurveSample(property_type curveIndexType, double value);
  // A measured value read from `text`: pushed into its curve, then stored.
  bool storeMeasured(cOxString& text, property_type valueType, property_type curveIndexType);
};

template <>
void cDevicePropertyCollection::insertProperty<float>(property_type type, const float& value);
template <>
void cDevicePropertyCollection::insertProperty<unsigned long long>(property_type type,
                                                                   const unsigned long long& value);

}  // namespace ox3

#endif  // OX_DEVICES_CDEVICEPROPERTYCOLLECTION_H
