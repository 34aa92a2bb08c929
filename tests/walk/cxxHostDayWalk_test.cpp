// A developer's day with a GTK+ 2 host of their own in C++, from the
// README's page for hosts and the header alone: the host is built with the
// README's line and strict warnings with its define, beside a class of its
// own named as one of the viewer's, a GetLexerCount of its own and the
// distribution's single-precision KISS FFT. In one run it computes its own
// FFT while the viewer does one, sends a command from notify during a call,
// meets refused commands, changes an option under flag 64, destroys the
// viewer and makes it again, ends the session and shows the plot; the walk
// reads the settings file with sqlite3, the exports with numpy and the
// window's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestViewerSettings.h"
#include "tests/walk/hostProcessTestSupport.h"

// Only a build that makes the host archive has the README's line to build
// a host with.
#if defined(OX_WALK_EMBED_PACKAGE)
namespace ox3::test::cxxHostDayWalkTest {
namespace {

const std::string kDayHostTitle = "Day Host";
// Create flags: the program's 39 and 64, the stored configuration.
constexpr int kStoredConfigurationFlags = 39 | 64;
// Points of the viewer's FFT, and the host's own (its source says 16).
constexpr int kViewerFftPoints = 64;
constexpr int kOwnFftPoints = 16;
// A plotted curve on screen: more saturated pixels than a tab's icon has.
constexpr size_t kCurveShown = 150;

const std::string kSine = "* sine\nV1 sig 0 SIN(0 0.95 1e6)\nR1 sig 0 1k\n.tran 10n 10u\n.end\n";

// numpy's reading of an ngspice raw file's first two columns, as the
// Python lines that set t and v.
std::string pythonRawColumns(const std::filesystem::path& raw) {
  return "b = open(" + pythonBytesLiteral(raw.string()) + ".decode(), 'rb').read()\n"
         "head, data = b.split(b'Binary:\\n', 1)\n"
         "lines = head.decode().splitlines()\n"
         "nv = int([l for l in lines if l.startswith('No. Variables:')][0].split(':')[1])\n"
         "a = np.frombuffer(data[:len(data) // (8 * nv) * 8 * nv], dtype=np.float64).reshape(-1, nv)\n"
         "t, v = a[:, 0], a[:, 1]\n";
}

std::string pythonCsvRows(const std::filesystem::path& csv) {
  return "rows = [r for r in csv.reader(open(" + pythonBytesLiteral(csv.string()) + ".decode(), newline='')) if r][1:]\n"
         "d = np.array([[float(c) for c in r] for r in rows])\n";
}

class cxxHostDayWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    std::ofstream(folder / "sine.cir") << kSine;
    const std::string simulate =
        "cd '" + folder.path().string() + "' && ngspice -b -o sine.log -r sine.raw sine.cir >/dev/null 2>&1";
    ASSERT_EQ(std::system(simulate.c_str()), 0) << "ngspice failed:\n" << fileText(folder / "sine.log");
  }
  void TearDown() override {
    if (host == nullptr) return;
    EXPECT_EQ(hostFaultsIn(host->errors()), "") << "the host's standard error:\n" << host->errors();
  }

  // The README's line from the source tree, with strict warnings and the
  // README's define, and the distribution's KISS FFT beside it.
  std::string buildHost(int& status) const {
    const std::string line = "cd '" OX_WALK_SOURCE_TREE "' && c++ -std=c++17 -Wall -Wextra -Werror -pedantic "
                             "-DGLIB_DISABLE_DEPRECATION_WARNINGS -o '" + program() +
                             "' tests/walk/peers/cxxHostDayHost.cpp $(PKG_CONFIG_PATH='" OX_WALK_EMBED_PACKAGE
                             "' pkg-config --cflags --libs ox-embed kissfft-float) 2>&1";
    std::string output;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (pipe == nullptr) return "no shell";
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    status = ::pclose(pipe);
    return line + "\n" + output;
  }

  std::string program() const { return (folder / "host").string(); }
  std::filesystem::path raw() const { return folder / "sine.raw"; }
  std::filesystem::path settings() const { return viewerSettingsFile(folder.path()); }

