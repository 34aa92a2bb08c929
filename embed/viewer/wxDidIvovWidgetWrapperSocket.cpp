// The command socket: a dialogue with a controlling program that the
// viewer reaches as a TCP client, run by the wrapper's worker thread, and
// the dispatch of the worker's jobs.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/cOxLogger.h"
#include "base/sockets/socketPeerOwner.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

enum socketJob : unsigned { socketJobFile = 0, socketJobFileUnlocked = 1, socketJobDialogue = 2 };

// How the log names the controlling program's end: "( ip = h port = p )".
std::string socketWhere(const std::string& host, int port) {
  return "( ip = " + host + " port = " + std::to_string(port) + " )";
}

// How long a controlling program of this machine may leave the connection
// in its listening socket's queue before the log says why the dialogue
// has not started: until the program takes it, whose it is cannot be told.
constexpr std::chrono::seconds peerTakesQuietly{2};

// Why the program at the other end of the connection may not steer the
// viewer, or nothing when it may: every line the dialogue runs runs with
// this program's rights, so another user's program is no controller of
// this one. Root's may, as root has those rights anyway. The program has
// as long as it likes to take the connection, as a dialogue that has
// started waits as long as it likes for its lines.
std::string peerRefusal(int descriptor, const std::string& where, ox3::cOxLogger& log,
                        const std::function<bool()>& stopped) {
  namespace peers = ox3::socketPeerOwner;
  const auto quietly = std::chrono::duration_cast<std::chrono::milliseconds>(peerTakesQuietly);
  peers::sPeerOwner owner = peers::awaitOwner(descriptor, quietly, stopped);
  if (owner.place == peers::pp_untaken && !stopped())
    log.infoMsg("Interactive Mode: the program at the other end of the socket " + where +
                " has not taken the connection yet; the dialogue starts once it does, so that whose it is can be told.");
  while (owner.place == peers::pp_untaken && !stopped()) owner = peers::awaitOwner(descriptor, quietly, stopped);
  if (peers::mayServe(owner, ::geteuid())) return std::string();
  const std::string served = "; only a controller of the user's own or root's is served.";
  if (owner.place == peers::pp_owned)
    return "Interactive Mode: the program at the other end of the socket runs as " + peers::userText(owner.uid) +
           ", not as this program's user" + served;
  return "Interactive Mode: whose the program at the other end of the socket is cannot be told: " + owner.why + served;
}

}  // namespace

bool wxDidIvovWidgetWrapper::checkWorkerRunning() const {
  // A dialogue that has told its result leaves its thread at once: the
  // worker is free for the next job, which joins it first.
  if (worker_.job == socketJobDialogue && dialogueStatus_ != ox_wp_queued) return false;
  return worker_.getThreadState() == ox3::oxThread::thread_running;
}

void wxDidIvovWidgetWrapper::executeThread(unsigned job) {
  switch (job) {
    case socketJobFile:
      dialogueStatus_ = dialogueStatusNone;
      lockAndExecuteCommandFile(workerFileName_);
      return;
    case socketJobFileUnlocked:
      dialogueStatus_ = dialogueStatusNone;
      try {
        executeCommandFileImpl(workerFileName_);
      } catch (const std::exception&) {
        commandFileStack_.clear();
      }
      flagThreadBusy_ = false;
      return;
    case socketJobDialogue: lockAndListenToSocket(socketHost_, socketPort_); return;
    default: return;
  }
}

std::string wxDidIvovWidgetWrapper::workerJobName() const {
  if (!checkWorkerRunning()) return std::string();
  if (worker_.job == socketJobDialogue) return "the dialogue with the socket " + socketWhere(socketHost_, socketPort_);
  return "the command file \"" + workerFileName_ + "\"";
}

std::string wxDidIvovWidgetWrapper::runningJobName() const {
  if (commandFileStack_.empty()) return workerJobName();
  const std::string file = "the command file \"" + commandFileStack_.front().given + "\"";
  if (checkWorkerRunning() && worker_.job == socketJobDialogue) return file + " of " + workerJobName();
  return file;
}

std::string wxDidIvovWidgetWrapper::hostEndStopsJobLine() const {
  const std::string ends = "its host ends the viewer's session, so ";
  if (checkWorkerRunning()) {
    if (worker_.job == socketJobDialogue)
      return "Interactive Mode: " + ends + "the dialogue with the socket " + socketWhere(socketHost_, socketPort_) +
             " is stopped.";
    return "Command File Execution: " + ends + "the file \"" + workerFileName_ +
           "\" is stopped; its remaining lines do not run.";
  }
  // A file run on the GUI thread: the end comes from an event that the
  // file's wait handles, so its stack stands still meanwhile.
  if (commandFileStack_.empty()) return std::string();
  return "Command File Execution: " + ends + "the file \"" + commandFileStack_.front().resolved +
         "\" is stopped; its remaining lines do not run.";
}

