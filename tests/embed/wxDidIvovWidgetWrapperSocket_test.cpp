#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/base/sockets/socketPeerTestSupport.h"
#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/support/oxTestPython.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

// A command server on 127.0.0.1 written with Python's socket module. It
// accepts one connection on a listening socket handed to it, then plays
// its steps: ["send", text] (its bytes, sent at once, TCP_NODELAY), ["pause", s],
// ["read", n] (n reply lines, each printed as it came), ["quiet", s]
// (prints "<quiet>" when nothing arrives in s seconds, "<closed>" when the
// viewer closed), and closes when the steps are done.
constexpr const char* socketServerProgram = R"(
import json, socket, sys, time
server = socket.socket(fileno=int(sys.argv[1]))
server.settimeout(20)
conn, _ = server.accept()
conn.settimeout(20)
conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
pending = b''
def line():
    global pending
    while b'\n' not in pending:
        data = conn.recv(65536)
        if not data:
            raise EOFError()
        pending += data
    text, pending = pending.split(b'\n', 1)
    return text.decode()
try:
    for kind, value in json.load(open(sys.argv[2])):
        if kind == 'send':
            conn.sendall(value.encode('latin-1'))
        elif kind == 'pause':
            time.sleep(value)
        elif kind == 'read':
            for _ in range(value):
                print(json.dumps(line()), flush=True)
        elif kind == 'quiet':
            conn.settimeout(value)
            try:
                print('<closed>' if not (pending or conn.recv(1)) else '<spoke>', flush=True)
            except socket.timeout:
                print('<quiet>', flush=True)
            conn.settimeout(20)
except Exception as failure:
    print('ERROR ' + repr(failure), flush=True)
conn.close()
)";

// A step's text as a JSON string of ASCII, each byte one character, which
// the server sends as that byte.
std::string socketJson(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

struct socketStep {
  const char* kind;
  std::string text;
  double number = 0;
};

// The server runs in a thread of its own while the test pumps the GUI,
// which carries out the commands the viewer's worker hands it.
class socketServer {
 public:
  socketServer(const oxTestTempDirectory& dir, const std::vector<socketStep>& steps)
      : listening_(SOCK_STREAM, 0) {
    ::listen(listening_.fd, 1);
    port = listening_.boundPort;
    const std::string script = (dir / "server.py").string(), plan = (dir / "plan.json").string();
    std::ofstream(script) << socketServerProgram;
    std::ostringstream json;
    json << '[';
    for (size_t i = 0; i < steps.size(); ++i) {
      json << (i ? "," : "") << "[\"" << steps[i].kind << "\",";
      if (steps[i].text.empty() && std::string(steps[i].kind) != "send")
        json << steps[i].number;
      else
        json << socketJson(steps[i].text);
      json << ']';
    }
    json << ']';
    std::ofstream(plan) << json.str();
    const std::string command =
        std::string(kPython) + " " + script + " " + std::to_string(listening_.fd) + " " + plan;
    thread_ = std::thread([this, command] {
      if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output_.append(chunk, got);
        ::pclose(pipe);
      }
      done_ = true;
    });
  }
  ~socketServer() {
    if (thread_.joinable()) thread_.join();
  }
  // What the server printed, one entry a line, replies without their JSON
  // quotes; after the server ended.
  std::vector<std::string> finish() {
    EXPECT_TRUE(gtkPumpUntil([&] { return done_.load(); }, 60000));
    thread_.join();
    std::vector<std::string> lines;
    std::istringstream in(output_);
    for (std::string line; std::getline(in, line);) {
      if (line.size() >= 2 && line.front() == '"') {
        // Replies hold no backslashes or control characters here.
        std::string text = line.substr(1, line.size() - 2);
        for (size_t at; (at = text.find("\\\"")) != std::string::npos;) text.replace(at, 2, "\"");
        line = text;
      }
      lines.push_back(line);
    }
    return lines;
  }

  uint16_t port = 0;

 private:
  oxTestLoopbackSocket listening_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::string output_;
};

class wxDidIvovWidgetWrapperSocketTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  }
  int start(uint16_t port) {
    const std::string command = "start_interactive_socket 127.0.0.1 " + std::to_string(port);
    return gtk_didivov_execute_command(id, command.c_str());
  }
  // The dialogue's result, polled as a host polls it: "get_status"
  // answers 11 until the dialogue has ended.
  int waitForStatus() {
    int status = 11;
    EXPECT_TRUE(gtkPumpUntil([&] { return (status = gtk_didivov_execute_command(id, "get_status")) != 11; }, 30000));
    return status;
  }
  std::vector<std::string> messages(unsigned level) {
    viewer().handleNotifications();
    std::vector<std::string> found;
    for (const auto& n : host.of(7))
      if (n.value == level) found.push_back(n.text);
    return found;
  }
  bool logged(unsigned level, const std::string& text) {
    for (const std::string& message : messages(level))
      if (message.find(text) != std::string::npos) return true;
    return false;
  }

  embedRecordingHost host;
  oxTestTempDirectory dir{"oxembedsocket"};
};

TEST_F(wxDidIvovWidgetWrapperSocketTest, EveryLineButAnEmptyOneIsAnsweredWhateverThePackets) {
  const std::string tooLong(70000, 'x');
  const std::string huge = "add_section " + std::string(1 << 20, 'y');
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "add_section \"say \\\"hi\\\"\"\nget_section_name 0\n"},
                               {"read", "", 2},
                               // One line in three packets, the tail of each kept.
                               {"send", "get_number_of_sec"},
                               {"pause", "", 0.2},
                               {"send", "tions\r"},
                               {"pause", "", 0.2},
                               {"send", "\n"},
                               {"read", "", 1},
                               // An empty line gets no answer, and the line after it runs.
                               {"send", "get_number_of_sections\n\nget_section_name 0\n"},
                               {"read", "", 2},
                               {"send", "\n"},
                               {"pause", "", 0.2},
                               {"send", "get_number_of_sections\n"},
                               {"read", "", 1},
                               {"send", "\r\n \t\nno_such_command\nget_section_name 7\nstart_interactive_socket 127.0.0.1 1\n"},
                               {"read", "", 5},
                               {"send", tooLong.substr(0, 40000)},
                               {"pause", "", 0.2},
                               {"send", tooLong.substr(40000) + "\nget_number_of_sections\n"},
                               {"read", "", 2},
                               {"send", huge + "\n" + std::string("\0get_status\n", 12) + "get_status\n"},
                               {"read", "", 3},
                               {"send", "wait 1\nget_number_of_sections\n"},
                               {"read", "", 2},
                           });
  ASSERT_EQ(start(server.port), 11);
  const std::vector<std::string> expected = {
      "0",                                        // greeting
      "0", "0 \"say \"hi\"\"",                    // quotes in a result go as they are
      "0 \"1\"",                                  // the line of three packets
      "0 \"1\"", "0 \"say \"hi\"\"",              // around the empty line, which gets no answer
      "0 \"1\"",                                  // the line after a packet of an empty line alone
      "0", "0",                                   // a lone CR, blanks: no command, nothing failed
      "1", "1", "1",                              // failures, no socket from the socket
      "1", "0 \"1\"",                             // a line over 64 KiB, then the next one
      "1", "1", "0",                              // a line of 1 MiB, one with a NUL, then the next one
      "0", "2",                                   // a command queued behind a wait
  };
  EXPECT_EQ(server.finish(), expected);
  EXPECT_EQ(waitForStatus(), 0);
  // Each refused line has its line with the reason.
  const std::string tooLongLine = " failed: the line is longer than 65536 bytes, the longest the dialogue takes.";
  EXPECT_TRUE(logged(3, "Interactive Mode: parsing of the command \"" + tooLong.substr(0, 64) + "...\"" +
                            tooLongLine))
      << ::testing::PrintToString(messages(3));
  EXPECT_TRUE(logged(3, "Interactive Mode: parsing of the command \"" + huge.substr(0, 64) + "...\"" + tooLongLine));
  EXPECT_TRUE(logged(3, "Interactive Mode: parsing of the command \"\\x00get_status\" failed: the line holds a NUL "
                        "byte, which no command holds."));
  EXPECT_TRUE(logged(3, "start_interactive_socket 127.0.0.1 1\" failed: a command dialogue cannot start while the "
                        "dialogue with the socket ( ip = 127.0.0.1 port = " + std::to_string(server.port) + " ) runs."));
  EXPECT_TRUE(logged(1, "Interactive Mode: connected to socket ( ip = 127.0.0.1 port = " +
                            std::to_string(server.port) + " )."));
  EXPECT_TRUE(logged(1, "The interactive mode is enabled."));
  // The server's close after its last command is the dialogue's orderly end.
  EXPECT_TRUE(logged(1, "Interactive Mode: the controlling program closed the connection."));
  EXPECT_FALSE(logged(3, "Interactive Mode: Socket read error."));
  EXPECT_TRUE(logged(1, "Exitting interactive socket mode."));
}

