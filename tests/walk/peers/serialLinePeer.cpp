// The serial-line walk's module and launcher, not a feature of the
// program: a simulated ZUZ module (a ZOZ with --zoz first, or another
// module the options name) on a pseudo-terminal reached through the
// link name <folder>/ttyUSB40, as an adapter's /dev/ttyUSB40 is. No scan sees
// a pseudo-terminal without root, so the launcher stores that connection in
// the Quarn ZOZ/ZUZ edition's settings in $HOME as the one device of the
// last run, reconnected automatically, as the demo launcher stores its TCP
// module; then it runs the program given as its second argument (with the
// further arguments), passes SIGTERM, SIGINT and SIGHUP on to it and ends
// with its exit status.
//
// Options before the folder choose another module and edition:
//   --module=zuz|zoz|do51r|diz      the module on the line (zuz; a DIZ has
//                                   6 channels, channel n measuring n + 1
//                                   hundred volts)
//   --edition=quarn|hv_control|data_logger|vorlek
//                                   whose settings store it (quarn); the
//                                   program's own edition word is the
//                                   walk's to give among the arguments
//   --style=complete                the edition's last run was in the style
//                                   "Complete" (its default otherwise)
//   --second=N                      a second DIZ of N channels, serial
//                                   number 930116, channel n measuring
//                                   n + 1 hundred volts and 50 more (no
//                                   level of the first DIZ's), behind the
//                                   link name <folder>/ttyUSB41 and stored
//                                   nowhere: the walk's user types its
//                                   port; its requests go to
//                                   <folder>/far-end-41
//   --swap-to=zuz|zoz|diz           the module the swap puts on the line in
//                                   place of the family's own choice: a
//                                   ZUZ or ZOZ of serial number 484391, a
//                                   DIZ of 16 channels, serial number 930116
//   --pace=MS                       every module answers MS milliseconds a
//                                   byte from the start (8 is 1,200 baud)
//   --beside=zuz|zoz|diz|do51r      a second module behind the link name
//                                   <folder>/ttyUSB41, stored beside the
//                                   first as a connection of the last run
//                                   and polled side by side with it; the
//                                   control lines leave it answering; its
//                                   requests go to <folder>/far-end-41
//
// The walk drives the module's far end by lines written to the FIFO
// <folder>/control:
//   normal   the module answers every request as it was sent
//   garble   every request reaches the module with its first byte
//            garbled, and the module answers what it received
//   stall    requests are recorded, none is answered
//   hold     requests are recorded and their answers held, as a stalled
//            line holds them
//   release [MS]  the held answers go at once, MS milliseconds a byte (8,
//            1,200 baud, when none is given), then every request is
//            answered again
//   unplug   both ends of the terminal are closed and the link removed
//   replug   a new terminal behind the same link name, answering
//   swap     another module answers on the same terminal, as one plugged
//            into the line in place of the first: a ZOZ of serial number
//            484391 for a ZUZ, a ZUZ of that number for a ZOZ (every set
//            voltage of either at 1247 V), the second DIZ (16 channels
//            without --second) for a DIZ, or the module --swap-to names
//   answers whole|half|every-other|behind|junk|echo
//            how the far end answers from then on: as the module does,
//            the first half of each answer's bytes, every second request,
//            each request with the answer to the one before, bytes of no
//            family's frame, or only the echo of every byte as it comes
//            (a plug or a swap answers whole again)
//   late MS  every answer after its echo comes MS milliseconds late (0:
//            at once)
//   pace MS  every answer goes MS milliseconds a byte (8 is 1,200 baud; 0:
//            in one piece), also after a plug or a swap
// and reads what happened in <folder>/far-end, one line each, in order:
//   "plugged /dev/pts/N", "unplugged", "stalled", "normal", "garbling", "held",
//   "released" (once the last held byte went), "swapped", "answers <how>",
//   "late <MS>", "pace <MS>",
//   "request <line>" for every line the module received (without CR LF),
//   "ended <status>" once the program has ended.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDevice.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/walk/peers/walkPeerSupport.h"