void wxDidIvovWidgetWrapper::stopWorkerThread() {
  flagWorkerStop_ = true;
  flagSocketStop_ = true;
  socket_.shutDown();
  // The job ends by itself, its stack unwound as it returns: every wait of
  // the worker looks for the stop.
  if (explorer_ != nullptr) explorer_->stopHandOvers();
  worker_.joinThread();
}

int wxDidIvovWidgetWrapper::executeSocketStartThread(const std::string& host, int port, bool background) {
  if (explorer_ == nullptr) return ox_wp_error;
  const std::string refused = "Interactive Mode: the dialogue with the socket " + socketWhere(host, port) +
                              " cannot start: ";
  if (!background) {
    logger().errorMsg(refused + "the worker that would run it is the one running this command.");
    return ox_wp_error;
  }
  if (checkWorkerRunning()) {
    logger().errorMsg(refused + workerJobName() + " runs.");
    return ox_wp_error;
  }
  worker_.joinThread();
  flagSocketStop_ = false;
  socketHost_ = host;
  socketPort_ = port;
  worker_.owner = this;
  worker_.job = socketJobDialogue;
  flagFileResultPending_ = false;
  explorer_->forgetPageCreatedLast(wxZeruZarurereCommand::road_dialogue);
  dialogueStatus_ = ox_wp_queued;
  if (worker_.createThread()) return ox_wp_queued;
  dialogueStatus_ = ox_wp_error;
  return ox_wp_error;
}

int wxDidIvovWidgetWrapper::dialogueStatusAnswer(const std::string& text) {
  const int status = dialogueStatus_;
  if (status == dialogueStatusNone) return dialogueStatusNone;
  // A command file that ended since the dialogue has the last word.
  if (status != ox_wp_queued && flagFileResultPending_) {
    dialogueStatus_ = dialogueStatusNone;
    return dialogueStatusNone;
  }
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return dialogueStatusNone;
  const size_t last = text.find_last_not_of(" \t\r\n");
  std::string word = text.substr(first, last - first + 1);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return word == "get_status" ? status : dialogueStatusNone;
}

void wxDidIvovWidgetWrapper::shutDownSocket() {
  flagSocketStop_ = true;
  socket_.shutDown();
}

void wxDidIvovWidgetWrapper::lockAndListenToSocket(const std::string& host, int port) {
  int result = ox_wp_error;
  try {
    result = listenToSocketImpl(host, port);
  } catch (const std::exception& failure) {
    logger().errorMsg(std::string("Interactive Mode: Socket read error: ") + failure.what() + ".");
  }
  reportSocketJunk(true);
  dialogueStatus_ = result;
}

void wxDidIvovWidgetWrapper::logSocketReadEnd() {
  if (socket_.peerClosed())
    logger().infoMsg("Interactive Mode: the controlling program closed the connection.");
  else
    logger().errorMsg("Interactive Mode: Socket read error.");
}