// A client that ends its lines with CR LF hears one answer for each line it
// sent, its blank ones too; with bare line feeds an empty line holds no
// line and gets none. Either way the lines after it run, the last one's
// answer coming last.
TEST_F(wxDidIvovWidgetWrapperSocketTest, EveryCrLfLineGetsItsAnswerAndABareEmptyLineNone) {
  const std::vector<std::string> script = {"get_number_of_sections", "", "no_such_command", " \t",
                                           "get_number_of_sections"};
  for (const std::string ending : {"\n", "\r\n"}) {
    const bool crlf = ending.size() == 2;
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    std::string text;
    for (const std::string& line : script) text += line + ending;
    std::vector<std::string> expected = {"0", "0 \"0\"", "1", "0", "0 \"0\""};
    if (crlf) expected.insert(expected.begin() + 2, "0");
    socketServer server(dir, {{"read", "", 1}, {"send", text}, {"read", "", double(expected.size() - 1)}});
    ASSERT_EQ(start(server.port), 11);
    EXPECT_EQ(server.finish(), expected);
    EXPECT_EQ(waitForStatus(), 0);
  }
}

// A file's names hold line breaks (a TecPlot file's quoted names may run
// over lines): a name keeps the breaks inside it, and each reply is one
// line, the break sent as a blank, so the replies after it answer their
// own lines.
TEST_F(wxDidIvovWidgetWrapperSocketTest, ANameWithLineBreaksIsAnsweredOnOneLine) {
  const std::string file = (dir / "lines.dat").string();
  std::ofstream(file) << "VARIABLES = \"Zeit\" \"Spannung\n[V]\" \"Strom\r\n[A]\" \"Last\rR\"\n"
                      << "ZONE F=POINT\n0 1 2 3\n1 4 5 6\n";
  ASSERT_EQ(gtk_didivov_execute_command(id, ("open_file \"" + file + "\"").c_str()), 0);
  ASSERT_TRUE(gtkPumpUntil([&] {
    return gtk_didivov_execute_command(id, "get_number_of_sections") == 0 &&
           viewer().commandResults() == std::vector<std::string>{"1"};
  }));
  std::string lines = "get_section_name 0\n";
  for (int curve = 0; curve < 4; ++curve) lines += "get_curve_name lines.dat " + std::to_string(curve) + "\n";
  lines += "get_curve_y_unit lines.dat Spannung\nget_curve_y_unit lines.dat Strom\n";
  lines += "get_number_of_sections\n";
  socketServer server(dir, {{"read", "", 1}, {"send", lines}, {"read", "", 8}, {"quiet", "", 0.3}});
  ASSERT_EQ(start(server.port), 11);
  const std::vector<std::string> expected = {
      "0",                                                  // greeting
      "0 \"lines.dat\"",  "0 \"Zeit\"",                       //
      "0 \"Spannung [V]\"", "0 \"Strom [A]\"", "0 \"Last R\"",  // LF, CR LF, a lone CR, each sent as a blank
      "1",                "1",                            // a name keeps its breaks: its first line names no curve
      "0 \"1\"",          "<quiet>",                          // the last line's own answer, and no more
  };
  EXPECT_EQ(server.finish(), expected);
  EXPECT_EQ(waitForStatus(), 0);
}

