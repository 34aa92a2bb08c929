/*
 * Checks the option flags behind the main window without opening one: which layout parts each
 * edition and style uses, how the update interval is bounded, what a reset replaces, the
 * spreadsheet columns and the configuration path. The tests set public members of cFlags directly
 * and then ask the methods computed from them. The path test runs below a temporary HOME and
 * depends on call order, since the first answer is kept.
 */
#include "app/core/cZelGuiMainDataFlags.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using zelGuiMainData::cFlags;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;

enum edition { none, quarn, tuvo, vorlek, single };

// Each edition flag is assigned from a comparison, so at most one of the four is true and none
// leaves them all false. The style is stored without setDefaults(), which would put it back to 0.
cFlags flagsFor(edition e, uint32_t style) {
  cFlags flags;
  flags.mFlagUsedInQuarnZozZuzControl = e == quarn;
  flags.mFlagUsedInSingleDeviceTuvoLvHv = e == tuvo;
  flags.mFlagUsedInVorlekControl = e == vorlek;
  flags.mFlagSinglePageMode = e == single;
  flags.mGuiStyle = style;
  return flags;
}

TEST(ZelGuiMainDataFlags, LayoutPredicatesByEditionAndStyle) {
  // Columns: reduced notebook, extra status window, single page, main tool
  // bar, browser, viewer, only overview, tool bar in details, top panel,
  // status flags in details, single details page.
  struct {
    edition e;
    uint32_t style;
    // Compared by index with the array of calls below, so a new predicate has to take the same
    // place in both.
    bool expected[11];
  } cases[] = {
      {none, 0, {1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0}},
      {none, 1, {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0}},
      {none, 2, {0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0}},
      {none, 3, {1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0}},
      {quarn, 2, {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1}},
      {tuvo, 0, {0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1}},
      {vorlek, 2, {0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
      {vorlek, 3, {0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0}},
      {single, 2, {1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0}},
  };
  // The edition can outweigh the style: style 2 alone has browser and viewer, while quarn with
  // style 2 has neither and reports only the overview.
  for (const auto& c : cases) {
    const cFlags f = flagsFor(c.e, c.style);
    const bool actual[11] = {f.checkIfReducedNotebookIsUsed(),
                             f.checkIfStatusIsShowInExtraWindow(),
                             f.checkIsSinglePageMode(),
                             f.checkIfMainToolbarIsUsed(),
                             f.checkIfBrowserIsUsed(),
                             f.checkIfWaveformViewerIsUsed(),
                             f.checkIfOnlyOverviewIsUsed(),
                             f.checkToolbarIsShowInDetailsPages(),
                             f.checkIfTopPanelIsUsed(),
                             f.checkIfStatusFlagsAreShownInDetailsPage(),
                             f.checkUsesSingleDetailsPage()};
    // The printed index counts the columns from 0, so predicate 6 is the one for only the
    // overview.
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(c.expected[i], actual[i]) << "edition " << c.e << " style " << c.style
                                          << " predicate " << i;
    // Both dialog predicates must follow the reduced notebook in each row, which is why they have
    // no column of their own.
    EXPECT_EQ(f.checkIfReducedNotebookIsUsed(), f.checkIfDeviceSettingsAreShownInDialog());
    EXPECT_EQ(f.checkIfReducedNotebookIsUsed(), f.checkIfConnectionPageIsShownInDialog());
    EXPECT_FALSE(f.checkShowNavigationButtons());
  }
}

TEST(ZelGuiMainDataFlags, UpdateIntervalClamp) {
  cFlags flags;
  for (auto [given, kept] : std::vector<std::pair<uint32_t, uint32_t>>{
           {100, 500}, {500, 500}, {10000, 10000}, {60000, 10000}, {2500, 2500}}) {
    flags.mUpdateInterval = given;
    // Corrects the member in place, so the result is read from the field: 100 rises to 500, 60000
    // falls to 10000, and the two bounds themselves stay.
    flags.checkUpdateTimerInterval();
    EXPECT_EQ(kept, flags.mUpdateInterval);
  }
}

TEST(ZelGuiMainDataFlags, DefaultsDependOnTheEditionAndKeepWhatIsNotAnOption) {
  cFlags flags;
  // Has to be set before setDefaults(), which reads it to choose the defaults for writes and
  // symbols.
  flags.mFlagUsedInQuarnZozZuzControl = true;
  flags.mFlagOptionsChanged = true;
  flags.mGuiStyle = 2;
  flags.mSpreadsheetColumnOrder = {3, 2, 1};
  flags.setDefaults();
  EXPECT_FALSE(flags.mFlagConfirmWrites);
  EXPECT_TRUE(flags.mFlagShowSymbols);
  // The changed mark and the edition are state, not options, so the reset must leave them, while
  // the style goes from 2 to 0 and the three-entry column order grows to 13.
  EXPECT_TRUE(flags.mFlagOptionsChanged);
  EXPECT_TRUE(flags.mFlagUsedInQuarnZozZuzControl);
  EXPECT_EQ(0u, flags.mGuiStyle);
  ASSERT_EQ(13u, flags.mSpreadsheetColumnOrder.size());
  EXPECT_EQ(12, flags.mSpreadsheetColumnOrder[12]);

  // Resetting the same object with the flag cleared must flip both answers, which shows that the
  // edition decides and not the earlier values.
  flags.mFlagUsedInQuarnZozZuzControl = false;
  flags.setDefaults();
  EXPECT_TRUE(flags.mFlagConfirmWrites);
  EXPECT_FALSE(flags.mFlagShowSymbols);
}

TEST(ZelGuiMainDataFlags, SpreadsheetColumns) {
  const cFlags flags;
  // In the order of the labels below, so the columns hidden by default are Vlim, Vnom, Ilim and
  // Inom.
  const std::vector<bool> visible = {true, true, true,  true,  true, true, true,
                                     false, false, true, false, false, true};
  EXPECT_EQ(visible, flags.mSpreadsheetColumnVisible);
  const char* labels[] = {"Status", "Vset", "Iset",  "Iset_1", "Iset_2", "Vmeas", "Imeas",
                          "Vlim",   "Vnom", "Vramp", "Ilim",   "Inom",   "Isoft"};
  for (unsigned column = 0; column < 13; ++column)
    EXPECT_EQ(labels[column], flags.getSpeadsheetColumnLabel(column)) << column;
  // Column 13 is one past the last, and its type is reported as 0.
  EXPECT_EQ(0u, flags.getSpeadsheetColumnType(13));
}

TEST(ZelGuiMainDataFlags, ConfigFileNameByEditionComputedOnce) {
  oxTestTempDirectory home;
  std::filesystem::create_directory(home / ".Marnel");
  std::filesystem::create_directory(home / ".quarn-hv");
  oxTestEnvironment environment;
  environment.set("HOME", home.string());

  cFlags generic;
  EXPECT_EQ((home / ".Marnel/hv_control_conf.db").string(), generic.getConfigFileName());
  generic.mFlagUsedInQuarnZozZuzControl = true;  // too late: the name stays
  EXPECT_EQ((home / ".Marnel/hv_control_conf.db").string(), generic.getConfigFileName());

  // A fresh object is needed for each edition, because the name is fixed by the first call.
  cFlags quarnEdition;
  quarnEdition.mFlagUsedInQuarnZozZuzControl = true;
  EXPECT_EQ((home / ".quarn-hv/quarn_zoz_zuz_control_conf.db").string(),
            quarnEdition.getConfigFileName());
  cFlags logger;
  // With both flags set, the quarn one picks the folder and the logger one the file name.
  logger.mFlagUsedInMpodDataLogger = true;
  logger.mFlagUsedInQuarnZozZuzControl = true;
  EXPECT_EQ((home / ".quarn-hv/data_logger_conf.db").string(), logger.getConfigFileName());
}

}  // namespace
