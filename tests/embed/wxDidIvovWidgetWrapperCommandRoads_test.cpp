#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

class wxDidIvovWidgetWrapperCommandRoadsTest : public embedViewerFixture {
 protected:
  wxZeruZarurereWidgetImpl& explorer() { return *viewer().getExplorer(); }
  // The job handed over from a second thread while this one runs the GTK
  // loop, as the dialogue's worker hands it.
  int jobFromThread(const std::function<int()>& job) {
    std::atomic<bool> done{false};
    int result = -1;
    std::thread caller([&] {
      result = explorer().executeJobFromThread(job);
      done = true;
    });
    const bool ended = gtkPumpUntil([&] { return done.load(); }, 10000);
    caller.join();
    EXPECT_TRUE(ended);
    return result;
  }
};

TEST_F(wxDidIvovWidgetWrapperCommandRoadsTest, JobsRunOnTheGuiThreadAndAnswerTheirCode) {
  const pthread_t gui = pthread_self();
  const struct {
    const char* what;
    std::function<int()> job;
    int result;
  } cases[] = {
      {"done", [] { return 0; }, 0},
      {"its own code", [] { return 7; }, 7},
      // 18 would read as still pending to the waiting caller.
      {"pending code", [] { return 18; }, 3},
      {"an exception", []() -> int { throw std::runtime_error("job"); }, 3},
  };
  for (const auto& c : cases) {
    bool onGui = false;
    const int result = jobFromThread([&] {
      onGui = pthread_equal(pthread_self(), gui) != 0;
      return c.job();
    });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_TRUE(onGui) << c.what;
    EXPECT_EQ(explorer().executeJobFromThread(c.job), c.result) << c.what << " on the GUI thread";
  }
  // The slot holds a command again after the jobs.
  wxZeruZarurereCommand count;
  ASSERT_TRUE(count.parseCommandString("get_number_of_sections", viewer().logger()));
  int code = -1;
  jobFromThread([&] { return 0; });
  std::atomic<bool> done{false};
  std::thread caller([&] {
    code = explorer().executeCommandFromThread(count, false);
    done = true;
  });
  const bool ended = gtkPumpUntil([&] { return done.load(); }, 10000);
  caller.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(count.returnValues, std::vector<std::string>{std::to_string(explorer().dataFile.sectionCount)});
}

// A command server on 127.0.0.1 written with Python's socket module: it
// accepts one connection on the listening socket handed to it, reads the
// greeting, sends its block in one packet, prints the `replies` reply
// lines it reads and closes.
constexpr const char* socketBlockServer = R"(
import socket, sys
server = socket.socket(fileno=int(sys.argv[1]))
server.settimeout(20)
conn, _ = server.accept()
conn.settimeout(20)
stream = conn.makefile('rb')
print(stream.readline().decode().rstrip('\n'), flush=True)
conn.sendall(open(sys.argv[2], 'rb').read())
for _ in range(int(sys.argv[3])):
    print(stream.readline().decode().rstrip('\n'), flush=True)
conn.close()
)";

TEST_F(wxDidIvovWidgetWrapperCommandRoadsTest, TheLinesOfOnePacketRunInOneTurnOfTheGuiThread) {
  oxTestTempDirectory dir{"oxembedsocketblock"};
  oxTestLoopbackSocket listening(SOCK_STREAM, 0);
  ASSERT_GE(listening.fd, 0);
  ASSERT_EQ(::listen(listening.fd, 1), 0);
  const unsigned before = explorer().dataFile.sectionCount;
  std::string block;
  for (int i = 0; i < 5; ++i) block += "add_section \"block " + std::to_string(i) + "\"\n";
  block += "get_number_of_sections\n";
  const std::string script = (dir / "server.py").string(), sent = (dir / "block.txt").string();
  std::ofstream(script) << socketBlockServer;
  std::ofstream(sent) << block;
  std::atomic<bool> done{false};
  std::string printed;
  std::thread server([&] {
    const std::string command =
        std::string(kPython) + " " + script + " " + std::to_string(listening.fd) + " " + sent + " 6";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char chunk[4096];
      for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) printed.append(chunk, got);
      ::pclose(pipe);
    }
    done = true;
  });
  const std::string start = "start_interactive_socket 127.0.0.1 " + std::to_string(listening.boundPort);
  EXPECT_EQ(gtk_didivov_execute_command(id, start.c_str()), 11);

  // Every count the GUI thread can see between two of its turns.
  std::set<unsigned> seen;
  const bool ended = gtkPumpUntil(
      [&] {
        seen.insert(explorer().dataFile.sectionCount);
        return done.load();
      },
      30000);
  server.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(seen, (std::set<unsigned>{before, before + 5}));
  EXPECT_EQ(printed, "0\n0\n0\n0\n0\n0\n0 \"" + std::to_string(before + 5) + "\"\n");
}

// The interface remembers the viewer its last call found; one that went
// must not answer from that memory, whichever gated call comes next.
TEST_F(wxDidIvovWidgetWrapperCommandRoadsTest, AViewerThatWentIsNotFoundAfterItAnswered) {
  _ox_didivov_callback_type record{};
  ox_didivov_gtk_callback_type pages{};
  const struct {
    const char* what;
    std::function<bool(GtkWidget*)> notFound;
  } calls[] = {
      {"execute_command", [](GtkWidget* v) { return gtk_didivov_execute_command(v, "get_number_of_sections") == 12; }},
      {"get_command_result", [](GtkWidget* v) { return gtk_didivov_get_command_result(v) == nullptr; }},
      {"get_command_result_line", [](GtkWidget* v) { return gtk_didivov_get_command_result_line(v, 0) == nullptr; }},
      {"register_callback", [&](GtkWidget* v) { return gtk_didivov_register_callback(v, &record) == 12; }},
      {"register_gtk_callback", [&](GtkWidget* v) { return gtk_didivov_register_gtk_callback(v, &pages) == 12; }},
      {"process_command_line", [](GtkWidget* v) { return gtk_didivov_process_command_line(v, 0, nullptr) == 12; }},
  };
  for (const auto& call : calls) {
    GtkWidget* gone = gtk_didivov_create_widget(0, 0, 10, 10, 39);
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(waitReady(gone));
    ASSERT_EQ(gtk_didivov_execute_command(gone, "get_number_of_sections"), 0) << call.what;
    ASSERT_NE(gtk_didivov_get_command_result(gone), nullptr) << call.what;
    ASSERT_EQ(gtk_didivov_destroy_widget(gone), 0);
    embedCapturedOutput captured;
    EXPECT_TRUE(call.notFound(gone)) << call.what;
    captured.finish();
    EXPECT_EQ(captured.out, "") << call.what;
    EXPECT_EQ(embedCount(captured.err, embedNotFoundMessage(gone)), 1u) << call.what << captured.err;
    // The viewer that stays is found again at once.
    EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0) << call.what;
    EXPECT_EQ(gtk_didivov_execute_command(gone, "get_number_of_sections"), 12) << call.what;
  }
}

}  // namespace
}  // namespace ox3::test