// A wait holds the lines after it: one answered 2 is not carried out later
// (the client sends it again). The status is busy (2) for the whole wait,
// so a client that polls it goes on after the wait; then it is the result
// of the last command that ran.
TEST_F(wxDidIvovWidgetWrapperSocketTest, ALineAnsweredBusyIsNotRunAndTheStatusIsBusyForTheWholeWait) {
  const std::string missing = (dir / "nonexistent.cmd").string();
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "wait 2\nexecute_command_file " + missing +
                                            "\nget_status\nget_status\nadd_section late\nget_status\n"},
                               {"read", "", 6},
                               {"pause", "", 3.0},
                               {"send", "get_status\nget_number_of_sections\n"},
                               {"read", "", 2},
                           });
  ASSERT_EQ(start(server.port), 11);
  const std::vector<std::string> expected = {
      "0",            // greeting
      "0", "1",       // the wait, the missing file
      "2", "2",       // the status, asked twice during the wait
      "2", "2",       // busy: not run, and the status still busy
      "1", "0 \"0\"",  // after the wait: the file's result, and no section was added
  };
  EXPECT_EQ(server.finish(), expected);
  EXPECT_EQ(waitForStatus(), 0);
  EXPECT_TRUE(logged(3, "was not found"));
  EXPECT_TRUE(logged(1, "Interactive Mode: the command \"add_section late\" is not run: the viewer is busy"));
}

// A command file the dialogue runs cannot start a second dialogue either:
// its line names the file and the dialogue that runs it, and the file's
// other lines run.
TEST_F(wxDidIvovWidgetWrapperSocketTest, AFileTheDialogueRunsNamesItselfAndTheDialogueWhenRefused) {
  const std::string file = (dir / "second.cmd").string();
  std::ofstream(file) << "start_interactive_socket 127.0.0.1 1\nadd_section \"after\"\n";
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "execute_command_file \"" + file + "\"\nget_number_of_sections\n"},
                               {"read", "", 2},
                           });
  ASSERT_EQ(start(server.port), 11);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "1", "0 \"1\""}));
  EXPECT_EQ(waitForStatus(), 0);
  EXPECT_TRUE(logged(3, file + ":1: start_interactive_socket 127.0.0.1 1: a command dialogue cannot start while the "
                                "command file \"" + file + "\" of the dialogue with the socket ( ip = 127.0.0.1 port = " +
                            std::to_string(server.port) + " ) runs"))
      << ::testing::PrintToString(messages(3));
}

// A dialogue that stays open shares the viewer with its host: the host's
// commands run between the socket's, and each side sees the other's work.
TEST_F(wxDidIvovWidgetWrapperSocketTest, TheHostsCommandsRunWhileADialogueIsOpen) {
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "add_section \"from the socket\"\n"},
                               {"read", "", 1},
                               {"pause", "", 2},
                               {"send", "get_number_of_sections\n"},
                               {"read", "", 1},
                               {"quiet", "", 0.5},
                           });
  ASSERT_EQ(start(server.port), 11);
  const auto sections = [&] {
    return gtk_didivov_execute_command(id, "get_number_of_sections") == 0 ? viewer().commandResults()
                                                                          : std::vector<std::string>();
  };
  ASSERT_TRUE(gtkPumpUntil([&] { return sections() == std::vector<std::string>{"1"}; }));
  ASSERT_TRUE(viewer().checkWorkerRunning());
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 11);
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_section \"from the host\""), 0);
  EXPECT_EQ(sections(), std::vector<std::string>{"2"});
  // A second dialogue is refused with the one that runs named.
  EXPECT_EQ(start(1), 1);
  EXPECT_TRUE(logged(3, "Interactive Mode: the command \"start_interactive_socket 127.0.0.1 1\" failed: a command "
                        "dialogue cannot start while the dialogue with the socket ( ip = 127.0.0.1 port = " +
                            std::to_string(server.port) + " ) runs."))
      << ::testing::PrintToString(messages(3));
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0", "0 \"2\"", "<quiet>"}));
  EXPECT_EQ(waitForStatus(), 0);
}

