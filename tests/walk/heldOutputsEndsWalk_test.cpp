// A new user's day of outputs onto FIFOs of the user's own, each held by
// its reader when the program ends: the HV control edition with the
// viewer's command dialogue of the user's own server, an export, an image
// or a log aimed at a FIFO whose reader never comes, takes a kilobyte a
// second, takes a megabyte and reads no more, or opens and goes at once;
// then SIGTERM, SIGINT, SIGHUP or the main window destroyed by another
// client (xdotool's windowclose). Each end ends with code 0 and says why
// the output stopped; the next start comes at the window size the user
// left and lists the file the user opened among the recent files, as
// sqlite3 reads the viewer's settings. One home over the day, so N cases
// cost N + 1 starts.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walk/walkCommandServer.h"
#include "tests/walk/walkEndsSupport.h"

namespace ox3::test::heldOutputsEndsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
// Rows enough that their export fills a pipe and a megabyte more.
constexpr int kLongRows = 200000;

// How the reader of the user's FIFO takes an output.
enum class eReader { neverComes, kilobyteASecond, stopsAfterAMegabyte, goesAtOnce };

// The reader, a small script of the user's: it waits in its open for the
// program, then reads as its kind does until the program goes.
class cFifoReader {
 public:
  cFifoReader(std::filesystem::path fifo, eReader how) : fifo_(std::move(fifo)) {
    if (how != eReader::neverComes) thread_ = std::thread([this, how] { read(how); });
  }
  ~cFifoReader() {
    stop_ = true;
    // A writer of the walk's own lets an open that still waits return.
    const int release = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (thread_.joinable()) thread_.join();
    if (release >= 0) ::close(release);
  }
  cFifoReader(const cFifoReader&) = delete;
  cFifoReader& operator=(const cFifoReader&) = delete;

  // It took what it takes before it stops, or went.
  bool stopped() const { return stopped_; }

