// The tests' other program of a user (tests/support/oxTestPortUser.h), as
// the port and lock tests start it: it ends with the test program however
// that ends, starts with its own user's environment, and finds the
// descriptors it was handed at their places, whatever their numbers were.
#include "tests/support/oxTestPortUser.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestEnvironment.h"

namespace ox3 {
namespace testPortUserTest {

using test::cPortUser;

cPortUser userNamed(const std::string& word) { return word == "plain" ? cPortUser::plain : cPortUser::root; }
std::string wordOf(cPortUser user) { return user == cPortUser::plain ? "plain" : "root"; }

// Holds nothing but itself until it is killed.
const test::cChildJob kHolds{"portUser.holds", [](const auto&) -> std::string {
  test::cHolderAs::holdUntilKilled();
}};

// Starts a holder of the same user, says its process id, and waits for its
// own end.
const test::cChildJob kStartsAHolder{"portUser.startsAHolder", [](const auto& arguments) -> std::string {
  const test::cHolderAs holder(userNamed(arguments.at(0)), "portUser.holds", {});
  if (!holder.ready()) return "the holder did not start\n";
  std::printf("%d\n", static_cast<int>(holder.pid()));
  std::fflush(stdout);
  for (;;) ::pause();
}};

const test::cChildJob kEnvironment{"portUser.environment", [](const auto&) {
  std::string text = std::to_string(::geteuid());
  for (const char* name : {"HOME", "TMPDIR", "PATH"}) {
    const char* value = ::getenv(name);
    text += std::string("\n") + name + "=" + (value != nullptr ? value : "(unset)");
  }
  return text;
}};

// Writes its place on each descriptor 3, 4, ... of the count given, and
// names any descriptor open beyond them.
const test::cChildJob kWritesOnPassed{"portUser.writesOnPassed", [](const auto& arguments) {
  const int count = std::stoi(arguments.at(0));
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string place = std::to_string(i);
    if (::write(3 + i, place.data(), place.size()) != static_cast<ssize_t>(place.size()))
      text += "could not write on " + std::to_string(3 + i) + "\n";
  }
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int descriptor = std::stoi(entry.path().filename().string());
    // The listing's own descriptor is the one above the passed.
    if (descriptor >= 3 + count + 1) text += "also open: " + std::to_string(descriptor) + "\n";
  }
  return text;
}};

// Gone, or ended and waiting for its parent's wait.
bool processEnded(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t end = line.rfind(") ");
  return end == std::string::npos || end + 2 >= line.size() || line[end + 2] == 'Z' || line[end + 2] == 'X';
}

bool waitUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class oxTestPortUserTest : public ::testing::TestWithParam<cPortUser> {
 protected:
  void SetUp() override {
    if (!test::canBe(GetParam())) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  }
};

TEST_P(oxTestPortUserTest, AHolderEndsWithTheProgramThatStartedIt) {
  test::cProcessAs starter(GetParam(), "portUser.startsAHolder", {wordOf(GetParam())});
  ASSERT_TRUE(starter.started());
  const std::string line = starter.firstLine(std::chrono::seconds(60));
  ASSERT_FALSE(line.empty());
  const pid_t holder = static_cast<pid_t>(std::atoi(line.c_str()));
  ASSERT_GT(holder, 0) << line;
  ASSERT_FALSE(processEnded(holder));
  // Its program ends as a crash ends it, with no destructor run.
  starter.kill();
  const bool ended = waitUntil([&] { return processEnded(holder); });
  if (!ended) ::kill(holder, SIGKILL);
  EXPECT_TRUE(ended) << "the holder outlived the program that started it";
}

TEST_P(oxTestPortUserTest, AProgramStartsWithItsOwnUsersEnvironment) {
  test::oxTestEnvironment environment;
  environment.set("TMPDIR", "/tmp/ox-the-tests-own");
  environment.set("HOME", "/tmp/ox-the-tests-home");
  const std::string text = test::runAs(GetParam(), "portUser.environment", {});
  const uid_t uid = static_cast<uid_t>(std::stoul(text));
  if (GetParam() == cPortUser::plain) {
    EXPECT_NE(uid, 0U) << text;
  }
  const passwd* entry = ::getpwuid(uid);
  ASSERT_NE(entry, nullptr) << text;
  EXPECT_NE(text.find("\nHOME=" + std::string(entry->pw_dir) + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nTMPDIR=(unset)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nPATH=/"), std::string::npos) << text;
}

// Handed in the reverse order of their numbers, which lie among the
// places they go to: the last ones handed sit where the first ones go.
TEST_P(oxTestPortUserTest, EveryPassedDescriptorArrivesAtItsPlace) {
  size_t open = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
  const size_t count = open + 8;
  std::vector<int> readEnds;
  std::vector<int> passed;
  for (size_t i = 0; i < count; ++i) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    readEnds.push_back(ends[0]);
    passed.push_back(ends[1]);
  }
  // The lowest numbers first: the pipes' write ends ascend.
  std::vector<int> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = static_cast<int>(count - 1 - i);
  std::vector<int> handed;
  for (const int i : order) handed.push_back(passed[size_t(i)]);
  ASSERT_LT(handed.back(), 3 + static_cast<int>(count) - 1) << "no number among the places";
  EXPECT_EQ(test::runAs(GetParam(), "portUser.writesOnPassed", {std::to_string(count)}, std::chrono::seconds(60),
                        handed),
            "");
  for (size_t place = 0; place < count; ++place) {
    char buffer[16] = {};
    const int pipe = readEnds[size_t(order[place])];
    const ssize_t n = ::read(pipe, buffer, sizeof buffer - 1);
    EXPECT_EQ(std::string(buffer, n > 0 ? size_t(n) : 0), std::to_string(place)) << "descriptor " << 3 + place;
  }
  for (const int descriptor : readEnds) ::close(descriptor);
  for (const int descriptor : passed) ::close(descriptor);
}

INSTANTIATE_TEST_SUITE_P(Users, oxTestPortUserTest, ::testing::Values(cPortUser::root, cPortUser::plain));

}  // namespace testPortUserTest
}  // namespace ox3