// A program that starts with a dialogue: "show" and "make_tab_visible"
// that come while the host is still bringing the viewer up wait for it,
// as a command file's do, and answer 0.
TEST_F(wxDidIvovWidgetWrapperSocketTest, ShowAndMakeTabVisibleWaitForTheViewerTheHostStillBringsUp) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_plot P analog 1"), 0);
  gtk_widget_hide(window);
  gtkPumpFor(100);
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "show\nmake_tab_visible P\n"},
                               {"read", "", 2},
                               {"quiet", "", 0.5},
                           });
  ASSERT_EQ(start(server.port), 11);
  gtkPumpFor(600);
  gtk_widget_show(window);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0", "0", "<quiet>"}));
  EXPECT_EQ(waitForStatus(), 0);
}

// A host that polls the viewer from a thread of its own holds the command
// lock while the socket's lines arrive: a line that finds it taken runs
// once it is free, and every line is still answered once, in order.
TEST_F(wxDidIvovWidgetWrapperSocketTest, LinesWaitForTheHostsCommandsFromAnotherThread) {
  std::string lines;
  for (int i = 0; i < 100; ++i) lines += "get_number_of_sections\n";
  socketServer server(dir, {{"read", "", 1}, {"send", lines}, {"read", "", 100}, {"quiet", "", 0.2}});
  ASSERT_EQ(start(server.port), 11);
  std::atomic<bool> stop{false}, hostDone{false};
  std::atomic<int> hostRan{0};
  std::thread host([&] {
    while (!stop) {
      if (viewer().lockAndExecuteCommand("get_number_of_sections") == 0) ++hostRan;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    hostDone = true;
  });
  const std::vector<std::string> replies = server.finish();
  stop = true;
  // Its last command needs the GUI thread.
  EXPECT_TRUE(gtkPumpUntil([&] { return hostDone.load(); }));
  host.join();
  ASSERT_EQ(replies.size(), 102u);
  EXPECT_EQ(std::count(replies.begin() + 1, replies.end() - 1, "0 \"0\""), 100);
  EXPECT_GT(hostRan, 0);
  EXPECT_EQ(waitForStatus(), 0);
}

// Binary junk: every line is answered, and the log gets a line with its
// reason for each failed command, up to a bound a burst, then one that
// counts the rest; no line shows raw bytes.
TEST_F(wxDidIvovWidgetWrapperSocketTest, JunkIsLoggedALineACommandUpToABoundWithItsBytesEscaped) {
  std::string junk;
  for (int line = 0; line < 256; ++line) {
    junk += char(0x80 + line % 0x80);
    for (int i = 1; i < 255; ++i) {
      const char c = char((line * 7 + i * 13) % 256);
      junk += c == '\n' || c == '\r' ? 'x' : c;
    }
    junk += '\n';
  }
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", junk},
                               {"read", "", 256},
                               {"pause", "", 0.5},
                               {"send", "\x01\x02 bad\nalso bad\n"},
                               {"read", "", 2},
                               {"pause", "", 0.5},
                           });
  ASSERT_EQ(start(server.port), 11);
  const std::vector<std::string> replies = server.finish();
  ASSERT_EQ(replies.size(), 259u);
  EXPECT_EQ(std::count(replies.begin(), replies.end(), "1"), 258);
  EXPECT_EQ(waitForStatus(), 0);
  std::vector<std::string> parsing;
  for (const std::string& message : messages(3))
    if (message.find("parsing of") != std::string::npos) parsing.push_back(message);
  // The first burst: ten lines each with its own reason, then one
  // counting the rest. A burst is held at most a second, so a loaded
  // machine may tell the 256 lines as several runs of that shape, whose
  // lines and counts together are the 256 commands. Then the second
  // burst, a line each.
  ASSERT_GE(parsing.size(), 13u) << ::testing::PrintToString(parsing);
  EXPECT_EQ(parsing[0].rfind("Interactive Mode: parsing of the command \"\\x80", 0), 0u) << parsing[0];
  for (size_t n = 0; n < 10; ++n) {
    EXPECT_NE(parsing[n].find("\" failed: "), std::string::npos) << parsing[n];
    for (unsigned char c : parsing[n]) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << parsing[n];
  }
  const std::string counted = "Interactive Mode: parsing of ";
  const std::string countedEnd = " more commands failed.";
  size_t commands = 0, told = 0;
  for (size_t n = 0; n + 2 < parsing.size(); ++n) {
    const std::string& line = parsing[n];
    const bool counting = line.size() > counted.size() + countedEnd.size() && line.rfind(counted, 0) == 0 &&
                          line.compare(line.size() - countedEnd.size(), countedEnd.size(), countedEnd) == 0;
    if (counting) {
      EXPECT_GE(told, 10u) << "a count before ten lines of a run: " << line;
      commands += std::stoul(line.substr(counted.size()));
      told = 0;
    } else {
      EXPECT_NE(line.find("\" failed: "), std::string::npos) << line;
      ++commands;
      ++told;
    }
  }
  EXPECT_EQ(commands, 256u) << ::testing::PrintToString(parsing);
  EXPECT_EQ(parsing[parsing.size() - 2],
            "Interactive Mode: parsing of the command \"\\x01\\x02 bad\" failed: unknown command.");
  EXPECT_EQ(parsing.back(), "Interactive Mode: parsing of the command \"also bad\" failed: unknown command.");
}

