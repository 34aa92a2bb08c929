#ifndef OX_TESTS_DEVICES_SERIAL_CSIMULATEDSERIALMODULETESTSUPPORT_H
#define OX_TESTS_DEVICES_SERIAL_CSIMULATEDSERIALMODULETESTSUPPORT_H

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/serial/cSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"

namespace ox3::test {

inline bool containsText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A simulated serial module at the far end of a pty: every request line
// that our device sends is answered by the module's own request handler.
// Plain ZOZ/ZUZ and DIZ framing sends the echo with the answer; mirrored
// framing echoes each byte on its own as it comes, then answers at the
// line end; the DO51R framing answers without echo. Declare it after the
// pty and the module, so that it stops first.
class cSimulatedSerialModule {
 public:
  // plainEcho: the module's handler writes the echo itself (ZOZ/ZUZ);
  // echoThenAnswer: the line is echoed here, then the answer (DIZ);
  // echoOnly: every byte is echoed as it comes and nothing is answered, as a
  // far end of no family that echoes what it is sent (the module is not
  // asked).
  enum class Framing { plainEcho, echoThenAnswer, mirrored, noEcho, echoOnly };

  cSimulatedSerialModule(const cPtyPair& line, cSerialDevice& module, Framing framing)
      : pty_(line), module_(module), framing_(framing), worker_([this] { run(); }) {}
  ~cSimulatedSerialModule() {
    stop_ = true;
    worker_.join();
  }
  cSimulatedSerialModule(const cSimulatedSerialModule&) = delete;
  cSimulatedSerialModule& operator=(const cSimulatedSerialModule&) = delete;

  // Every request line received so far, without CR LF.
  std::vector<std::string> requests() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  void clearRequests() {
    const std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
  }
  // Runs `change` on the module between two requests.
  void withModule(const std::function<void(cSerialDevice&)>& change) {
    const std::lock_guard<std::mutex> lock(mutex_);
    change(module_);
  }
  // While set, requests are recorded but not answered.
  void setSilent(bool silent) { silent_ = silent; }
  // The line goes silent at the first request that starts with `prefix`
  // (that one unanswered too), as a line that stalls just as a write goes
  // out: the reads before it are answered, so nothing is in doubt when the
  // write is sent. setSilent(false) ends the silence.
  void setSilentFrom(const std::string& prefix) {
    const std::lock_guard<std::mutex> lock(mutex_);
    silentFrom_ = prefix;
  }
  // Requests that start with `prefix` are recorded and never answered, the
  // others as ever: a far end that answers everything but its identity
  // question. An empty prefix answers all again.
  void setUnanswered(const std::string& prefix) {
    const std::lock_guard<std::mutex> lock(mutex_);
    unanswered_ = prefix;
  }
  // The next request that starts with `prefix` gets its echo at once and
  // the rest of its answer `late` after, as a slow module answers past the
  // answer time; the requests that follow wait their turn behind it.
  void answerLate(const std::string& prefix, std::chrono::milliseconds late) {
    const std::lock_guard<std::mutex> lock(mutex_);
    lateFor_ = prefix;
    lateBy_ = late;
  }
  // While set, the module's writes (a request holding '=') are recorded but
  // neither answered nor taken, and its reads are answered: an acknowledgement
  // lost on a line that stays up, with no read of the cycle failing first.
  void setWritesUnanswered(bool unanswered) { writesUnanswered_ = unanswered; }
  // While set, every request reaches the module's parser with its first
  // byte garbled and the module answers what it parsed, its echo as the
  // request came: a ZOZ or ZUZ echoes the question and refuses it.
  void setGarbling(bool garbling) { garbling_ = garbling; }
  // While set, requests are recorded and held, as a stalled line holds
  // them; at the release the module takes them in order and all its
  // answers go at once, at the line's pace (`perByte` apart; 8 ms is
  // 1,200 baud) or in one piece.
  void hold() {
    const std::lock_guard<std::mutex> lock(mutex_);
    holding_ = true;
  }
  // The line stalls at the first request that starts with `prefix` (that
  // one held too), as a line that stalls just as a write goes out: the
  // reads before it are answered, so nothing is in doubt when the write is
  // sent. release() ends the stall as it ends hold().
  void holdFrom(const std::string& prefix) {
    const std::lock_guard<std::mutex> lock(mutex_);
    holdFrom_ = prefix;
  }
  void release(std::chrono::milliseconds perByte = std::chrono::milliseconds(0)) {
    const std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
    std::string replies;
    for (const std::string& line : held_) replies += replyTo(line);
    held_.clear();
    // Under the lock: no answer of a later request goes before these.
    if (perByte.count() == 0) {
      pty_.send(replies);
      return;
    }
    for (char c : replies) {
      pty_.send(std::string(1, c));
      std::this_thread::sleep_for(perByte);
    }
  }
  // Every byte read off the line so far, whole lines or not.
  size_t bytesRead() const { return bytesRead_; }
  // Requests that lost their first byte (Answers::unechoedEveryOther).
  size_t unechoedRequests() const { return unechoed_; }

