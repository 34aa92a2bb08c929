// The command socket: a dialogue with a controlling program that the
// viewer reaches as a TCP client, run by the wrapper's worker thread, and
// the dispatch of the worker's jobs.
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

enum socketJob : unsigned { socketJobFile = 0, socketJobFileUnlocked = 1, socketJobDialogue = 2 };

}  // namespace

bool wxDidIvovWidgetWrapper::checkWorkerRunning() const {
  return worker_.getThreadState() == ox3::oxThread::thread_running;
}

void wxDidIvovWidgetWrapper::executeThread(unsigned job) {
  switch (job) {
    case socketJobFile: lockAndExecuteCommandFile(workerFileName_); return;
    case socketJobFileUnlocked:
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

void wxDidIvovWidgetWrapper::stopWorkerThread() {
  flagSocketStop_ = true;
  socket_.shutDown();
  worker_.joinOrInterruptThread(100);
}

int wxDidIvovWidgetWrapper::executeSocketStartThread(const std::string& host, int port, bool background) {
  if (explorer_ == nullptr || !background || checkWorkerRunning()) return ox_wp_error;
  worker_.joinThread();
  flagThreadBusy_ = true;
  flagSocketStop_ = false;
  socketHost_ = host;
  socketPort_ = port;
  worker_.owner = this;
  worker_.job = socketJobDialogue;
  if (!worker_.createThread()) {
    flagThreadBusy_ = false;
    return ox_wp_error;
  }
  return ox_wp_queued;
}

void wxDidIvovWidgetWrapper::shutDownSocket() {
  flagSocketStop_ = true;
  socket_.shutDown();
}

void wxDidIvovWidgetWrapper::lockAndListenToSocket(const std::string& host, int port) {
  ox3::cOxScopedLock lock(commandLock_);
  int result = ox_wp_error;
  try {
    result = listenToSocketImpl(host, port);
  } catch (const std::exception&) {
    logger().errorMsg("Interactive Mode: Socket read error.");
  }
  flagThreadBusy_ = false;
  lastFileResult_ = result;
  flagFileResultPending_ = true;
}

int wxDidIvovWidgetWrapper::listenToSocketImpl(const std::string& host, int port) {
  using didIvovCommandSocket::cLineSplitter;
  const std::string where = "( ip = " + host + " port = " + std::to_string(port) + " ).";
  if (socket_.connect(host, port) != ox3::rc_ok) {
    logger().errorMsg("Interactive Mode: Failed to connect to socket " + where);
    return 1;
  }
  logger().infoMsg("Interactive Mode: connected to socket " + where);
  logger().infoMsg("The interactive mode is enabled.");
  const auto leave = [this] {
    logger().infoMsg("Exitting interactive socket mode.");
    return 0;
  };
  if (!socket_.send("0\n")) {
    logger().errorMsg("Interactive Mode: Socket write error.");
    return leave();
  }
  if (flagSocketStop_) return 0;
  cLineSplitter lines;
  bool replyFailed = false;
  std::vector<std::optional<std::string>> block;
  std::string replies;
  for (;;) {
    const bool received = socket_.receive(lines);
    if (flagSocketStop_) return 0;
    if (!received) logger().errorMsg("Interactive Mode: Socket read error.");
    if (replyFailed) logger().errorMsg("Interactive Mode: Socket write error.");
    if (!received || replyFailed) return leave();
    block.clear();
    std::string line;
    for (cLineSplitter::line_kind kind = lines.next(line); kind != cLineSplitter::lk_none; kind = lines.next(line)) {
      if (kind == cLineSplitter::lk_command)
        block.emplace_back(std::move(line));
      else if (kind == cLineSplitter::lk_too_long)
        block.emplace_back(std::nullopt);
    }
    if (block.empty()) continue;
    // One hand-over to the GUI thread for the whole block, one transmit
    // for its replies: a line each would cost two thread switches.
    replies.clear();
    explorer_->executeJobFromThread([&] {
      runSocketBlock(block, replies);
      return 0;
    });
    replyFailed = !socket_.send(replies);
  }
}

void wxDidIvovWidgetWrapper::runSocketBlock(const std::vector<std::optional<std::string>>& block,
                                            std::string& replies) {
  for (const std::optional<std::string>& line : block) {
    if (!line) {
      replies += "1\n";
      continue;
    }
    int code = 0;
    commandResults_.clear();
    if (!line->empty()) {
      try {
        code = executeCommand(*line, false);
      } catch (const std::exception&) {
        code = ox_wp_error;
      }
    }
    // The stop is answered; what follows it is not run.
    if (flagSocketStop_) {
      replies += "0\n";
      return;
    }
    replies += didIvovCommandSocket::replyLine(code, commandResults_);
  }
}
