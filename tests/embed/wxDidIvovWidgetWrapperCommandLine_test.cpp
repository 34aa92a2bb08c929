#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

class wxDidIvovWidgetWrapperCommandLineTest : public embedViewerFixture {
 protected:
  int process(const std::vector<std::string>& words) {
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    return gtk_didivov_process_command_line(id, int(argv.size()), argv.data());
  }
  int sections() {
    if (gtk_didivov_execute_command(id, "get_number_of_sections") != 0) return -1;
    return std::stoi(results(id).at(0));
  }
  // The command file's result once the worker ran it; 0 when none ran.
  int fileStatus() {
    EXPECT_TRUE(gtkPumpUntil([&] { return !viewer().checkWorkerRunning(); }, 30000));
    return gtk_didivov_execute_command(id, "get_status");
  }

  oxTestTempDirectory dir{"oxembedcmdline"};
};

TEST_F(wxDidIvovWidgetWrapperCommandLineTest, ACommandFileRunsUnlessASocketIsGiven) {
  // Each file adds a section of its own.
  const auto file = [&](const std::string& name) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << "add_section \"" << name << "\"\n";
    return path;
  };
  EXPECT_EQ(gtk_didivov_process_command_line(id, 3, nullptr), 0);
  EXPECT_EQ(process({"host", "--command_file=" + file("first")}), 0);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 1);
  // Port 0 and a host without port count as no socket.
  EXPECT_EQ(process({"host", "--socket", "127.0.0.1", "0", "--COMMAND_FILE", file("second")}), 0);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(process({"host", "--command_file", file("third"), "--socket", "127.0.0.1"}), 0);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 3);

  // With a real port only the dialogue starts.
  oxTestLoopbackSocket server(SOCK_STREAM, 0);
  ASSERT_EQ(::listen(server.fd, 1), 0);
  EXPECT_EQ(process({"host", "--command_file", file("fourth"), "--Socket", "127.0.0.1", std::to_string(server.boundPort)}),
            0);
  pollfd waiting{server.fd, POLLIN, 0};
  ASSERT_TRUE(gtkPumpUntil([&] { return ::poll(&waiting, 1, 0) == 1; }));
  const int connection = ::accept(server.fd, nullptr, nullptr);
  ASSERT_GE(connection, 0);
  char greeting[8] = {};
  pollfd reading{connection, POLLIN, 0};
  ASSERT_TRUE(gtkPumpUntil([&] { return ::poll(&reading, 1, 0) == 1; }));
  EXPECT_EQ(::recv(connection, greeting, sizeof greeting, 0), 2);
  EXPECT_EQ(std::string(greeting), "0\n");
  ::close(connection);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 3);
}

// A home folder and a file named with blanks and an umlaut: the file runs
// whether its name is joined to the option or follows it.
TEST_F(wxDidIvovWidgetWrapperCommandLineTest, ACommandFileUnderAPathWithBlanksRunsInEitherForm) {
  const std::filesystem::path folder = dir / "lab user \xC3\xBC";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "lauf fr \xC3\xBC.cmd").string();
  std::ofstream(path) << "add_section \"lauf\"\n";
  EXPECT_EQ(process({"host", "--command_file=" + path}), 0);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 1);
  std::ofstream(path) << "add_section \"zweiter Lauf\"\n";
  EXPECT_EQ(process({"host", "--command_file", path}), 0);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 2);
}

// A program that starts with a command file brings its viewer to the
// front while the file runs: the file's "show" waits for the screen and
// succeeds, with no failure in the log.
TEST_F(wxDidIvovWidgetWrapperCommandLineTest, AStartFilesShowWaitsForItsHostToShowTheViewer) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  gtk_widget_hide(window);
  gtkPumpFor(100);
  const std::string path = (dir / "start.cmd").string();
  std::ofstream(path) << "add_section early\nshow\nadd_section late\n";
  EXPECT_EQ(process({"host", "--command_file=" + path}), 0);
  gtkPumpFor(300);
  gtk_widget_show(window);
  EXPECT_EQ(fileStatus(), 0);
  EXPECT_EQ(sections(), 2);
  viewer().handleNotifications();
  for (const auto& n : host.of(7)) EXPECT_NE(n.value, 3) << n.text;
}

TEST_F(wxDidIvovWidgetWrapperCommandLineTest, LogNocliAndFilesToOpen) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  // A table written by Python's csv module, under a name with a blank.
  const std::string table = (dir / "a b.csv").string();
  // Opening a file starts with progress 0 of the batch, the file named.
  const auto openingsStarted = [&] {
    viewer().handleNotifications();
    size_t count = 0;
    for (const auto& n : host.of(9)) count += n.text == "Parsing file \"" + table + "\"." && n.value == 0;
    return count;
  };
  ASSERT_EQ(std::system((std::string(kPython) +
                         " -c 'import csv,sys; csv.writer(open(sys.argv[1], \"w\", newline=\"\")).writerows("
                         "[[\"x\", \"y\"], [0, 1], [1, 3]])' '" + table + "'")
                            .c_str()),
            0);
  const std::string log = (dir / "viewer.log").string();
  viewer().getConfiguration().noCommandLineMode = false;
  // An unknown flag letter does not stop the rest.
  EXPECT_EQ(process({"host", "-z", "--NOCLI", "--log", log, table}), 0);
  EXPECT_TRUE(viewer().getConfiguration().noCommandLineMode);
  EXPECT_TRUE(std::filesystem::exists(log));
  EXPECT_EQ(openingsStarted(), 1u);
  // No options: nothing applied, the (empty) list of files asked for.
  EXPECT_EQ(process({"host"}), 0);
  viewer().processCommandLineArguments(static_cast<const char*>(nullptr));
  viewer().processCommandLineArguments("");
  EXPECT_EQ(openingsStarted(), 1u);
  EXPECT_TRUE(gtkPumpUntil([&] { return sections() == 1; })) << "the named table was not opened";
}

}  // namespace
}  // namespace ox3::test
