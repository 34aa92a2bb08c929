// Command files (one command a line, run nested, in the worker thread or
// on the GUI thread) and the XML command buffers dropped on the viewer.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <exception>
#include <functional>
#include <istream>
#include <streambuf>
#include <thread>

#include "base/files/cOxFilePath.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "gui/framework/oxDialogBoxes.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

constexpr unsigned commandFilesHighWarning = 4;
// How often a file that waits looks again, and how many of the GUI
// thread's events it handles in one look.
constexpr auto commandFilesPollInterval = std::chrono::milliseconds(10);
constexpr int commandFilesMostEventsAStep = 100;
// How long a file's line may stay in the viewer's queue before it fails.
constexpr auto commandFilesQueuedLineLimit = std::chrono::seconds(30);
// How long a "show" of a worker waits for its host to put the viewer on
// screen.
constexpr auto commandFilesShowLimit = std::chrono::seconds(20);
// A longer "wait" is cut to this (a year), so that the clock cannot
// overflow.
constexpr unsigned long long commandFilesLongestWaitMs = 365ULL * 24 * 3600 * 1000;

// The viewer's status as the embedding's code.
int commandFilesMapCode(int code) {
  switch (code) {
    case ox3::rc_ok: return ox_wp_ok;
    case ox3::rc_file_not_found: return ox_wp_file_not_found;
    case ox3::rc_queued: return ox_wp_queued;
    default: return ox_wp_error;
  }
}

std::string commandFilesQuoted(const std::string& text) { return "\"" + text + "\""; }

bool commandFilesExists(const std::string& name) { return ox3::cOxFilePath(name).exists(); }

// The canonical path, so that one file reached through links or "..." is
// recognised on the stack; the name itself when it cannot be resolved.
std::string commandFilesCanonical(const std::string& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved) == nullptr) return name;
  return resolved;
}

std::string commandFilesTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One line of a command file: it ends at a line feed, a carriage return
// and line feed, or a carriage return alone, so that a file written with
// any of them has the line numbers its editor shows.
bool commandFilesNextLine(std::istream& file, std::string& line) {
  line.clear();
  std::istream::int_type next = file.get();
  if (next == std::istream::traits_type::eof()) return false;
  for (; next != std::istream::traits_type::eof(); next = file.get()) {
    if (next == '\n') break;
    if (next == '\r') {
      if (file.peek() == '\n') file.get();
      break;
    }
    line.push_back(static_cast<char>(next));
  }
  return true;
}

// The bytes of a command file for its lines, read so that a stop ends the
// read: a pipe or a device that sends no more would hold it for ever. The
// stop is looked for every commandFilesPollInterval while no byte comes;
// a file that has them is read on, its lines looking for the stop.
class cStoppableFileBuffer : public std::streambuf {
 public:
  cStoppableFileBuffer(const std::string& path, std::function<bool()> stopped)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), stopped_(std::move(stopped)) {}
  ~cStoppableFileBuffer() override {
    if (fd_ >= 0) ::close(fd_);
  }
  cStoppableFileBuffer(const cStoppableFileBuffer&) = delete;
  cStoppableFileBuffer& operator=(const cStoppableFileBuffer&) = delete;
  bool isOpen() const { return fd_ >= 0; }
  // Whether the stop, not the file's end, ended the read.
  bool stoppedRead() const { return stoppedRead_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const int waitMs = int(std::chrono::milliseconds(commandFilesPollInterval).count());
    while (fd_ >= 0) {
      pollfd ready{fd_, POLLIN, 0};
      const int polled = ::poll(&ready, 1, waitMs);
      if (polled < 0 && errno != EINTR) break;
      if (polled == 0 && stopped_()) {
        stoppedRead_ = true;
        break;
      }
      if (polled <= 0) continue;
      const ssize_t got = ::read(fd_, bytes_, sizeof bytes_);
      if (got > 0) {
        setg(bytes_, bytes_, bytes_ + got);
        return traits_type::to_int_type(*gptr());
      }
      if (got == 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    return traits_type::eof();
  }

 private:
  int fd_;
  std::function<bool()> stopped_;
  char bytes_[4096];
  bool stoppedRead_ = false;
};

}  // namespace

void wxDidIvovWidgetWrapper::showCommandFileInEditor(const std::string& fileName) {
  command_.clear();
  command_.type = zeruZarurereCommandNumber::cmd_show_command_file_in_text_editor;
  command_.stringArguments = {fileName};
  command_.commandText = "show_command_file_in_text_editor " + commandFilesQuoted(fileName);
  // The viewer's own step, not a command of the file: not recorded.
  command_.flagRecorded = true;
  explorer_->executeCommandFromThread(command_, false);
}