int wxDidIvovWidgetWrapper::listenToSocketImpl(const std::string& host, int port) {
  using didIvovCommandSocket::cLineSplitter;
  const std::string where = socketWhere(host, port) + ".";
  if (socket_.connect(host, port) != ox3::rc_ok) {
    logger().errorMsg("Interactive Mode: Failed to connect to socket " + where);
    return 1;
  }
  const std::string refusal =
      peerRefusal(socket_.descriptor(), socketWhere(host, port), logger(), [this] { return flagSocketStop_.load(); });
  if (!refusal.empty()) socket_.close();
  if (flagSocketStop_) return 0;
  if (!refusal.empty()) {
    logger().errorMsg("Interactive Mode: Failed to connect to socket " + where);
    logger().errorMsg(refusal);
    return 1;
  }
  // The greeting is on its way before the log says the dialogue is up: a
  // host that ends the viewer once it reads so must not cut the greeting
  // off the controller.
  const bool greeted = socket_.send("0\n");
  logger().infoMsg("Interactive Mode: connected to socket " + where);
  logger().infoMsg("The interactive mode is enabled.");
  const auto leave = [this] {
    logger().infoMsg("Exitting interactive socket mode.");
    return 0;
  };
  if (!greeted) {
    logger().errorMsg("Interactive Mode: Socket write error.");
    return leave();
  }
  if (flagSocketStop_) return 0;
  cLineSplitter lines;
  bool replyFailed = false;
  std::vector<std::optional<std::string>> block;
  for (;;) {
    reportSocketJunk(false);
    const bool received = socket_.receive(lines);
    if (!received || flagSocketStop_) reportSocketJunk(true);
    if (flagSocketStop_) return 0;
    if (!received) logSocketReadEnd();
    if (replyFailed) logger().errorMsg("Interactive Mode: Socket write error.");
    if (!received || replyFailed) return leave();
    block.clear();
    std::string line;
    // Every line, run or refused, gets its answer: a client waits for one
    // per line it sent, its CR LF lines' blank ones too. Only a line feed
    // right after a line feed holds no line and gets none.
    for (cLineSplitter::line_kind kind = lines.next(line); kind != cLineSplitter::lk_none; kind = lines.next(line)) {
      if (kind == cLineSplitter::lk_command) {
        block.emplace_back(std::move(line));
      } else if (kind == cLineSplitter::lk_too_long) {
        refuseSocketLine(line, true,
                         "the line is longer than " + std::to_string(didIvovCommandSocket::maxLineLength) +
                             " bytes, the longest the dialogue takes");
        block.emplace_back(std::nullopt);
      }
    }
    if (!block.empty()) replyFailed = !runAndAnswerSocketBlock(block);
  }
}

namespace {

// How long a socket line waits before it tries again for the command lock
// that a command of the host holds.
constexpr std::chrono::milliseconds socketLockRetry{10};
// The socket's junk is told once the connection has been quiet that long,
// or once it has gone on that long.
constexpr int socketJunkQuietMs = 50;
constexpr std::chrono::seconds socketJunkLongest{1};

// A line that runs a command file: the dialogue's worker runs the file
// itself, as the worker runs a file given on the command line, so that its
// lines reach the GUI thread one at a time and a line the viewer queued
// runs before the next one starts.
bool socketLineRunsAFile(const std::optional<std::string>& line) {
  if (!line || line->empty()) return false;
  wxZeruZarurereCommand parsed;
  ox3::cOxLogger dropped;
  return parsed.parseCommandString(*line, dropped) &&
         parsed.actionNumber() == zeruZarurereCommandNumber::cmd_execute_command_file;
}

// A line that asks for the viewer on screen: while its host still brings
// the viewer up (a program that starts with a dialogue), the worker waits
// for it as it does for a command file's, before the line runs.
bool socketLineShowsTheViewer(const std::optional<std::string>& line) {
  if (!line || line->empty()) return false;
  wxZeruZarurereCommand parsed;
  ox3::cOxLogger dropped;
  if (!parsed.parseCommandString(*line, dropped)) return false;
  return parsed.actionNumber() == zeruZarurereCommandNumber::cmd_show ||
         parsed.actionNumber() == zeruZarurereCommandNumber::cmd_make_tab_visible;
}

}  // namespace

bool wxDidIvovWidgetWrapper::runAndAnswerSocketBlock(const std::vector<std::optional<std::string>>& block) {
  bool sent = true;
  std::string replies;
  bool blocked = false;
  for (size_t next = 0; next < block.size();) {
    if (blocked) std::this_thread::sleep_for(socketLockRetry);
    if (flagSocketStop_) break;
    if (socketLineRunsAFile(block[next])) {
      sent = socket_.send(runSocketFileLine(*block[next])) && sent;
      ++next;
      blocked = false;
      continue;
    }
    if (!blocked && socketLineShowsTheViewer(block[next])) awaitViewerOnScreen();
    size_t end = next + 1;
    while (end < block.size() && !socketLineRunsAFile(block[end]) && !socketLineShowsTheViewer(block[end])) ++end;
    // One hand-over to the GUI thread for the lines up to the next file,
    // one transmit for their replies: a line each would cost two thread
    // switches.
    replies.clear();
    explorer_->executeJobFromThread([&] {
      next = runSocketBlock(block, next, end, replies);
      return 0;
    });
    blocked = next < end;
    if (!replies.empty()) sent = socket_.send(replies) && sent;
  }
  return sent;
}