  // How the far end answers from now on, whatever its framing, as a line
  // that goes wrong answers:
  //   whole       every request as the module answers it
  //   half        only the first half of each answer's bytes
  //   everyOther  every second request, the others unanswered
  //   junkBetween every second request, the others with junk
  //   oneBehind   each request with the answer to the one before it
  //   junk        each request with bytes of no family's frame
  //   echoes      every byte echoed as it comes, nothing answered
  //   unechoedEveryOther  every second request loses its first byte on the
  //               line, neither echoed nor answered: the mirrored dialogue,
  //               waiting for that byte's echo, gives the question up
  //               (mirrored framing)
  enum class Answers { whole, half, everyOther, junkBetween, oneBehind, junk, echoes, unechoedEveryOther };
  void setAnswers(Answers answers) {
    const std::lock_guard<std::mutex> lock(mutex_);
    answers_ = answers;
    echoesOnly_ = answers == Answers::echoes;
    behind_.clear();
    asked_ = 0;
  }
  // Every answer after its echo comes `late` after the request (0: at
  // once), the requests that follow waiting their turn behind it.
  void setLateBy(std::chrono::milliseconds late) {
    const std::lock_guard<std::mutex> lock(mutex_);
    lateAlways_ = late;
  }
  // Every answer goes at the line's pace, `perByte` apart (8 ms is 1,200
  // baud; 0: in one piece).
  void setPace(std::chrono::milliseconds perByte) { paceMs_ = static_cast<int>(perByte.count()); }

 private:
  void run() {
    std::string pending;
    while (!stop_) {
      pollfd watched{pty_.masterFd, POLLIN, 0};
      if (::poll(&watched, 1, 2) <= 0) continue;
      // A line whose far end is closed reads nothing at once, again and
      // again: the module waits a little before it looks again.
      if (!takeWhatCame(pending)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Reads what the line has and answers every request it completes; false
  // when nothing could be read.
  bool takeWhatCame(std::string& pending) {
    char buffer[256];
    const ssize_t n = ::read(pty_.masterFd, buffer, sizeof buffer);
    if (n <= 0) return false;
    bytesRead_ += static_cast<size_t>(n);
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (pending.empty() && losesItsFirstByte()) continue;
      const bool echoes = framing_ == Framing::mirrored || framing_ == Framing::echoOnly || echoesOnly_;
      if (echoes && !silent_) pty_.send(std::string(1, c));
      pending += c;
      if (c == '\n') {
        answer(pending);
        pending.clear();
      }
    }
    return true;
  }

  // Whether the request that begins loses its first byte on the line.
  bool losesItsFirstByte() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (answers_ != Answers::unechoedEveryOther || ++asked_ % 2 == 1) return false;
    ++unechoed_;
    return true;
  }

  void answer(std::string line) {
    std::string reply;
    std::chrono::milliseconds late(0);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      std::string request = line;
      while (!request.empty() && (request.back() == '\n' || request.back() == '\r')) request.pop_back();
      requests_.push_back(request);
      if (framing_ == Framing::echoOnly || answers_ == Answers::echoes) return;
      const char sent = line[0];
      const bool garbled = garbling_ && !request.empty();
      if (garbled) line[0] = kGarbledByte;
      if (!silentFrom_.empty() && request.rfind(silentFrom_, 0) == 0) {
        silentFrom_.clear();
        silent_ = true;
      }
      if (silent_) return;
      if (!holdFrom_.empty() && request.rfind(holdFrom_, 0) == 0) {
        holdFrom_.clear();
        holding_ = true;
      }
      if (!unanswered_.empty() && request.rfind(unanswered_, 0) == 0) return;
      if (writesUnanswered_ && request.find('=') != std::string::npos) return;
      if (holding_) {
        held_.push_back(line);
        return;
      }
      reply = replyTo(line);
      if (garbled && framing_ != Framing::noEcho && !reply.empty() && reply[0] == kGarbledByte) reply[0] = sent;
      if (!lateFor_.empty() && request.rfind(lateFor_, 0) == 0) {
        lateFor_.clear();
        late = lateBy_;
      }
      if (lateAlways_.count() > 0) late = lateAlways_;
      if (!shape(reply)) return;
    }
    if (late.count() > 0) sendLate(reply, late);
    else send(reply);
  }

