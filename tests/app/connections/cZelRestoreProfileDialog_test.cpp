#include "app/connections/cZelRestoreProfileDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/connections/cZelProfileWrites.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "tests/app/views/viewsTestSupport.h"
#include "tests/gui/backend/gtkShownTextTestSupport.h"

namespace ox3::test {
namespace {

class RestoreProfileDialog : public viewsFixture {
 protected:
  void SetUp() override {
    viewsFixture::SetUp();
    writes = std::make_unique<cZelProfileWrites>(*data, owner);
    crate = addCrate(2, 2);
    // Saved: a module of another serial number, then module 1 of this crate.
    cScriptedModuleCrate other(1, 2);
    other.serialPrefix = "XX";
    ASSERT_TRUE(data->mSavedProfile.appendModule(other, 11, 0));
    ASSERT_TRUE(data->mSavedProfile.appendModule(*crate, crate->mDeviceId, 1));
    for (unsigned slot : {0u, 1u}) {
      zelMainTreeGrid::cChannel entry;
      entry.mDevice = crate;
      entry.mRow.type = kindOf(29);
      entry.mRow.crateIndex = crate->mDeviceId;
      entry.mRow.slotIndex = slot;
      entries.push_back(entry);
    }
    dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
    dialog->createDialog(*data, owner, entries, *writes);
    grid = dialog->contents()->getGrid();
  }
  void TearDown() override {
    dialog.reset();
    writes.reset();
    viewsFixture::TearDown();
  }

  cScriptedModuleCrate* crate = nullptr;
  std::vector<zelMainTreeGrid::cChannel> entries;
  std::unique_ptr<cZelProfileWrites> writes;
  std::unique_ptr<cZelRestoreProfileDialog> dialog;
  zelRestoreProfileDialog::cZelRestoreGrid* grid = nullptr;
};

TEST_F(RestoreProfileDialog, ProposesTheModuleOfTheSameSerialNumberAndColoursTheMatch) {
  EXPECT_EQ(grid->getChosen(0), 0u);
  EXPECT_EQ(grid->getMatch(0), 0u);
  EXPECT_EQ(grid->getChosen(1), 2u);
  EXPECT_EQ(grid->getMatch(1), 2u);
  EXPECT_EQ(grid->treeGridVirtualGetValue(1, 3), "Module 1");
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 3), "Module 1");
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 4), "SN1");
  unsigned text = 0, background = 0;
  cOxSystemSettings& settings = grid->systemSettings();
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 4, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(6)));

  // Same kind, other serial number: attention, a red serial row, a green
  // kind row. Nothing chosen: no colours, no details.
  grid->treeGridVirtualSetIntegerValue(2, 0, 1);
  EXPECT_EQ(grid->getMatch(0), 3u);
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 1, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(7)));
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 2, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(6)));
  grid->treeGridVirtualSetIntegerValue(2, 0, 0);
  EXPECT_EQ(grid->getMatch(0), 0u);
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 1), "");
  EXPECT_FALSE(grid->treeGridVirtualGetCellColours(2, 1, false, text, background));
}

// Every cell shows its text whole: the profile column is as wide as the
// widest module it may show (chosen now or later), the device column as its
// widest name, each with room on both sides.
TEST_F(RestoreProfileDialog, EveryCellsTextFitsItsColumn) {
  data->mSavedProfile.modules[0].moduleName = "quarn HV module EHS 8060n-F, 16 channels, 6 kV";
  data->mSavedProfile.modules[1].moduleName = "quarn HV module EHS F4 30n, the second one";
  dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
  dialog->createDialog(*data, owner, entries, *writes);
  grid = dialog->contents()->getGrid();
  const auto widthOf = [&](const std::string& text) {
    int width = 0, height = 0;
    grid->getWidgetTextExtent(text, width, height);
    return width;
  };
  ASSERT_GE(grid->colWidths.size(), 3u);
  for (unsigned row = 0; row < grid->treeGridVirtualGetNumberOfRows(); ++row)
    for (unsigned column : {0u, 1u, 2u})
      EXPECT_GT(grid->colWidths[column], widthOf(grid->treeGridVirtualGetValue(column, row)))
          << grid->treeGridVirtualGetValue(column, row);
  // A choice the user may make later fits as well.
  for (const auto& module : data->mSavedProfile.modules)
    EXPECT_GT(grid->colWidths[2], widthOf(module.moduleName)) << module.moduleName;
}

