#include "base/process/cExecuteWrapperLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/text/cOxString.h"

namespace ox3 {

namespace {

constexpr int kReadSize = 256;

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Reads one chunk; empty text at the end of the pipe or on failure.
// `ended` tells the two apart from a chunk of NULs only.
std::string readChunk(int fd, bool& ended) {
  char buffer[kReadSize];
  ssize_t n;
  do {
    n = read(fd, buffer, sizeof(buffer));
  } while (n < 0 && errno == EINTR);
  ended = n <= 0;
  return n > 0 ? static_cast<std::string>(cOxString(buffer, static_cast<int>(n))) : std::string();
}

// Writes all of the text with SIGPIPE held off for this thread, so that a
// child that closed its input makes the write fail instead of ending us.
bool writeWithoutSigpipe(int fd, const std::string& text) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);

  std::size_t written = 0;
  bool broken = false;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken = n < 0 && errno == EPIPE;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // Consume the SIGPIPE this write raised before the mask is restored.
  if (broken && !wasPending) {
    const timespec zero{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return written == text.size();
}

// Moves a pipe end onto a standard descriptor in the child.
void moveOnto(int fd, int target) {
  if (dup2(fd, target) < 0) _exit(255);
}

}  // namespace

cExecuteWrapperLauncher::cExecuteWrapperLauncher() = default;

cExecuteWrapperLauncher::cExecuteWrapperLauncher(cExecuteWrapperVirtual& receiver) : receiver(&receiver) {}

cExecuteWrapperLauncher::~cExecuteWrapperLauncher() {
  processControl.killProcess();
  closePipes();
}

void cExecuteWrapperLauncher::createLauncher(cExecuteWrapperVirtual* newReceiver) {
  receiver = newReceiver;
  outputPipe = inputPipe = errorPipe = -1;
  idleTimeoutSeconds = idleTimeoutMicroseconds = 0;
  mergeErrorOutput = false;
}

void cExecuteWrapperLauncher::closePipes() {
  closeIfOpen(outputPipe);
  closeIfOpen(inputPipe);
  closeIfOpen(errorPipe);
}

returnCode cExecuteWrapperLauncher::launch(const std::string& command) {
  char** argv = argumentVector.create(command);
  closePipes();
  // An earlier child that has ended is reaped; one still running is let go.
  processControl.checkProcessTerminated();
  processControl.processId = -1;

  // Every end is close-on-exec, so no other child inherits them; the copies
  // put onto 0, 1 and 2 in our child are not.
  int output[2] = {-1, -1};
  int input[2] = {-1, -1};
  int error[2] = {-1, -1};
  const bool made = pipe2(output, O_CLOEXEC) == 0 && pipe2(input, O_CLOEXEC) == 0 &&
                    (mergeErrorOutput || pipe2(error, O_CLOEXEC) == 0);
  if (!made) {
    for (int* ends : {output, input, error}) {
      closeIfOpen(ends[0]);
      closeIfOpen(ends[1]);
    }
    return rc_failed;
  }

  const pid_t pid = fork();
  if (pid < 0) {
    for (int* ends : {output, input, error}) {
      closeIfOpen(ends[0]);
      closeIfOpen(ends[1]);
    }
    return rc_failed;
  }
  if (pid == 0) {
    // Copies above 2 first, so that no end is overwritten by another when
    // some of them already are standard descriptors.
    const int out = fcntl(output[1], F_DUPFD, 3);
    const int in = fcntl(input[0], F_DUPFD, 3);
    const int err = mergeErrorOutput ? -1 : fcntl(error[1], F_DUPFD, 3);
    if (out < 0 || in < 0 || (!mergeErrorOutput && err < 0)) _exit(255);
    moveOnto(out, 1);
    moveOnto(mergeErrorOutput ? out : err, 2);
    moveOnto(in, 0);
    close(out);
    close(in);
    if (err >= 0) close(err);
    if (argv[0] != nullptr) execvp(argv[0], argv);
    _exit(255);
  }

  processControl.processId = pid;
  close(output[1]);
  close(input[0]);
  if (!mergeErrorOutput) close(error[1]);
  outputPipe = output[0];
  inputPipe = input[1];
  errorPipe = mergeErrorOutput ? -1 : error[0];
  return rc_ok;
}

int cExecuteWrapperLauncher::idleTimeoutMilliseconds() const {
  if (idleTimeoutSeconds == 0 && idleTimeoutMicroseconds == 0) return -1;
  const long long ms = static_cast<long long>(idleTimeoutSeconds) * 1000 + (idleTimeoutMicroseconds + 999LL) / 1000;
  if (ms < 0) return 0;
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

void cExecuteWrapperLauncher::forwardOutput(const std::string& text) {
  if (text.empty()) return;
  if (receiver != nullptr)
    receiver->executeWrapperVirtualReceiveOutput(text);
  else
    collectedOutput += text;
}

void cExecuteWrapperLauncher::forwardError(const std::string& text) {
  if (!text.empty() && receiver != nullptr) receiver->executeWrapperVirtualReceiveError(text);
}

// Takes what the error pipe holds right now; false once it has ended.
bool cExecuteWrapperLauncher::drainErrorPipe() {
  pollfd entry{errorPipe, POLLIN, 0};
  while (poll(&entry, 1, 0) == 1) {
    bool ended;
    forwardError(readChunk(errorPipe, ended));
    if (ended) return false;
  }
  return true;
}

returnCode cExecuteWrapperLauncher::waitForCompletion() {
  collectedOutput.clear();
  if (outputPipe < 0) return rc_ok;
  const int timeout = idleTimeoutMilliseconds();
  bool errorOpen = errorPipe >= 0;
  returnCode result = rc_ok;
  while (true) {
    // The error pipe is watched until it ends; the output pipe's end ends
    // the wait, so an early end of the error output loses no output.
    pollfd entries[2] = {{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}};
    const int ready = poll(entries, errorOpen ? 2 : 1, timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      result = rc_timeout;
      break;
    }
    if (ready < 0) break;
    if (errorOpen && entries[1].revents != 0) {
      bool ended;
      forwardError(readChunk(errorPipe, ended));
      if (ended) errorOpen = false;
    }
    if (entries[0].revents != 0) {
      bool ended;
      forwardOutput(readChunk(outputPipe, ended));
      if (ended) {
        if (errorOpen) drainErrorPipe();
        break;
      }
    }
  }
  if (processControl.checkProcessTerminated()) {
    closePipes();
    if (receiver != nullptr) receiver->executeWrapperVirtualProcessEnded();
  }
  return result;
}

returnCode cExecuteWrapperLauncher::sendCommand(std::string text) {
  if (processControl.checkProcessTerminated() || inputPipe < 0) return rc_failed;
  oxString::trim(text);
  oxString::replace_string_all(text, '\n', ' ');
  oxString::replace_string_all(text, '\r', ' ');
  text += '\n';
  return writeWithoutSigpipe(inputPipe, text) ? rc_ok : rc_failed;
}

}  // namespace ox3