void wxDidIvovWidgetWrapper::commandFileError(const std::string& text) {
  logger().errorMsg(text);
  configuration_.printCommand("# " + text);
}

int wxDidIvovWidgetWrapper::executeCommandFileStartThread(const std::string& fileName, bool background) {
  if (explorer_ == nullptr) return ox_wp_error;
  if (flagFilePaused_) {
    commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) +
                     " does not start while another command file waits.");
    return ox_wp_error;
  }
  if (!background) return executeCommandFileImpl(fileName);
  if (checkWorkerRunning()) {
    commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) +
                     " does not start while a command file or a command dialogue runs.");
    return ox_wp_error;
  }
  worker_.joinThread();
  // A stop asked of an earlier job is no stop of this one.
  flagSocketStop_ = false;
  flagThreadBusy_ = true;
  workerFileName_ = fileName;
  commandFileStack_.clear();
  worker_.owner = this;
  worker_.job = 0;
  if (!worker_.createThread()) {
    flagThreadBusy_ = false;
    commandFileError("Command File Execution: no thread could be started for the file " +
                     commandFilesQuoted(fileName) + ".");
    return ox_wp_error;
  }
  return ox_wp_queued;
}

int wxDidIvovWidgetWrapper::lockAndExecuteCommandFile(const std::string& fileName) {
  ox3::cOxScopedLock lock(commandLock_);
  return runLockedCommandFile(fileName);
}

int wxDidIvovWidgetWrapper::tryLockAndExecuteCommandFile(const std::string& fileName) {
  const cGuiThreadInside inside(*this);
  ox3::cOxScopedTryLock lock(commandLock_);
  if (!lock.acquired() || flagFilePaused_) {
    logger().errorMsg("Command File Execution: the file " + commandFilesQuoted(fileName) +
                      " does not start while another command runs.");
    if (explorer_ != nullptr)
      explorer_->statusBarMessageFromThread(
          commandFilesHighWarning, "Command file execution is disabled as another command is currently executed.",
          std::string());
    return ox_wp_error;
  }
  return runLockedCommandFile(fileName);
}

int wxDidIvovWidgetWrapper::runLockedCommandFile(const std::string& fileName) {
  commandFileStack_.clear();
  flagFileStopped_ = false;
  if (explorer_ != nullptr) explorer_->forgetPageCreatedLast(wxZeruZarurereCommand::road_command_file);
  flagThreadBusy_ = true;
  int result = ox_wp_error;
  try {
    result = executeCommandFileImpl(fileName);
  } catch (const std::exception& error) {
    commandFileStack_.clear();
    commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) + " ended early: " +
                     error.what());
  }
  flagReadingFileLine_ = false;
  flagStartupFileRuns_ = false;
  flagThreadBusy_ = false;
  lastFileResult_ = result;
  flagFileResultPending_ = true;
  return result;
}

int wxDidIvovWidgetWrapper::executeCommandFileImpl(const std::string& name) {
  if (explorer_ == nullptr) return ox_wp_error;
  // The name may live in the command member, which every line overwrites.
  const std::string fileName = name;
  if (fileName.empty()) {
    commandFileError("The command file name is empty.");
    return ox_wp_file_not_found;
  }
  if (!commandFilesExists(fileName)) {
    commandFileError("The file " + commandFilesQuoted(fileName) + " was not found.");
    return ox_wp_file_not_found;
  }
  const std::string resolved = commandFilesCanonical(fileName);
  if (!commandFilesExists(resolved)) {
    commandFileError("The file " + commandFilesQuoted(resolved) + " was not found.");
    return ox_wp_file_not_found;
  }
  for (const cRunningCommandFile& open : commandFileStack_)
    if (open.resolved == resolved) {
      commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) +
                       " has already been executed.");
      return ox_wp_error;
    }
  cStoppableFileBuffer bytes(resolved, [this] { return flagWorkerStop_ || flagExiting_; });
  std::istream file(&bytes);
  if (!bytes.isOpen()) {
    commandFileError("Command File Execution: could not open file " + commandFilesQuoted(fileName) + ".");
    return ox_wp_file_not_found;
  }

  const std::string savedBase = command_.baseDirectory;
  const wxZeruZarurereCommand::command_road savedRoad = command_.road;
  // The editor shows the file the user ran, not the ones it runs in turn.
  if (commandFileStack_.empty()) showCommandFileInEditor(resolved);
  const std::string savedSource = command_.commandSource;
  const std::string reading = "Reading command file " + commandFilesQuoted(fileName) + ".";
  logger().infoMsg(reading);
  configuration_.printCommand("# " + reading);

  command_.baseDirectory = ox3::cOxFilePath(resolved).getParentPath().name();
  command_.road = wxZeruZarurereCommand::road_command_file;
  commandFileStack_.push_back({resolved, fileName});
  int result = readCommandFileLines(file, fileName);
  if (bytes.stoppedRead()) flagFileStopped_ = true;
  if (flagFileStopped_) result = ox_wp_error;
  // The host's end has said already that the file stops.
  if (flagFileStopped_ && !flagHostEnded_)
    commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) +
                     " was stopped; its remaining lines did not run.");
  commandFileStack_.pop_back();
  configuration_.printCommand("# Read command file " + commandFilesQuoted(fileName) + ".");
  command_.baseDirectory = savedBase;
  command_.road = savedRoad;
  command_.commandSource = savedSource;
  return result;
}