TEST_F(wxDidIvovWidgetWrapperSocketTest, ShutDownIsAnsweredAndEndsTheDialogueQuietly) {
  {
    socketServer server(dir, {
                                 {"read", "", 1},
                                 {"send", "shut_down_interactive_socket\nget_number_of_sections\n"},
                                 {"read", "", 1},
                                 {"quiet", "", 0.5},
                                 {"send", "get_number_of_sections\n"},
                                 {"quiet", "", 0.5},
                             });
    ASSERT_EQ(start(server.port), 11);
    // The dialogue ends after its one more read, the connection still open.
    EXPECT_EQ(waitForStatus(), 0);
    EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0", "<quiet>", "<quiet>"}));
  }
  EXPECT_FALSE(logged(3, "Interactive Mode: Socket read error."));
  EXPECT_FALSE(logged(1, "Exitting interactive socket mode."));
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  // The host's command after the dialogue has the last word.
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 5"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 1);

  // Nothing listens on the port any more: the worker is free again and
  // the failure is the answer every time it is asked.
  const uint16_t closedPort = freeLoopbackPorts();
  ASSERT_NE(closedPort, 0);
  ASSERT_EQ(start(closedPort), 11);
  EXPECT_EQ(waitForStatus(), 1);
  EXPECT_TRUE(logged(3, "Interactive Mode: Failed to connect to socket ( ip = 127.0.0.1 port = " +
                            std::to_string(closedPort) + " )."));
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 1);
}

// A host that starts the next dialogue as soon as "get_status" tells the
// last one's result finds the worker free every time.
TEST_F(wxDidIvovWidgetWrapperSocketTest, TheNextDialogueStartsOnceTheStatusTellsTheLastOnesEnd) {
  const uint16_t closedPort = freeLoopbackPorts();
  ASSERT_NE(closedPort, 0);
  for (int run = 0; run < 8; ++run) {
    ASSERT_EQ(start(closedPort), 11) << "run " << run;
    // Asked at once, before the worker can have failed to connect.
    const int first = gtk_didivov_execute_command(id, "get_status");
    EXPECT_TRUE(first == 11 || first == 1) << first;
    EXPECT_EQ(waitForStatus(), 1) << "run " << run;
  }
  socketServer server(dir, {{"read", "", 1}, {"send", "get_number_of_sections\n"}, {"read", "", 1}});
  ASSERT_EQ(start(server.port), 11);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0 \"0\""}));
  EXPECT_EQ(waitForStatus(), 0);
  EXPECT_FALSE(logged(3, "cannot start"));
}