namespace {

using ox3::test::cControlFifo;
using ox3::test::cPeerProgram;
using ox3::test::cPtyPair;
using ox3::test::cSimulatedSerialModule;

// A DIZ module's nominal voltage, and the load its channels drive.
constexpr double kDizNominalVoltage = 3000.0, kDizLoadSiemens = 1e-9;
// How far the second DIZ's levels stand above the first's.
constexpr double kSecondDizOffset = 50.0;
// The second DIZ, and the module swapped in for a ZOZ or ZUZ.
const char* const kSecondDizSerial = "930116";
constexpr size_t kSwappedDizChannels = 16;
const char* const kSwappedZozSerial = "484391";
constexpr double kSwappedZozVset = 1247.0;

// The module's line as an adapter that can be pulled out and put back: the
// module keeps its state across plugs, the terminal behind the link is new
// each time. Another module can take the module's place on the terminal.
class cAdapter {
 public:
  // The module plays `agent` (arguments as makeModule's).
  cAdapter(const std::filesystem::path& link, const std::filesystem::path& report,
           zel::zel_agent_device_type agent, size_t channels = 0, const std::string& serial = {},
           double offset = 0)
      : link_(link), report_(report, std::ios::app) {
    makeModule(agent, channels, serial, offset);
  }
  ~cAdapter() {
    far_.reset();
    pty_.reset();
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
  }

  // Another module answers on the same terminal from now on, as one plugged
  // into the line in the old one's place (arguments as makeModule's).
  void swap(zel::zel_agent_device_type agent, size_t channels, const std::string& serial, double offset) {
    reportRequests();
    far_.reset();
    makeModule(agent, channels, serial, offset);
    if (pty_) {
      far_ = std::make_unique<cSimulatedSerialModule>(*pty_, *module_, framing_);
      far_->setPace(pace_);
    }
    reported_ = 0;
    say("swapped");
  }

  bool plug() {
    if (far_) return true;
    pty_ = std::make_unique<cPtyPair>();
    if (!pty_->ok()) return false;
    // The name points at the new terminal in one step, as udev makes it.
    const std::filesystem::path staged = link_.string() + ".new";
    std::error_code error;
    std::filesystem::remove(staged, error);
    std::filesystem::create_symlink(pty_->slaveName, staged, error);
    if (!error) std::filesystem::rename(staged, link_, error);
    if (error) return false;
    far_ = std::make_unique<cSimulatedSerialModule>(*pty_, *module_, framing_);
    far_->setPace(pace_);
    reported_ = 0;
    say("plugged " + pty_->slaveName);
    return true;
  }
  void unplug() {
    if (!far_) return;
    reportRequests();
    far_.reset();
    pty_.reset();
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
    say("unplugged");
  }
  void stall(bool on) {
    if (!far_) return;
    reportRequests();
    far_->setSilent(on);
    far_->setGarbling(false);
    say(on ? "stalled" : "normal");
  }
  void garble() {
    if (!far_) return;
    reportRequests();
    far_->setGarbling(true);
    say("garbling");
  }
  void hold() {
    if (!far_) return;
    reportRequests();
    far_->hold();
    say("held");
  }
  void release(std::chrono::milliseconds perByte) {
    if (!far_) return;
    reportRequests();
    far_->release(perByte);
    say("released");
  }
  // False for a word that names no way of answering.
  bool answer(const std::string& how) {
    using Answers = cSimulatedSerialModule::Answers;
    static const std::pair<const char*, Answers> ways[] = {
        {"whole", Answers::whole},   {"half", Answers::half}, {"every-other", Answers::everyOther},
        {"behind", Answers::oneBehind}, {"junk", Answers::junk}, {"echo", Answers::echoes}};
    for (const auto& [word, way] : ways) {
      if (how != word) continue;
      if (!far_) return true;
      reportRequests();
      far_->setAnswers(way);
      say("answers " + how);
      return true;
    }
    return false;
  }
  void late(std::chrono::milliseconds by) {
    if (!far_) return;
    reportRequests();
    far_->setLateBy(by);
    say("late " + std::to_string(by.count()));
  }
  void pace(std::chrono::milliseconds perByte) {
    pace_ = perByte;
    if (far_) far_->setPace(perByte);
    say("pace " + std::to_string(perByte.count()));
  }
  void reportRequests() {
    if (!far_) return;
    const std::vector<std::string> requests = far_->requests();
    for (; reported_ < requests.size(); ++reported_) report_ << "request " << requests[reported_] << '\n';
    report_.flush();
  }
  void say(const std::string& line) {
    report_ << line << '\n';
    report_.flush();
  }