 private:
  void read(eReader how) {
    const int in = ::open(fifo_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || how == eReader::goesAtOnce) {
      if (in >= 0) ::close(in);
      stopped_ = true;
      return;
    }
    constexpr std::size_t kMegabyte = std::size_t(1) << 20, kKilobyte = 1024;
    char block[kKilobyte];
    for (std::size_t got = 0; !stop_;) {
      if (how == eReader::stopsAfterAMegabyte && got >= kMegabyte) {
        stopped_ = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      const ssize_t n = ::read(in, block, sizeof block);
      if (n <= 0) break;
      got += std::size_t(n);
      // The reader's own pace, not a wait of the walk's.
      if (how == eReader::kilobyteASecond) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ::close(in);
  }

  const std::filesystem::path fifo_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> stopped_{false};
  std::thread thread_;
};

struct cHeldOutput {
  const char* name;
  const char* fifo;     // its name in the walk's folder
  const char* command;  // the line the user's server sends, the FIFO's path after it
  const char* then;     // a line sent after it, or ""
  eReader reader;
  eEndKind end;
  const char* said;  // the viewer's log line of the output, "%" the FIFO's path
};

const std::string kLongMessage = "show_logger_message 1 " + std::string(60000, 'L');

// Each end at least once, each reader, and the kinds of output: a data
// export in two formats, an image, the viewer's log.
const std::vector<cHeldOutput> kDay{
    {"the window destroyed while a CSV export's reader took a megabyte and stopped", "held.csv", "export_as_data Q", "",
     eReader::stopsAfterAMegabyte, eEndKind::windowDestroyed,
     "Failed to export to file \"%\" (Interrupted system call)."},
    {"SIGINT while a MAT export's reader takes a kilobyte a second", "slow.mat", "export_as_data Q", "",
     eReader::kilobyteASecond, eEndKind::sigint, "Failed to export the matlab file \"%\" (Interrupted system call)."},
    {"the window destroyed while a BMP image waits for a reader that never comes", "never.bmp", "export_page_as_bmp Q",
     "", eReader::neverComes, eEndKind::windowDestroyed, "Could not write \"%\" (Interrupted system call)."},
    {"SIGHUP while set_log_file_name waits for a reader that never comes", "never.log", "set_log_file_name", "",
     eReader::neverComes, eEndKind::sighup, "Could not open file \"%\" (Interrupted system call)."},
    {"SIGTERM after a TDMS export refused a FIFO whose reader went at once", "gone.tdms", "export_as_data Q", "",
     eReader::goesAtOnce, eEndKind::sigterm, "Failed to export the tdms file \"%\" (Illegal seek)."},
    {"SIGTERM after the viewer's log lost the reader that went at once", "gone.log", "set_log_file_name",
     kLongMessage.c_str(), eReader::goesAtOnce, eEndKind::sigterm, ""},
};

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }
std::string with(std::string text, const std::string& path) {
  const std::size_t at = text.find('%');
  return at == std::string::npos ? text : text.replace(at, 1, path);
}
bool holds(const std::filesystem::path& file, const std::string& text) {
  return fileText(file).find(text) != std::string::npos;
}
// The kernel's name of the call the program's GUI thread sleeps in.
std::string sleepsIn(pid_t process) {
  return fileText("/proc/" + std::to_string(process) + "/task/" + std::to_string(process) + "/wchan");
}

class heldOutputsEndsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    std::ostringstream rows;
    rows << "x,y\n";
    for (int row = 0; row < kLongRows; ++row) rows << row << ',' << row * 0.5 << '\n';
    std::ofstream(long_) << rows.str();
  }
  std::filesystem::path errors() const { return folder / ("stderr" + std::to_string(starts) + ".txt"); }
  std::filesystem::path log() const { return folder / ("viewer" + std::to_string(starts) + ".log"); }
  std::filesystem::path opened() const { return folder / ("opened" + std::to_string(starts) + ".csv"); }

  // The program on the walk's home with the user's own server; the user
  // opens a file of the day's own name and the long table, on a plot.
  void start() {
    ++starts;
    server = std::make_unique<cWalkCommandServer>();
    ASSERT_TRUE(server->listening());
    program = std::make_unique<programProcess>(
        OX_PROGRAM_FILE, home.string(),
        std::vector<std::string>{"--hv_control", "--socket", "127.0.0.1", server->port(), "--log", log().string()}, "",
        false, errors().string());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "start " << starts << ": no window: " << fileText(errors());
    ASSERT_TRUE(server->acceptProgram()) << fileText(errors());
    ASSERT_EQ(server->answer(), "0") << "no greeting";
    ASSERT_TRUE(programEventually([&] { return server->ask("get_status") != "2"; }, kWindowWait));
    std::ofstream(opened()) << "x,y\n0,1\n1," << starts << "\n";
    for (const std::string& line : std::vector<std::string>{
             "open_file " + quoted(opened()), "open_file " + quoted(long_), "add_plot Q analog 1 1",
             "add_curve_to_plot_by_name Q long.csv y 0", "select_all_curves Q"})
      ASSERT_EQ(server->ask(line, kWindowWait).substr(0, 1), "0") << line << ": " << fileText(log());
  }

  // The case's output on its way to the FIFO, held where its reader holds
  // it.
  void aimAtTheFifo(const cHeldOutput& held, const std::filesystem::path& fifo, cFifoReader& reader) {
    ASSERT_TRUE(server->send(std::string(held.command) + " " + quoted(fifo) + "\n"));
    const pid_t process = program->pid();
    switch (held.reader) {
      case eReader::neverComes:
        ASSERT_TRUE(programEventually([&] { return sleepsIn(process) == "wait_for_partner"; }, kWindowWait))
            << "the output does not wait in the FIFO's open: " << sleepsIn(process);
        break;
      case eReader::kilobyteASecond:
      case eReader::stopsAfterAMegabyte:
        ASSERT_TRUE(programEventually(
            [&] {
              return (held.reader == eReader::kilobyteASecond || reader.stopped()) &&
                     sleepsIn(process).find("pipe_write") != std::string::npos;
            },
            kWindowWait))
            << "the output does not wait in a write to the FIFO: " << sleepsIn(process);
        break;
      case eReader::goesAtOnce:
        if (*held.then != '\0') {
          ASSERT_EQ(server->answer(), "0") << fileText(log());
          ASSERT_TRUE(server->send(std::string(held.then) + "\n"));
        }
        ASSERT_EQ(server->answer(kWindowWait), *held.then != '\0' ? "0" : "1") << fileText(log());
        break;
    }
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalkheld"};
  oxTestTempDirectory folder{"oxwalkheldfiles"};
  const std::filesystem::path long_ = folder / "long.csv";
  std::unique_ptr<cWalkCommandServer> server;
  std::unique_ptr<programProcess> program;
  Window main = 0;
  int starts = 0;
};

TEST_F(heldOutputsEndsWalk, EveryEndStopsTheOutputItsReaderHoldsAndKeepsTheSession) {
  ASSERT_NO_FATAL_FAILURE(start());
  int width = 900;
  for (const cHeldOutput& held : kDay) {
    SCOPED_TRACE(held.name);
    const cWindowSize left{width += 24, 640};
    ASSERT_TRUE(resizeTo(user, main, left));
    const std::filesystem::path fifo = folder / held.fifo, recent = opened();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cFifoReader reader(fifo, held.reader);
    ASSERT_NO_FATAL_FAILURE(aimAtTheFifo(held, fifo, reader));

    ASSERT_TRUE(sendEnd(user, held.end, program->pid(), main));
    ASSERT_EQ(program->waitForExit(kWindowWait), 0) << fileText(errors());
    program.reset();
    const std::string said = fileText(errors());
    EXPECT_EQ(said.find("did not finish"), std::string::npos) << said;
    if (*held.said != '\0') {
      EXPECT_TRUE(holds(log(), with(held.said, fifo.string()))) << fileText(log());
    } else {
      EXPECT_NE(said.find("The log file " + quoted(fifo) + " takes no more lines (Broken pipe)."), std::string::npos)
          << said;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().filename().string().find(".oxtmp"), std::string::npos) << "left: " << entry.path();

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(shownSize(user, main), left) << "the window's size of the last session";
    EXPECT_GT(timesStoredIn(home / ".Marnel" / "conf.db", recent.string()), 0)
        << recent << " is not among the recent files";
  }
  ASSERT_TRUE(sendEnd(user, eEndKind::sigterm, program->pid(), main));
  EXPECT_EQ(program->waitForExit(kWindowWait), 0) << fileText(errors());
  program.reset();
}

}  // namespace
}  // namespace ox3::test::heldOutputsEndsWalkTest