// A command file sent over the dialogue runs as one given on the command
// line: the line after an "add_plot", which the viewer queues until the
// page is laid out, runs once it is, and the file's reply comes long
// before the server's read gives up (20 s).
TEST_F(wxDidIvovWidgetWrapperSocketTest, ACommandFileRunsAsOneFromTheCommandLine) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const std::string circuit =
      "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\nc1 out 0 10n\n.tran 0.1u 30u\n.end\n";
  ASSERT_TRUE(runNgspice(dir, circuit, "rc.raw", false)) << readBytes((dir / "ngspice.log").string());
  const std::string file = (dir / "plot.cmd").string();
  std::ofstream(file) << "open_file \"" << (dir / "rc.raw").string() << "\"\n"
                      << "add_plot T analog 1 1\n"
                      << "add_curve_to_plot_by_name T rc.raw v(out) 0\n";
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "execute_command_file \"" + file + "\"\nget_plot_name 0\n"},
                               {"read", "", 2},
                           });
  ASSERT_EQ(start(server.port), 11);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0", "0 \"T\""}));
  EXPECT_EQ(waitForStatus(), 0);
  EXPECT_FALSE(logged(3, "stayed busy"));
  using analogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;
  auto* page = dynamic_cast<analogPage*>(viewer().getExplorer()->notebook()->getDrawArea("T"));
  ASSERT_TRUE(page != nullptr && page->contentImpl != nullptr && !page->contentImpl->plotWindows.empty());
  EXPECT_EQ(page->contentImpl->plotWindows.front()->curves.size(), 1u);
}

// A dialogue's "close" closes the viewer's files and asks its host to
// close the viewer; the viewer, which its host keeps, goes on answering.
TEST_F(wxDidIvovWidgetWrapperSocketTest, CloseClosesTheFilesAsksTheHostAndTheDialogueGoesOn) {
  socketServer server(dir, {
                               {"read", "", 1},
                               {"send", "add_section S\nclose 1\nget_number_of_sections\n"},
                               {"read", "", 3},
                           });
  ASSERT_EQ(start(server.port), 11);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "0", "0", "0 \"0\""}));
  EXPECT_EQ(waitForStatus(), 0);
  viewer().handleNotifications();
  EXPECT_EQ(host.of(ox_didivov_notify_close_button_activated).size(), 1u);
  EXPECT_TRUE(logged(1, "Interactive Mode: the viewer closes its files and asks its host to close it"));
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);

  // The host's own "close 1" ends the viewer's session: what it is given
  // after that is refused, each with its line, and a dialogue ends with a
  // line saying why.
  // The server's line comes well after the host's close, so that it meets
  // the closed viewer and not a worker still taking it: on two busy cores
  // the host's close can come a second after the dialogue started.
  socketServer next(dir, {{"read", "", 1}, {"pause", "", 3}, {"send", "get_number_of_sections\n"}, {"quiet", "", 5}});
  ASSERT_EQ(start(next.port), 11);
  ASSERT_TRUE(gtkPumpUntil([&] { return logged(1, "The interactive mode is enabled."); }, 10000));
  EXPECT_EQ(gtk_didivov_execute_command(id, "close 1"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 1);
  EXPECT_TRUE(logged(3, "Interactive Mode: the command \"get_number_of_sections\" failed: the viewer was closed"));
  EXPECT_EQ(next.finish(), (std::vector<std::string>{"0", "<closed>"}));
  EXPECT_TRUE(logged(1, "Interactive Mode: the viewer was closed by its host; the dialogue ends."));
}

// The host's end of the session stops a dialogue without waiting for it,
// says so, writes the viewer's settings and takes no command after; an
// end that comes again, or for no viewer, does nothing.
TEST_F(wxDidIvovWidgetWrapperSocketTest, TheHostsEndStopsTheDialogueAndWritesTheSettings) {
  const auto settings = dir / "settings.db";
  const std::string keep = "save_configuration_file \"" + settings.string() + "\"";
  ASSERT_EQ(gtk_didivov_execute_command(id, keep.c_str()), 0);
  std::filesystem::remove(settings);
  socketServer server(dir, {{"read", "", 1}, {"quiet", "", 10}});
  ASSERT_EQ(start(server.port), 11);
  ASSERT_TRUE(gtkPumpUntil([&] { return logged(1, "The interactive mode is enabled."); }, 10000));

  EXPECT_EQ(gtk_didivov_end_session(id), 0);
  EXPECT_TRUE(std::filesystem::exists(settings));
  // The host that ends hears nothing more, not even why the dialogue
  // stopped.
  const std::string stopped = "Interactive Mode: its host ends the viewer's session, so the dialogue with the socket "
                              "( ip = 127.0.0.1 port = " + std::to_string(server.port) + " ) is stopped.";
  EXPECT_FALSE(logged(1, stopped));
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "<closed>"}));
  EXPECT_EQ(gtk_didivov_end_session(id), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 1);
  EXPECT_FALSE(logged(3, "Interactive Mode: the command \"get_number_of_sections\" failed: the viewer was closed"));
  EXPECT_EQ(gtk_didivov_end_session(nullptr), 12);
}

