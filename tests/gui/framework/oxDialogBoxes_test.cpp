/*
 * Checks the plain data records behind the dialogs without showing a dialog: file chooser filters,
 * annotation texts, choice and message box defaults, and the find/replace history. Most checks
 * reuse one record over several calls, because what a call resets and what it leaves alone is the
 * point.
 */
#include "gui/framework/oxDialogBoxes.h"

#include <gtest/gtest.h>

#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"

namespace {

using namespace oxDialogBoxes;

TEST(oxDialogBoxesRecords, FileChooserFilters) {
  cOpenMultipleFilesDialog dialog;
  dialog.title = "kept";
  dialog.initForImageExport(jpeg);
  // A second export setup replaces the filters of the first, so two remain and not three; the
  // title set by the caller stays.
  dialog.initForImageExport(svg);
  ASSERT_EQ(dialog.filters.size(), 2u);
  EXPECT_EQ(dialog.filters[0].first, "All Files");
  EXPECT_EQ(dialog.filters[0].second, std::vector<std::string>({"*.*", "*"}));
  EXPECT_EQ(dialog.filters[1].first, "SVG Files");
  EXPECT_FALSE(dialog.flagOpen);
  EXPECT_EQ(dialog.title, "kept");
  // addExtension appends without looking for duplicates: SVG is now listed twice.
  dialog.addExtension("svg");
  EXPECT_EQ(dialog.filters.size(), 3u);
  EXPECT_EQ(dialog.filters[2].second, std::vector<std::string>({"*.svg"}));
  dialog.addExtension("csv");
  EXPECT_EQ(dialog.filters[3].first, "CSV Files");
  // A type without a filter of its own leaves just the entry for all files.
  dialog.initForImageExport(image_file_type(9));
  EXPECT_EQ(dialog.filters.size(), 1u);
  dialog.initForImageExport(tiff);
  EXPECT_EQ(dialog.filters[1].second, std::vector<std::string>({"*.tif", "*.tiff"}));

  dialog.fileName = "x";
  // Unlike the export setup, this one overwrites the title and also clears the file name and
  // filters.
  dialog.initForNonexistingDirectory("/tmp/new");
  EXPECT_TRUE(dialog.flagDirectory);
  EXPECT_FALSE(dialog.flagOpen);
  EXPECT_TRUE(dialog.filters.empty());
  EXPECT_EQ(dialog.title, "Open Directory");
  EXPECT_EQ(dialog.directory, "/tmp/new");
  EXPECT_EQ(dialog.fileName, "");
}

TEST(oxDialogBoxesRecords, AnnotationChoiceAndMessageBox) {
  cAnnotationDialogData data;
  data.texts = {"win", "edit"};
  // Reading a text beyond the two present gives an empty string and does not grow the list.
  EXPECT_EQ(data.getCheckBoxLabel(), "");
  EXPECT_EQ(data.texts.size(), 2u);
  cAnnotationDialogData fresh;
  // Writing does grow it: the list is filled up to four, with empty texts before the new one.
  fresh.setOrgText("original");
  ASSERT_EQ(fresh.texts.size(), 4u);
  EXPECT_EQ(fresh.getWinLabel(), "");
  EXPECT_EQ(fresh.getOrgText(), "original");
  fresh.text = "confirmed";
  fresh.flagConfirmed = true;
  fresh.choices = {"a"};
  // clear drops texts, choices and the confirmation but keeps text, so the confirmed text can
  // still be read afterwards.
  fresh.clear();
  EXPECT_TRUE(fresh.texts.empty());
  EXPECT_FALSE(fresh.flagConfirmed);
  EXPECT_TRUE(fresh.choices.empty());
  EXPECT_EQ(fresh.text, "confirmed");

  cChoiceBoxData choice{"t", 3, {"x"}};
  choice.clear();
  EXPECT_EQ(choice.title, "");
  EXPECT_EQ(choice.selection, 0);

  cMessageBoxDialogData box;
  EXPECT_EQ(box.answer, 0);
  EXPECT_TRUE(box.flagFirstButton);
  EXPECT_FALSE(box.flagSecondButton);
}

TEST(cGenericFindReplaceDialogConfigurationHistory, NewestFirstDistinctAndBounded) {
  std::list<std::string> history;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(cGenericFindReplaceDialogConfiguration::insertString(std::to_string(i), history));
  // The result tells whether the history changed: "4" is already at the front, so nothing moves.
  EXPECT_FALSE(cGenericFindReplaceDialogConfiguration::insertString("4", history));
  EXPECT_TRUE(cGenericFindReplaceDialogConfiguration::insertString("0", history));  // fifth moves to the front
  EXPECT_EQ(history, std::list<std::string>({"0", "4", "3", "2", "1"}));
  EXPECT_FALSE(cGenericFindReplaceDialogConfiguration::insertString(" \t ", history));
  // Blank strings are refused, but others are not trimmed: " 0" and "0" are two entries, which
  // makes six.
  EXPECT_TRUE(cGenericFindReplaceDialogConfiguration::insertString(" 0", history));
  EXPECT_EQ(history.front(), " 0");
  EXPECT_EQ(history.size(), 6u);
  // Thirty more strings push out all older ones; the limit of 20 leaves 39 down to 20.
  for (int i = 10; i < 40; ++i) cGenericFindReplaceDialogConfiguration::insertString(std::to_string(i), history);
  EXPECT_EQ(history.size(), 20u);
  EXPECT_EQ(history.front(), "39");
  EXPECT_EQ(history.back(), "20");

  cGenericFindReplaceDialogConfiguration config;
  // Without the history flag the string marks the configuration as modified but is not recorded,
  // hence false. With it, the result is that of the insertion, so repeating "needle" gives false
  // again.
  EXPECT_FALSE(config.setCurrentSearchString("needle", false));
  EXPECT_TRUE(config.flagModified);
  EXPECT_TRUE(config.searchHistory.empty());
  EXPECT_TRUE(config.setCurrentSearchString("needle", true));
  EXPECT_FALSE(config.setCurrentSearchString("needle", true));
  EXPECT_TRUE(config.setCurrentReplaceString("pin", true));
  EXPECT_EQ(config.currentReplaceString, "pin");
  EXPECT_EQ(config.replaceHistory.size(), 1u);
}

}  // namespace
