// A simulated DIZ module: answers SCPI request lines from the module and
// channel records held in memory.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/dateAndTime.h"
#include "base/text/cFormNumberText.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

namespace {

// Four characters are the shortest list, "(@0)". The bound also guarantees at least one character
// between "(@" and ")" for parseChannelList.
bool isChannelList(const std::string& word) {
  return word.size() >= 4 && word.compare(0, 2, "(@") == 0 && word.back() == ')';
}

// A value and a channel list from one word: "value,(@list)" split at the
// first comma only, a bare list, or a bare value.
void splitValueAndList(const std::string& word, std::string& value, std::string& list) {
  // Splitting at the first comma leaves later commas to the list: "500,(@0,2)" gives the value
  // "500" and the list "(@0,2)".
  const size_t comma = word.find(',');
  if (comma != std::string::npos) {
    value = word.substr(0, comma);
    list = word.substr(comma + 1);
  } else if (isChannelList(word)) {
    list = word;
  } else {
    value = word;
  }
}

// The selected channels in channel order; false for a malformed list or a
// channel the module does not have.
bool parseChannelList(const std::string& list, size_t count, std::vector<bool>& selected) {
  // Works on flags per channel, so a channel named twice is still selected once. With six
  // channels, "(@0,2-4)" selects 0, 2, 3 and 4.
  if (!isChannelList(list)) return false;
  selected.assign(count, false);
  std::vector<cOxString> items;
  // Drops the leading "(@" and the closing ")", three characters in all: "(@0-3)" has six, and the
  // three from position 2 are "0-3".
  cOxString(list.substr(2, list.size() - 3)).splitString(items, ',');
  for (const cOxString& item : items) {
    const size_t dash = item.find('-');
    unsigned long long first = 0;
    unsigned long long last = 0;
    if (dash == std::string::npos) {
      if (!item.toUint64(first)) return false;
      // A single number is treated as a range of one, so the check and the loop below serve both
      // forms.
      last = first;
    } else {
      cOxString a = item.substr(0, dash);
      cOxString b = item.substr(dash + 1);
      a.trim();
      b.trim();
      if (!a.toUint64(first) || !b.toUint64(last)) return false;
    }
    // Both ends are checked before the loop, which keeps each index inside `selected` and limits
    // how long the loop can run.
    if (first >= count || last >= count) return false;
    for (unsigned long long k = first; k <= last; ++k) selected[static_cast<size_t>(k)] = true;
  }
  return true;
}

bool readCommandReal(const std::string& text, double& value) { return cOxString(text).toDouble(value); }

// Used as the last condition of a branch: a word that is no number makes the whole condition
// false, so the setting is not touched.
bool readUnsigned(const std::string& text, uint32_t& value) {
  unsigned long long number = 0;
  if (!cOxString(text).toUint64(number)) return false;
  value = static_cast<uint32_t>(number);
  return true;
}

}  // namespace

void cQuarnDizDevice::createAgent(zel::zel_agent_device_type type) {
  unsigned kind = zel::interface_diz;
  if (type == zel::zel_agent_device_diz || type == zel::zel_agent_device_diz_avoiding_timeout) {
    // The channels are replaced before the curves are created; doing it afterwards would discard
    // the curve definitions stored in them. Other device types keep the channels they have.
    channels.assign(6, freshChannel());
    if (type == zel::zel_agent_device_diz_avoiding_timeout) kind = zel::interface_diz_avoiding_timeout;
  }
  initializeForAgent(static_cast<zel::device_interface_type>(kind));
  ++mValueUpdateIndex;
  ++mStructureUpdateIndex;
  createCurves();
  for (cQuarnChannel& channel : channels) {
    for (int i = 0; i < 2; ++i) {
      const double percent = i == 0 ? module.voltageRampPercent : module.currentRampPercent;
      const double nominal = i == 0 ? channel.nominalVoltage : channel.nominalCurrent;
      // The same conversion as in setModuleRamp, so the absolute speeds agree with the module's
      // percentages from the start: 10 %/s at a nominal 2000 V gives 200 V/s.
      const double speed = nominal == 0.0 ? percent : percent * 0.01 * nominal;
      double& stored = i == 0 ? channel.voltageRampSpeed : channel.currentRampSpeed;
      if (stored != speed) stored = speed;
    }
  }
}

