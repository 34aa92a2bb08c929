/*
 * Checks that a page export which cannot succeed returns false, logs its reasons in order and
 * leaves the directory as it was. One case runs out of space on a full disk, the other exports a
 * page that has had no layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/oxTestFullDisk.h"
#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

namespace {

using multiPlotExportFailureTest = ox3::test::plotPageFixture<wxAnalogPlotDrawWidgetImpl>;

// Every image format on a full disk: the export fails, says why, and the
// older picture of that name is still whole.
TEST_F(multiPlotExportFailureTest, AFullDiskKeepsTheOldPicture) {
  ox3::test::oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  const std::string old = "an older good picture";
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "page.jpg"}, {2, "page.png"}, {3, "page.bmp"}, {4, "page.tif"}};
  for (const auto& [format, name] : cases) ASSERT_TRUE(disk.put(name, old));
  // The old pictures go in before the disk is filled; afterwards there would be no room for them.
  ASSERT_TRUE(disk.fill());
  for (const auto& [format, name] : cases) {
    sink.messages.clear();
    std::string target = (disk / name).string();
    EXPECT_FALSE(page->exportAsImage(page, format, target, page->plotWindows, guiRoot())) << name;
    EXPECT_EQ(ox3::test::readWholeFile(disk / name), old) << name;
    const std::vector<std::string> errors = sink.textsAt(3);
    ASSERT_EQ(errors.size(), 2u) << sink.all();
    // rfind with position 0 matches at the start alone, so the message must begin with the
    // target's name; the system's own reason follows in the bracket.
    EXPECT_EQ(errors[0].rfind("Could not write \"" + target + "\" (", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Failed to export shown curves to \"" + target + "\".");
  }
  // The four pictures and one further entry make five; a temporary file left behind would raise
  // the count.
  EXPECT_EQ(disk.entries(), cases.size() + 1) << "no temporary file is left";
}

// A page that was never on screen has no size to draw at: no 1x1 picture,
// a line in the log instead.
TEST_F(multiPlotExportFailureTest, APageNeverShownIsNotWrittenAsADot) {
  // This window is never shown, so settle() gives its page no layout.
  auto* hiddenTop = new gtkOxTopWidget(guiRoot(), nullptr, 800, 600);
  auto* hidden = new wxAnalogPlotDrawWidgetImpl(hiddenTop, configuration, host, 0, 0, 800, 600, "never shown");
  hiddenTop->setContents("Hidden page", hidden);
  hidden->createPlotWidget(800, 600, "plot 1");
  settle();
  std::string name = path("never.png");
  EXPECT_FALSE(hidden->exportAsImage(hidden, 2, name, hidden->plotWindows, guiRoot()));
  EXPECT_FALSE(std::filesystem::exists(path("never.png")));
  EXPECT_EQ(sink.textsAt(3),
            (std::vector<std::string>{"The page \"never shown\" has not been laid out on screen yet.",
                                      "Failed to export shown curves to \"" + path("never.png") + "\"."}));
  // The page was made with this window as its parent and gets no delete of its own.
  delete hiddenTop;
}

}  // namespace
