#ifndef OX_TESTS_DEVICES_CSERIALCANADAPTERTESTSUPPORT_H
#define OX_TESTS_DEVICES_CSERIALCANADAPTERTESTSUPPORT_H

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"

namespace ox3::test {

// A serial CAN adapter at the far end of a line: records every command
// (without its CR) and answers from a table; a command missing from the
// table gets no answer at all. An entry "t" stands for every transmitted
// frame record.
class cSerialCanAdapterEnd {
 public:
  using Commands = std::vector<std::string>;
  using Answers = std::map<std::string, std::string>;

  cSerialCanAdapterEnd(const cPtyPair& line, Answers answers)
      : answers_(std::move(answers)), end_(line, '\r', [this](const std::string& command) {
          return answerTo(command);
        }) {}

  void setAnswer(const std::string& command, const std::string& answer) {
    const std::lock_guard<std::mutex> lock(mutex_);
    answers_[command] = answer;
  }
  void dropAnswer(const std::string& command) {
    const std::lock_guard<std::mutex> lock(mutex_);
    answers_.erase(command);
  }
  // Every command received so far.
  Commands commands() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // The commands since the last take, once the line has been quiet for a moment.
  Commands takeCommands() {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::lock_guard<std::mutex> lock(mutex_);
    Commands result(received_.begin() + static_cast<std::ptrdiff_t>(taken_), received_.end());
    taken_ = received_.size();
    return result;
  }

 private:
  std::string answerTo(const std::string& command) {
    const std::lock_guard<std::mutex> lock(mutex_);
    received_.push_back(command);
    const auto found = answers_.find(command.rfind('t', 0) == 0 ? "t" : command);
    return found != answers_.end() ? found->second : std::string();
  }

  std::mutex mutex_;
  Answers answers_;
  Commands received_;
  size_t taken_ = 0;
  cPtyFarEnd end_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_CSERIALCANADAPTERTESTSUPPORT_H