  // The answer as setAnswers() has it; false when none goes. Mutex held.
  bool shape(std::string& reply) {
    static const std::string kJunk = "\x7f#q%\x1b]&\r\n";
    switch (answers_) {
      case Answers::whole:
        return true;
      case Answers::half:
        reply.resize(reply.size() / 2);
        return !reply.empty();
      case Answers::everyOther:
        return ++asked_ % 2 == 1;
      case Answers::junkBetween:
        if (++asked_ % 2 == 0) reply = kJunk;
        return true;
      case Answers::oneBehind:
        std::swap(reply, behind_);
        return !reply.empty();
      case Answers::junk:
        reply = kJunk;
        return true;
      case Answers::echoes:
        return false;
      case Answers::unechoedEveryOther:
        return true;
    }
    return true;
  }
  void send(const std::string& bytes) {
    const int pace = paceMs_;
    if (pace == 0) {
      pty_.send(bytes);
      return;
    }
    for (char c : bytes) {
      if (stop_) return;
      pty_.send(std::string(1, c));
      std::this_thread::sleep_for(std::chrono::milliseconds(pace));
    }
  }

  // The echo that leads the reply goes at once (a mirrored one went as the
  // bytes came), the rest once `late` has passed or the module stops.
  void sendLate(const std::string& reply, std::chrono::milliseconds late) {
    size_t echoEnd = 0;
    if (framing_ == Framing::plainEcho || framing_ == Framing::echoThenAnswer) {
      const size_t lineEnd = reply.find('\n');
      echoEnd = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    }
    send(reply.substr(0, echoEnd));
    const auto due = std::chrono::steady_clock::now() + late;
    while (!stop_ && std::chrono::steady_clock::now() < due) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    send(reply.substr(echoEnd));
  }

  // Mutex held.
  std::string replyTo(const std::string& line) {
    cOxString reply;
    module_.serialDeviceVirtualHandleAgentRequest(cOxString(line), reply, framing_ == Framing::plainEcho);
    if (framing_ == Framing::echoThenAnswer) return line + reply;
    return reply;
  }

  const cPtyPair& pty_;
  cSerialDevice& module_;
  const Framing framing_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  bool holding_ = false;            // under mutex_
  std::string silentFrom_;          // under mutex_
  std::string holdFrom_;            // under mutex_
  std::string unanswered_;          // under mutex_
  std::string lateFor_;             // under mutex_
  std::chrono::milliseconds lateBy_{0};  // under mutex_
  std::vector<std::string> held_;  // under mutex_
  Answers answers_ = Answers::whole;     // under mutex_
  std::string behind_;                   // under mutex_
  unsigned long asked_ = 0;              // under mutex_
  std::chrono::milliseconds lateAlways_{0};  // under mutex_
  std::atomic<int> paceMs_{0};
  std::atomic<bool> echoesOnly_{false};
  std::atomic<bool> silent_{false};
  std::atomic<bool> writesUnanswered_{false};
  std::atomic<bool> garbling_{false};
  static constexpr char kGarbledByte = '~';
  std::atomic<size_t> bytesRead_{0};
  std::atomic<size_t> unechoed_{0};
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// A simulated module of tModule that answers some requests its own way:
// answeredOwnWay gets the request trimmed and, where it answers, sets
// answer and returns true; every other request goes to the module.
template <class tModule>
class cModuleAnsweringOwnWay : public tModule {
 public:
  using tModule::tModule;
  void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& answer, bool echo) override {
    cOxString command = request;
    command.trim();
    if (!answeredOwnWay(command, request, answer, echo)) tModule::serialDeviceVirtualHandleAgentRequest(request, answer, echo);
  }

 protected:
  virtual bool answeredOwnWay(const cOxString& command, const cOxString& request, cOxString& answer, bool echo) = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SERIAL_CSIMULATEDSERIALMODULETESTSUPPORT_H
