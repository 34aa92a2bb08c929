// Whose program is at the other end of a loopback connection: listeners
// that programs of other users run, in processes of their own, and the
// test's own; and the same looks made by a plain user.
#include "base/sockets/socketPeerOwner.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/base/sockets/socketPeerTestSupport.h"

namespace socketPeerOwnerTest {

namespace peers = ox3::socketPeerOwner;
using ox3::test::cListenerAs;
using ox3::test::cLoopbackListener;
using ox3::test::kAnotherUser;
using ox3::test::kThirdUser;

constexpr std::chrono::milliseconds kLongWait{20000};

// "served uid N", "refused uid N", or the place and why of a peer not found.
std::string verdict(int fd) {
  const peers::sPeerOwner owner = peers::awaitOwner(fd, kLongWait, [] { return false; });
  if (owner.place != peers::pp_owned) return "place " + std::to_string(owner.place) + ": " + owner.why;
  return std::string(peers::mayServe(owner, ::geteuid()) ? "served" : "refused") + " uid " +
         std::to_string(owner.uid);
}

std::string verdictAt(const std::string& address, uint16_t port) {
  const int fd = ox3::test::connectTo(address, port);
  if (fd < 0) return "no connection to " + address;
  const std::string found = verdict(fd);
  ::close(fd);
  return found;
}

std::string verdictOfOwnListener(const std::string& address) {
  const cLoopbackListener own(address);
  const int fd = ox3::test::connectTo(address, own.port);
  if (fd < 0) return "no connection to " + address;
  const int accepted = ::accept(own.fd, nullptr, nullptr);
  const std::string found = verdict(fd);
  ::close(accepted);
  ::close(fd);
  return found;
}

// A plain user's program, kThirdUser, that looks at its connections to
// the listeners whose ports it is given (another user's, root's) and to
// one of its own.
const ox3::test::cChildJob kJudgeAs{"socketPeerOwner.judgeAs", [](const auto& arguments) -> std::string {
  if (!ox3::test::becomeUser(kThirdUser)) return "could not become the user";
  return "another's: " + verdictAt("127.0.0.5", static_cast<uint16_t>(std::stoul(arguments.at(0)))) +
         "\nroot's: " + verdictAt("127.0.0.6", static_cast<uint16_t>(std::stoul(arguments.at(1)))) +
         "\nown: " + verdictOfOwnListener("127.0.0.7") + "\n";
}};

TEST(socketPeerOwner, TheOwnerIsTheUserWhoseProgramTookTheConnection) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a listener as another user";
  EXPECT_EQ(verdictOfOwnListener("127.0.0.5"), "served uid 0");
  EXPECT_EQ(verdictOfOwnListener("::1"), "served uid 0");
  const std::string another = "refused uid " + std::to_string(kAnotherUser);
  struct row {
    const char* address;
    std::chrono::milliseconds acceptAfter;
  };
  for (const row& r : std::vector<row>{{"127.0.0.5", {}}, {"::1", {}}, {"127.0.0.5", std::chrono::milliseconds(300)}}) {
    SCOPED_TRACE(std::string(r.address) + " accepted after " + std::to_string(r.acceptAfter.count()) + " ms");
    cListenerAs listener(kAnotherUser, r.address, r.acceptAfter);
    ASSERT_NE(listener.port, 0);
    EXPECT_EQ(verdictAt(r.address, listener.port), another);
  }
  // Root's listening socket, taken by another user's program: the
  // connection is that program's once it took it, root's until then.
  const cLoopbackListener rootsListener("127.0.0.5");
  cListenerAs taker(kAnotherUser, rootsListener, std::chrono::milliseconds(300));
  ASSERT_NE(taker.port, 0);
  EXPECT_EQ(verdictAt("127.0.0.5", taker.port), another);
}

TEST(socketPeerOwner, AConnectionNoProgramTakesIsUntakenWhenTheWaitEndsOrIsStopped) {
  const cLoopbackListener listener("127.0.0.5");
  const int fd = ox3::test::connectTo("127.0.0.5", listener.port);
  ASSERT_GE(fd, 0);
  peers::sPeerOwner owner = peers::awaitOwner(fd, std::chrono::milliseconds(100), [] { return false; });
  EXPECT_EQ(owner.place, peers::pp_untaken);
  EXPECT_FALSE(peers::mayServe(owner, ::geteuid()));
  const auto before = std::chrono::steady_clock::now();
  owner = peers::awaitOwner(fd, kLongWait, [] { return true; });
  EXPECT_EQ(owner.place, peers::pp_untaken);
  EXPECT_LT(std::chrono::steady_clock::now() - before, kLongWait / 2);
  ::close(fd);
}

TEST(socketPeerOwner, APlainUserIsServedByItsOwnAndRootsProgramsAndRefusedByAnothers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run programs as two other users";
  cListenerAs another(kAnotherUser, "127.0.0.5");
  cListenerAs roots(0, "127.0.0.6");
  ASSERT_NE(another.port, 0);
  ASSERT_NE(roots.port, 0);
  const std::string seen =
      ox3::test::runAs(ox3::test::cPortUser::root, "socketPeerOwner.judgeAs",
                       {std::to_string(another.port), std::to_string(roots.port)});
  EXPECT_EQ(seen, "another's: refused uid " + std::to_string(kAnotherUser) + "\nroot's: served uid 0\nown: served uid " +
                      std::to_string(kThirdUser) + "\n");
}

TEST(socketPeerOwner, AUserIsNamedWhenTheMachineKnowsTheNumber) {
  EXPECT_EQ(peers::userText(0), "user \"root\" (uid 0)");
  EXPECT_EQ(peers::userText(kAnotherUser), "uid " + std::to_string(kAnotherUser));
}

}  // namespace socketPeerOwnerTest
