// The CAN bus walk's gateway and launcher, not a feature of the program:
// simulated DUDI modules (CAN ids 3, 5 and 9, as many as asked) behind a
// UDP gateway on 127.0.0.2. No form of the Tuvo LV|HV edition takes a
// network CAN gateway, so the launcher stores its `network-can://`
// connection in that edition's settings in $HOME as the one device of the
// last run, reconnected automatically, as the demo launcher stores its TCP
// module; then it runs the program given as its fourth argument (with the
// further arguments), passes SIGTERM, SIGINT and SIGHUP on to it and ends
// with its exit status.
//
//   canGatewayPeer <folder> <modules> <lost description starts> <program> [arguments]
//
// The lost description starts are first parts of the modules' description
// texts (object 0x1209) the gateway drops, from the first one the program
// asks for. The walk drives the gateway by lines written to the FIFO
// <folder>/control:
//   drop-every N   every N-th frame that crosses the gateway, either way, is
//                  dropped (0: none)
//   drop-share P   each frame that crosses the gateway, either way, is
//                  dropped with a chance of P percent (0: none)
//   drop-writes N  the next N write frames to a module are dropped
//   stop           the gateway goes: nothing answers, nothing is taken
//   start          the gateway comes back on the same ports, its modules just
//                  powered on (they log on after the host's network reset)
// and reads what crossed the bus in <folder>/far-end, replaced whole after
// every look, one "name value" a line:
//   commands N             control lines obeyed so far
//   gateway up|down
//   voltage-reads N        reads of the measured voltages (0x6102)
//   identification-reads N reads of the firmware name and release, the
//                          description and the serial number (0x1203,
//                          0x1201, 0x1209, 0x1200)
//   description-reads N    reads of the description (0x1209)
//   description-starts-lost N
//   writes-sent N          write frames of the program to a module
//   writes-taken N         those of them that reached the bus, not dropped
//   last-write-taken HEX   the data bytes of the last one taken (- for none)
// and, once the program has ended, "ended <status>".
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/walk/peers/walkPeerSupport.h"

namespace {

using ox3::test::cControlFifo;
using ox3::test::cPeerProgram;
using ox3::test::cSimulatedGateway;

constexpr const char* kGatewayHost = "127.0.0.2";
constexpr zel::zel_agent_device_type kModuleKind = 24;
const std::vector<int> kModuleIds = {3, 5, 9};

// The objects of the identification, which a module is asked for when it
// logs on.
constexpr unsigned short kIdentification[] = {0x1203, 0x1201, 0x1209, 0x1200};
constexpr unsigned short kMeasuredVoltages = 0x6102, kDescription = 0x1209;

// What crossed the bus from the program, over every life of the gateway.
struct cBusCounts {
  unsigned long voltageReads = 0, identificationReads = 0, descriptionReads = 0, writesSent = 0, writesTaken = 0;
  std::string lastWriteTaken = "-";

  void addTaken(const ox3::cQuarnDudiCanFrame& frame) {
    if (!ox3::test::isModuleWrite(frame)) return;
    ++writesTaken;
    static const char hex[] = "0123456789abcdef";
    lastWriteTaken.clear();
    for (unsigned i = 0; i < frame.length; ++i) {
      lastWriteTaken += hex[frame.data[i] >> 4];
      lastWriteTaken += hex[frame.data[i] & 0xF];
    }
  }

  void add(const ox3::cQuarnDudiCanFrame& frame) {
    if (ox3::test::isModuleWrite(frame)) ++writesSent;
    // The read form: kind bit 0 set, the object in the first two bytes.
    if ((frame.identifier & 1) == 0 || frame.length < 2) return;
    const unsigned short object = static_cast<unsigned short>((frame.data[0] << 8) | frame.data[1]);
    if (object == kMeasuredVoltages) ++voltageReads;
    if (object == kDescription) ++descriptionReads;
    for (unsigned short identification : kIdentification)
      if (object == identification) ++identificationReads;
  }
};

// The gateway that can be stopped and started again on its ports; what it
// took and dropped adds up over its lives.
class cGateway {
 public:
  cGateway(size_t modules, int lostDescriptionStarts)
      : ids_(kModuleIds.begin(), kModuleIds.begin() + static_cast<long>(std::min(modules, kModuleIds.size()))),
        devicePort_(ox3::test::findFreePort()) {
    start();
    if (gateway_) {
      gatewayPort_ = gateway_->sendPort();
      gateway_->dropDescriptionStarts = lostDescriptionStarts;
      lostStartsAsked_ = lostDescriptionStarts;
    }
  }
  bool up() const { return gateway_ != nullptr; }
  bool ok() const { return gatewayPort_ != 0 && devicePort_ != 0; }
  uint16_t gatewayPort() const { return gatewayPort_; }
  uint16_t devicePort() const { return devicePort_; }