 private:
  // The module plays `agent`; a DO51R answers without echo, as its
  // framing has it, and a DIZ echoes the line before its answer. A DIZ
  // given `channels` has that many, each a copy of its first, and the
  // serial number `serial`; its channel n measures n + 1 hundred volts
  // and `offset` more. A ZOZ or ZUZ given `serial` has that serial number
  // and every set voltage at kSwappedZozVset.
  void makeModule(zel::zel_agent_device_type agent, size_t channels, const std::string& serial, double offset) {
    if (agent == zel::zel_agent_device_do51r) {
      auto amplifier = std::make_unique<ox3::cVorlekHa51Device>(curves_);
      amplifier->createAgent(agent);
      module_ = std::move(amplifier);
      framing_ = cSimulatedSerialModule::Framing::noEcho;
    } else if (agent == zel::zel_agent_device_diz) {
      auto diz = std::make_unique<ox3::cQuarnDizDevice>(curves_);
      diz->createAgent(agent);
      if (channels > 0) diz->channels.resize(channels, diz->channels.front());
      if (!serial.empty()) diz->serialNumber = serial;
      // Every channel's curve has a level of its own on a plot.
      diz->module.nominalVoltage = kDizNominalVoltage;
      for (size_t n = 0; n < diz->channels.size(); ++n) {
        ox3::cQuarnChannel& channel = diz->channels[n];
        channel.nominalVoltage = kDizNominalVoltage;
        channel.setVoltage = channel.measuredVoltage = 100.0 * double(n + 1) + offset;
        channel.measuredCurrent = channel.measuredVoltage * kDizLoadSiemens;
      }
      module_ = std::move(diz);
      framing_ = cSimulatedSerialModule::Framing::echoThenAnswer;
    } else {
      auto module = std::make_unique<ox3::cQuarnZozSerialDevice>(curves_);
      module->createAgent(agent);
      if (!serial.empty()) {
        module->serialNumber = serial;
        for (ox3::quarnZozSerialDevice::cChannel& channel : module->channels) channel.setVoltage = kSwappedZozVset;
      }
      module_ = std::move(module);
      framing_ = cSimulatedSerialModule::Framing::plainEcho;
    }
  }

