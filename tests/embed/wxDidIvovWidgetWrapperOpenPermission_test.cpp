/*
 * Checks that files named in a host's argument list end up as sections of the viewer. The test
 * writes two small tables, passes their paths as command line arguments, pumps the GTK loop until
 * two sections exist, and then asks the viewer through its own commands which file each section
 * came from.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// Files that a host names on the viewer's command line are opened: the
// viewer asks its host before each open, and the embedding answers yes.
class wxDidIvovWidgetWrapperOpenPermissionTest : public embedViewerFixture {
 protected:
  // A table written by Python's csv module.
  bool writeTable(const std::string& path) {
    // The single quotes keep a path with a space as one shell argument, so a path must not contain
    // a single quote itself.
    return std::system((std::string(kPython) +
                        " -c 'import csv,sys; csv.writer(open(sys.argv[1], \"w\", newline=\"\")).writerows("
                        "[[\"t\", \"v\"], [0, 2], [1, 5]])' '" + path + "'")
                           .c_str()) == 0;
  }
  int sections() {
    if (gtk_didivov_execute_command(id, "get_number_of_sections") != 0) return -1;
    return std::stoi(results(id).at(0));
  }
  std::set<std::string> sectionFiles() {
    std::set<std::string> files;
    // A refused count gives -1, so the loop does not run and the set stays empty.
    for (int i = 0, n = sections(); i < n; ++i) {
      if (gtk_didivov_execute_command(id, ("get_section_name " + std::to_string(i)).c_str()) != 0 ||
          results(id).empty())
        continue;
      // The name is copied into the next command before that command runs, because results(id) is
      // read anew after each one.
      const std::string line = "get_section_file_name \"" + results(id).front() + "\"";
      if (gtk_didivov_execute_command(id, line.c_str()) == 0 && !results(id).empty())
        files.insert(results(id).front());
    }
    return files;
  }

  oxTestTempDirectory dir{"oxembedopen"};
};

TEST_F(wxDidIvovWidgetWrapperOpenPermissionTest, FilesOfTheHostsCommandLineAreOpened) {
  const std::string first = (dir / "first run.csv").string(), second = (dir / "second.csv").string();
  ASSERT_TRUE(writeTable(first));
  ASSERT_TRUE(writeTable(second));
  std::vector<const char*> argv{"host", first.c_str(), second.c_str()};
  EXPECT_EQ(gtk_didivov_process_command_line(id, int(argv.size()), argv.data()), 0);
  // The count is checked first because the set below would hide a file opened twice.
  ASSERT_TRUE(gtkPumpUntil([&] { return sections() == 2; })) << "sections: " << sections();
  EXPECT_EQ(sectionFiles(), (std::set<std::string>{first, second}));
}

}  // namespace
}  // namespace ox3::test