int wxDidIvovWidgetWrapper::readCommandFileLines(std::istream& file, const std::string& shownName) {
  int result = ox_wp_ok;
  std::string line;
  for (unsigned number = 1; !flagFileStopped_ && commandFilesNextLine(file, line); ++number) {
    // The host's "close 1" ended the viewer's session: the file stops and
    // says so, rather than fail each line without a word.
    if (flagExiting_ || flagWorkerStop_) {
      flagFileStopped_ = true;
      break;
    }
    const std::string text = commandFilesTrimmed(line);
    if (text.empty()) continue;
    flagReadingFileLine_ = true;
    command_.commandSource = shownName + ":" + std::to_string(number);
    int code = executeCommand(text, false);
    flagReadingFileLine_ = false;
    // Every line runs or fails before the next one: the file waits for a
    // line that the viewer queued.
    if (code == ox_wp_queued && command_.actionNumber() != zeruZarurereCommandNumber::cmd_execute_command_file)
      code = awaitQueuedLine();
    // Nothing reads a file's results: the help asked for shows in the log.
    if (code == ox_wp_ok && command_.actionNumber() == zeruZarurereCommandNumber::cmd_help)
      for (const std::string& help : commandResults_) logger().infoMsg(help);
    if (code != ox_wp_ok && code != ox_wp_queued) {
      result = ox_wp_error;
      logger().debugMsg("Line " + std::to_string(number) + " : the interactive command " + commandFilesQuoted(text) +
                        " failed.");
    } else if (code == ox_wp_queued && result != ox_wp_error) {
      result = ox_wp_queued;
    }
  }
  return result;
}

void wxDidIvovWidgetWrapper::commandFileIdleStep() {
  if (root_.compareThreadId())
    for (int n = 0; n < commandFilesMostEventsAStep && gtk_events_pending(); ++n) gtk_main_iteration_do(FALSE);
  std::this_thread::sleep_for(commandFilesPollInterval);
}

int wxDidIvovWidgetWrapper::pauseCommandFile(double seconds) {
  // The recording holds the wait as the viewer's own commands are held.
  configuration_.printCommandOnce(command_);
  const unsigned long long ms = std::min(wxZeruZarurereWidgetImpl::waitDelayMs(seconds), commandFilesLongestWaitMs);
  if (ms == 0) return ox_wp_ok;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  const bool onGuiThread = root_.compareThreadId();
  // The host's commands meanwhile take the command member; the file's
  // record (its base directory too) comes back after the wait.
  const wxZeruZarurereCommand waiting = command_;
  const bool busy = flagThreadBusy_;
  flagReadingFileLine_ = false;
  flagFilePaused_ = true;
  flagThreadBusy_ = false;
  commandLock_.unlock();
  bool stopped = false;
  while (std::chrono::steady_clock::now() < end) {
    // A stop of the worker reaches only the worker's file; a stop asked of
    // an old dialogue is no stop of a file the GUI runs.
    if (flagExiting_ || explorer_ == nullptr || (!onGuiThread && flagSocketStop_)) {
      stopped = true;
      break;
    }
    commandFileIdleStep();
  }
  // The GUI thread never blocks on the lock: a thread that holds it may
  // wait for the GUI thread.
  if (onGuiThread)
    while (!commandLock_.tryLock()) commandFileIdleStep();
  else
    commandLock_.lock();
  flagThreadBusy_ = busy;
  flagFilePaused_ = false;
  flagReadingFileLine_ = true;
  command_ = waiting;
  commandResults_.clear();
  if (!stopped) return ox_wp_ok;
  flagFileStopped_ = true;
  return commandFailure("the viewer closed or the command file was stopped during the wait");
}

