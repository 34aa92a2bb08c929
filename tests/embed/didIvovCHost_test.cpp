#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

// What the shell command printed, standard error too.
std::string didIvovShellOutput(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  status = ::pclose(pipe);
  return output;
}

// The host program's lines, or empty when it could not be run.
std::string didIvovCHostOutput(int& status) {
  // GTK keeps its caches to the end of the process; the C host has no
  // suppression list of its own.
  return didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + std::string(OX_TEST_BINARY_DIR) + "/embed_c_host", status);
}

TEST(didIvovCHostTest, CProgramEmbedsAndDrivesTheViewer) {
  OX_REQUIRE_DISPLAY();
  int status = -1;
  const std::string output = didIvovCHostOutput(status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "register 0\nfirst 0\nsections 0\nadd 0\nsections 1\nunknown 1\nwidth 320\ndestroy 0\nnotified yes\n");
}

// The folder of this build's ox-embed.pc and the source tree.
const std::string didIvovStaticPackage = OX_TEST_STATIC_EMBED_PACKAGE;
const std::string didIvovThisBuild = std::filesystem::path(OX_TEST_BINARY_DIR).parent_path().string();
const std::filesystem::path didIvovTree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// A host program of the tree, compiled and linked with nothing but the
// README's line, the header from the tree and the rest from the
// ox-embed.pc in `package`; the compiler's words when it fails. `extra`
// comes after the line.
std::string didIvovReadmeBuild(const std::string& source, const std::string& program, int& status,
                               const std::string& package = didIvovStaticPackage,
                               const std::filesystem::path& tree = didIvovTree, const std::string& compiler = "cc -std=c99",
                               const std::string& modules = "ox-embed", const std::string& extra = "") {
  return didIvovShellOutput("cd '" + tree.string() + "' && " + compiler + " -o '" + program + "' " + source +
                                " $(PKG_CONFIG_PATH='" + package + "' pkg-config --cflags --libs " + modules + ") " +
                                extra + " 2>&1",
                            status);
}

// The words of a line, split at white space.
std::vector<std::string> didIvovWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Hard-links (or copies) a file of the tree to the same place below `copy`.
void didIvovPlace(const std::filesystem::path& file, const std::filesystem::path& copy) {
  const std::filesystem::path target = copy / std::filesystem::path(file).lexically_normal().lexically_relative(didIvovTree);
  std::filesystem::create_directories(target.parent_path());
  std::error_code linked;
  std::filesystem::create_hard_link(file, target, linked);
  if (linked) std::filesystem::copy_file(file, target);
}

// The README's example host, built in a copy of what its line needs of the
// tree (the example, the headers it includes, the package file and the
// host archive) in another folder, and run: neither the line nor the
// compiler nor the linker reaches a file of the first tree, so that the
// copy builds once the tree has gone.
TEST(didIvovCHostTest, TheReadmesExampleBuildsWithItsPkgConfigLineInACopyOfTheTreeAndRuns) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory moved("oxembedmoved");
  ASSERT_TRUE(moved.ok());
  const std::filesystem::path copy = moved / "tree";
  int status = -1;
  const std::string source = "embed/example/didIvovHost.c";
  const std::string headers = didIvovShellOutput("cd '" + didIvovTree.string() + "' && cc -std=c99 -MM " + source +
                                                     " $(PKG_CONFIG_PATH='" + didIvovStaticPackage +
                                                     "' pkg-config --cflags ox-embed)",
                                                 status);
  ASSERT_EQ(status, 0) << headers;
  didIvovPlace(didIvovTree / source, copy);
  for (const std::string& word : didIvovWords(headers)) {
    const std::filesystem::path file = std::filesystem::path(word).lexically_normal();
    if (word != "\\" && word.back() != ':' && file.string().rfind(didIvovTree.string() + "/", 0) == 0)
      didIvovPlace(file, copy);
  }
  const std::filesystem::path package(didIvovStaticPackage);
  didIvovPlace(package / "ox-embed.pc", copy);
  for (const char* name : {"libox_embed.a", "ox_embed.o"})
    if (std::filesystem::exists(package / "embed/host" / name)) didIvovPlace(package / "embed/host" / name, copy);

  const std::filesystem::path copiedPackage = copy / package.lexically_relative(didIvovTree);
  const std::string program = (moved / "host").string();
  const std::string built = didIvovReadmeBuild(source, program, status, copiedPackage.string(), copy, "cc -std=c99",
                                               "ox-embed", "-MD -MF '" + (moved / "deps").string() + "' -Wl,--trace");
  ASSERT_EQ(status, 0) << built;
  const std::string line = didIvovShellOutput(
      "PKG_CONFIG_PATH='" + copiedPackage.string() + "' pkg-config --cflags --libs ox-embed", status);
  for (const std::string& reached : {line, built, readBytes((moved / "deps").string())})
    EXPECT_EQ(reached.find(didIvovTree.string() + "/"), std::string::npos) << reached;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 '" + program + "' 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "add_section 0, sections 1\n");
}