void cQuarnDizDevice::serialDeviceVirtualHandleAgentRequest(const cOxString& request,
                                                            cOxString& answer, bool) {
  std::vector<cOxString> commands;
  request.splitString(commands, ';');
  std::string collected;
  std::string current;
  // A request without any command counts as failed, like one with an empty command between its
  // separators.
  bool failed = commands.empty();
  for (const cOxString& command : commands) {
    if (command.empty()) {
      failed = true;
      break;
    }
    // A command that begins with "*" or ":" is complete and becomes the base for the relative ones
    // that follow.
    if (command[0] == '*' || command[0] == ':') {
      current = command;
    } else {
      // A relative command replaces what follows the last colon: after ":READ:VOLT:NOM?", "BOU?"
      // becomes ":READ:VOLT:BOU?". After "*IDN?" there is no colon to build on, so the request
      // fails.
      const size_t colon = current.rfind(':');
      if (colon == std::string::npos) {
        failed = true;
        break;
      }
      current = current.substr(0, colon + 1) + std::string(command);
    }
    cOxString one;
    if (!handleAgendRequestImpl(cOxString(current), one)) {
      failed = true;
      break;
    }
    // Settings answer nothing and add no separator, so a setting followed by one query yields just
    // that query's answer.
    if (!one.empty()) collected += (collected.empty() ? "" : ";") + std::string(one);
  }
  // The line end is removed from a copy for the console only; the request itself was split as
  // received.
  std::string shown = request;
  while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
  if (failed) {
    // A failure discards the answers collected so far, but settings made by earlier commands of
    // the same request remain in effect.
    answer.clear();
    std::printf(" >> request : %s   FAILURE\n", shown.c_str());
    return;
  }
  // The line end is added once for the whole request. When no command had an answer it stays
  // empty, so a pure setting sends no blank line.
  answer = collected.empty() ? std::string() : collected + "\r\n";
  std::printf(" >> request : %s\n << answer  : %s\n", shown.c_str(),
              collected.empty() ? "--- " : collected.c_str());
}

bool cQuarnDizDevice::handleAgendRequestImpl(const cOxString& command, cOxString& answer) {
  answer.clear();
  std::vector<cOxString> words;
  command.splitStringToWords(words);
  // One to three words are accepted. ":VOLT EMCY OFF,(@0-5)" has three: "EMCY" becomes the value,
  // "OFF" the second value and "(@0-5)" the list.
  if (words.empty() || words.size() > 3) return false;
  const std::string word = words[0];
  std::string value;
  std::string value2;
  std::string list;
  if (words.size() == 2) splitValueAndList(words[1], value, list);
  if (words.size() == 3) {
    value = words[1];
    splitValueAndList(words[2], value2, list);
  }
  // The list alone decides who answers: with one the command goes to the channels, without one to
  // the module. A module command nobody knows still counts as parsed and gives an empty answer.
  if (!list.empty()) return handleAgentChannelsRequest(word, value, value2, list, answer);
  handleAgentModuleRequest(word, value, answer);
  return true;
}

bool cQuarnDizDevice::handleAgentChannelsRequest(const std::string& word, const std::string& value,
                                                 const std::string& value2, const std::string& list,
                                                 cOxString& answer) {
  std::vector<bool> selected;
  // A bad list is refused before any channel is handled, so a setting never reaches only part of
  // its channels.
  if (!parseChannelList(list, channels.size(), selected)) return false;
  bool anyChange = false;
  std::string joined;
  // Runs in channel order, whatever the order in the list: "(@3,1)" answers channel 1 first, then
  // channel 3.
  for (size_t k = 0; k < channels.size(); ++k) {
    if (!selected[k]) continue;
    const std::string one = handleAgentChannelRequest(channels[k], word, value, value2, anyChange);
    if (!one.empty()) joined += (joined.empty() ? "" : ",") + one;
  }
  if (anyChange) ++mValueUpdateIndex;
  answer = joined;
  return true;
}

