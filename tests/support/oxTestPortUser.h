#ifndef OX_TESTS_SUPPORT_OXTESTPORTUSER_H
#define OX_TESTS_SUPPORT_OXTESTPORTUSER_H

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
#include <cstring>
#include <exception>
#include <functional>
#include <ostream>
#include <string>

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

// Makes this process (a forked child) the user: nobody in the dialout group
// for the plain user. Its descriptor table stays readable to that user, as
// a started program's is. False, with errno, when that cannot be done.
inline bool become(cPortUser user) {
  if (::geteuid() != 0) return user == cPortUser::plain;
  if (user == cPortUser::root) return true;
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : kNobodyUser;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : kNobodyGroup;
  const gid_t groups[] = {dialoutGroup()};
  return ::setgroups(1, groups) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
         ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

// Runs `work` in a child process that becomes `user` and gives back the
// text work returned; when the child cannot become the user, or does not
// finish within the wait, a text that says so.
inline std::string runAs(cPortUser user, const std::function<std::string()>& work,
                         std::chrono::milliseconds wait = std::chrono::seconds(30)) {
  int result[2];
  if (::pipe(result) != 0) return "no pipe to the child";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result[0]);
    // The child never goes back into the test program: an exception would
    // otherwise run the rest of the tests a second time in it.
    std::string text;
    try {
      text = become(user) ? work() : std::string("could not become ") + nameOf(user) + ": " + std::strerror(errno);
    } catch (const std::exception& thrown) {
      text = std::string("the child as ") + nameOf(user) + " threw: " + thrown.what();
    } catch (...) {
      text = std::string("the child as ") + nameOf(user) + " threw";
    }
    [[maybe_unused]] const ssize_t told = ::write(result[1], text.data(), text.size());
    ::_exit(0);
  }
  ::close(result[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{result[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
      text += " (the child as " + std::string(nameOf(user)) + " did not finish)";
      if (child > 0) ::kill(child, SIGKILL);
      break;
    }
    char buffer[512];
    const ssize_t n = ::read(result[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(result[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return child > 0 ? text : "no child";
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTPORTUSER_H