  const std::filesystem::path link_;
  std::ofstream report_;
  ox3::cZelCurveData curves_;
  std::unique_ptr<ox3::cSerialDevice> module_;
  cSimulatedSerialModule::Framing framing_ = cSimulatedSerialModule::Framing::plainEcho;
  std::unique_ptr<cPtyPair> pty_;
  std::unique_ptr<cSimulatedSerialModule> far_;
  size_t reported_ = 0;
  std::chrono::milliseconds pace_{0};
};

// What the options choose: the module and the edition whose settings
// store it.
struct cModuleKind {
  zel::zel_agent_device_type agent = zel::zel_agent_device_zuz;
  unsigned interface = zel::interface_zuz;
};
struct cChoice {
  zel::zel_agent_device_type agent = zel::zel_agent_device_zuz;
  unsigned interface = zel::interface_zuz;
  std::optional<cModuleKind> swapTo;  // the family's own choice
  std::optional<cModuleKind> beside;  // no module stored beside the first
  std::string edition = "quarn";
  size_t secondChannels = 0;  // no second module
  bool complete = false;       // the style "Complete"
  long paceMs = 0;             // answers in one piece
};

// False with `why` said for an option the launcher does not know.
bool choose(const std::string& option, cChoice& choice, std::string& why) {
  struct cModule {
    const char* word;
    zel::zel_agent_device_type agent;
    unsigned interface;
  };
  static const cModule modules[] = {{"zuz", zel::zel_agent_device_zuz, zel::interface_zuz},
                                    {"zoz", zel::zel_agent_device_zoz, zel::interface_zoz},
                                    {"do51r", zel::zel_agent_device_do51r, zel::interface_do51r},
                                    {"diz", zel::zel_agent_device_diz, zel::interface_diz}};
  // "--zoz" is the short form the profile walk uses.
  if (option == "--zoz") {
    choice.agent = zel::zel_agent_device_zoz;
    choice.interface = zel::interface_zoz;
    return true;
  }
  const auto kind = [&](const std::string& word) -> std::optional<cModuleKind> {
    for (const cModule& m : modules)
      if (word == m.word) return cModuleKind{m.agent, m.interface};
    return std::nullopt;
  };
  if (option.rfind("--module=", 0) == 0) {
    if (const std::optional<cModuleKind> k = kind(option.substr(9))) {
      choice.agent = k->agent;
      choice.interface = k->interface;
      return true;
    }
  } else if (option.rfind("--swap-to=", 0) == 0) {
    choice.swapTo = kind(option.substr(10));
    if (choice.swapTo && choice.swapTo->agent != zel::zel_agent_device_do51r) return true;
  } else if (option.rfind("--beside=", 0) == 0) {
    choice.beside = kind(option.substr(9));
    if (choice.beside) return true;
  } else if (option.rfind("--pace=", 0) == 0) {
    choice.paceMs = std::strtol(option.c_str() + 7, nullptr, 10);
    if (choice.paceMs >= 0) return true;
  } else if (option == "--style=complete") {
    choice.complete = true;
    return true;
  } else if (option.rfind("--second=", 0) == 0) {
    choice.secondChannels = std::strtoul(option.c_str() + 9, nullptr, 10);
    if (choice.secondChannels > 0) return true;
  } else if (option.rfind("--edition=", 0) == 0) {
    choice.edition = option.substr(10);
    for (const char* e : {"quarn", "hv_control", "data_logger", "vorlek"})
      if (choice.edition == e) return true;
  }
  why = "unknown option " + option;
  return false;
}

// The first run of the chosen edition: the module behind the link (and the
// one beside it behind `besideLink`) as the devices of the last run,
// reconnected on the first tick.
std::string storeConnection(const std::string& link, const std::string& besideLink, const cChoice& choice) {
  ox3::cOxLogger log;
  cZelGuiMainData data;
  if (choice.edition == "quarn") data.setFlagUsedInQuarnZozZuzControl(true);
  if (choice.edition == "data_logger") data.setFlagUsedInMpodDataLogger(true);
  if (choice.edition == "vorlek") data.setFlagUsedInVorlekControl(true);
  data.mFlagAutoReconnect = true;
  data.mFlagNeverReconnect = false;
  if (choice.complete) {
    data.mGuiStyle = zel::style_complete;
    data.mFlagOptionsChanged = true;
  }
  std::vector<std::pair<unsigned, std::string>> stored{{choice.interface, link}};
  if (choice.beside) stored.emplace_back(choice.beside->interface, besideLink);
  for (const auto& [interface, port] : stored) {
    std::unique_ptr<ox3::cDevice> device = data.createNewDevice(interface);
    if (!device) return "no device of interface " + std::to_string(interface) + " could be made";
    device->mPortName = port;
    const std::string connection = device->getConnectionAsString();
    data.appendManagedDevice(std::move(device));
    data.pushPreviouslyConnectedDevice(connection);
  }
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved ? std::string() : data.getConfigFileName() + ": " + data.lastSaveFailure();
}

// The module the swap puts in place of the chosen one: another of its family.
void swapModule(cAdapter& adapter, const cChoice& choice) {
  if (choice.swapTo) {
    const bool diz = choice.swapTo->agent == zel::zel_agent_device_diz;
    adapter.swap(choice.swapTo->agent, diz ? kSwappedDizChannels : 0, diz ? kSecondDizSerial : kSwappedZozSerial,
                 diz ? kSecondDizOffset : 0);
  } else if (choice.agent == zel::zel_agent_device_diz) {
    const size_t channels = choice.secondChannels > 0 ? choice.secondChannels : kSwappedDizChannels;
    adapter.swap(zel::zel_agent_device_diz, channels, kSecondDizSerial, kSecondDizOffset);
  } else if (choice.agent == zel::zel_agent_device_zuz) {
    adapter.swap(zel::zel_agent_device_zoz, 0, kSwappedZozSerial, 0);
  } else if (choice.agent == zel::zel_agent_device_zoz) {
    adapter.swap(zel::zel_agent_device_zuz, 0, kSwappedZozSerial, 0);
  } else {
    adapter.say("no module to swap in");
  }
}

void obey(cAdapter& adapter, const cChoice& choice, const std::string& command) {
  if (command.empty()) return;
  if (command == "normal") {
    adapter.stall(false);
  } else if (command == "stall") {
    adapter.stall(true);
  } else if (command == "garble") {
    adapter.garble();
  } else if (command == "hold") {
    adapter.hold();
  } else if (command == "release" || command.rfind("release ", 0) == 0) {
    // 1,200 baud: ten bits a byte.
    constexpr long kPerByteMs = 8;
    const long perByte = command.size() > 8 ? std::strtol(command.c_str() + 8, nullptr, 10) : kPerByteMs;
    adapter.release(std::chrono::milliseconds(perByte));
  } else if (command == "unplug") {
    adapter.unplug();
  } else if (command == "replug") {
    if (!adapter.plug()) adapter.say("replug failed");
  } else if (command == "swap") {
    swapModule(adapter, choice);
  } else if (command.rfind("answers ", 0) == 0) {
    if (!adapter.answer(command.substr(8))) adapter.say("unknown command " + command);
  } else if (command.rfind("late ", 0) == 0) {
    adapter.late(std::chrono::milliseconds(std::strtol(command.c_str() + 5, nullptr, 10)));
  } else if (command.rfind("pace ", 0) == 0) {
    adapter.pace(std::chrono::milliseconds(std::strtol(command.c_str() + 5, nullptr, 10)));
  } else {
    adapter.say("unknown command " + command);
  }
}

}  // namespace