std::string cQuarnDizDevice::handleAgentChannelRequest(cQuarnChannel& c, const std::string& word,
                                                       const std::string& value, const std::string& value2,
                                                       bool& anyChange) {
  std::string one;
  double real = 0.0;
  uint32_t integer = 0;
  // Text that is no number leaves the field as it was. A readable value advances the update index
  // each time, while anyChange is raised only for a different one.
  auto setReal = [&](double& field) {
    if (!readCommandReal(value, real)) return;
    if (field != real) anyChange = true;
    field = real;
    ++mValueUpdateIndex;
  };
  // The order of the tests matters for ":VOLT": ON, OFF and EMCY are matched before the plain
  // form, which would try to read them as a number. The switches touch one bit each, so control
  // bits of 8 become 40 after "EMCY OFF" and 8 again after "EMCY CLR".
  if (word == ":READ:VOLT:NOM?") one = cFormShortReal(c.nominalVoltage) + "V";
  else if (word == ":READ:VOLT:BOU?") one = cFormShortReal(c.maximumTerminalVoltage) + "V";
  else if (word == ":READ:CURR:NOM?") one = cFormShortReal(c.nominalCurrent) + "A";
  else if (word == ":READ:CURR:BOU?") one = cFormShortReal(c.maximumCurrent) + "A";
  else if (word == ":READ:VOLT?") one = cFormShortReal(c.setVoltage) + "V";
  else if (word == ":READ:CURR?") one = cFormShortReal(c.setCurrent) + "A";
  else if (word == ":MEAS:VOLT?") one = cFormShortReal(c.measuredVoltage) + "V";
  else if (word == ":MEAS:CURR?") one = cFormShortReal(c.measuredCurrent) + "A";
  else if (word == ":READ:CHAN:EV:MASK?") one = std::to_string(c.eventMaskBits);
  else if (word == ":READ:CHAN:CONT?") one = std::to_string(c.controlBits);
  else if (word == ":READ:CHAN:STAT?") one = std::to_string(c.statusBits);
  else if (word == ":READ:CHAN:EV:STAT?") one = std::to_string(c.eventStatusBits);
  else if (word == ":CONF:VCT:COEF?") one = cFormShortReal(c.vctCoefficient);
  else if (word == ":READ:CHAN:TEMP?") one = cFormShortReal(serialDevice::kNaN);
  else if (word == ":CONF:TRIP:TIME?") one = std::to_string(c.delayedTripTime) + "ms";
  else if (word == ":CONF:TRIP:ACT?") one = std::to_string(c.delayedTripAction);
  else if (word == ":CONF:INH:ACT?") one = std::to_string(c.externalInhibitAction);
  else if (word == ":VOLT" && value == "ON") c.controlBits |= 8u;
  else if (word == ":VOLT" && value == "OFF") c.controlBits &= ~8u;
  else if (word == ":VOLT" && value == "EMCY" && value2 == "OFF") c.controlBits |= 32u;
  else if (word == ":VOLT" && value == "EMCY" && value2 == "CLR") c.controlBits &= ~32u;
  else if (word == ":VOLT") setReal(c.setVoltage);
  else if (word == ":VOLT:BOU") setReal(c.maximumTerminalVoltage);
  else if (word == ":CURR") setReal(c.setCurrent);
  else if (word == ":CURR:BOU") setReal(c.maximumCurrent);
  else if (word == ":EVENT" && value == "CLEAR") c.eventStatusBits = 0;
  else if (word == ":CONF:CHAN:EV:MASK" && readUnsigned(value, integer)) c.eventMaskBits = integer;
  else if (word == ":CONF:TRIP:TIME" && readUnsigned(value, integer)) c.delayedTripTime = static_cast<int32_t>(integer);
  else if (word == ":CONF:TRIP:ACT" && readUnsigned(value, integer)) c.delayedTripAction = static_cast<int32_t>(integer);
  else if (word == ":CONF:INH:ACT" && readUnsigned(value, integer)) c.externalInhibitAction = static_cast<int32_t>(integer);
  // Empty for a setting and for a word no branch matched; the caller leaves empty answers out of
  // the joined text.
  return one;
}

