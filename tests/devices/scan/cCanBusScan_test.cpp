/*
 * Runs the CAN bus scanner against a recording callback and checks its actions, its flags and its
 * empty result list. The work happens on a thread of the scan, so a test calls scan(), polls
 * getFlagCompleted() through test::eventually and then reads results and actions. The last test
 * forks, which keeps its process limit inside the child, and gets the verdict back as an exit
 * code.
 */
#include "devices/scan/cCanBusScan.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devices/model/cZelMainData.h"
#include "devices/scan/cIpScan.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

TEST(cCanBusScanTest, ListsNothingAndEndsAtOnce) {
  cRecordingCallBack callBack;
  cZelMainData registry;
  cCanBusScan scan(callBack, registry);
  scan.createListOfAvailableCanBusPorts();
  // The stale entry shows that the getter replaces the vector's content instead of appending to
  // it.
  std::vector<std::string> ports{"stale"};
  EXPECT_TRUE(scan.getAvailableCanBusPorts(ports));
  EXPECT_TRUE(ports.empty());
  EXPECT_EQ(callBack.types(), std::vector<unsigned>{243});

  // The empty string stands for the overload without a port; both must end with the same two
  // actions, 16 and then 242.
  for (const std::string& port : {std::string("PeakCAN-USB_0"), std::string()}) {
    cRecordingCallBack scanCallBack;
    cCanBusScan named(scanCallBack, registry);
    ASSERT_TRUE(port.empty() ? named.scan() : named.scan(port));
    ASSERT_TRUE(test::eventually([&] { return named.getFlagCompleted(); }));
    EXPECT_FALSE(named.getFlagRunning());
    EXPECT_EQ(scanCallBack.types(), (std::vector<unsigned>{16, 242}));
    EXPECT_EQ(scanCallBack.texts(16), std::vector<std::string>{"Starting CAN bus scan."});
    EXPECT_EQ(scanCallBack.all()[0].getIntArgument(0), 0);
    std::vector<cCanBusDevice> found(1);
    named.getSucceeded(found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(named.getErrorMessageAndCode(), "");
  }
}

// The lifecycle every scanner shares, on the quickest one.
TEST(cCanBusScanTest, Lifecycle) {
  cRecordingCallBack callBack;
  cZelMainData registry;
  cCanBusScan scan(callBack, registry);
  EXPECT_FALSE(scan.getFlagCompleted());
  scan.interrupt();
  EXPECT_TRUE(scan.getFlagInterrupted());
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  EXPECT_FALSE(scan.getFlagInterrupted()) << "a scan forgets an earlier interrupt";
  EXPECT_TRUE(scan.getFlagCompleted()) << "stays completed";
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(scan.scan()) << "waits for the running scan";
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  std::vector<unsigned> types = callBack.types();
  // Three scans were started, so a restart that swallowed the running scan's end action would
  // leave 2 here.
  EXPECT_EQ(std::count(types.begin(), types.end(), 242u), 3);
}

// A scan whose thread cannot be created ends at once: otherwise the form
// would wait for a finished action that never comes. Provoked in a child
// process that may start no thread at all.
TEST(cCanBusScanTest, FailedThreadStartEndsTheScan) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit in every branch, so it runs no exit handlers and never returns
  // into the test runner.
  if (child == 0) {
    // Root ignores the process limit, so the child gives up root first.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(4);
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0) ::_exit(4);
    cRecordingCallBack callBack;
    cZelMainData registry;
    cCanBusScan scan(callBack, registry);
    cIpScan ipScan(callBack);
    // The order matters: the CAN scan's 242 must be recorded ahead of the IP scan's 237. The &&
    // tries the second scan only after the first was refused, so a start by either one gives exit
    // code 5.
    const bool refused = !scan.scan() && !ipScan.scan("snmp://127.0.9.1:16100:zoth");
    const bool ended = !scan.getFlagRunning() && scan.getFlagCompleted() &&
                       !ipScan.getFlagRunning() && ipScan.getFlagCompleted();
    ::_exit(!refused ? 5 : !ended ? 6 : callBack.types() == std::vector<unsigned>{242, 237} ? 0 : 7);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "cannot forbid threads here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "5: reported as started, 6: flags, 7: actions";
}

}  // namespace
}  // namespace ox3