TEST_F(RestoreProfileDialog, AppliesTheChosenKindsOfValuesWithoutAskingPerModule) {
  data->mFlagConfirmWrites = true;
  grid->applyProfile(true, false, false, false);
  EXPECT_TRUE(data->mFlagConfirmWrites);
  // Entry 0 has no module chosen. The owner takes no write for a device:
  // the module took none, and the summary says so at once.
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{202, 218}));
  EXPECT_EQ(owner.requests.back().getStringArgument(0),
            "The profile was applied to 0 of 1 devices: Module 1 took 0 of 2 values.");
  EXPECT_EQ(owner.requests.back().getIntArgument(0), crate->mDeviceId) << "a line of the module's device";
  EXPECT_EQ(owner.requests.back().getIntArgument(1), 2);
  EXPECT_FALSE(writes->watching());
  const auto& written = owner.requests.front().mProperties;
  ASSERT_EQ(written.size(), 2u);
  for (unsigned c = 0; c < 2; ++c) {
    EXPECT_EQ(written[c].type, 189);
    EXPECT_EQ(written[c].slotIndex, 1u);
    EXPECT_EQ(written[c].channelIndex, c);
    EXPECT_EQ(written[c].realValue, 100.0 + c);
  }
  owner.requests.clear();
  grid->applyProfile(false, false, false, false);
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{202, 218}));
  EXPECT_TRUE(owner.requests.front().mProperties.empty());

  bool voltages, currents, flags, ramps;
  dialog->contents()->getFlags()->getFlags(voltages, currents, flags, ramps);
  EXPECT_TRUE(voltages && currents && ramps);
  EXPECT_FALSE(flags) << "flags and masks start unchecked";
}

// A profile module that no connected device matches is named in the
// dialog; with nothing chosen, Ok says that nothing was applied.
TEST_F(RestoreProfileDialog, NamesTheProfileModulesNoDeviceMatches) {
  ASSERT_EQ(grid->getUnmatchedProfileModules(), std::vector<std::string>{"Module 0 (XX0)"});
  gtkOxWidget* line = dialog->contents()->getUnmatchedLine();
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(line->getGtkWidget())), "No connected device matches: Module 0 (XX0).");

  grid->treeGridVirtualSetIntegerValue(2, 3, 0);
  owner.requests.clear();
  grid->applyProfile(true, true, true, true);
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{218});
  EXPECT_EQ(owner.requests.front().getStringArgument(0), "The profile was applied to no device: none was matched.");
  EXPECT_EQ(owner.requests.front().getIntArgument(1), 2);

  // Every module matched: no such line.
  data->mSavedProfile.modules.erase(data->mSavedProfile.modules.begin());
  dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
  dialog->createDialog(*data, owner, entries, *writes);
  EXPECT_EQ(dialog->contents()->getUnmatchedLine(), nullptr);
}

// A profile saved on a Latin-1 lab PC names its modules in Latin-1: the
// unmatched one keeps its bytes and its line draws it as the locale reads it.
TEST_F(RestoreProfileDialog, DrawsAnUnmatchedModuleOfAnotherCharacterSetAsItsName) {
  cLegacyLocale locale("de_DE", "ISO-8859-1");
  if (!locale.use("")) GTEST_SKIP() << "de_DE.ISO-8859-1: " << locale.failure();
  data->mSavedProfile.modules.front().moduleName = "Pr\xfc" "fstand";
  dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
  dialog->createDialog(*data, owner, entries, *writes);
  EXPECT_EQ(dialog->contents()->getGrid()->getUnmatchedProfileModules(),
            std::vector<std::string>{"Pr\xfc" "fstand (XX0)"});
  gtkOxWidget* line = dialog->contents()->getUnmatchedLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(line->getGtkWidget()))),
            "No connected device matches: Pr\u00fc" "fstand (XX0).");
}