// Another user's program that listens on the port first steers nothing,
// whether it made its listening socket or took the connection from root's
// late: the viewer says it could not connect and whose the program is,
// sends it nothing, closes the connection and does not try again, and the
// dialogue's result is a failed connection's.
TEST_F(wxDidIvovWidgetWrapperSocketTest, AnotherUsersProgramIsRefusedAsAFailedConnection) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a listener as another user";
  const std::string refusal = "Interactive Mode: the program at the other end of the socket runs as uid " +
                              std::to_string(kAnotherUser) +
                              ", not as this program's user; only a controller of the user's own or root's is served.";
  for (const bool handed : {false, true}) {
    SCOPED_TRACE(handed ? "root's listening socket, taken late" : "its own listening socket");
    const cLoopbackListener roots("127.0.0.1");
    std::optional<cListenerAs> listener;
    if (handed)
      listener.emplace(kAnotherUser, roots, std::chrono::milliseconds(300));
    else
      listener.emplace(kAnotherUser, "127.0.0.1");
    ASSERT_NE(listener->port, 0);
    ASSERT_EQ(start(listener->port), 11);
    EXPECT_EQ(waitForStatus(), 1);
    EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 1);
    EXPECT_EQ(listener->rest(), "got \nno other connection\n");
    const std::vector<std::string> errors = messages(3);
    const std::string failed =
        "Interactive Mode: Failed to connect to socket ( ip = 127.0.0.1 port = " + std::to_string(listener->port) + " ).";
    const auto at = std::find(errors.begin(), errors.end(), failed);
    ASSERT_NE(at, errors.end()) << ::testing::PrintToString(errors);
    ASSERT_NE(at + 1, errors.end());
    EXPECT_EQ(*(at + 1), refusal);
    EXPECT_FALSE(logged(1, "Interactive Mode: connected to socket ( ip = 127.0.0.1 port = " +
                               std::to_string(listener->port) + " )."));
  }
}

// A controller of the user's own that leaves the connection in its
// listening socket's queue for a while is served once it takes it; the log
// says meanwhile why the dialogue has not started.
TEST_F(wxDidIvovWidgetWrapperSocketTest, AControllerThatTakesTheConnectionLateIsServedOnceItDoes) {
  cListenerAs listener(::geteuid(), "127.0.0.1", std::chrono::milliseconds(3000));
  ASSERT_NE(listener.port, 0);
  const std::string where = "( ip = 127.0.0.1 port = " + std::to_string(listener.port) + " )";
  ASSERT_EQ(start(listener.port), 11);
  ASSERT_TRUE(gtkPumpUntil([&] { return logged(1, "The interactive mode is enabled."); }, 30000));
  EXPECT_TRUE(logged(1, "Interactive Mode: the program at the other end of the socket " + where +
                            " has not taken the connection yet; the dialogue starts once it does, so that whose it is "
                            "can be told."))
      << ::testing::PrintToString(messages(1));
  EXPECT_TRUE(logged(1, "Interactive Mode: connected to socket " + where + "."));
  gtk_didivov_destroy_widget(id);
  id = nullptr;
  EXPECT_EQ(listener.rest(), "got 0\n\nno other connection\n");
}

TEST_F(wxDidIvovWidgetWrapperSocketTest, ADialogueIsEndedWhenTheViewerGoes) {
  socketServer server(dir, {{"read", "", 1}, {"quiet", "", 10}});
  ASSERT_EQ(start(server.port), 11);
  ASSERT_TRUE(gtkPumpUntil([&] { return logged(1, "The interactive mode is enabled."); }));
  const auto before = std::chrono::steady_clock::now();
  gtk_didivov_destroy_widget(id);
  id = nullptr;
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"0", "<closed>"}));
}

}  // namespace
}  // namespace ox3::test
