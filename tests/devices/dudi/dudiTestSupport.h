#ifndef OX_TESTS_DEVICES_DUDI_DUDITESTSUPPORT_H
#define OX_TESTS_DEVICES_DUDI_DUDITESTSUPPORT_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/dudi/dudiConnectionStates.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "tests/devices/cGatewayPeerTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"

namespace ox3::test {

using Bytes = std::vector<uint8_t>;

inline cQuarnDudiCanFrame makeDudiFrame(uint32_t identifier, std::vector<uint8_t> bytes) {
  cQuarnDudiCanFrame frame;
  frame.init(identifier, static_cast<unsigned>(bytes.size()), bytes.data());
  return frame;
}

inline Bytes dataOf(const cCanFrame& frame) {
  return Bytes(frame.data, frame.data + frame.length);
}

// The gateway's 36-byte records, written from the wire layout: length and
// type fields, DLC at 21, flags at 23, identifier at 24 to 27 (big-endian),
// data at 28 to 35.
inline Bytes encodeRecords(const std::vector<cQuarnDudiCanFrame>& frames) {
  Bytes bytes;
  for (const cCanFrame& frame : frames) {
    uint8_t record[36] = {0x00, 0x24, 0x00, 0x80};
    record[21] = static_cast<uint8_t>(frame.length);
    record[23] = 0x80;
    for (int i = 0; i < 4; ++i)
      record[24 + i] = static_cast<uint8_t>(frame.identifier >> (24 - 8 * i));
    for (int i = 0; i < 8; ++i) record[28 + i] = frame.data[i];
    bytes.insert(bytes.end(), record, record + 36);
  }
  return bytes;
}

inline std::vector<cQuarnDudiCanFrame> decodeRecords(const Bytes& bytes) {
  std::vector<cQuarnDudiCanFrame> frames;
  for (size_t at = 0; at + 36 <= bytes.size(); at += 36) {
    cQuarnDudiCanFrame frame;
    frame.length = bytes[at + 21] > 8 ? 8 : bytes[at + 21];
    for (int i = 0; i < 4; ++i) frame.identifier = (frame.identifier << 8) | bytes[at + 24 + i];
    for (unsigned i = 0; i < frame.length; ++i) frame.data[i] = bytes[at + 28 + i];
    frames.push_back(frame);
  }
  return frames;
}

// Whether the simulated module waits for the host's log-on answer: only
// then may a timed pass use up the bus kind's clock.
template <typename Device>
bool waitsForHost(Device& agent) {
  for (const cDevicePropertyCollection& module : agent.modules()) {
    int status = 0;
    if (module.getPropertyValueAsInteger(deviceProperty::type_connection_status, status) &&
        (status == 3 || status == 4))
      return true;
  }
  return false;
}

// A DUDI write of the host to a module: an even identifier of a module
// address, a DUDI object and a value behind it.
inline bool isModuleWrite(const cQuarnDudiCanFrame& frame) {
  return (frame.identifier & 1) == 0 && frame.moduleAddress() != 0 && frame.length >= 3 && frame.data[0] < 0x80;
}

inline bool isDescriptionPart(const cQuarnDudiCanFrame& frame, unsigned part) {
  return frame.length >= 3 && frame.data[0] == 0x12 && frame.data[1] == 0x09 && frame.data[2] == part;
}

// A network CAN gateway on 127.0.0.2 whose bus holds simulated modules:
// every frame the device under test sends is handed to a second DUDI device
// playing the modules, and their answers (and log-on requests) go back to
// the device's receive port. Keeps every frame it received from the device.
class cSimulatedGateway {
 public:
  explicit cSimulatedGateway(zel::zel_agent_device_type kind = 24, int address = 5)
      : cSimulatedGateway(kind, {address}, "127.0.0.2", 0, findFreePort()) {}
  // The gateway at host:gatewayPort (0 takes a free port), sending to the
  // device's port on 127.0.0.1; one module per address, each just
  // powered on (it logs on after the host's network reset).
  cSimulatedGateway(zel::zel_agent_device_type kind, const std::vector<int>& addresses, const char* host,
                    uint16_t gatewayPort, uint16_t devicePort)
      : socket(host, gatewayPort), receivePort(devicePort) {
    // The simulated side keeps one module: the others are copies of it.
    agent.createAgent(kind, 1);
    for (size_t i = 1; i < addresses.size(); ++i) agent.modules().push_back(agent.modules().front());
    for (size_t i = 0; i < addresses.size(); ++i)
      agent.modules()[i].properties[deviceProperty::type_can_device_id].integerValue = addresses[i];
    worker_ = std::thread([this] { run(); });
  }
  ~cSimulatedGateway() {
    stop_ = true;
    worker_.join();
  }
  cSimulatedGateway(const cSimulatedGateway&) = delete;
  cSimulatedGateway& operator=(const cSimulatedGateway&) = delete;