// Modules alike (one name, one serial number) each take a saved module of
// their own: every row shows its match, and only a saved module left over
// is named as unmatched.
TEST_F(RestoreProfileDialog, ModulesAlikeEachMatchASavedModuleOfTheirOwn) {
  std::vector<cScriptedModuleCrate*> alike;
  for (int i = 0; i < 3; ++i) alike.push_back(addCrate(1, 2));
  auto& saved = data->mSavedProfile.modules;
  saved.clear();
  for (cScriptedModuleCrate* module : alike) ASSERT_TRUE(data->mSavedProfile.appendModule(*module, module->mDeviceId, 0));
  ASSERT_EQ(saved.size(), 3u);
  ASSERT_EQ(saved[0].moduleIdentification, saved[2].moduleIdentification);
  ASSERT_EQ(saved[0].moduleName, saved[2].moduleName);
  struct {
    size_t connected;
    std::vector<std::string> unmatched;
  } cases[] = {{3, {}}, {2, {saved[2].moduleName + " (SN0)"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connected);
    std::vector<zelMainTreeGrid::cChannel> rows;
    for (size_t i = 0; i < c.connected; ++i) {
      zelMainTreeGrid::cChannel entry;
      entry.mDevice = alike[i];
      entry.mRow.type = kindOf(29);
      entry.mRow.crateIndex = alike[i]->mDeviceId;
      entry.mRow.slotIndex = 0;
      rows.push_back(entry);
    }
    dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
    dialog->createDialog(*data, owner, rows, *writes);
    grid = dialog->contents()->getGrid();
    for (size_t i = 0; i < c.connected; ++i) {
      EXPECT_EQ(grid->getChosen(i), i + 1) << i;
      EXPECT_EQ(grid->getMatch(i), 2u) << i;
    }
    EXPECT_EQ(grid->getUnmatchedProfileModules(), c.unmatched);
    gtkOxWidget* line = dialog->contents()->getUnmatchedLine();
    if (c.unmatched.empty()) {
      EXPECT_EQ(line, nullptr);
    } else {
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(line->getGtkWidget()))),
                "No connected device matches: " + c.unmatched[0] + ".");
    }
    dialog.reset();
  }
}

// The summary names every module with what it took; only a profile every
// module took whole is said as applied to all.
TEST(ProfileWritesSummary, NamesWhatEachModuleTook) {
  using zelProfileWrites::cModuleOutcome;
  const struct {
    std::vector<cModuleOutcome> outcomes;
    std::string text;
    unsigned severity;
  } cases[] = {
      {{{"ZUZ - 1", 8, 8, true}}, "The profile was applied to 1 device: ZUZ - 1 took 8 of 8 values.", 1},
      {{{"ZUZ - 1", 8, 0, true}}, "The profile was applied to 0 of 1 devices: ZUZ - 1 took 0 of 8 values.", 2},
      {{{"A", 2, 2, true}, {"B", 1, 0, true}},
       "The profile was applied to 1 of 2 devices: A took 2 of 2 values, B took 0 of 1 value.", 2},
      {{{"A", 2, 2, true}, {"B", 1, 1, true}},
       "The profile was applied to 2 devices: A took 2 of 2 values, B took 1 of 1 value.", 1},
      {{{"C", 3, 0, false}},
       "The profile was applied to 0 of 1 devices: C was handed 3 values, whose outcome it does not count.", 2},
      {{{"D", 0, 0, true}}, "The profile was applied to 0 of 1 devices: D took 0 of 0 values.", 2},
  };
  for (const auto& c : cases) {
    unsigned severity = 0;
    EXPECT_EQ(zelProfileWrites::summaryText(c.outcomes, severity), c.text);
    EXPECT_EQ(severity, c.severity) << c.text;
  }
}

// The visible top-level window of that title, or null.
GtkWindow* restoreProfileWindow(const char* title) {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* w = windows; w != nullptr && found == nullptr; w = w->next) {
    const gchar* shown = gtk_window_get_title(GTK_WINDOW(w->data));
    if (gtk_widget_get_visible(GTK_WIDGET(w->data)) && shown != nullptr && std::string(shown) == title)
      found = GTK_WINDOW(w->data);
  }
  g_list_free(windows);
  return found;
}

GtkWidget* restoreProfileButton(GtkWidget* widget, const std::string& label) {
  if (GTK_IS_BUTTON(widget) && gtk_button_get_label(GTK_BUTTON(widget)) != nullptr &&
      label == gtk_button_get_label(GTK_BUTTON(widget)))
    return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
    found = restoreProfileButton(GTK_WIDGET(c->data), label);
  g_list_free(children);
  return found;
}