// The line carries Scintilla, Lexilla and KISS FFT inside the host archive
// and names none of them, nor KISS FFT's precision; the archive's only
// names a host can spell are the C interface's.
TEST(didIvovCHostTest, TheReadmesLineCarriesItsLibrariesInsideAndTheArchiveExportsTheCInterfaceAlone) {
  int status = -1;
  const std::string line =
      didIvovShellOutput("PKG_CONFIG_PATH=" + didIvovStaticPackage + " pkg-config --cflags --libs ox-embed", status);
  ASSERT_EQ(status, 0) << line;
  for (const char* carried : {"scintilla", "lexilla", "kissfft", "kiss_fft"})
    EXPECT_EQ(line.find(carried), std::string::npos) << carried << " in " << line;
  const std::string names = didIvovShellOutput(
      "nm -g --defined-only '" + didIvovStaticPackage + "/embed/host/libox_embed.a' | awk 'NF == 3 { print $3 }'",
      status);
  ASSERT_EQ(status, 0) << names;
  std::set<std::string> spelled;
  size_t interface = 0;
  for (const std::string& name : didIvovWords(names)) {
    if (name.rfind("gtk_didivov_", 0) == 0 || name.rfind("gtk_vnttext_", 0) == 0)
      ++interface;
    // A name with a dot in it is none a C or C++ host can define.
    else if (name.find('.') == std::string::npos)
      spelled.insert(name);
  }
  EXPECT_GE(interface, 46u) << names.substr(0, 2000);
  EXPECT_EQ(spelled, std::set<std::string>());
}

// A host whose own C names are spelled as the libraries' inner data and
// helpers, and as Lexilla's GetLexerCount, links with the README's line and
// keeps its own; the shared libraries export none of the inner names
// either.
TEST(didIvovCHostTest, AHostWithNamesOfItsOwnLinksBesideTheLibraries) {
  OX_REQUIRE_DISPLAY();
  const std::string program = std::string(OX_TEST_BINARY_DIR) + "/embed_names_host";
  int status = -1;
  const std::string compiled = didIvovReadmeBuild("tests/embed/didIvovCHostNames.c", program, status, didIvovThisBuild);
  ASSERT_EQ(status, 0) << compiled;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + program + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "add_section 0 the host's own the host's own 2\n");

  const std::string pattern = " (logo32_xpm|logo64_xpm|plot_new_16_xpm|plot_new_several_32_xpm|pwf_initialize_[a-z_]+|"
                              "post_process_plugin_[a-z_]+|gtk_scinitilla_[a-z_]+|gtk_vnt_[a-z_]+)$";
  for (const char* library : {"base", "gui", "editor", "waveform", "viewer", "embed"}) {
    const std::string file = didIvovThisBuild + "/" + library + "/libox_" + library + ".so";
    if (!std::filesystem::exists(file)) continue;
    const std::string found =
        didIvovShellOutput("nm -D --defined-only '" + file + "' | grep -E '" + pattern + "'", status);
    EXPECT_EQ(found, "") << library;
  }
}

