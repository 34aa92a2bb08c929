// A SIGTERM while the command file of the program's command line still
// reads its first file: the viewer's worker, which waits on the viewer for
// that read, is stopped and ends by itself, and the program ends as Exit
// does, with exit code 0 and no word of the sanitizers.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kCommandFileEndWait = 60s;

TEST(commandFileAtTheEndWallClockTest, SigtermDuringTheFilesFirstOpenEndsWithCode0) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home{"oxcommandfileatend"};
  // A table the viewer takes some seconds to read: a million rows, as
  // numpy writes them.
  const std::string table = (home / "big.csv").string();
  ASSERT_EQ(pythonOutput("import numpy as np\n"
                         "t = np.arange(1000000) * 1e-6\n"
                         "np.savetxt(" + pythonBytesLiteral(table) + ".decode(), np.column_stack([t, np.sin(t), "
                         "np.cos(t)]), delimiter=',', header='time,v,w', comments='', fmt='%.9g')\n"
                         "print('written')\n"),
            "written\n");
  const std::string commands = (home / "run.cmd").string();
  std::ofstream(commands) << "open_file \"" << table << "\"\nopen_file \"" << table << "\"\n";
  const std::string log = (home / "viewer.log").string(), errors = (home / "program.err").string();
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--log", log, "--command_file=" + commands}, "", false, errors);
  ASSERT_TRUE(programEventually([&] { return readBytes(log).find("Reading command file") != std::string::npos; },
                                kCommandFileEndWait))
      << readBytes(log) << readBytes(errors);
  ::kill(program.pid(), SIGTERM);
  EXPECT_EQ(program.waitForExit(kCommandFileEndWait), 0) << readBytes(errors);
  const std::string said = readBytes(log);
  EXPECT_NE(said.find("Command File Execution: its host ends the viewer's session, so the file \"" + commands +
                      "\" is stopped; its remaining lines do not run."),
            std::string::npos)
      << said;
  EXPECT_EQ(readBytes(errors).find("Sanitizer"), std::string::npos) << readBytes(errors);
}

}  // namespace
}  // namespace ox3::test