// Answers, from the main loop while they are open, the real file chooser
// (with file, or Cancel when file is empty) and then, when button is
// given, the "Apply Profile" dialog.
class restoreProfileAnswers {
 public:
  restoreProfileAnswers(std::string file, std::string button) : button_(std::move(button)) {
    const auto wait = gtkTestFileChooserAnswer::eWait::folderKnown;
    chooser_.answerNext(wait, [this, file = std::move(file)](GtkWidget* dialog) {
      chooserFolder = gtkTestChooserFolder(dialog);
      if (file.empty())
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      else
        chooser_.acceptFile(file);
    });
    timer_ = g_timeout_add(20, &restoreProfileAnswers::tick, this);
  }
  ~restoreProfileAnswers() {
    if (timer_ != 0) g_source_remove(timer_);
  }
  restoreProfileAnswers(const restoreProfileAnswers&) = delete;
  restoreProfileAnswers& operator=(const restoreProfileAnswers&) = delete;

  bool chooserAnswered() const { return chooser_.answered(); }
  bool dialogAnswered = false;
  std::string chooserFolder;  // where the chooser stood when it opened

 private:
  static gboolean tick(gpointer self) { return static_cast<restoreProfileAnswers*>(self)->step() ? TRUE : FALSE; }
  bool step() {
    // A message box of the chooser's own would block it: closed. GLib reads
    // HOME once, so the chooser's home entry may name an earlier test's
    // folder that is gone.
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CLOSE);
    }
    g_list_free(windows);
    if (!chooser_.answered()) return true;
    if (button_.empty()) {
      timer_ = 0;
      return false;
    }
    GtkWindow* window = restoreProfileWindow("Apply Profile");
    GtkWidget* button = window != nullptr ? restoreProfileButton(GTK_WIDGET(window), button_) : nullptr;
    if (button == nullptr) return true;
    gtk_button_clicked(GTK_BUTTON(button));
    dialogAnswered = true;
    timer_ = 0;
    return false;
  }

  gtkTestFileChooserAnswer chooser_;
  std::string button_;
  guint timer_ = 0;
};

// Restoring from a page: the real chooser picks the file, the dialog's
// "Ok" writes the saved set values of the matching module through the
// page's spreadsheet; Cancel in either leaves everything alone.
TEST_F(RestoreProfileDialog, RestoreRunsTheFileChooserAndTheDialog) {
  dialog.reset();
  showWindow();
  const std::string file = home.string() + "/profile.db";
  ASSERT_TRUE(data->mSavedProfile.saveToFile(file));
  data->mSavedProfile.clear();
  data->mSavedProfileFileName = home.string() + "/never_written.db";
  auto* sheet = new cZelMainSpreadSheet(holder, *data, owner, 6);
  cZelAction module(280, crate->mDeviceId, 1);
  sheet->executeAction(module);
  owner.requests.clear();

  {
    restoreProfileAnswers cancel("", "");
    cZelAction restore(172);
    sheet->executeAction(restore);
    EXPECT_TRUE(cancel.chooserAnswered());
    EXPECT_EQ(cancel.chooserFolder, home.string()) << "the chooser starts beside the stored profile";
  }
  EXPECT_TRUE(owner.requests.empty());
  EXPECT_TRUE(data->mSavedProfile.modules.empty()) << "a cancelled choice loads nothing";

  {
    restoreProfileAnswers chosenThenCancelled(file, "Cancel");
    cZelAction restore(172);
    sheet->executeAction(restore);
    EXPECT_TRUE(chosenThenCancelled.dialogAnswered);
  }
  EXPECT_EQ(data->mSavedProfile.modules.size(), 2u);
  EXPECT_TRUE(owner.requests.empty()) << "a cancelled dialog writes nothing";

  {
    restoreProfileAnswers applied(file, "Ok");
    cZelAction restore(172);
    sheet->executeAction(restore);
    EXPECT_TRUE(applied.dialogAnswered);
  }
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{202, 218}));
  const auto& written = owner.requests.front().mProperties;
  std::vector<int> vsetChannels;
  for (const cDeviceProperty& p : written) {
    EXPECT_EQ(p.slotIndex, 1u);
    if (p.type == 189) vsetChannels.push_back(static_cast<int>(p.channelIndex));
  }
  EXPECT_EQ(vsetChannels, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace ox3::test