  void start() {
    if (gateway_) return;
    gateway_ = std::make_unique<cSimulatedGateway>(kModuleKind, ids_, kGatewayHost, gatewayPort_, devicePort_);
    gateway_->dropEvery = dropEvery_;
    gateway_->dropPercent = dropShare_;
    seen_ = 0;
    seenTaken_ = 0;
  }
  void stop() {
    if (!gateway_) return;
    look();
    lostStarts_ += lostStartsAsked_ - gateway_->dropDescriptionStarts;
    lostStartsAsked_ = 0;
    gateway_.reset();
  }
  void dropShare(unsigned percent) {
    dropShare_ = percent;
    if (gateway_) gateway_->dropPercent = percent;
  }
  void dropWrites(int count) {
    if (gateway_) gateway_->dropWrites = count;
  }
  void dropEvery(unsigned every) {
    dropEvery_ = every;
    if (gateway_) gateway_->dropEvery = every;
  }
  // Counts the frames that came since the last look.
  void look() {
    if (!gateway_) return;
    const std::vector<ox3::cQuarnDudiCanFrame> frames = gateway_->received();
    for (; seen_ < frames.size(); ++seen_) counts_.add(frames[seen_]);
    const std::vector<ox3::cQuarnDudiCanFrame> taken = gateway_->taken();
    for (; seenTaken_ < taken.size(); ++seenTaken_) counts_.addTaken(taken[seenTaken_]);
  }
  const cBusCounts& counts() const { return counts_; }
  long lostDescriptionStarts() const {
    return lostStarts_ + (gateway_ ? lostStartsAsked_ - gateway_->dropDescriptionStarts : 0);
  }

 private:
  std::vector<int> ids_;
  uint16_t gatewayPort_ = 0, devicePort_ = 0;
  unsigned dropEvery_ = 0, dropShare_ = 0;
  std::unique_ptr<cSimulatedGateway> gateway_;
  size_t seen_ = 0, seenTaken_ = 0;
  cBusCounts counts_;
  long lostStarts_ = 0;
  int lostStartsAsked_ = 0;
};

// The first run of the Tuvo LV|HV edition: the gateway as the one device of
// the last run, reconnected on the first tick.
std::string storeConnection(const cGateway& gateway) {
  ox3::cOxLogger log;
  cZelGuiMainData data;
  data.setFlagUsedInSingleDeviceTuvoLvHv(true);
  data.mFlagAutoReconnect = true;
  data.mFlagNeverReconnect = false;
  std::unique_ptr<ox3::cDevice> device = data.createNewDevice(zel::interface_network_can);
  if (!device) return "no network CAN device could be made";
  device->mInterfaceType = zel::interface_network_can;
  device->mIpAddress = ox3::cIpAddress(kGatewayHost);
  device->mPort = gateway.gatewayPort();
  device->mSecondPort = gateway.devicePort();
  const std::string connection = device->getConnectionAsString();
  data.appendManagedDevice(std::move(device));
  data.pushPreviouslyConnectedDevice(connection);
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved ? std::string() : data.getConfigFileName() + ": " + data.lastSaveFailure();
}

// The far end's report, replaced in one step so that a reader never meets
// half of it.
class cReport {
 public:
  explicit cReport(const std::filesystem::path& file) : file_(file) {}
  void write(const cGateway& gateway, unsigned long commands, const std::string& last = {}) const {
    const std::filesystem::path staged = file_.string() + ".new";
    {
      std::ofstream out(staged, std::ios::trunc);
      const cBusCounts& counts = gateway.counts();
      out << "commands " << commands << "\ngateway " << (gateway.up() ? "up" : "down") << "\nvoltage-reads "
          << counts.voltageReads << "\nidentification-reads " << counts.identificationReads
          << "\ndescription-reads " << counts.descriptionReads << "\ndescription-starts-lost "
          << gateway.lostDescriptionStarts() << "\nwrites-sent " << counts.writesSent << "\nwrites-taken "
          << counts.writesTaken << "\nlast-write-taken " << counts.lastWriteTaken << '\n';
      if (!last.empty()) out << last << '\n';
    }
    std::error_code ignored;
    std::filesystem::rename(staged, file_, ignored);
  }

 private:
  std::filesystem::path file_;
};

// False for a line that names no command.
bool obey(cGateway& gateway, const std::string& command) {
  if (command == "stop") {
    gateway.stop();
  } else if (command == "start") {
    gateway.start();
  } else if (command.rfind("drop-share ", 0) == 0) {
    gateway.dropShare(static_cast<unsigned>(std::strtoul(command.c_str() + 11, nullptr, 10)));
  } else if (command.rfind("drop-writes ", 0) == 0) {
    gateway.dropWrites(std::atoi(command.c_str() + 12));
  } else if (command.rfind("drop-every ", 0) == 0) {
    gateway.dropEvery(static_cast<unsigned>(std::strtoul(command.c_str() + 11, nullptr, 10)));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s <folder> <modules> <lost description starts> <program> [arguments]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  cControlFifo control(folder / "control");
  if (!control.ok()) {
    std::fprintf(stderr, "Could not make the control FIFO in %s.\n", folder.c_str());
    return 1;
  }
  cGateway gateway(std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]));
  if (!gateway.ok()) {
    std::fprintf(stderr, "Could not open the gateway on %s.\n", kGatewayHost);
    return 1;
  }
  if (const std::string failure = storeConnection(gateway); !failure.empty()) {
    std::fprintf(stderr, "Could not store the connection: %s.\n", failure.c_str());
    return 1;
  }
  const cReport report(folder / "far-end");
  unsigned long commands = 0;
  report.write(gateway, commands);
  cPeerProgram program;
  if (!program.start(argc, argv, 4)) return 1;
  constexpr int kLookMs = 50;
  // Every look copies all the frames the gateway took.
  constexpr int kLooksPerCount = 5;
  std::optional<int> status;
  for (int look = 1; !(status = program.ended()); ++look) {
    const std::string command = control.next(kLookMs);
    if (!command.empty() && !obey(gateway, command))
      std::fprintf(stderr, "canGatewayPeer: unknown command \"%s\".\n", command.c_str());
    if (!command.empty()) ++commands;
    if (command.empty() && look % kLooksPerCount != 0) continue;
    gateway.look();
    report.write(gateway, commands);
  }
  gateway.look();
  report.write(gateway, commands, "ended " + std::to_string(*status));
  return *status;
}