  // The host's lines but what it heard at level info (the viewer's start,
  // files parsed and exported), and its own FFT's numbers.
  std::vector<std::string> heardLines() const {
    std::vector<std::string> kept;
    for (const std::string& line : host->lines())
      if (line.rfind("notify info ", 0) != 0 && line.rfind("own fft ", 0) != 0) kept.push_back(line);
    return kept;
  }
  std::string ownFftLine() const {
    for (const std::string& line : host->lines())
      if (line.rfind("own fft ", 0) == 0) return line;
    return "";
  }

  oxTestTempDirectory folder{"oxwalkcxxday"};
  cWalkUser user;
  std::unique_ptr<cHostProcess> host;
};

// The day as the README and the header give it: the host's own names and
// FFT stay the host's and the viewer's FFT is numpy's; a command from
// notify during open_file answers 13 and the call's result lines stay its
// own; a refused command leaves none; the viewer's detail comes at a level
// the header names; the option changed under flag 64 on a fresh HOME
// reaches the settings file by the viewer's own save and the next viewer
// with 64 exports with it; after end_session a command is refused without result lines; the
// plot is on screen and the window manager's close ends the host.
TEST_F(cxxHostDayWalk, AHostOfItsOwnNamesAndKissFftLivesADayWithTheViewer) {
  int status = -1;
  const std::string built = buildHost(status);
  ASSERT_EQ(status, 0) << built;

  const std::string fft = (folder / "fft.csv").string(), sine = (folder / "sine.csv").string();
  const std::string flags = "@create " + std::to_string(kStoredConfigurationFlags);
  const std::string open = "open_file " + raw().string(), missing = "open_file " + (folder / "missing.raw").string();
  const std::string fftCurve = "add_algebraic_curve_to_plot F \"fft(waveform(\\\"sine.raw\\\",\\\"v(sig)\\\"),"
                               + std::to_string(kViewerFftPoints) + ")\"";
  const std::string timeCurve = "add_curve_to_plot_by_name F sine.raw v(sig) 0";
  const std::vector<std::string> steps{
      flags, "@snapshot " + settings().string(), "set_option export_precision 3", "@changed " + settings().string(),
      "@own", open, "add_plot F analog", fftCurve, "select_all_curves F", "export_as_data F " + fft, timeCurve,
      "@inner get_number_of_sections", missing, "get_number_of_sections", "no_such_command", "@destroy", flags, open, "add_plot P analog", "add_curve_to_plot_by_name P sine.raw v(sig) 0",
      "select_all_curves P", "export_as_data P " + sine, "@end", "add_plot Q analog", "@hold"};
  host = std::make_unique<cHostProcess>(folder.path(), program(), steps);
  const Window window = user.waitForWindow(kDayHostTitle);
  ASSERT_NE(window, 0u) << "the host's window did not come:\n" << hostJoined(host->lines()) << host->errors();
  ASSERT_TRUE(host->waitForLine("holding", kWindowWait)) << hostJoined(host->lines()) << host->errors();

  // The plot of the second viewer, right of its side bar.
  ASSERT_TRUE(user.waitUntilSettled(window));
  const cScreenRect frame = user.geometry(window);
  const cScreenRect plot{frame.x + frame.width * 2 / 5, frame.y + frame.height / 6, frame.width / 2,
                         frame.height * 2 / 3};
  EXPECT_TRUE(programEventually([&] { return user.curvePixels(plot) >= kCurveShown; }, kChangeWait))
      << "no curve on the host's plot: " << user.curvePixels(plot) << " curve pixels";
  user.x().sendDeleteWindow(window);
  EXPECT_EQ(host->waitForExit(), 0) << hostJoined(host->lines()) << host->errors();

  const std::string section = "\"sine.raw\"";
  const std::vector<std::string> expected{
      "create ok", "register 0",
      "notify warning Could not load configuration at " + settings().string() + ".", "ready 0",
      "set_option export_precision 3 -> 0", "result none", "changed " + settings().string() + " yes",
      "own class 42 GetLexerCount 4242",
      open + " -> 0", "result none", "add_plot F analog -> 0", "result F", fftCurve + " -> 0", "result none",
      "select_all_curves F -> 0", "result none", "export_as_data F " + fft + " -> 0", "result none",
      "notify debug Incompatible X axis units.",
      "notify error Interactive Mode: the command \"" + timeCurve + "\" failed: The curve \"v(sig)\" can't be plotted "
      "in \"F\": its x unit \"Second\" is not the plot's \"Herz\". The curve \"v(sig)\" in section " + section +
      " could not be plotted: the x axis of the plot \"F\" holds Hz, the curve's x s.",
      timeCurve + " -> 1", "result none",
      "notify error Interactive Mode: the command \"" + missing + "\" failed: The file \"" +
          (folder / "missing.raw").string() + "\" does not exist.",
      "inner get_number_of_sections -> 13", missing + " -> 2", "result none",
      "get_number_of_sections -> 0", "result 2",
      "notify error Interactive Mode: parsing of the command \"no_such_command\" failed: unknown command.",
      "no_such_command -> 1", "result none",
      "widget_destroyed", "destroy 0",
      "create ok", "register 0", "ready 0",
      open + " -> 0", "result none", "add_plot P analog -> 0", "result P",
      "add_curve_to_plot_by_name P sine.raw v(sig) 0 -> 0", "result none", "select_all_curves P -> 0", "result none",
      "export_as_data P " + sine + " -> 0", "result none",
      "end_session 0", "add_plot Q analog -> 1", "result none", "holding", "widget_destroyed"};
  EXPECT_EQ(hostJoined(heardLines()), hostJoined(expected)) << host->errors();

  // The host's FFT, numpy's of the same 16 points.
  const std::vector<double> own = pythonNumbers(
      "import numpy as np\nk = np.arange(" + std::to_string(kOwnFftPoints) + ")\n"
      "for c in np.fft.fft(np.sin(0.3 * k) + 0.5 * np.cos(1.1 * k)): print(c.real, c.imag)\n");
  const std::string ownLine = ownFftLine();
  std::istringstream ownWords(ownLine.size() > 8 ? ownLine.substr(8) : "");
  std::vector<double> heard;
  for (double value; ownWords >> value;) heard.push_back(value);
  ASSERT_EQ(heard.size(), own.size()) << ownLine;
  for (size_t i = 0; i < own.size(); ++i) EXPECT_NEAR(heard[i], own[i], 1e-5) << ownLine;

  // The viewer's FFT, numpy's of ngspice's sine at the spacing its
  // frequency column gives (1 / (n df)), to the three digits exported.
  EXPECT_EQ(pythonOutput("import csv\nimport numpy as np\n" + pythonRawColumns(raw()) + pythonCsvRows(fft) +
                         "n = len(d)\n"
                         "dt = 1 / (n * (d[1, 0] - d[0, 0]))\n"
                         "F = np.fft.fft(np.interp(np.arange(n) * dt, t, v))\n"
                         "X = d[:, 1] + 1j * d[:, 2]\n"
                         "print(n, bool(np.all(np.abs(X - F) <= 5e-3 * np.abs(F) + 1e-3)))\n"),
            std::to_string(kViewerFftPoints) + " True\n")
      << fileText(fft);
  // The next viewer made with 64 exports with the option its host changed
  // before: three digits, ngspice's values rounded so.
  EXPECT_EQ(pythonOutput("import csv\nimport numpy as np\n" + pythonRawColumns(raw()) + pythonCsvRows(sine) +
                         "w = [r[1] for r in csv.reader(open(" + pythonBytesLiteral(sine) + ".decode())) if r][1:]\n"
                         "digits = max(len(s.lstrip('-').replace('.', '').split('e')[0].lstrip('0')) for s in w)\n"
                         "print(digits, bool(np.allclose(d[:, 1], np.interp(d[:, 0], t, v), rtol=5e-3, atol=1e-6)))\n"),
            "3 True\n")
      << fileText(sine);
  // The settings file, read with sqlite3, holds the viewer's records.
  EXPECT_GE(timesInViewerSettings(settings(), raw().string()), 1) << "the file has no record of sine.raw";
}

}  // namespace
}  // namespace ox3::test::cxxHostDayWalkTest
#endif  // OX_WALK_EMBED_PACKAGE