int wxDidIvovWidgetWrapper::awaitQueuedLine() {
  const wxZeruZarurereCommand queued = command_;
  const auto inQueue = [this, &queued] {
    for (const wxZeruZarurereCommand& waiting : explorer_->commandQueue)
      if (waiting.commandText == queued.commandText) return true;
    return false;
  };
  const auto giveUp = std::chrono::steady_clock::now() + commandFilesQueuedLineLimit;
  while (explorer_ != nullptr && !flagExiting_) {
    const int status = explorer_->executeJobFromThread(
        [this, &inQueue] { return inQueue() ? int(ox3::rc_queued) : int(explorer_->lastStatus); });
    // Once run, the line has told its own failure.
    if (status != ox3::rc_queued) return commandFilesMapCode(status);
    if (std::chrono::steady_clock::now() >= giveUp) break;
    commandFileIdleStep();
  }
  if (explorer_ != nullptr)
    explorer_->executeJobFromThread([this, &queued] {
      auto& queue = explorer_->commandQueue;
      for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if (it->commandText == queued.commandText) {
          queue.erase(std::next(it).base());
          break;
        }
      return int(ox3::rc_ok);
    });
  wxZeruZarurereCommand dropped = queued;
  dropped.failureReason = "the viewer stayed busy for " +
                          std::to_string(std::chrono::seconds(commandFilesQueuedLineLimit).count()) +
                          " s, so it did not run; it is taken out of the queue";
  logger().errorMsg(dropped.failureLine(ox_wp_error));
  return ox_wp_error;
}

void wxDidIvovWidgetWrapper::awaitViewerOnScreen() {
  if (root_.compareThreadId()) return;
  const auto giveUp = std::chrono::steady_clock::now() + commandFilesShowLimit;
  const auto onScreen = [this] {
    // The host's answer alone: the command's own failure line is the
    // command's to give.
    wxZeruZarurereAction show(false, zeruZarurereActionNumber::act_show_viewer);
    zeruZarurereVirtualCallBackAction(show);
    return show.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
  };
  while (explorer_ != nullptr && !flagExiting_ && !flagSocketStop_ && !flagFileStopped_) {
    if (explorer_->executeJobFromThread(onScreen) == ox3::rc_ok) return;
    if (std::chrono::steady_clock::now() >= giveUp) return;
    commandFileIdleStep();
  }
}

void wxDidIvovWidgetWrapper::awaitPageLaidOut() {
  if (root_.compareThreadId() || !flagStartupFileRuns_) return;
  const std::string page = command_.plotName;
  const auto giveUp = std::chrono::steady_clock::now() + commandFilesShowLimit;
  const auto awaits = [this, &page] {
    return explorer_->checkPageAwaitsLayout(page) ? int(ox3::rc_queued) : int(ox3::rc_ok);
  };
  while (explorer_ != nullptr && !flagExiting_ && !flagSocketStop_ && !flagFileStopped_) {
    if (explorer_->executeJobFromThread(awaits) == ox3::rc_ok) return;
    if (std::chrono::steady_clock::now() >= giveUp) return;
    commandFileIdleStep();
  }
}

void wxDidIvovWidgetWrapper::executeCommandFileDialog() {
  if (explorer_ == nullptr) return;
  oxDialogBoxes::cOpenMultipleFilesDialog dialog;
  dialog.title = "Open a command file";
  dialog.flagOpen = true;
  dialog.flagMultiple = false;
  const std::string& last = configuration_.lastCommandFileDirectory;
  if (!last.empty() && commandFilesExists(last)) {
    if (ox3::cOxFilePath(last).isDirectory())
      dialog.directory = last;
    else
      dialog.fileName = last;
  }
  explorer_->openMultipleExistingFilesDialog(dialog);
  if (dialog.fileNames.empty() || dialog.fileNames.front().empty()) return;
  const std::string chosen = dialog.fileNames.front();
  configuration_.setLastCommandFileDirectory(chosen);
  tryLockAndExecuteCommandFile(chosen);
}

int wxDidIvovWidgetWrapper::executeXmlCommand(const std::string& xml, const std::string& plot) {
  ox3::cDidIvovXmlParser parser;
  if (!parser.parseXmlString(xml)) return ox_wp_ok;
  std::string text;
  wxZeruZarurereCommand substitution;
  for (const std::string& raw : parser.mCommandLines) {
    std::string line = commandFilesTrimmed(raw);
    if (line.empty()) continue;
    substitution.substitutePlotName(line, plot);
    text += line + "\n";
  }
  text = commandFilesTrimmed(text);
  if (!text.empty()) lockAndExecuteCommand(text);
  return ox_wp_ok;
}
