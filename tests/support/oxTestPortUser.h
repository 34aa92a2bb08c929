#ifndef OX_TESTS_SUPPORT_OXTESTPORTUSER_H
#define OX_TESTS_SUPPORT_OXTESTPORTUSER_H

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/oxTestChildJob.h"

namespace ox3::test {

// Who uses a serial port: root, as the tests run, or a plain user in the
// group that owns serial ports, as a lab PC runs the program. A test run
// by a plain user is that user already and has no root to be.
enum class cPortUser { root, plain };

inline const char* nameOf(cPortUser user) { return user == cPortUser::root ? "root" : "a plain user"; }
// For a test's parameter.
inline void PrintTo(cPortUser user, std::ostream* out) { *out << nameOf(user); }

inline bool canBe(cPortUser user) { return user == cPortUser::plain || ::geteuid() == 0; }

// Debian's numbers, for a machine whose user and group lists lack the names.
constexpr uid_t kNobodyUser = 65534;
constexpr gid_t kNobodyGroup = 65534;
constexpr gid_t kDialoutGroup = 20;

inline gid_t dialoutGroup() {
  const group* found = ::getgrnam("dialout");
  return found != nullptr ? found->gr_gid : kDialoutGroup;
}

// Sets the port up as udev sets up a serial port, root:dialout 0660, so
// that a plain user opens it through the group. A plain user's test owns
// its pseudo-terminals already.
inline void giveToTheDialoutGroup(const std::string& port) {
  if (::geteuid() != 0) return;
  [[maybe_unused]] const int owned = ::chown(port.c_str(), 0, dialoutGroup());
  ::chmod(port.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
}

// What a fresh process needs to be `user`: nobody in the dialout group for
// the plain user; nothing to change for root, or for a test a plain user
// runs. Read before the fork, where the child may no longer allocate.
struct cUserCredentials {
  explicit cUserCredentials(cPortUser user) {
    change = user == cPortUser::plain && ::geteuid() == 0;
    if (!change) return;
    const passwd* nobody = ::getpwnam("nobody");
    uid = nobody != nullptr ? nobody->pw_uid : kNobodyUser;
    gid = nobody != nullptr ? nobody->pw_gid : kNobodyGroup;
    group = dialoutGroup();
  }
  // Only system calls: it runs in the child between fork and exec. Its
  // descriptor table stays readable to that user, as a started program's is.
  bool take() const {
    return !change || (::setgroups(1, &group) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
                       ::prctl(PR_SET_DUMPABLE, 1) == 0);
  }
  bool change = false;
  uid_t uid = kNobodyUser;
  gid_t gid = kNobodyGroup;
  gid_t group = kDialoutGroup;
};

// The environment a program the user starts from a login of its own has:
// HOME from the user's entry in the user list, the system's PATH, the
// user's names; none of this program's (root's HOME, TMPDIR). The display
// and the sanitizers' options are the test run's, as the session's. Built
// before the fork, where the child may no longer allocate.
class cUserEnvironment {
 public:
  explicit cUserEnvironment(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    const std::string name = entry != nullptr ? entry->pw_name : std::to_string(uid);
    texts_ = {"HOME=" + std::string(entry != nullptr ? entry->pw_dir : "/"), std::string("PATH=") + kSystemPath,
              "USER=" + name, "LOGNAME=" + name};
    for (const char* kept : {"DISPLAY", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* value = ::getenv(kept)) texts_.push_back(std::string(kept) + "=" + value);
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  cUserEnvironment(const cUserEnvironment&) = delete;
  cUserEnvironment& operator=(const cUserEnvironment&) = delete;
  char* const* envp() const { return pointers_.data(); }

 private:
  static constexpr const char* kSystemPath = "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// A child job (tests/support/oxTestChildJob.h) of this test program in a
// fresh process of its own that is `user`, as a program the user starts:
// it has that user's environment (cUserEnvironment), its standard output
// goes to this process, and of the descriptors it has only `passed`, as
// 3, 4, ... in their order, whatever their numbers here. The process ends
// with the object, killed if it still runs, and with this program however
// it ends: a crashed test leaves no child holding a port or a lock. The
// system ends it when the thread that made it ends, so a test makes it on
// its own thread.
class cProcessAs {
 public:
  cProcessAs(cPortUser user, const std::string& job, const std::vector<std::string>& arguments,
             const std::vector<int>& passed = {})
      : user_(user) {
    std::vector<std::string> words = {"/proc/self/exe", kChildJobOption, job};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const cUserCredentials credentials(user);
    const cUserEnvironment environment(credentials.change ? credentials.uid : ::geteuid());
    // Sources are first copied above every target, so that placing one
    // never overwrites another still to be placed (a source may be 3).
    std::vector<int> sources(passed.size() + 1, -1);
    const int firstFree = kFirstPassed + static_cast<int>(passed.size());
    const pid_t parent = ::getpid();
    int output[2];
    if (::pipe(output) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Between fork and exec the child makes no call that allocates: a
      // thread of this program may hold the allocator's lock at the fork.
      sources[0] = ::fcntl(output[1], F_DUPFD, firstFree);
      for (size_t i = 0; i < passed.size(); ++i) sources[i + 1] = ::fcntl(passed[i], F_DUPFD, firstFree);
      for (const int source : sources)
        if (source < 0) ::_exit(kCouldNotStart);
      if (::dup2(sources[0], STDOUT_FILENO) < 0) ::_exit(kCouldNotStart);
      for (size_t i = 0; i < passed.size(); ++i)
        if (::dup2(sources[i + 1], kFirstPassed + static_cast<int>(i)) < 0) ::_exit(kCouldNotStart);
      ::close_range(static_cast<unsigned>(firstFree), ~0U, 0);
      if (!credentials.take()) ::_exit(kCouldNotBecome);
      // After the change of user, which clears the signal; a parent that
      // ended before it was asked for leaves the child to init.
      if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(kCouldNotStart);
      ::execve(argv[0], argv.data(), environment.envp());
      ::_exit(kCouldNotStart);
    }
    ::close(output[1]);
    output_ = output[0];
  }
  ~cProcessAs() { kill(); }
  cProcessAs(const cProcessAs&) = delete;
  cProcessAs& operator=(const cProcessAs&) = delete;

  bool started() const { return pid_ > 0; }
  // Its process id while it runs, as its user's tools see it.
  pid_t pid() const { return pid_; }

  // What the job printed up to its first line end, that line end included,
  // or all it printed when it ended before one.
  std::string firstLine(std::chrono::milliseconds wait) {
    return readUntil(wait, [](const std::string& text) { return text.find('\n') != std::string::npos; });
  }

  // All the job printed, once it ended; with what went wrong when it could
  // not become the user, did not end within the wait or ended otherwise
  // than with 0.
  std::string everything(std::chrono::milliseconds wait) {
    std::string text = readUntil(wait, [](const std::string&) { return false; });
    if (!ended_) {
      kill();
      return text + " (the child as " + nameOf(user_) + " did not finish)";
    }
    return text + endedAs(reap());
  }

  // Ends it where it stands, as a crash does, and reaps it.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    reap();
  }

 private:
  static constexpr int kFirstPassed = 3;
  static constexpr int kCouldNotStart = 126;
  static constexpr int kCouldNotBecome = 125;

  std::string readUntil(std::chrono::milliseconds wait, const std::function<bool(const std::string&)>& enough) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (output_ >= 0 && !enough(text)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd watched{output_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[512];
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n <= 0) {
        ended_ = true;
        ::close(output_);
        output_ = -1;
        break;
      }
      text.append(buffer, static_cast<size_t>(n));
    }
    return text;
  }
  int reap() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -pid_;
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    return status;
  }
  std::string endedAs(int status) const {
    const std::string child = " (the child as " + std::string(nameOf(user_));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCouldNotBecome) return child + " could not become the user)";
    if (WIFEXITED(status)) return child + " ended with " + std::to_string(WEXITSTATUS(status)) + ")";
    return child + " ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  }

  cPortUser user_;
  pid_t pid_ = -1;
  int output_ = -1;
  bool ended_ = false;
};

// Another program that holds something (a port, a lock) until it is
// killed: the child job of that name as `user`, which calls holdUntilKilled
// once it holds. Ready when it said so within the wait.
class cHolderAs {
 public:
  cHolderAs(cPortUser user, const std::string& job, const std::vector<std::string>& arguments,
            std::chrono::milliseconds wait = std::chrono::seconds(30))
      : process_(user, job, arguments), ready_(process_.firstLine(wait) == kHeld) {}
  bool ready() const { return ready_; }
  pid_t pid() const { return process_.pid(); }
  void kill() { process_.kill(); }

  // The job's side: says that it holds, then waits for its end.
  [[noreturn]] static void holdUntilKilled() {
    std::fputs(kHeld, stdout);
    std::fflush(stdout);
    for (;;) ::pause();
  }

 private:
  static constexpr const char* kHeld = "held\n";

  cProcessAs process_;
  bool ready_;
};

// Runs the child job as `user` and gives back the text it printed; when
// the child cannot become the user, does not finish within the wait or
// fails, the text says so.
inline std::string runAs(cPortUser user, const std::string& job, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds wait = std::chrono::seconds(30),
                         const std::vector<int>& passed = {}) {
  cProcessAs child(user, job, arguments, passed);
  if (!child.started()) return "no child";
  return child.everything(wait);
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTPORTUSER_H