void cQuarnDizDevice::handleAgentModuleRequest(const std::string& word, const std::string& value, cOxString& answer) {
  uint32_t integer = 0;
  if (word == "*IDN?") {
    answer = "quarn," + moduleType + "," + serialNumber + "," + firmwareRelease;
  } else if (word == "*CLS") {
    module.eventStatusBits = 0;
    // "*CLS" clears the channels' event bits as well, whereas ":CONF:EV CLEAR" below clears those
    // of the module alone.
    for (cQuarnChannel& c : channels) c.eventStatusBits = 0;
  } else if (word == ":CONF:EV" && value == "CLEAR") {
    module.eventStatusBits = 0;
  } else if (word == ":CONF:ADJ" || word == ":CONF:KILL") {
    // Both commands switch one control bit each and share the code below. A value other than
    // ENABLE or DISABLE changes neither bit.
    const uint32_t bit = word == ":CONF:ADJ" ? 4096u : 16384u;
    if (value == "ENABLE") module.controlBits |= bit;
    if (value == "DISABLE") module.controlBits &= ~bit;
  } else if ((word == ":CONF:AVER" || word == ":CONF:EV:MASK") && readUnsigned(value, integer)) {
    // The number has already been read by the condition above. The update index advances only when
    // the stored value really differs, so repeating a setting is not announced as a change.
    if (word == ":CONF:AVER" && module.averaging != static_cast<int32_t>(integer)) {
      module.averaging = static_cast<int32_t>(integer);
      ++mValueUpdateIndex;
    } else if (word == ":CONF:EV:MASK" && module.eventMaskBits != integer) {
      module.eventMaskBits = integer;
      ++mValueUpdateIndex;
    }
  } else if (word == ":READ:FIRM:NAME?") {
    answer = "N06C2";
  } else if (word == ":READ:FIRM:REL?") {
    answer = firmwareRelease;
  } else if (word == ":READ:MOD:CHAN?") {
    answer = std::to_string(channels.size());
  } else if (word == ":READ:RAMP:VOLT?") {
    answer = cFormShortReal(module.voltageRampPercent) + "%/s";
  } else if (word == ":READ:RAMP:CURR?") {
    answer = cFormShortReal(module.currentRampPercent) + "%/s";
  } else if (word == ":READ:MOD:TEMP?") {
    answer = cFormShortReal(module.moduleTemperature) + "C";
  } else if (word == ":READ:MOD:SUP:P24V?") {
    answer = cFormShortReal(module.supplyVoltage24V) + "V";
  } else if (word == ":READ:MOD:SUP:P12V?") {
    answer = "12.123V";
  } else if (word == ":READ:MOD:SUP:N12V?") {
    answer = "-12.123V";
  } else if (word == ":READ:MOD:SUP:N24V?") {
    answer = "-24.123V";
  } else if (word == ":READ:MOD:SUP:P5V?") {
    answer = cFormShortReal(module.supplyVoltage5V) + "V";
  } else if (word == ":CONF:AVER?") {
    answer = std::to_string(module.averaging);
  } else if (word == ":READ:MOD:CONT?") {
    answer = std::to_string(module.controlBits);
  } else if (word == ":READ:MOD:STAT?") {
    answer = std::to_string(module.statusBits);
  } else if (word == ":READ:MOD:EV:STAT?") {
    answer = std::to_string(module.eventStatusBits);
  } else if (word == ":READ:MOD:EV:MASK?") {
    answer = std::to_string(module.eventMaskBits);
  } else if (word == ":CONF:RAMP:VOLT" || word == ":CONF:RAMP:CURR") {
    // The other word stays empty, so only this ramp is set.
    std::vector<cOxString> ramp = {cOxString(), cOxString()};
    // ":CONF:RAMP:CURR 20" becomes the pair of an empty word and "20". The missing "%/s" does no
    // harm, as a word without its unit is parsed as it stands.
    ramp[word == ":CONF:RAMP:VOLT" ? 0 : 1] = cOxString(value);
    bool changed = false;
    // Going through the setter converts the percentage into each channel's absolute speed too. It
    // takes the device mutex itself.
    setModuleRamp(ramp, changed);
    if (changed) ++mValueUpdateIndex;
  }
}

void cQuarnDizDevice::deviceVirtualUpdateTimerEvent() {
  cOxScopedLock lock(mMutex);
  cZelCurveData* store = mCurveData;
  // Without a curve store neither the curves nor the simulated values move.
  if (store == nullptr) return;
  const uint64_t now = get_time_stamp_ms_precision();
  // Seeded from the clock at each event, with a fixed seed should the time be zero.
  std::mt19937_64 generator(now == 0 ? 11u : now);
  // The divisor is 2 to the power of 64, which scales the 64-bit draw to the range from 0 to 1.
  auto draw = [&] { return static_cast<double>(generator()) / 18446744073709551616.0; };
  const double t = static_cast<double>(now) / 1000.0;
  // Gives 30 to 40 degrees; a draw of 0.25 makes 32.5.
  module.moduleTemperature = 30.0 + 10.0 * draw();
  // Skipped while no temperature curve exists, as the index is then 0xFFFFFFFF, far above the
  // bound.
  if (curveSection != nullptr && temperatureVariable < 10000)
    curveSection->lockAndPushData(temperatureVariable, t, module.moduleTemperature);
  for (cQuarnChannel& channel : channels) {
    for (const zel::cCurveDefinition& curve : channel.curves) {
      const double u = draw();
      // The same draw goes into the channel record and, below, into its curve, so the shown value
      // and the newest point agree. Which field it lands in follows from the curve's property
      // type.
      cDeviceProperty property(curve.mPropertyType, u);
      bool changed = false;
      channel.writeDataImpl(property, changed);
      // A definition without a section or with a negative index gets no point, though the channel
      // record has been written by then.
      if (curve.mSection != nullptr && curve.mVariableIndex >= 0)
        curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), t, u);
    }
  }
  // Advanced once per event after all the channels, so the individual `changed` results are not
  // needed.
  ++mValueUpdateIndex;
}

}  // namespace ox3
