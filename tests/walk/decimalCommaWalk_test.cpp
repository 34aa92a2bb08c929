// A lab engineer's day in a French-speaking lab: the desktop speaks
// fr_FR.UTF-8 (a decimal comma), the home folder's name holds a blank and
// an umlaut, and so do the folders of the engineer's files. A ZUZ on a
// serial line takes its set values typed with a comma and with a point;
// a command file under such a folder, given at the start, plots an
// ngspice run and the calculator's product of it with a decimal constant
// and exports both. Every number is judged where it lands: at the module's
// end of the line, and by numpy reading ngspice's own file in the C form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::decimalCommaWalkTest {
namespace {

const std::string kLocale = "fr_FR.UTF-8";
const std::string kZuzTitle = "quarn ZOZ/ZUZ Control";

// An RC low pass charged by a pulse: time, v(in), v(out), i(v1).
const std::string kLowPass =
    "* rc low pass\n"
    "V1 in 0 PULSE(0 1 10u 1u 1u 100u 200u)\n"
    "R1 in out 1k\n"
    "C1 out 0 10n\n"
    ".tran 0.5u 300u\n"
    ".end\n";

class decimalCommaWalk : public tSerialChannelListWalk<::testing::Test> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && folder.ok()) << "no folders for the walk";
    if (const std::string& failure = oxTestDecimalCommaLocales::made().failure(kLocale); !failure.empty())
      GTEST_SKIP() << "no decimal-comma locale: " << failure;
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0) << "the program did not end on SIGTERM";
  }

  // From here on what the walk starts speaks French, as a desktop session
  // of that lab hands its language to every program.
  void speakFrench() { speak(kLocale); }
  void speak(const std::string& locale) {
    french = std::make_unique<oxTestEnvironment>();
    french->set("LANG", locale);
    french->set("LC_ALL", locale);
  }
  void start(const std::string& launcher, const std::vector<std::string>& arguments) {
    process = std::make_unique<programProcess>(launcher, home.string(), arguments, "", false, errorOutput().string());
  }
  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }

  // --- the ZUZ's far end ---
  std::vector<std::string> farEnd() { return fileLines(folder / "far-end"); }
  size_t saidByFarEnd(const std::string& line) {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  // Set-value requests ("D1=…") that reached the module; "D1" alone asks
  // for the set value.
  std::vector<std::string> setRequests() {
    std::vector<std::string> requests;
    for (const std::string& line : farEnd())
      if (line.rfind("request D", 0) == 0 && line.find('=') != std::string::npos) requests.push_back(line.substr(8));
    return requests;
  }
  std::string lastFarEndLines(size_t count) {
    const std::vector<std::string> lines = farEnd();
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += lines[i] + "; ";
    return text;
  }

  oxTestTempDirectory home{"oxwalk Jürgen "};
  oxTestTempDirectory folder{"oxwalkcomma"};
  std::unique_ptr<oxTestEnvironment> french;
  std::unique_ptr<programProcess> process;
};

// The Vset of channel 1 typed as "1234,5" and of channel 2 as "1234.5":
// both reach the module as 1234.5 V with a decimal point, and no request
// holds a comma or falls back to whole volts.
TEST_F(decimalCommaWalk, AZuzSetValueTypedWithACommaOrAPointReachesTheModuleWithAPoint) {
  speakFrench();
  start(OX_SERIAL_LINE_PEER_FILE, {"--module=zuz", folder.string(), OX_PROGRAM_FILE});
  ASSERT_NO_FATAL_FAILURE(openMainWindow(kZuzTitle, errorOutput()));
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the stored module never showed connected; far end: " << lastFarEndLines(5);

  ASSERT_TRUE(typeVset(1, "1234,5")) << "channel 1's Vset did not open for typing: " << user.describePointer();
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd("request D1=1234.50") == 1; }, kChangeWait))
      << "the Vset typed with a comma never reached the module as 1234.50; far end: " << lastFarEndLines(6);
  ASSERT_TRUE(selectCrateRow()) << "the crate's row did not take the selection: " << user.describePointer();

  ASSERT_TRUE(typeVset(2, "1234.5")) << "channel 2's Vset did not open for typing: " << user.describePointer();
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd("request D2=1234.50") == 1; }, kChangeWait))
      << "the Vset typed with a point never reached the module as 1234.50; far end: " << lastFarEndLines(6);

  for (const std::string& request : setRequests()) {
    EXPECT_EQ(request.find(','), std::string::npos) << "a set value went out with a comma: " << request;
    EXPECT_NE(request.find('.'), std::string::npos) << "a set value went out in whole volts: " << request;
  }
}

// An American desktop writes a comma between thousands: "1,500" typed as
// channel 1's Vset could be 1500 V or 1.5 V, and nothing reaches the
// module; "1,5" typed as channel 2's is 1.5 V there.
class thousandsCommaWalk : public decimalCommaWalk {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && folder.ok()) << "no folders for the walk";
    english = std::make_unique<oxTestLocale>("en_US", "UTF-8", "en_US.UTF-8");
    if (!english->ok()) GTEST_SKIP() << "no en_US locale: " << english->failure();
  }
  std::unique_ptr<oxTestLocale> english;
};