  uint16_t sendPort() const { return socket.boundPort; }

  // Another module of that serial number is put in at the address: logged
  // off, it asks to log on at the simulated bus's next log-on pass.
  void replaceModule(int address, uint32_t serial) {
    cOxScopedLock lock(agent.mMutex);
    for (cDevicePropertyCollection& module : agent.modules()) {
      int id = -1;
      if (!module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, id) || id != address) continue;
      module.createPropertyIntegerValue(deviceProperty::type_serial_number_525, static_cast<int>(serial));
      module.createPropertyIntegerValue(deviceProperty::type_connection_status, dudi::connection_logged_off);
    }
  }

  std::vector<cQuarnDudiCanFrame> received() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // The frames of the device that reached the bus, after every drop.
  std::vector<cQuarnDudiCanFrame> taken() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return taken_;
  }
  // When the last few answers of a channel's measured voltage went back to
  // the device, oldest first.
  static constexpr size_t kAnswersKept = 6;
  std::vector<std::chrono::steady_clock::time_point> voltageAnswers(int address, unsigned channel) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = voltageAnswers_.find({address, channel});
    return found == voltageAnswers_.end() ? std::vector<std::chrono::steady_clock::time_point>{} : found->second;
  }
  // Stops answering (frames are still recorded) while `silent` is set.
  std::atomic<bool> silent{false};
  // While set, the gateway has gone astray: its own address and port send
  // garbage (a datagram that holds no record) every few milliseconds, and
  // none of the device's frames reaches the bus (they are still kept in
  // received()), so the modules hear nothing and say nothing.
  std::atomic<bool> garbage{false};
  static inline const Bytes kGarbage = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x24, 0x00, 0x80, 0x13};
  // Nothing of the module at this address comes back, its log-on requests
  // neither, while the others answer (-1: none).
  std::atomic<int> silentAddress{-1};
  // Drops the answers to the next `count` requests.
  std::atomic<int> dropAnswers{0};
  // Drops every n-th frame that crosses it, either way (0: none); a dropped
  // request never reaches the bus.
  std::atomic<unsigned> dropEvery{0};
  // Drops that share of the frames that cross it, in percent, either way,
  // each frame drawn on its own from a fixed seed (0: none); a share
  // counted off as dropEvery does may fall on every answer.
  std::atomic<unsigned> dropPercent{0};
  // Drops the next `count` first parts of the description text (0x1209).
  std::atomic<int> dropDescriptionStarts{0};
  // Drops the next `count` write frames of the host to a module (kept in
  // received() all the same).
  std::atomic<int> dropWrites{0};
  // Drops every answer that carries this object in its write or read form
  // (a channel's set voltage: 0x4100 or 0x6100), while not 0; of one
  // channel only while dropAnswersOfChannel is not -1, and only the answers
  // to reads of every channel while dropOnlyReadsOfEveryChannel is set.
  std::atomic<unsigned> dropAnswersOf{0};
  std::atomic<int> dropAnswersOfChannel{-1};
  std::atomic<bool> dropOnlyReadsOfEveryChannel{false};
  // A module that keeps its set voltages to its own converter: a written
  // Vset is rounded to a multiple of keepVsetStep and clamped to
  // keepVsetAtMost (0: kept as written).
  std::atomic<double> keepVsetStep{0};
  std::atomic<double> keepVsetAtMost{0};

  cUdpPeer socket;
  uint16_t receivePort;
  cQuarnDudiNetworkCanDevice agent;

 private:
  void run() {
    auto lastPass = std::chrono::steady_clock::now() - std::chrono::seconds(2);
    while (!stop_) {
      std::vector<cQuarnDudiCanFrame> replies;
      if (auto datagram = socket.receive(5)) {
        for (const cQuarnDudiCanFrame& frame : decodeRecords(*datagram)) {
          {
            const std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(frame);
          }
          if (garbage || dropsNext()) continue;
          if (isModuleWrite(frame) && dropWrites > 0) {
            --dropWrites;
            continue;
          }
          {
            const std::lock_guard<std::mutex> lock(mutex_);
            taken_.push_back(frame);
          }
          zel::can_communication_error_type error;
          std::vector<cQuarnDudiCanFrame> answers;
          {
            cOxScopedLock lock(agent.mMutex);
            agent.canDeviceVirtualHandleAgentRequest(frame, answers, error);
            if (isVsetWrite(frame)) keepVset(frame.moduleAddress(), frame.data[2]);
          }
          if ((frame.identifier & 1) != 0 && dropAnswers > 0) {
            --dropAnswers;
            continue;
          }
          for (const cQuarnDudiCanFrame& answer : answers) {
            if (isDescriptionPart(answer, 0) && dropDescriptionStarts > 0) {
              --dropDescriptionStarts;
              continue;
            }
            const unsigned object = answer.length >= 2 ? (answer.data[0] << 8) | answer.data[1] : 0;
            const int channel = dropAnswersOfChannel;
            const bool ofEveryChannel = frame.length >= 3 && frame.data[2] == 0xFF;
            if (object != 0 && (object & ~0x2000u) == dropAnswersOf &&
                (channel < 0 || (answer.length >= 3 && answer.data[2] == channel)) &&
                (ofEveryChannel || !dropOnlyReadsOfEveryChannel))
              continue;
            if (!dropsNext()) replies.push_back(answer);
          }
        }
      }
      // Log-on requests: the agent's own clock allows one a second per bus kind.
      if (std::chrono::steady_clock::now() - lastPass > std::chrono::milliseconds(200)) {
        lastPass = std::chrono::steady_clock::now();
        zel::can_communication_error_type error;
        cOxScopedLock lock(agent.mMutex);
        if (waitsForHost(agent)) agent.canDeviceVirtualHandleAgentRequest(replies, error);
      }
      std::erase_if(replies, [this](const cQuarnDudiCanFrame& reply) {
        return static_cast<int>(reply.moduleAddress()) == silentAddress;
      });
      if (garbage) {
        socket.sendTo("127.0.0.1", receivePort, kGarbage);
      } else if (!replies.empty() && !silent) {
        socket.sendTo("127.0.0.1", receivePort, encodeRecords(replies));
        noteVoltageAnswers(replies);
      }
    }
  }
  // The measured voltage answers as the value of 0x4102, its channel next.
  void noteVoltageAnswers(const std::vector<cQuarnDudiCanFrame>& replies) {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const cQuarnDudiCanFrame& reply : replies) {
      if (reply.length < 3 || reply.data[0] != 0x41 || reply.data[1] != 0x02) continue;
      auto& times = voltageAnswers_[{static_cast<int>(reply.moduleAddress()), reply.data[2]}];
      times.push_back(now);
      if (times.size() > kAnswersKept) times.erase(times.begin());
    }
  }
  static bool isVsetWrite(const cQuarnDudiCanFrame& frame) {
    return isModuleWrite(frame) && frame.data[0] == 0x41 && frame.data[1] == 0x00;
  }
  // Called with the agent's mutex held.
  void keepVset(unsigned address, unsigned channel) {
    const double step = keepVsetStep, most = keepVsetAtMost;
    for (cDevicePropertyCollection& module : agent.modules()) {
      int id = -1;
      if (!module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, id) ||
          static_cast<unsigned>(id) != address || channel >= module.channels.size())
        continue;
      double value = 0;
      module.channels[channel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
      if (step > 0) value = std::round(value / step) * step;
      if (most > 0) value = std::min(value, most);
      module.createSubPropertyDoubleValue(channel, deviceProperty::type_vset, value);
    }
  }
  bool dropsNext() {
    const unsigned every = dropEvery, percent = dropPercent;
    if (percent != 0 && draw_() % 100 < percent) return true;
    return every != 0 && ++crossed_ % every == 0;
  }

  std::mutex mutex_;
  std::vector<cQuarnDudiCanFrame> received_, taken_;
  std::map<std::pair<int, unsigned>, std::vector<std::chrono::steady_clock::time_point>> voltageAnswers_;
  unsigned crossed_ = 0;
  std::minstd_rand draw_{20270101};
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// The device on the gateway's loopback ports, as the Tuvo LV|HV edition
// reaches a DUDI network, its lines to `callBack`.
inline void connectToGateway(cQuarnDudiNetworkCanDevice& device, cSimulatedGateway& gateway, cZelVirtual* callBack) {
  device.mCallBack = callBack;
  device.mInterfaceType = zel::interface_network_can_dudi;
  device.mIpAddress = cIpAddress("127.0.0.2");
  device.mPort = gateway.sendPort();
  device.mSecondPort = gateway.receivePort;
}

