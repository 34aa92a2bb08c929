#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/gui/gtkTestSupport.h"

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

// The folders of ox-embed.pc: the libraries static, as the release build
// ships them, and as this build made them.
const std::string didIvovStaticPackage = OX_TEST_STATIC_EMBED_PACKAGE;
const std::string didIvovThisBuild = std::filesystem::path(OX_TEST_BINARY_DIR).parent_path().string();

// A host program of the source tree, compiled and linked with nothing but
// the README's line, the header from the source tree and the rest from the
// ox-embed.pc in `package`; the compiler's words when it fails.
std::string didIvovReadmeBuild(const std::string& source, const std::string& program, int& status,
                               const std::string& package = didIvovStaticPackage) {
  const std::filesystem::path tree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  return didIvovShellOutput("cd " + tree.string() + " && cc -std=c99 -o " + program + " " + source +
                                " $(PKG_CONFIG_PATH=" + package + " pkg-config --cflags --libs ox-embed) 2>&1",
                            status);
}

// The README's example host on the static libraries, where each package the
// libraries call must be on the line: no shared library brings it along.
TEST(didIvovCHostTest, TheReadmesExampleBuildsWithItsPkgConfigLineAndRuns) {
  OX_REQUIRE_DISPLAY();
  const std::string program = std::string(OX_TEST_BINARY_DIR) + "/embed_readme_host";
  int status = -1;
  const std::string compiled = didIvovReadmeBuild("embed/example/didIvovHost.c", program, status);
  ASSERT_EQ(status, 0) << compiled;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + program + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "add_section 0, sections 1\n");
}

TEST(didIvovCHostTest, TheReadmesLineListsScintillaBeforeTheSystemLibraries) {
  int status = -1;
  const std::string libs =
      didIvovShellOutput("PKG_CONFIG_PATH=" + didIvovThisBuild + " pkg-config --libs ox-embed", status);
  ASSERT_EQ(status, 0) << libs;
  const size_t scintilla = libs.find("-lscintilla-gtk2");
  const size_t lexilla = libs.find("-llexilla");
  const size_t math = libs.find(" -lm ");
  ASSERT_NE(scintilla, std::string::npos) << libs;
  ASSERT_NE(math, std::string::npos) << libs;
  EXPECT_LT(scintilla, math) << libs;
  EXPECT_LT(lexilla, math) << libs;
}

// A host whose own C names are spelled as the libraries' inner data and
// helpers links with the README's line, and the libraries export none of
// those names, so that neither a static link nor a shared one meets them.
TEST(didIvovCHostTest, AHostWithNamesOfItsOwnLinksBesideTheLibraries) {
  OX_REQUIRE_DISPLAY();
  const std::string program = std::string(OX_TEST_BINARY_DIR) + "/embed_names_host";
  int status = -1;
  const std::string compiled = didIvovReadmeBuild("tests/embed/didIvovCHostNames.c", program, status, didIvovThisBuild);
  ASSERT_EQ(status, 0) << compiled;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + program + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "add_section 0 the host's own the host's own\n");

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
