#include "devices/livedata/cZelDataLogger.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>
#include <locale>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "devices/zel/zelActionNumbers.h"
#include "base/text/cOxString.h"
#include "base/dateAndTime.h"
#include "devices/model/cDevice.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/cZelMainData.h"
#include "base/cOxLoggerCallBack.h"
#include "base/localeNumbers.h"

namespace ox3 {

namespace {

// Numbers in the file take the layout's decimal separator; no grouping.
template <class CharT>
class cZelCsvLoggerCommaFacet : public std::numpunct<CharT> {
 public:
  explicit cZelCsvLoggerCommaFacet(CharT point) : m_point(point) {}

 protected:
  CharT do_decimal_point() const override { return m_point; }

 private:
  CharT m_point;
};

constexpr unsigned kActionMessage = zel::act_log_message_request;
constexpr unsigned kActionStatus = zel::act_status_message_request;
constexpr unsigned kActionSizeExceeded = zel::act_data_logger_stopped_request;
constexpr long long kSuccess = 1;
constexpr long long kFailure = 2;
constexpr long long kTakenAway = oxLogLevel::log_high_warning;

constexpr unsigned kAllModules = 999999;
constexpr unsigned kAllChannels = 99999;
constexpr int32_t kMaxPrecision = 20;

using deviceProperty::property_type;

// The same options serve every tree request of the logger.
cDataTreeOptions loggerTreeOptions() {
  cDataTreeOptions o;
  o.showChannels = true;
  o.groupChannels = true;
  o.showModules = true;
  o.option7 = true;
  o.expandChannels = true;
  o.option9 = true;
  o.expandModules = true;
  o.option12 = true;
  o.option13 = true;
  o.showModuleChannels = true;
  o.showAllBits = true;
  o.toolTipName = true;
  o.toolTipStatus = true;
  return o;
}

// A device text must not end a comment line early or start a row.
std::string oneLine(const std::string& text) {
  cOxString line(text);
  line.replaceNewlineBySpace();
  return line;
}

// A column name in double quotes; a quote inside is doubled.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : oneLine(text)) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

bool isLocalLayout(uint32_t layout) { return layout <= 2; }
bool isSemicolonLayout(uint32_t layout) { return layout >= 6 && layout <= 8; }

// A value the device holds in single precision reaches the logger widened
// to double; it is told by reading back unchanged through a float.
bool holdsSinglePrecision(const cDeviceProperty& value) {
  const double v = value.realValue;
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
  return value.dataType == deviceProperty::data_float || static_cast<double>(static_cast<float>(v)) == v;
}

// The shortest scientific text that reads back as the reading in its own
// type: the digits the module sent, never those that widening a float to
// double makes up.
std::string heldDigits(const cDeviceProperty& value, char* buffer, char* end) {
  const double v = value.realValue;
  const std::to_chars_result written = holdsSinglePrecision(value)
                                           ? std::to_chars(buffer, end, static_cast<float>(v), std::chars_format::scientific)
                                           : std::to_chars(buffer, end, v, std::chars_format::scientific);
  return std::string(buffer, written.ptr);
}

// Scientific text with exactly `digits` digits after the point, so that a
// column keeps one width. The places past what the reading's own type holds
// are zeros; a reading that holds more is rounded to `digits`.
std::string fixedScientific(const cDeviceProperty& value, int digits, char point) {
  char buffer[64];
  char* const end = buffer + sizeof buffer;
  std::string text = heldDigits(value, buffer, end);
  const size_t exponent = text.find('e');
  const size_t dot = text.find('.');
  const size_t held = dot < exponent ? exponent - dot - 1 : 0;
  const size_t wanted = static_cast<size_t>(std::max(digits, 0));
  if (held > wanted) {
    const std::to_chars_result written =
        std::to_chars(buffer, end, value.realValue, std::chars_format::scientific, digits);
    text.assign(buffer, written.ptr);
  } else if (wanted > 0) {
    std::string zeros(wanted - held, '0');
    if (dot >= exponent) zeros.insert(zeros.begin(), '.');
    text.insert(exponent, zeros);
  }
  const size_t at = text.find('.');
  if (at != std::string::npos) text[at] = point;
  return text;
}

// A negative or unreadable setting becomes the fallback.
double atLeastZero(double value, double fallback) { return value >= 0.0 ? value : fallback; }

}  // namespace

namespace zelCsvLogger {

uint64_t cClock::wallMs() const { return get_time_stamp_ms_precision(); }

uint64_t cClock::steadyMs() const {
  // The boot clock runs on while the machine sleeps, so the elapsed column
  // counts a suspend as the wall clock does; it never steps.
  timespec now {};
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

namespace {
const cClock kSystemClock{};
}  // namespace

std::string getEditionTitle(edition_type edition) {
  switch (edition) {
    case edition_data_logger:
      return "Marnel - Data Logger";
    case edition_quarn_zoz_zuz_control:
      return "quarn ZOZ/ZUZ Control";
    case edition_tuvo_lv_hv:
      return "Marnel - Tuvo LV | HV";
    case edition_vorlek_amp_control:
      return "Vorlek Amplifier Control";
    default:
      return "Marnel - Tuvo";
  }
}

}  // namespace zelCsvLogger

cZelCsvLogger::cZelCsvLogger(const zelCsvLogger::cSettings& settings, cZelMainData& registry,
                             cZelVirtual& callBack)
    : m_settings(settings),
      m_clock(&zelCsvLogger::kSystemClock),
      m_registry(registry),
      m_callBack(callBack),
      m_localeUsesComma(localeUsesCommaDecimalSeparator()) {}

// --- layouts ---

char cZelCsvLogger::getColumnSeparator() const {
  if (isLocalLayout(m_fileFormat)) return m_localeUsesComma ? ';' : ',';
  return isSemicolonLayout(m_fileFormat) ? ';' : ',';
}

char cZelCsvLogger::getDecimalSeparator() const {
  if (isLocalLayout(m_fileFormat)) return m_localeUsesComma ? ',' : '.';
  return isSemicolonLayout(m_fileFormat) ? ',' : '.';
}

cZelCsvLogger::fileType cZelCsvLogger::getTimeFormat() const {
  if (m_fileFormat > 8) return timeStamp;
  static constexpr fileType forms[] = {timeStamp, dateAndTime, elapsedTime};
  return forms[m_fileFormat % 3];
}

std::string cZelCsvLogger::getFileFormatString(uint32_t layout) {
  static const char* const names[] = {
      "Local Format With Time Stamp Column",
      "Local Format With Date And Time Columns",
      "Local Format With Elapsed Time Column",
      "CSV With Time Stamp Column",
      "CSV With Date And Time Columns",
      "CSV With Elapsed Time Column",
      "Values Separated By Semicolon With Time Stamp Column",
      "Values Separated By Semicolon With Date And Time Columns",
      "Values Separated By Semicolon With Elapsed Time Column",
  };
  return layout < std::size(names) ? names[layout] : std::string();
}

std::string cZelCsvLogger::getIntervalFormatString(uint32_t type) {
  if (type == zelCsvLogger::interval_fixed) return "Fixed Length Sample Interval";
  if (type == zelCsvLogger::interval_variable_with_compression)
    return "Variable Length Sample Interval With Data Compression";
  return std::string();
}

// --- messages ---

bool cZelCsvLogger::zelVirtualCallBack(cZelAction& action) {
  return m_callBack.zelVirtualCallBack(action);
}

void cZelCsvLogger::report(unsigned action, const std::string& text, long long value) {
  cZelAction message(action, text, value);
  zelVirtualCallBack(message);
}

// --- starting ---

bool cZelCsvLogger::initializeDataLoggerForSystem(std::list<cDevice*> devices) {
  return initializeDataLoggerImpl(std::move(devices), cDeviceProperty::noIndex,
                                  cDeviceProperty::noIndex);
}

bool cZelCsvLogger::initializeDataLoggerForCrate(cDevice* device) {
  return initializeDataLoggerImpl({device}, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
}

bool cZelCsvLogger::initializeDataLoggerForFirstCrate() {
  m_nextSampleTime = 0;
  const cZelMainData::deviceList& controlled = m_registry.getManagedDevices();
  if (controlled.empty()) {
    report(kActionMessage, "No device is currently connected.", kFailure);
    return false;
  }
  return initializeDataLoggerForCrate(controlled.front().get());
}

bool cZelCsvLogger::initializeDataLoggerForModule(cDevice* device, unsigned slot) {
  return initializeDataLoggerImpl({device}, slot, cDeviceProperty::noIndex);
}

bool cZelCsvLogger::initializeDataLoggerForChannel(cDevice* device, unsigned slot,
                                                   unsigned channel) {
  return initializeDataLoggerImpl({device}, slot, channel);
}

bool cZelCsvLogger::initializeDataLoggerImpl(std::list<cDevice*> devices, unsigned slot,
                                             unsigned channel) {
  // Finishes the running log, so its pending row is kept and its devices
  // are released.
  if (m_file.isOpen()) stopLogging();

  m_columnSeparator = getColumnSeparator();
  const char decimalSeparator = getDecimalSeparator();
  m_form = getTimeFormat();

  m_nextSampleTime = 0;
  m_maximumFileSizeMb = atLeastZero(m_settings.maximumFileSizeMb, 100.0);
  m_startTime = m_clock->wallMs();
  m_startSteady = m_clock->steadyMs();
  m_rowOpen = false;
  m_writtenTime = m_middleTime = m_previousTime = kNoTime;
  m_previousRow = rowTime{};
  m_previousStamp = 0;
  m_clockOffset = static_cast<int64_t>(m_startTime - m_startSteady);
  m_intervalType = m_settings.intervalType > zelCsvLogger::interval_variable_with_compression
                       ? zelCsvLogger::interval_fixed
                       : m_settings.intervalType;
  m_thresholds[0] = atLeastZero(m_settings.voltageThreshold, 0.0);
  m_thresholds[1] = atLeastZero(m_settings.currentThreshold, 0.0);

  if (!openFile(decimalSeparator)) return false;
  m_devices.clear();
  m_text << "# data log file generated by " << zelCsvLogger::getEditionTitle(m_settings.edition)
         << '\n';

  unsigned moduleCount = 0;
  for (cDevice* device : devices) {
    if (device == nullptr) continue;
    if (!appendDevice(*device, slot, channel, moduleCount)) {
      device->lockAndSetFlagVetoClosingOfDevice(false);
    }
  }
  if (m_devices.empty()) {
    // Nothing is logged, so the file ends with its comment lines and the
    // page does not show a log running.
    m_file.append(m_text.str());
    m_file.close();
    report(kActionMessage, "Failed to open device.", kFailure);
    return false;
  }
  awaitCyclesEndingAfterStart();
  return writeHeader();
}

void cZelCsvLogger::awaitCyclesEndingAfterStart() {
  for (const cDeviceData& data : m_devices) {
    if (data.device != nullptr) data.device->deviceVirtualSetFlagCycleIsComplete(false);
  }
}

bool cZelCsvLogger::openFile(char decimalSeparator) {
  const std::string& fileName = m_settings.fileName;
  m_failure.clear();
  if (const int error = m_file.open(fileName); error != 0) {
    report(kActionMessage, "Failed to open file \"" + fileName + "\".", kFailure);
    const std::string reason = m_file.refusal().empty() ? systemReason(error) : m_file.refusal();
    m_failure = "The file \"" + fileName + "\" cannot be created: " + reason + ".";
    report(kActionMessage, m_failure, kFailure);
    return false;
  }
  report(kActionMessage, "Opened file \"" + fileName + "\".", kSuccess);
  m_text.str(std::string());
  m_text.clear();
  m_text.precision(std::clamp(m_settings.precision, 0, kMaxPrecision));
  m_text.setf(std::ios::scientific, std::ios::floatfield);
  m_text.imbue(std::locale(std::locale::classic(), new cZelCsvLoggerCommaFacet<char>(decimalSeparator)));
  m_header.clear();
  m_wroteRows = false;
  m_saidMovedTo.clear();
  return true;
}

bool cZelCsvLogger::writeHeader() {
  const std::string comments = m_text.str();
  m_text.str(std::string());
  writeHeadingLine();
  const std::string heading = m_text.str();
  m_text.str(std::string());
  m_header = comments + heading;
  const bool commentsWritten = m_file.append(comments);
  if (commentsWritten && m_file.append(heading)) return true;
  m_failure = failedWriteText("does not start", m_file.error(), commentsWritten);
  stopLogging();
  report(kActionMessage, m_failure, kFailure);
  return false;
}

bool cZelCsvLogger::appendDevice(cDevice& device, unsigned slot, unsigned channel,
                                 unsigned& moduleCount) {
  cDeviceProperty crate;
  crate.clear();
  crate.type = deviceProperty::type_crate;
  device.deviceVirtualUpdateData(crate);
  device.lockAndSetFlagVetoClosingOfDevice(true);

  // The SNMP community is a secret: the header shows the connection
  // without it.
  const std::string shown = device.getConnectionAsStringWithoutCommunity();
  if (crate.name != device.getConnectionAsString() && crate.name != shown) {
    m_text << "# connected crate: " << oneLine(crate.name) << '\n';
  }
  m_text << "# connection: " << oneLine(shown) << '\n';
  m_text << "# modules:\n";

  std::string refusal;
  const std::vector<cDeviceProperty> modules = findModules(device, slot, refusal);
  cDeviceData data;
  data.device = &device;
  for (const cDeviceProperty& module : modules) {
    const unsigned number = moduleCount++;
    cDeviceProperty description = module;
    description.type = deviceProperty::type_description;
    description.name = module.name;
    device.deviceVirtualUpdateData(description);
    const std::string& label = description.name.empty() ? module.name : description.name;
    m_text << "#   module" << std::to_string(number) << " : " << oneLine(label) << '\n';

    cDeviceProperty flag = module;
    flag.type = deviceProperty::type_module_is_high_voltage;
    const bool highVoltage = device.deviceVirtualUpdateData(flag) && flag.getBoolValue();
    const std::vector<cDeviceProperty> channels = findChannels(device, module, channel);
    if (channels.empty()) {
      refusal = "module " + oneLine(label) +
                (channel > kAllChannels ? " lists no channel" : " has no channel " + std::to_string(channel));
    }
    for (const cDeviceProperty& one : channels) appendChannel(data, one, number, highVoltage);
  }
  if (data.properties.empty()) {
    report(kActionMessage, "Cannot log " + oneLine(shown) + ": " + refusal + ".", kFailure);
    return false;
  }
  m_devices.push_back(std::move(data));
  return true;
}

std::vector<cDeviceProperty> cZelCsvLogger::findModules(cDevice& device, unsigned slot,
                                                        std::string& refusal) {
  std::vector<cDeviceProperty> modules;
  cDeviceProperty module;
  module.clear();
  module.type = deviceProperty::type_module;
  module.crateIndex = device.mDeviceId;
  if (slot <= kAllModules) {
    module.slotIndex = slot;
    if (device.deviceVirtualUpdateData(module)) modules.push_back(module);
    else refusal = "it has no module " + std::to_string(slot);
    return modules;
  }
  for (const cDeviceProperty& p : crateTree(device)) {
    if (p.type == deviceProperty::type_module) modules.push_back(p);
  }
  if (!modules.empty()) return modules;
  // A device that is one module lists its channels right below the crate;
  // the module stands for the whole device.
  if (channelsWithoutModuleRow(device).empty()) {
    refusal = "it lists no module and no channel";
    return modules;
  }
  module.slotIndex = 0;
  if (!device.deviceVirtualUpdateData(module) || module.name.empty())
    module.name = device.getConnectionAsStringWithoutCommunity();
  modules.push_back(module);
  return modules;
}

std::vector<cDeviceProperty> cZelCsvLogger::findChannels(cDevice& device, const cDeviceProperty& module,
                                                         unsigned channel) {
  std::vector<cDeviceProperty> channels;
  if (channel <= kAllChannels) {
    cDeviceProperty one = module;
    one.type = deviceProperty::type_channel;
    one.channelIndex = channel;
    if (device.deviceVirtualUpdateData(one)) channels.push_back(one);
    return channels;
  }
  std::vector<cDeviceProperty> tree;
  device.deviceVirtualGenerateDataTree(module, tree, loggerTreeOptions());
  for (const cDeviceProperty& p : tree) {
    if (p.type == deviceProperty::type_channel) channels.push_back(p);
  }
  if (channels.empty()) channels = channelsWithoutModuleRow(device);
  return channels;
}

std::vector<cDeviceProperty> cZelCsvLogger::crateTree(cDevice& device) {
  cDeviceProperty request;
  request.clear();
  request.type = deviceProperty::type_crate;
  request.crateIndex = device.mDeviceId;
  std::vector<cDeviceProperty> tree;
  device.deviceVirtualGenerateDataTree(request, tree, loggerTreeOptions());
  return tree;
}

std::vector<cDeviceProperty> cZelCsvLogger::channelsWithoutModuleRow(cDevice& device) {
  std::vector<cDeviceProperty> channels;
  for (const cDeviceProperty& p : crateTree(device)) {
    if (p.type == deviceProperty::type_channel) {
      channels.push_back(p);
    } else if (p.type == deviceProperty::type_channels ||
               p.type == deviceProperty::type_channels_of_module) {
      std::vector<cDeviceProperty> below;
      device.deviceVirtualGenerateDataTree(p, below, loggerTreeOptions());
      for (const cDeviceProperty& c : below) {
        if (c.type == deviceProperty::type_channel) channels.push_back(c);
      }
    }
  }
  return channels;
}

void cZelCsvLogger::appendChannel(cDeviceData& data, const cDeviceProperty& channel,
                                  unsigned moduleNumber, bool highVoltage) {
  cOxString name = channel.name;
  name.trim();
  const std::string label = "module" + std::to_string(moduleNumber) + "." + name;
  struct column {
    property_type type;
    const char* prefix;
  };
  static constexpr column lowVoltage[] = {{deviceProperty::type_vterm, "Vterm("},
                                          {deviceProperty::type_vmeas, "Vmeas("},
                                          {deviceProperty::type_imeas, "Imeas("}};
  const auto* first = highVoltage ? lowVoltage + 1 : lowVoltage;
  for (const auto* c = first; c != std::end(lowVoltage); ++c) {
    cDeviceProperty value = channel;
    value.type = c->type;
    value.dataType = deviceProperty::data_double;
    value.realValue = std::nan("");  // until the device tells
    data.properties.push_back(value);
    data.columnNames.push_back(c->prefix + label + ")");
  }
}

void cZelCsvLogger::writeHeadingLine() {
  if (m_form == dateAndTime) {
    m_text << "\"Date\"" << m_columnSeparator << "\"Time\"";
  } else {
    m_text << "\"Time\"";
  }
  for (const cDeviceData& data : m_devices) {
    for (const std::string& name : data.columnNames) m_text << m_columnSeparator << quoted(name);
  }
  m_text << '\n';
}

// --- rows ---

uint64_t cZelCsvLogger::getIntervalMs() const {
  const double ms = m_settings.interval * 1000.0;
  if (!(ms > 0.0)) return 0;
  constexpr double kLongest = 1e15;  // some 30000 years
  return static_cast<uint64_t>(std::min(ms, kLongest));
}

void cZelCsvLogger::writeTimeColumns(const rowTime& row, fileType form) {
  const char point = std::use_facet<std::numpunct<char>>(m_text.getloc()).decimal_point();
  const uint64_t time = form == elapsedTime ? row.elapsed : row.stamp;
  if (form == dateAndTime) {
    m_text << getFormatedTimeAndDate(time / 1000, "%Y-%m-%d") << m_columnSeparator
           << get_time_of_day_ms_precision_as_string(time, point);
    return;
  }
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, "%c%03u", point, static_cast<unsigned>(time % 1000));
  m_text << std::to_string(time / 1000) << fraction;
}

void cZelCsvLogger::writeValue(const cDeviceProperty& value) {
  if (std::isnan(value.realValue)) {
    m_text << "nan";
    return;
  }
  if (std::isinf(value.realValue)) {
    m_text << value.realValue;
    return;
  }
  const char point = std::use_facet<std::numpunct<char>>(m_text.getloc()).decimal_point();
  m_text << fixedScientific(value, static_cast<int>(m_text.precision()), point);
}

void cZelCsvLogger::printDataRow(uint64_t time, fileType form,
                                 const std::vector<cDeviceProperty>& values) {
  printRow({time, time >= m_startTime ? time - m_startTime : 0}, form, values);
}

void cZelCsvLogger::printRow(const rowTime& time, fileType form, const std::vector<cDeviceProperty>& values) {
  if (!m_rowOpen) {
    writeTimeColumns(time, form);
    m_rowOpen = true;
  }
  for (const cDeviceProperty& value : values) {
    m_text << m_columnSeparator;
    writeValue(value);
  }
}

void cZelCsvLogger::scheduleNextFixedRow(uint64_t now) {
  const uint64_t interval = getIntervalMs();
  // Each step ends an interval after the one before, not after the pass
  // that wrote its row, so that the lateness of a pass does not add up.
  const uint64_t stepEnd = m_nextSampleTime == 0 || m_nextSampleTime > now ? now : m_nextSampleTime;
  if (interval == 0) {
    m_nextSampleTime = now;
    return;
  }
  const uint64_t steps = std::max<uint64_t>(1, (now - stepEnd + interval - 1) / interval);
  m_nextSampleTime = stepEnd + steps * interval;
}

void cZelCsvLogger::closeDataRow() {
  m_rowOpen = false;
  m_text << '\n';
  // Each row goes to the file whole, so the file is readable while logging
  // goes on.
  if (!writeFormatted() && m_file.isOpen()) stopAfterFailedWrite();
}

bool cZelCsvLogger::writeFormatted() {
  if (!m_file.isOpen()) return false;
  std::string bytes = m_text.str();
  m_text.str(std::string());
  if (!followFileUnderItsName(bytes)) return false;
  if (!m_file.append(bytes)) return false;
  if (landedAtAnEmptiedStart(bytes) && !startEmptiedFileAgain(bytes)) return false;
  m_wroteRows = true;
  return true;
}

bool cZelCsvLogger::landedAtAnEmptiedStart(const std::string& bytes) const {
  // A data row never starts with the header's "#".
  return m_file.landedAt() == 0 && !m_header.empty() && bytes.compare(0, m_header.size(), m_header) != 0;
}

bool cZelCsvLogger::startEmptiedFileAgain(const std::string& bytes) {
  // The file was emptied between the look at it and the write (a rotation
  // by copying and truncating): the rows written land at its first byte,
  // and the file is written again as a log of its own.
  if (!m_file.writeAnew(m_header + bytes)) return false;
  report(kActionMessage,
         "The log file \"" + m_file.currentPath() + "\" was emptied while logging: it starts again with its header.",
         kTakenAway);
  return true;
}

// Every taking-away is a warning the Messages page shows at its default
// filter (important warnings): a person reading the log elsewhere has to
// know where its rows went.
bool cZelCsvLogger::followFileUnderItsName(std::string& bytes) {
  using fate = cZelLogFile::fate;
  switch (m_file.whatBecameOfIt()) {
    case fate::kept: return true;
    case fate::emptied: startAgainWithHeader(bytes, m_file.openedName()); return true;
    case fate::moved: sayMovedOnce(); return true;
    case fate::movedAndEmptied:
      sayMovedOnce();
      startAgainWithHeader(bytes, m_file.currentPath());
      return true;
    case fate::deleted: return writeAnewUnderItsName(bytes, "was deleted while logging: the rows go on in a new file of that name.");
    case fate::replaced:
      return writeAnewUnderItsName(bytes, "was replaced by another file while logging: the rows go on at its end.");
  }
  return true;
}

void cZelCsvLogger::startAgainWithHeader(std::string& bytes, const std::string& path) {
  // A rotation that copied the log and emptied it leaves a file that
  // starts again: it gets the header, so it reads as a log of its own.
  bytes.insert(0, m_header);
  report(kActionMessage, "The log file \"" + path + "\" was emptied while logging: it starts again with its header.",
         kTakenAway);
}

void cZelCsvLogger::sayMovedOnce() {
  const std::string where = m_file.currentPath();
  if (where == m_saidMovedTo) return;
  m_saidMovedTo = where;
  report(kActionMessage,
         "The log file \"" + m_file.openedName() + "\" was moved to \"" + where + "\" while logging: the rows go on there.",
         kTakenAway);
}

bool cZelCsvLogger::writeAnewUnderItsName(std::string& bytes, const std::string& what) {
  const std::string name = m_file.openedName();
  if (const cZelLogFile::reopening reopened = m_file.reopenAppending(); !reopened.done()) {
    const std::string why = reopened.standing != nullptr ? std::string(reopened.standing) + " stands at that name"
                            : !m_file.refusal().empty() ? m_file.refusal()
                                                        : systemReason(reopened.error);
    report(kActionMessage, "Failed to open file \"" + name + "\".", kFailure);
    stopWithFailure("Data logging to \"" + name + "\" stops: the file was taken away and cannot be created again (" +
                    why + ").");
    return false;
  }
  m_saidMovedTo.clear();
  if (m_file.size() == 0) bytes.insert(0, m_header);
  report(kActionMessage, "The log file \"" + name + "\" " + what, kTakenAway);
  return true;
}

// --- sampling ---

bool cZelCsvLogger::checkCompressionThresholdExceeded(const cDeviceData& data,
                                                      uint64_t time) const {
  const size_t count = data.properties.size();
  if (count != data.middle.size() || count != data.written.size()) return true;
  const double w0 = static_cast<double>(m_writtenTime);
  const double m0 = static_cast<double>(m_middleTime);
  if (std::fabs(w0 - m0) < 1e-15) return m_writtenTime != m_previousTime;
  const double t = static_cast<double>(time);
  for (size_t i = 0; i < count; ++i) {
    const property_type type = data.properties[i].type;
    double threshold = 0.0;
    if (type == deviceProperty::type_vmeas || type == deviceProperty::type_vterm) {
      threshold = m_thresholds[0];
    } else if (type == deviceProperty::type_imeas) {
      threshold = m_thresholds[1];
    } else {
      continue;
    }
    const double w = data.written[i].realValue;
    const double m = data.middle[i].realValue;
    const double read = data.properties[i].realValue;
    // A reading where the line has none (it did not come in that cycle)
    // leaves it; one that did not come now says nothing of it.
    if (!std::isnan(read) && (std::isnan(w) || std::isnan(m))) return true;
    const double expected = w + (t - w0) * (m - w) / (m0 - w0);
    if (std::fabs(expected - read) > threshold) return true;
  }
  return false;
}

bool cZelCsvLogger::checkCompressionThresholdExceeded(uint64_t time) const {
  return std::any_of(m_devices.begin(), m_devices.end(), [&](const cDeviceData& data) {
    return checkCompressionThresholdExceeded(data, time);
  });
}

bool cZelCsvLogger::checkSizeExceeded() {
  const long long size = m_file.size();
  return size > 0 && static_cast<double>(size) / 1000000.0 > m_maximumFileSizeMb;
}

void cZelCsvLogger::checkForUpdatesForDataLogger() {
  const uint64_t now = m_clock->steadyMs();
  runPass(now, {m_clock->wallMs(), now >= m_startSteady ? now - m_startSteady : 0});
}

void cZelCsvLogger::checkForUpdatesForDataLogger(uint64_t now) {
  runPass(now, {now, now >= m_startTime ? now - m_startTime : 0});
}

void cZelCsvLogger::noteClockStep(uint64_t stamp, uint64_t steady) {
  const int64_t offset = static_cast<int64_t>(stamp - steady);
  const int64_t offsetBefore = m_clockOffset;
  m_clockOffset = offset;
  // The wall clock reads earlier than at the pass before only where it was
  // stepped back, wherever it stood against its highest reading: each step
  // is said once, a second step back while the clock is still behind too.
  const uint64_t stampBefore = m_previousStamp;
  m_previousStamp = stamp;
  if (stamp >= stampBefore) return;
  // The step is what the wall clock lost against the clock that never
  // steps; a time given by the caller counts as both clocks, and shows
  // only how far the stamps went back.
  const bool clocksShowIt = offsetBefore > offset;
  const uint64_t back = clocksShowIt ? static_cast<uint64_t>(offsetBefore - offset) : stampBefore - stamp;
  const uint64_t before = stamp + back;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(back) / 1000.0);
  // The elapsed column counts on the clock that never steps.
  const char* const rows = m_form == elapsedTime ? "the rows go on at their interval, with the time elapsed since the start."
                                                 : "the rows go on at their interval, each with the time the clock reads.";
  report(kActionMessage,
         "The system clock went back by " + std::string(seconds) + " s (from " +
             getFormatedTimeAndDate(before / 1000, "%Y-%m-%d ") + get_time_of_day_ms_precision_as_string(before) +
             " to " + getFormatedTimeAndDate(stamp / 1000, "%Y-%m-%d ") + get_time_of_day_ms_precision_as_string(stamp) +
             ") while logging to \"" + m_file.currentPath() + "\": " + rows,
         kFailure);
}

void cZelCsvLogger::runPass(uint64_t now, const rowTime& time) {
  if (!m_file.isOpen()) return;
  const bool due = std::any_of(m_devices.begin(), m_devices.end(), [](const cDeviceData& d) {
    return d.device != nullptr && d.device->deviceVirtualGetFlagCycleIsComplete();
  });
  if (!due) return;
  noteClockStep(time.stamp, now);

  const bool variable = m_intervalType == zelCsvLogger::interval_variable_with_compression;
  bool write = false;
  if (!sampleDevices(now, time, write)) return;
  if (!variable) {
    if (write) {
      for (const cDeviceData& data : m_devices) printRow(time, m_form, data.properties);
      scheduleNextFixedRow(now);
    }
  } else {
    printVariableRow(now, write);
  }
  if (write) {
    if (variable) m_writtenTime = m_previousTime;
    closeDataRow();
    if (!m_file.isOpen()) return;
  }
  m_previousTime = now;
  m_previousRow = time;
}

bool cZelCsvLogger::sampleDevices(uint64_t now, const rowTime& time, bool& write) {
  const bool variable = m_intervalType == zelCsvLogger::interval_variable_with_compression;
  for (cDeviceData& data : m_devices) {
    if (data.device == nullptr) continue;
    data.device->deviceVirtualSetFlagCycleIsComplete(false);
    const bool samples = variable || now > m_nextSampleTime;
    if (!variable) {
      if (now > m_nextSampleTime && data.device->deviceVirtualUpdateLoggedReadings(data.properties)) {
        write = true;
      }
    } else if (data.device->deviceVirtualUpdateLoggedReadings(data.properties)) {
      if (data.written.empty()) {
        data.previous = data.properties;
        m_previousTime = now;
        m_previousRow = time;
        write = true;
      } else if (data.middle.empty()) {
        data.middle = data.properties;
        m_middleTime = now;
      } else if (checkCompressionThresholdExceeded(data, now)) {
        write = true;
      }
    }
    if (samples) data.device->deviceVirtualNoteLoggedRow();
    if (checkSizeExceeded()) {
      stopLogging();
      report(kActionStatus, "File logging stops (maximum file size exceeded).", kFailure);
      cZelAction stopped(kActionSizeExceeded);
      zelVirtualCallBack(stopped);
      return false;
    }
  }
  return true;
}

void cZelCsvLogger::printVariableRow(uint64_t now, bool write) {
  // The row written is the last sample still on the line; the sample
  // that left it is the first one after that row, so the new line runs
  // through both and no sample that left a line is lost.
  const bool lineGoesOn = m_previousTime < now;
  for (cDeviceData& data : m_devices) {
    if (write) {
      printRow(m_previousRow, m_form, data.previous);
      data.written = data.previous;
      if (lineGoesOn) {
        data.middle = data.properties;
      } else {
        data.middle.clear();
      }
    }
    data.previous = data.properties;
  }
  if (write) m_middleTime = lineGoesOn ? now : kNoTime;
}

std::string cZelCsvLogger::systemReason(int error) {
  return error != 0 ? std::string(std::strerror(error)) : std::string("the system gave no reason");
}

std::string cZelCsvLogger::cutRowNote() const {
  if (m_file.reached() == 0) return std::string();
  return "; its last row is cut short after " + std::to_string(m_file.reached()) + " bytes";
}

std::string cZelCsvLogger::fileNamed() const {
  const std::string now = m_file.currentPath();
  const std::string& opened = m_file.openedName();
  // A file renamed under the logger is named where it is, beside the name
  // a new file may have taken.
  return now == opened ? "\"" + now + "\"" : "\"" + now + "\" (opened as \"" + opened + "\")";
}

std::string cZelCsvLogger::failedWriteText(const std::string& verb, int error, bool rowCut) const {
  return "Data logging to " + fileNamed() + " " + verb + ": writing the file failed (" + systemReason(error) +
         ")" + (rowCut ? cutRowNote() : std::string()) + ".";
}

void cZelCsvLogger::stopAfterFailedWrite() { stopWithFailure(failedWriteText("stops", m_file.error(), true)); }

void cZelCsvLogger::stopWithFailure(const std::string& text) {
  m_failure = text;
  // The rows still waiting would meet the same refusal: the file is closed
  // as it stands and the devices are released.
  m_file.close();
  for (const cDeviceData& data : m_devices) {
    if (data.device != nullptr) data.device->lockAndSetFlagVetoClosingOfDevice(false);
  }
  report(kActionMessage, m_failure, kFailure);
  // The status bar too, without a second line on "Messages".
  cZelAction status(kActionStatus, m_failure, kFailure);
  status.intArguments.push_back(zel::status_message_shown_only);
  zelVirtualCallBack(status);
  cZelAction stopped(kActionSizeExceeded);
  zelVirtualCallBack(stopped);
}

void cZelCsvLogger::stopLogging() {
  if (m_file.isOpen() && m_intervalType == zelCsvLogger::interval_variable_with_compression &&
      m_previousTime != kNoTime && m_previousTime > m_writtenTime) {
    for (const cDeviceData& data : m_devices) printRow(m_previousRow, m_form, data.previous);
    m_writtenTime = m_previousTime;
    m_rowOpen = false;
    m_text << '\n';
    // The log ends here anyway: a refusal of its last row is said, and the
    // stop goes on.
    if (!writeFormatted() && m_failure.empty()) {
      m_failure = failedWriteText("stops", m_file.error(), true);
      report(kActionMessage, m_failure, kFailure);
    }
  }
  m_text.str(std::string());
  if (!m_file.isOpen()) return;
  const std::string named = fileNamed();
  const int error = m_file.close();
  for (const cDeviceData& data : m_devices) {
    if (data.device != nullptr) data.device->lockAndSetFlagVetoClosingOfDevice(false);
  }
  // The last rows may reach the disk only at the close: a refusal there is
  // said too, with the reason the close gave.
  if (error != 0 && m_failure.empty()) {
    m_failure = "Data logging to " + named + " stops: writing the file failed (" + systemReason(error) + ").";
    report(kActionMessage, m_failure, kFailure);
  }
}

}  // namespace ox3