// The far end of a serial-to-CAN adapter on a pty whose bus holds one
// simulated module: answers the adapter's set-up commands with CR, hands
// every transmitted "t" record to the module and sends its answers (and its
// log-on requests) back as "t" records.
class cSimulatedSerialAdapter {
 public:
  explicit cSimulatedSerialAdapter(const cPtyPair& line, int address = 7) : pty_(line) {
    agent.createAgent(24, 1);
    agent.modules().back().properties[deviceProperty::type_can_device_id].integerValue = address;
    worker_ = std::thread([this] { run(); });
  }
  ~cSimulatedSerialAdapter() {
    stop_ = true;
    worker_.join();
  }
  cSimulatedSerialAdapter(const cSimulatedSerialAdapter&) = delete;
  cSimulatedSerialAdapter& operator=(const cSimulatedSerialAdapter&) = delete;

  std::vector<std::string> commands() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
  }
  // Answers nothing, not even the adapter's set-up (commands are still
  // recorded and handed to the module), while set.
  std::atomic<bool> silent{false};

  cQuarnDudiSerialCanDevice agent;

 private:
  static std::string record(const cCanFrame& frame) {
    static const char* const hex = "0123456789ABCDEF";
    std::string text = "t";
    for (int shift = 8; shift >= 0; shift -= 4) text += hex[(frame.identifier >> shift) & 0xF];
    text += hex[frame.length & 0xF];
    for (unsigned i = 0; i < frame.length; ++i) {
      text += hex[frame.data[i] >> 4];
      text += hex[frame.data[i] & 0xF];
    }
    return text + "\r";
  }
  static bool parse(const std::string& line, cQuarnDudiCanFrame& frame) {
    if (line.size() < 5 || line[0] != 't') return false;
    frame.identifier = static_cast<uint32_t>(std::stoul(line.substr(1, 3), nullptr, 16));
    frame.length = static_cast<uint32_t>(std::stoul(line.substr(4, 1), nullptr, 16));
    if (frame.length > 8 || line.size() < 5 + 2 * frame.length) return false;
    for (unsigned i = 0; i < frame.length; ++i)
      frame.data[i] = static_cast<uint8_t>(std::stoul(line.substr(5 + 2 * i, 2), nullptr, 16));
    return true;
  }
  std::string answer(const std::string& line) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      commands_.push_back(line);
    }
    if (line == "V") return "V1013\r";
    if (line == "N") return "NA123\r";
    cQuarnDudiCanFrame frame;
    if (!parse(line, frame)) return "\r";
    std::vector<cQuarnDudiCanFrame> replies;
    zel::can_communication_error_type error;
    {
      cOxScopedLock lock(agent.mMutex);
      agent.canDeviceVirtualHandleAgentRequest(frame, replies, error);
    }
    std::string text;
    for (const cQuarnDudiCanFrame& reply : replies) text += record(reply);
    return text;
  }
  void run() {
    std::string pending;
    auto lastPass = std::chrono::steady_clock::now();
    while (!stop_) {
      pollfd watched{pty_.masterFd, POLLIN, 0};
      if (::poll(&watched, 1, 5) > 0) {
        char buffer[512];
        const ssize_t n = ::read(pty_.masterFd, buffer, sizeof buffer);
        if (n > 0) pending.append(buffer, static_cast<size_t>(n));
      }
      for (size_t end; (end = pending.find('\r')) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        const std::string reply = answer(line);
        if (!silent) pty_.send(reply);
      }
      if (std::chrono::steady_clock::now() - lastPass > std::chrono::milliseconds(200)) {
        lastPass = std::chrono::steady_clock::now();
        std::vector<cQuarnDudiCanFrame> replies;
        zel::can_communication_error_type error;
        {
          cOxScopedLock lock(agent.mMutex);
          if (waitsForHost(agent)) agent.canDeviceVirtualHandleAgentRequest(replies, error);
        }
        std::string text;
        for (const cQuarnDudiCanFrame& reply : replies) text += record(reply);
        if (!silent) pty_.send(text);
      }
    }
  }

  const cPtyPair& pty_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_DUDI_DUDITESTSUPPORT_H