std::string wxDidIvovWidgetWrapper::runSocketFileLine(const std::string& line) {
  // The worker may wait for the lock: the GUI thread, which may hold it,
  // never waits for the worker.
  ox3::cOxScopedLock lock(commandLock_);
  commandResults_.clear();
  commandFileStack_.clear();
  flagFileStopped_ = false;
  explorer_->forgetPageCreatedLast(wxZeruZarurereCommand::road_command_file);
  command_.road = wxZeruZarurereCommand::road_dialogue;
  int code = ox_wp_error;
  try {
    code = executeCommand(line, false);
  } catch (const std::exception& error) {
    commandFileStack_.clear();
    logger().errorMsg("Interactive Mode: the command \"" + line + "\" ended early: " + error.what() + ".");
  }
  flagReadingFileLine_ = false;
  return didIvovCommandSocket::replyLine(code, commandResults_);
}

size_t wxDidIvovWidgetWrapper::runSocketBlock(const std::vector<std::optional<std::string>>& block, size_t next,
                                              size_t end, std::string& replies) {
  for (; next < end; ++next) {
    const std::optional<std::string>& line = block[next];
    if (!line) {
      replies += "1\n";
      continue;
    }
    // Nothing but blanks, tabs and a carriage return: no command to run,
    // and nothing that failed.
    if (line->empty()) {
      replies += "0\n";
      continue;
    }
    // The viewer's commands are C strings: a NUL byte would cut the line
    // where the log could not show it.
    if (line->find('\0') != std::string::npos) {
      refuseSocketLine(*line, false, "the line holds a NUL byte, which no command holds");
      replies += "1\n";
      continue;
    }
    ox3::cOxScopedTryLock lock(commandLock_);
    if (!lock.acquired()) return next;
    // The host's "close 1" ended the viewer's session: the dialogue ends
    // rather than answer 1 to every line without a word.
    if (flagExiting_) {
      logger().infoMsg("Interactive Mode: the viewer was closed by its host; the dialogue ends.");
      shutDownSocket();
      return block.size();
    }
    int code = ox_wp_error;
    commandResults_.clear();
    command_.road = wxZeruZarurereCommand::road_dialogue;
    command_.commandSource.clear();
    flagCountingParseFailures_ = true;
    const size_t queuedBefore = explorer_->commandQueue.size();
    try {
      code = executeCommand(*line, false);
    } catch (const std::exception&) {
      code = ox_wp_error;
    }
    flagCountingParseFailures_ = false;
    if (code == ox_wp_queued) takeBackQueuedSocketLine(queuedBefore, *line);
    // The stop is answered; what follows it is not run.
    if (flagSocketStop_) {
      replies += "0\n";
      return block.size();
    }
    replies += didIvovCommandSocket::replyLine(code, commandResults_);
  }
  return next;
}

// The client that hears 2 sends the line again: run later as well, it
// would run twice.
void wxDidIvovWidgetWrapper::takeBackQueuedSocketLine(size_t queuedBefore, const std::string& line) {
  std::list<wxZeruZarurereCommand>& queue = explorer_->commandQueue;
  if (queue.size() <= queuedBefore) return;
  queue.erase(std::next(queue.begin(), static_cast<std::ptrdiff_t>(queuedBefore)), queue.end());
  logger().infoMsg("Interactive Mode: the command \"" +
                   didIvovCommandSocket::printableText(line, didIvovCommandSocket::parseFailureShown) +
                   "\" is not run: the viewer is busy (answered 2); send it again.");
}

void wxDidIvovWidgetWrapper::reportSocketJunk(bool now) {
  if (socketJunk_.empty()) return;
  if (!now && socketJunk_.heldFor(std::chrono::steady_clock::now()) < socketJunkLongest &&
      socket_.readable(socketJunkQuietMs))
    return;
  for (const std::string& line : socketJunk_.messages()) logger().errorMsg(line);
  socketJunk_.clear();
}

void wxDidIvovWidgetWrapper::refuseSocketLine(const std::string& start, bool cut, const std::string& reason) {
  using didIvovCommandSocket::printableText;
  const std::string shown = printableText(start, didIvovCommandSocket::parseFailureShown) + (cut ? "..." : "");
  wxZeruZarurereCommand refused;
  socketJunk_.add(refused.parseFailureLine(shown, reason), std::chrono::steady_clock::now());
}

void wxDidIvovWidgetWrapper::reportParseFailure(const wxZeruZarurereCommand& command) {
  using didIvovCommandSocket::printableText;
  const std::string line =
      command.parseFailureLine(printableText(command.commandText, didIvovCommandSocket::parseFailureShown),
                               printableText(command.failureReason, didIvovCommandSocket::parseFailureShown));
  if (flagCountingParseFailures_) {
    socketJunk_.add(line, std::chrono::steady_clock::now());
    return;
  }
  logger().errorMsg(line);
}