int main(int argc, char** argv) {
  cChoice choice;
  int first = 1;
  for (; first < argc && std::string(argv[first]).rfind("--", 0) == 0; ++first) {
    std::string why;
    if (!choose(argv[first], choice, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 2;
    }
  }
  if (argc - first < 2) {
    std::fprintf(stderr,
                 "usage: %s [--module=...] [--edition=...] [--style=complete] [--second=N] [--swap-to=...] [--beside=...] [--pace=MS] <folder> <program> "
                 "[arguments]\n",
                 argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[first], link = folder / "ttyUSB40";
  cControlFifo control(folder / "control");
  if (!control.ok()) {
    std::fprintf(stderr, "Could not make the control FIFO in %s.\n", folder.c_str());
    return 1;
  }
  cAdapter adapter(link, folder / "far-end", choice.agent);
  if (choice.paceMs > 0) adapter.pace(std::chrono::milliseconds(choice.paceMs));
  if (!adapter.plug()) {
    std::fprintf(stderr, "Could not make the module's terminal behind %s.\n", link.c_str());
    return 1;
  }
  if (choice.secondChannels > 0 && choice.beside) {
    std::fprintf(stderr, "--second and --beside both name the module behind ttyUSB41.\n");
    return 2;
  }
  std::unique_ptr<cAdapter> second;
  if (choice.beside) {
    second = std::make_unique<cAdapter>(folder / "ttyUSB41", folder / "far-end-41", choice.beside->agent);
    if (choice.paceMs > 0) second->pace(std::chrono::milliseconds(choice.paceMs));
    if (!second->plug()) {
      std::fprintf(stderr, "Could not make the module's terminal behind %s/ttyUSB41.\n", folder.c_str());
      return 1;
    }
  } else if (choice.secondChannels > 0) {
    second = std::make_unique<cAdapter>(folder / "ttyUSB41", folder / "far-end-41", zel::zel_agent_device_diz,
                                        choice.secondChannels, kSecondDizSerial, kSecondDizOffset);
    if (!second->plug()) {
      std::fprintf(stderr, "Could not make the second module's terminal behind %s/ttyUSB41.\n", folder.c_str());
      return 1;
    }
  }
  if (const std::string failure = storeConnection(link.string(), (folder / "ttyUSB41").string(), choice); !failure.empty()) {
    std::fprintf(stderr, "Could not store the connection: %s.\n", failure.c_str());
    return 1;
  }
  cPeerProgram program;
  if (!program.start(argc, argv, first + 1)) return 1;
  constexpr int kLookMs = 20;
  std::optional<int> status;
  while (!(status = program.ended())) {
    obey(adapter, choice, control.next(kLookMs));
    adapter.reportRequests();
    if (second) second->reportRequests();
  }
  adapter.reportRequests();
  if (second) second->reportRequests();
  adapter.say("ended " + std::to_string(*status));
  return *status;
}