TEST_F(thousandsCommaWalk, AZuzSetValueWhoseCommaMayStandBetweenThousandsReachesNothing) {
  speak(english->name());
  start(OX_SERIAL_LINE_PEER_FILE, {"--module=zuz", folder.string(), OX_PROGRAM_FILE});
  ASSERT_NO_FATAL_FAILURE(openMainWindow(kZuzTitle, errorOutput()));
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the stored module never showed connected; far end: " << lastFarEndLines(5);

  ASSERT_TRUE(typeVset(1, "1,500")) << "channel 1's Vset did not open for typing: " << user.describePointer();
  ASSERT_TRUE(selectCrateRow()) << "the crate's row did not take the selection: " << user.describePointer();
  ASSERT_TRUE(typeVset(2, "1,5")) << "channel 2's Vset did not open for typing: " << user.describePointer();
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd("request D2=0001.50") == 1; }, kChangeWait))
      << "the Vset typed as 1,5 never reached the module as 1.5 V; far end: " << lastFarEndLines(6);
  for (const std::string& request : setRequests())
    EXPECT_NE(request.rfind("D1=", 0), 0u) << "a Vset typed as 1,500 reached the module: " << request;
}

// The command file "lauf fr.cmd" in "Lauf März", given as
// --command_file=PATH, runs at the start: it opens ngspice's run, plots
// v(out) and the calculator's v(out)*1.5, and exports both to "sortie
// été.csv" beside it. Read by Python in the C form, the export's times and
// v(out) are ngspice's and its product is 1.5 times v(out), to 1e-12.
TEST_F(decimalCommaWalk, ACommandFileUnderAFolderWithABlankRunsAndExportsNumbersAsNumpyReadsThem) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed: the walk opens what it writes";
  if (pythonOutput("import numpy\nprint('ready')\n") != "ready\n")
    GTEST_SKIP() << "numpy is not installed: the walk compares with what it reads";
  ASSERT_TRUE(runNgspice(folder, kLowPass, "rc.raw", true)) << readBytes((folder / "ngspice.log").string());

  const std::filesystem::path files = folder / "Lauf März";
  std::filesystem::create_directory(files);
  const std::filesystem::path commands = files / "lauf fr.cmd", exported = files / "sortie été.csv",
                              log = files / "journal du jour.log";
  std::ofstream(commands) << "open_file \"" << (folder / "rc.raw").string() << "\"\n"
                          << "set_option export_file_format csv\n"
                             "set_option export_only_selected 0\n"
                             "set_option export_precision 15\n"
                             "add_plot S analog 0 1\n"
                             "add_curve_to_plot_by_name S rc.raw v(out) 0\n"
                             "add_algebraic_curve_to_plot S \"waveform(\\\"rc.raw\\\",\\\"v(out)\\\")*1.5\"\n"
                             "show\n"
                          << "export_as_data S \"" << exported.string() << "\"\n";

  speakFrench();
  start(OX_DEMO_FILE, {OX_PROGRAM_FILE, "--command_file=" + commands.string(), "--log", log.string()});
  ASSERT_NE(user.waitForWindow(kTuvoMainTitle), 0u)
      << "the main window did not come; standard error: " << fileText(errorOutput());
  ASSERT_TRUE(waitForFile(exported, kWindowWait))
      << "no export; the log says:\n" << fileText(log) << "\nstandard error: " << fileText(errorOutput());

  const std::string compare =
      "import csv\n"
      "import numpy as np\n"
      "text = open(r'''" + (folder / "rc.raw").string() + "''').read()\n"
      "nv = int(text.split('No. Variables:')[1].split()[0])\n"
      "names = [l.split()[1] for l in text.split('Variables:\\n')[1].split('Values:')[0].splitlines()[:nv]]\n"
      "t = text.split('Values:')[1].split()\n"
      "n = len(t) // (nv + 1)\n"
      "a = np.array([[float(t[i * (nv + 1) + 1 + j]) for j in range(nv)] for i in range(n)])\n"
      "out = a[:, names.index('v(out)')]\n"
      "rows = [r for r in csv.reader(open(r'''" + exported.string() + "''', newline=''))][1:]\n"
      "rows = [r for r in rows if r]\n"
      "if any(len(r) != 3 for r in rows): print('rows of other than three cells:', rows[0])\n"
      "else:\n"
      "    d = np.array([[float(c) for c in r] for r in rows])\n"
      "    if d.shape[0] != n: print(f'{d.shape[0]} rows, ngspice wrote {n} points')\n"
      "    else:\n"
      "        for what, got, want in (('time', d[:, 0], a[:, 0]), ('v(out)', d[:, 1], out),\n"
      "                                ('v(out)*1.5', d[:, 2], 1.5 * out)):\n"
      "            bad = np.abs(got - want) > 1e-12 * np.maximum(np.abs(want), 1e-9)\n"
      "            if bad.any():\n"
      "                i = int(np.argmax(bad))\n"
      "                print(f'{what}: row {i} is {got[i]!r}, numpy reads {want[i]!r}')\n"
      "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n") << fileText(exported).substr(0, 400) << "\nlog:\n" << fileText(log);
  EXPECT_EQ(fileText(log).find("Failed"), std::string::npos) << fileText(log);
}

}  // namespace
}  // namespace ox3::test::decimalCommaWalkTest