// A C++ host with a class of its own named as one of the viewer's (its
// inline virtual destructor gives it a vtable of the host's) and the
// distribution's single-precision KISS FFT, built with the README's line
// and strict warnings with the README's define: the viewer, which makes an
// object of its own class at its start, runs; the host's FFT is numpy's,
// and so is the viewer's: ifft(fft(...)) of ngspice's sine exported gives
// the sine back as numpy interpolates it.
TEST(didIvovCHostTest, ACxxHostWithItsOwnViewerClassAndKissFftRunsBesideTheViewer) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  int status = -1;
  didIvovShellOutput("pkg-config --exists kissfft-float", status);
  ASSERT_EQ(status, 0) << "the distribution's kissfft-float (libkissfft-dev) is not installed";
  oxTestTempDirectory dir("oxembedbeside");
  ASSERT_TRUE(runNgspice(dir, "* sine\nV1 sig 0 SIN(0 0.95 1e6)\nR1 sig 0 1k\n.tran 10n 10u\n.end\n", "sine.raw", false))
      << readBytes((dir / "ngspice.log").string());
  const std::string program = (dir / "host").string();
  const std::string compiled =
      didIvovReadmeBuild("tests/embed/didIvovCxxHostBeside.cpp", program, status, didIvovStaticPackage, didIvovTree,
                         "c++ -std=c++17 -Wall -Wextra -Werror -pedantic -DGLIB_DISABLE_DEPRECATION_WARNINGS",
                         "ox-embed kissfft-float");
  ASSERT_EQ(status, 0) << compiled;

  const std::string back = (dir / "back.csv").string();
  const std::vector<std::string> commands{
      "open_file " + (dir / "sine.raw").string(), "add_plot F analog",
      R"x(add_algebraic_curve_to_plot F "ifft(fft(waveform(\"sine.raw\",\"v(sig)\"),64),64)")x",
      "set_option export_precision 15", "select_all_curves F", "export_as_data F " + back};
  std::string run = "cd '" + dir.string() + "' && HOME='" + dir.string() + "' ASAN_OPTIONS=detect_leaks=0 '" + program + "'";
  for (const std::string& command : commands) run += " '" + command + "'";
  const std::string output = didIvovShellOutput(run + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  std::istringstream lines(output);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "own rows 3");
  std::getline(lines, line);
  const std::vector<double> ownFft = pythonNumbers("import numpy as np\n"
                                                   "print(*np.fft.fft(np.cos(2 * np.pi * np.arange(8) / 8)).real)\n");
  std::vector<std::string> words = didIvovWords(line);
  ASSERT_EQ(words.size(), ownFft.size() + 2) << line;
  for (size_t bin = 0; bin < ownFft.size(); ++bin) EXPECT_NEAR(std::stod(words[bin + 2]), ownFft[bin], 1e-5) << line;
  for (const std::string& command : commands) {
    std::getline(lines, line);
    EXPECT_EQ(line, command + " -> 0") << output;
  }
  const std::string compared = pythonOutput(
      "import csv\nimport numpy as np\n"
      "b = open(r'" + (dir / "sine.raw").string() + "', 'rb').read()\n"
      "head, data = b.split(b'Binary:\\n', 1)\n"
      "lines = head.decode().splitlines()\n"
      "nv = int([l for l in lines if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "k = lines.index('Variables:')\n"
      "names = [lines[k + 1 + j].split()[1] for j in range(nv)]\n"
      "a = np.frombuffer(data[:len(data) // (8 * nv) * 8 * nv], dtype=np.float64).reshape(-1, nv)\n"
      "rows = [r for r in csv.reader(open(r'" + back + "', newline='')) if r][1:]\n"
      "d = np.array([[float(c) for c in r] for r in rows])\n"
      "want = np.interp(d[:, 0], a[:, 0], a[:, names.index('v(sig)')])\n"
      "print(len(d), bool(np.all(np.abs(d[:, 1] - want) < 1e-12)), bool(np.all(np.abs(d[:, 2]) < 1e-12)))\n");
  EXPECT_EQ(compared, "64 True True\n") << readBytes(back);
}

// Every failure of the editor says why, to the host; a destroy of its
// window from inside notify ends the editor once, after the call-back.
TEST(didIvovCHostTest, AHostOfTheEditorAloneBuildsWithTheReadmesLineAndHearsWhyACallFailed) {
  OX_REQUIRE_DISPLAY();
  const std::string program = std::string(OX_TEST_BINARY_DIR) + "/embed_editor_host";
  int status = -1;
  const std::string compiled = didIvovReadmeBuild("tests/embed/vntTextCHost.c", program, status);
  ASSERT_EQ(status, 0) << compiled;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + program + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "register 0\n"
            "notify 8 2 The command \"help\" failed: the editor knows no such command or its arguments.\n"
            "help 1\n"
            "notify 8 2 The command \"frobnicate\" failed: the editor knows no such command or its arguments.\n"
            "frobnicate 1\n"
            "notify 8 2 The file \"/nonexistent/missing.txt\" doesn't exist.\n"
            "command line 1\n"
            "notify 8 2 The command \"frobnicate\" failed: the editor knows no such command or its arguments.\n"
            "last 1\n"
            "destroyed 1\n"
            "after 12\n");
}

}  // namespace
}  // namespace ox3::test
