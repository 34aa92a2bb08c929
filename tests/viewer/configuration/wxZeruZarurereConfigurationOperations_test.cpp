/*
 * Exercises the main configuration record in memory and on temporary files, without saving or
 * loading it. It covers the defaults and changed flags, the colours kept for each background, and
 * the verification with its report. It also covers plot naming, the list of recent files with the
 * remembered directories, and the choices made by text. Within a test the steps build on one
 * another, since one record is carried through, so moving a line can change the counters and lists
 * that later lines expect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/cOxLogger.h"
#include "gui/framework/cOxMenuEntry.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

using namespace zeruZarurereConfiguration;

TEST(wxZeruZarurereConfigurationRecordTest, ConstructionDefaultsAndFlags) {
  wxZeruZarurereConfiguration c;
  EXPECT_EQ(c.zoomBoxColor, 0xFFFFFFu);
  EXPECT_EQ(c.gridColor, 0x808080u);
  EXPECT_EQ(c.axisColor, 0xD3D3D3u);
  EXPECT_EQ(c.exportSelection, 0u);
  EXPECT_TRUE(c.recentFiles.empty());
  EXPECT_EQ(c.keyBindings.size(), 29u);
  EXPECT_EQ(c.lastDirectory, "./");
  EXPECT_EQ(c.maxRecentFiles, 10);
  EXPECT_EQ(c.mWindowWidth, 800);
  EXPECT_EQ(c.measuredValuesEnabled.size(), 11u);
  EXPECT_EQ(c.fft.getDimension(), 1024);
  EXPECT_EQ(c.frequencyCurveStyle.realLineStyle, curveStyle::solid_line);
  EXPECT_EQ(c.browserButtonState, -1);
  EXPECT_TRUE(c.confFileLocation.ends_with("VantorWave/conf.db"));

  // Starts at a value that neither selection produces, so the checks below prove that the index
  // was written.
  unsigned index = 7;
  // Selections from 9 on mean a plugin, and the index is the selection less 9, so 99999 gives
  // 99990. A true answer does not say that such a plugin is registered.
  for (unsigned selection : {9u, 99999u}) {
    c.exportSelection = selection;
    EXPECT_TRUE(c.checkIfPluginExportIsSelected(index));
    EXPECT_EQ(index, selection - 9);
  }
  c.selectPwfExportIsSelected();
  EXPECT_FALSE(c.checkIfPluginExportIsSelected(index));
  EXPECT_TRUE(c.checkIfPwfExportIsSelected());
  for (unsigned kind : {0u, 3u, 6u, 7u, 8u, 9u, 10u, 13u, 15u, 16u}) {
    c.activeWindowKind = kind;
    EXPECT_FALSE(c.getCurrentWindowTypeAllowsMeasurements()) << kind;
  }
  c.activeWindowKind = 14;
  EXPECT_TRUE(c.getCurrentWindowTypeAllowsMeasurements());

  // The changed state is spread over several flags. setFlagConfigChanged(false) clears the
  // calculator's and the window's flags but not recordChanged, and getFlagConfigChanged stays true
  // while that one is set.
  c.wxWaveformCalculatorConfiguration::mFlagChanged = true;
  c.mFlagWindowChanged = true;
  c.recordChanged = true;
  c.setFlagConfigChanged(true);
  EXPECT_TRUE(c.wxWaveformCalculatorConfiguration::mFlagChanged && c.mFlagWindowChanged);
  c.setFlagConfigChanged(false);
  EXPECT_FALSE(c.wxWaveformCalculatorConfiguration::mFlagChanged || c.mFlagWindowChanged);
  EXPECT_TRUE(c.getFlagConfigChanged()) << "the post-processing flag stays";
  c.recordChanged = false;
  EXPECT_FALSE(c.getFlagConfigChanged());

  EXPECT_EQ(customer_specialization_type_to_string(7), "None");
  EXPECT_EQ(ruler_style_to_string(5u), "Values And Simple Names In Non-Overlapping Annotations");
  EXPECT_EQ(browser_selection_type_to_string(3), "");
  EXPECT_EQ(plotTypeToName(6), "auto-correlation");
  // A number without a name gets a usable fallback here, "plot", while the browser selection above
  // answers with an empty string.
  EXPECT_EQ(plotTypeToName(99), "plot");

  wxZeruZarurereConfiguration other;
  // The export selection and window kind set on c above do not count as a GUI change; one
  // differing side bar setting does.
  EXPECT_FALSE(c.checkGuiOptionsChange(other));
  other.sideBarSettings.showMenuBar = !c.sideBarSettings.showMenuBar;
  EXPECT_TRUE(c.checkGuiOptionsChange(other));
}

TEST(wxZeruZarurereConfigurationOperationsTest, ColoursFollowTheBackground) {
  wxZeruZarurereConfiguration c;
  EXPECT_EQ(c.disabledDeltaAxisColor, 0x7F4040u);
  // 0x69 is half of 0xD3, the default axis grey, rounded down: 211 / 2 = 105.
  EXPECT_EQ(c.disabledAxisColor, 0x696969u);
  c.setFlagUseWhiteBackground(true);
  EXPECT_EQ(c.zoomBoxColor, 0u);
  EXPECT_EQ(c.disabledDeltaAxisColor, 0xFF7F7Fu);
  EXPECT_EQ(c.disabledAxisColor, 0x8F8F8Fu);
  EXPECT_EQ(c.getCoarseGridColor(), 0xCFCFCFu);
  // A colour changed under the white background belongs to that background: it is put aside on the
  // switch to dark and returns on the switch back.
  c.zoomBoxColor = 0x00FF00;
  c.setFlagUseWhiteBackground(false);
  c.setFlagUseWhiteBackground(true);
  EXPECT_EQ(c.zoomBoxColor, 0x00FF00u);
  // Assigning the member directly does not change the colours; configurationChanged has to follow
  // to bring them in line with it.
  c.mUseWhiteBackground = false;
  c.configurationChanged();
  EXPECT_EQ(c.axisColor, 0xD3D3D3u);
  EXPECT_EQ(c.getWidgetScrollBarColor(), 0xB8B8B8u);
}

TEST(wxZeruZarurereConfigurationOperationsTest, VerificationReportsAndCorrects) {
  wxZeruZarurereConfiguration c;
  oxTestLoggerSink sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  std::string report = "untouched";
  EXPECT_TRUE(c.verifyConfiguration(report, logger));
  EXPECT_EQ(report, "untouched");
  // Not every correction has a report line. The date format goes from 9 to 2 with an empty report,
  // and only the return value and the logged summary tell of it.
  c.dateFormat = 9;
  report.clear();
  EXPECT_FALSE(c.verifyConfiguration(report, logger));
  EXPECT_EQ(c.dateFormat, 2u);
  EXPECT_EQ(report, "");
  EXPECT_EQ(sink.count("One or several configuration parameters was changed due to a configuration error."), 1);
  c.autoReloadInterval = -1;
  c.messageVisibilityInterval = -2;
  // Bindings are brought to upper case before they are compared, so "ctrl+o" and "CTRL+O" collide.
  // The one reported is the page layout; the reload binding keeps its key.
  c.keyBinding(key_reload_all_files) = "ctrl+o";
  c.keyBinding(key_page_layout) = "CTRL+O";
  // Corrected to 0.0, again without a line in the report.
  c.sweepValuesRelativeError = -1;
  EXPECT_FALSE(c.verifyConfiguration(report, logger));
  EXPECT_EQ(report,
            "configuration : auto reload time interval < 0\n"
            "configuration : message window visibility time interval < 0\n"
            "configuration : the key binding for \"Page Layout\" is already in use.\n");
  EXPECT_EQ(c.keyBinding(key_reload_all_files), "CTRL+O");
  EXPECT_EQ(c.sweepValuesRelativeError, 0.0);
}

TEST(wxZeruZarurereConfigurationOperationsTest, PlotNamesRecentFilesAndDirectories) {
  wxZeruZarurereConfiguration c;
  EXPECT_EQ(c.generateCurvePlotName("plot"), "plot 1");
  // One counter serves all plot types, so the eye diagram after "plot 1" is number 2.
  EXPECT_EQ(c.generateCurvePlotName(4u), "eye diagram 2");
  // A name given elsewhere moves the counter up to its number, 12, whatever its type, and the next
  // name gets 13.
  c.curvePlotNameAttributed("fft 12");
  EXPECT_EQ(c.generateCurvePlotName(1u), "plot 13");
  // None of these moves the counter: trailing letters, a negative number, a number already passed,
  // no number, and a word that is no plot type.
  for (const char* unchanged : {"plot 7a", "plot -3", "plot 2", "plot ", "plotter 99"}) c.curvePlotNameAttributed(unchanged);
  EXPECT_EQ(c.plotNameCounter, 13u);

  oxTestTempDirectory dir("oxconfrecent");
  std::vector<std::string> files;
  // The files are really created, because removeNonExistingLastOpened looks at the disk. There are
  // 11 of them, one more than the default limit of 10.
  for (int i = 0; i < 11; ++i) {
    files.push_back((dir / ("f" + std::to_string(i))).string());
    std::ofstream(files.back()) << i;
  }
  c.setFlagConfigChanged(false);
  for (int i = 0; i < 3; ++i) c.addLastOpenedFiles(files[i]);
  EXPECT_TRUE(c.getFlagConfigChanged());
  EXPECT_EQ(c.lastDirectory, dir.string());
  // Opening a listed file again moves it to the front instead of listing it twice, so f0 now comes
  // before f2 and f1.
  c.addLastOpenedFiles(files[0]);
  EXPECT_EQ(c.recentFiles.size(), 3u);
  EXPECT_EQ(c.getLastOpenedFiles(0), files[0]);
  EXPECT_EQ(c.getLastOpenedFiles(3), "");
  for (int i = 3; i < 11; ++i) c.addLastOpenedFiles(files[i]);
  c.addLastOpenedFiles(files[10]);
  EXPECT_EQ(c.recentFiles.size(), 10u);
  // Adding does not require the file to exist. Before this call the list is f10 down to f3, then
  // f0 and f2; the new name pushes f2 out, which leaves f0 last and f3 at index 8.
  c.addLastOpenedFiles((dir / "extra").string());
  EXPECT_EQ(c.recentFiles.size(), 10u);
  EXPECT_EQ(c.recentFiles.back(), files[0]) << "the oldest, f2, went";
  EXPECT_EQ(c.getLastOpenedFiles(8), files[3]);
  c.removeNonExistingLastOpened();
  EXPECT_EQ(c.recentFiles.size(), 9u);

  // A file named relative to the start folder is kept by its whole path,
  // so that a start from another folder still finds it.
  {
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    c.addLastOpenedFiles("sub/../f4");
    // The current directory belongs to the whole process, so it is put back before anything is
    // checked.
    std::filesystem::current_path(start);
    EXPECT_EQ(c.getLastOpenedFiles(0), files[4]);
  }

  // A negative limit never trims an empty list past its start.
  c.maxRecentFiles = -5;
  c.configurationChanged();
  EXPECT_TRUE(c.recentFiles.empty());
  c.addLastOpenedFiles(files[0]);
  EXPECT_TRUE(c.recentFiles.empty());

  c.lastDirectory = "kept";
  // A directory that does not exist is not taken over, and the previous one stays.
  c.setLastDirectory((dir / "missing/deeper").string());
  EXPECT_EQ(c.lastDirectory, "kept");
  c.setLastCommandFileDirectory(dir.string());
  EXPECT_EQ(c.lastCommandFileDirectory, dir.string());
  // Given a file, the setter keeps the folder that holds it; given a folder, as above, it keeps
  // the folder itself.
  c.setLastExportAsImageDirectory(files[1]);
  EXPECT_EQ(c.lastExportAsImageDirectory, dir.string());
}

TEST(wxZeruZarurereConfigurationOperationsTest, SpecializationChoicesAndComplexMenu) {
  wxZeruZarurereConfiguration c;
  // Surrounding spaces and case are ignored, but the whole name must match. The choice also
  // replaces key bindings and the zoom box colour.
  c.setCustomerSpecializationType("  Brevik ");
  EXPECT_EQ(c.customerSpecialization, 1u);
  EXPECT_EQ(c.keyBinding(key_zoom_in), "I");
  EXPECT_EQ(c.keyBinding(key_zoom_out), "O");
  EXPECT_EQ(c.zoomBoxColor, 255u);
  // An unknown name resets the specialization to 0, unlike the legend and browser choices below,
  // which refuse it and keep their value.
  c.setCustomerSpecializationType("brevik_x");
  EXPECT_EQ(c.customerSpecialization, 0u);

  EXPECT_TRUE(c.setDefaultLegendType("oN tHe LeFt"));
  EXPECT_EQ(c.legendPosition, 3u);
  EXPECT_FALSE(c.setDefaultLegendType("left"));
  EXPECT_EQ(c.legendPosition, 3u);
  EXPECT_TRUE(c.setUseRunParameterOrIndicesInBrowser("PARAMETER HIERARCHY"));
  EXPECT_EQ(c.browserParameterKind, browser_parameter_hierarchy);
  EXPECT_FALSE(c.setUseRunParameterOrIndicesInBrowser("hierarchy"));

  c.plugins.resize(3);
  c.plugins[0].mLibraryPath = "/lib/a.so";
  c.plugins[1].mLibraryPath = "/lib/b.so";
  c.plugins[1].mMenuEntries.resize(2);
  c.plugins[1].mMenuEntries[0].mCommandId = 14301;
  // Two entries share one path, so the calls below show that unregisterPlugin removes a single
  // entry at a time, the first match.
  c.plugins[2].mLibraryPath = "/lib/b.so";
  c.plugins[2].mMenuCommandId = 14400;
  EXPECT_TRUE(c.checkIfPluginHasBeenRegistered("/lib/b.so"));
  EXPECT_FALSE(c.checkIfPluginHasBeenRegistered("/lib/B.so"));
  // Not 0 at the start, so the last call proves that a failed removal sets the id to 0.
  unsigned menuId = 99;
  EXPECT_TRUE(c.unregisterPlugin("/lib/b.so", menuId));
  EXPECT_EQ(menuId, 14301u) << "the first menu entry's id when the sub-menu id is 0";
  EXPECT_TRUE(c.unregisterPlugin("/lib/b.so", menuId));
  EXPECT_EQ(menuId, 14400u);
  EXPECT_FALSE(c.unregisterPlugin("/lib/b.so", menuId));
  EXPECT_EQ(menuId, 0u);
  EXPECT_EQ(c.plugins.size(), 1u);

  ox3::cOxMenuEntry menu;
  menu.pushItem(1, "old");
  // The menu is rebuilt, so "old" is gone and ids count up from 13550. The representation number
  // is not the menu position: 6 ticks the item at position 4, whose id is 13554.
  c.createComplexCurveRepresentationChoiceMenu(menu, 13550, 6u, false);
  ASSERT_EQ(menu.items.size(), 8u);
  EXPECT_EQ(menu.items[4].label, "Magnitude in DB");
  EXPECT_TRUE(menu.items[4].checked);
  EXPECT_EQ(menu.items[4].id, 13554);
  EXPECT_EQ(int(menu.items[4].type), 4);
  EXPECT_FALSE(menu.items[0].checked || menu.items[0].enabled);
}

}  // namespace
}  // namespace ox3::test
