/*
 * Checks a file name field with a browse button, either as a line edit or as a combo box with a
 * history of recent files. Tests that open the GTK chooser first prepare its answer with
 * answerChooser, which notes the title and start folder and then cancels or accepts. An accepted
 * name goes into the field and its history, and the commands arrive in the host's log. The last
 * two tests use names that are not UTF-8 and compare the drawn text with the bytes given back.
 */
#include "gui/widgets/cOxFileEditComboBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/backend/gtkShownTextTestSupport.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// A save-mode field in a host; commands of the field reach the host's log.
class cOxFileEditComboBoxWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("file field host", 60, 820, 400, 60);
    // Made here and not as a plain member, so that a run that stops above for want of a display
    // creates no directory.
    dir = std::make_unique<oxTestTempDirectory>("fileedit");
    existing = dir->string() + "/log.txt";
    std::ofstream(existing) << "x";
  }
  oxFileEditComboBox* makeField(bool comboMode) {
    // The two false flags make it a field for saving a file; bitmap id 0 leaves the icon to the
    // field.
    auto* field = new oxFileEditComboBox(host, comboMode, false, false, 0, "");
    field->resizeWidget(0, 0, 400, 40);
    return field;
  }
  std::vector<std::string> history(oxFileEditComboBox* field) {
    std::vector<std::string> names;
    field->getRecentFiles(names);
    return names;
  }
  // Answers the next chooser: records its title and start folder, then
  // cancels (empty name) or accepts the name in folder.
  void answerChooser(const std::string& folder, const std::string& name) {
    // The answer has to be prepared before the dialog opens, as the call that opens it returns
    // only after the dialog is closed.
    chooser.answerNext(gtkTestFileChooserAnswer::eWait::folderKnown, [this, folder, name](GtkWidget* dialog) {
      chooserTitle = gtk_window_get_title(GTK_WINDOW(dialog));
      chooserFolder = gtkTestChooserFolder(dialog);
      if (name.empty()) {
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return;
      }
      // The accepted path is this folder joined with the name. GTK means the setting of a name for
      // choosers that save or create, as the fields here open.
      gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
      gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), name.c_str());
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    });
  }

  std::unique_ptr<oxTestTempDirectory> dir;
  std::string existing;
  gtkTestFileChooserAnswer chooser;
  std::string chooserTitle, chooserFolder;
};

TEST_F(cOxFileEditComboBoxWallClockTest, DefaultsGiveTheBrowseIconAndToolTip) {
  auto* field = makeField(false);
  ASSERT_NE(field->button(), nullptr);
  ASSERT_NE(field->lineEdit(), nullptr);
  EXPECT_EQ(field->combo(), nullptr);
  EXPECT_EQ(field->button()->getBitmapId(), 6u);
  EXPECT_EQ(std::string(field->button()->getToolTipText()), "Browse");
  // Tests below send this id to the field directly, which opens the chooser without a click.
  EXPECT_EQ(field->button()->getEventId(), 15404);
  EXPECT_EQ(field->getWidgetLabel(), "cOxFileEditComboBox");
}

TEST_F(cOxFileEditComboBoxWallClockTest, AClickOnBrowseStartsInTheFilesDirectoryAndTakesTheChoice) {
  auto* field = makeField(true);
  field->setEventIdFileChanged(900);
  field->setEventRecentFilesChanged(901);
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("/data/run" + std::to_string(i) + ".csv");
  field->setRecentFiles(twelve);
  // Setting the history applies no limit; the cut to 10 comes with the choice below.
  EXPECT_EQ(history(field).size(), 12u);
  // With no file name set yet, the first entry, /data/run0.csv, gives the directory.
  EXPECT_EQ(field->defaultDirectory(), "/data");
  field->setFileName(existing);
  EXPECT_EQ(field->defaultDirectory(), dir->string());
  showHost("file field host");
  field->generateLayout();
  int bx, by, bw, bh;
  field->button()->boxSizerVirtualGetWidgetPositionAndSize(bx, by, bw, bh);
  answerChooser(dir->string(), "new.csv");
  x.moveTo(sx(bx + bw / 2), sy(by + bh / 2));
  ASSERT_TRUE(gtkPumpUntil([&] { return field->button()->getFlagMouseOver(); }));
  x.button(1, true);
  x.button(1, false);
  // 901 is the last command sent, so the name and the history are settled once it is there.
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 901"); }));
  EXPECT_EQ(chooserTitle, "Save File");
  EXPECT_EQ(chooserFolder, dir->string());
  const std::string chosen = dir->string() + "/new.csv";
  EXPECT_EQ(field->getFileName(), chosen);
  EXPECT_EQ(host->log, std::vector<std::string>({"command 900", "command 901"}));
  const std::vector<std::string> names = history(field);
  // The 12 old entries and the new one make 13; the cut keeps new.csv and run0 to run8.
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], chosen);
  EXPECT_EQ(names[1], twelve[0]);
}

TEST_F(cOxFileEditComboBoxWallClockTest, AdjustingMovesANameToTheTopWithoutDuplicates) {
  auto* field = makeField(true);
  field->setRecentFiles({"/a/one", "/a/two", "/a/Three", "/a/four"});
  field->setFileName("/a/Three");
  field->adjustRecentFiles();
  // The name leaves the third place for the first, and the others keep their order.
  EXPECT_EQ(history(field), std::vector<std::string>({"/a/Three", "/a/one", "/a/two", "/a/four"}));
  field->setFileName("/a/three");
  field->adjustRecentFiles();
  // Case counts: /a/three is not /a/Three, so 4 entries become 5.
  EXPECT_EQ(history(field).size(), 5u);
  EXPECT_EQ(field->getFileName(), "/a/three");
  // A history limit of 0 still ends with the current name alone.
  field->setMaxRecentFiles(0);
  field->adjustRecentFiles();
  EXPECT_EQ(history(field), std::vector<std::string>({"/a/three"}));
  // No command without ids.
  gtkPumpFor(50);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(cOxFileEditComboBoxWallClockTest, ACancelledDialogChangesNothing) {
  auto* field = makeField(false);
  field->setEventIdFileChanged(900);
  field->setFileName(existing);
  host->log.clear();
  showHost("file field host");
  answerChooser("", "");
  // Returns once the dialog has been answered, so the checks on the field need no pumping.
  field->on_commandEvent(15404);
  EXPECT_TRUE(chooser.answered());
  EXPECT_EQ(field->getFileName(), existing);
  EXPECT_TRUE(field->fileList().empty());
  gtkPumpFor(50);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(cOxFileEditComboBoxWallClockTest, DirectoryCreateModeStartsInTheDirectoryItself) {
  auto* field = new oxFileEditComboBox(host, false, false, true, 0, "Pick");
  field->resizeWidget(0, 0, 400, 40);
  field->setFileName(dir->string());
  // An existing directory is the start itself, where a file name would give its parent.
  EXPECT_EQ(field->defaultDirectory(), dir->string());
  field->setFileName("/no/such/place");
  // A path that does not exist leaves the directory found before.
  EXPECT_EQ(field->defaultDirectory(), dir->string());
  field->setFileName(dir->string());
  showHost("file field host");
  answerChooser("", "");
  field->on_commandEvent(15404);
  EXPECT_EQ(chooserTitle, "Create Directory");
  EXPECT_EQ(chooserFolder, dir->string());
}

// A folder of Latin-1 bytes under a Latin-1 locale, with and without
// G_FILENAME_ENCODING=@locale, the path given as the dialog or the
// settings give it: the field draws the path as a name and gives back its
// bytes, the file opens there, and a path typed over the drawing goes back
// to the file names' bytes too.
TEST_F(cOxFileEditComboBoxWallClockTest, AFolderThatIsNoUtf8IsKeptInItsBytesAndDrawnAsAName) {
  cLegacyLocale locale("de_DE", "ISO-8859-1");
  // The byte FC is ü in Latin-1 and never occurs in valid UTF-8.
  const std::string folder = dir->string() + "/M\xfcller";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  for (const std::string encoding : {"", "@locale"}) {
    if (!locale.use(encoding)) GTEST_SKIP() << "de_DE.ISO-8859-1: " << locale.failure();
    auto* field = makeField(false);
    // The literal is split because a hex escape takes in every hex digit after it, and the f of
    // "fung" is one.
    const std::string chosen = folder + "/Pr\xfc" "fung.csv";
    field->setFileName(chosen);
    EXPECT_EQ(field->getFileName(), chosen) << encoding;
    GtkWidget* entry = field->lineEdit()->getGtkWidget();
    EXPECT_EQ(std::string(gtk_entry_get_text(GTK_ENTRY(entry))), dir->string() + "/Müller/Prüfung.csv") << encoding;
    EXPECT_TRUE(std::ofstream(field->getFileName()).good()) << encoding;
    // The stream above opens the path the field gave back; looking under the original bytes shows
    // that both name the same file.
    EXPECT_TRUE(std::filesystem::exists(chosen)) << encoding;
    // Without this setting GLib takes file names to be UTF-8, so only under @locale does the typed
    // text turn into Latin-1 bytes.
    if (!encoding.empty()) {
      gtk_entry_set_text(GTK_ENTRY(entry), (dir->string() + "/Müller/getippt.csv").c_str());
      EXPECT_EQ(field->getFileName(), folder + "/getippt.csv");
    }
    delete field;
  }
}

// The history of a field in combo-box mode holds a folder of Latin-1 bytes,
// under a Latin-1 locale with and without G_FILENAME_ENCODING=@locale: the
// list draws each entry as a name, and the entry the person chooses with
// the mouse and the keyboard fills the field with its drawing and gives
// back its bytes, so the file opens where it lies.
TEST_F(cOxFileEditComboBoxWallClockTest, AChosenHistoryEntryThatIsNoUtf8GivesBackItsBytes) {
  cLegacyLocale locale("de_DE", "ISO-8859-1");
  const std::string folder = dir->string() + "/M\xfcller";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string chosen = folder + "/Pr\xfc" "fung.csv", other = folder + "/andere.csv";
  const std::string drawn = dir->string() + "/Müller/Prüfung.csv";
  auto* field = makeField(true);
  showHost("file field host");
  field->generateLayout();
  for (const std::string encoding : {"", "@locale"}) {
    SCOPED_TRACE("G_FILENAME_ENCODING=" + encoding);
    if (!locale.use(encoding)) GTEST_SKIP() << "de_DE.ISO-8859-1: " << locale.failure();
    // One field serves both passes, so the name from the first has to go, or the wait for its
    // drawing could not tell old from new.
    field->setFileName(std::string());
    field->setRecentFiles({chosen, other});
    EXPECT_EQ(history(field), std::vector<std::string>({chosen, other}));
    GtkTreeIter row;
    GtkTreeModel* list = GTK_TREE_MODEL(field->combo()->getModel());
    ASSERT_TRUE(gtk_tree_model_get_iter_first(list, &row));
    gchar* first = nullptr;
    gtk_tree_model_get(list, &row, 0, &first, -1);
    EXPECT_EQ(std::string(first != nullptr ? first : ""), drawn);
    // gtk_tree_model_get hands out a copy of the string, which the caller has to free.
    g_free(first);

    int cx, cy, cw, ch;
    field->combo()->boxSizerVirtualGetWidgetPositionAndSize(cx, cy, cw, ch);
    // The arrow that drops the list down lies at the right end, so the click goes 8 pixels in from
    // that edge.
    x.moveTo(sx(cx + cw - 8), sy(cy + ch / 2));
    x.button(1, true);
    x.button(1, false);
    ASSERT_TRUE(gtkPumpUntil([&] { return field->combo()->checkPopupIsShown(); })) << "no history list";
    // Down moves to the first row, which holds the chosen name, and Return takes it.
    x.type(XK_Down);
    x.type(XK_Return);
    GtkWidget* entry = field->combo()->getLineEdit()->getGtkWidget();
    ASSERT_TRUE(gtkPumpUntil([&] {
      return !field->combo()->checkPopupIsShown() && gtk_entry_get_text(GTK_ENTRY(entry)) == drawn;
    })) << gtk_entry_get_text(GTK_ENTRY(entry));
    EXPECT_EQ(field->getFileName(), chosen);
    EXPECT_TRUE(std::ofstream(field->getFileName()).good());
    EXPECT_TRUE(std::filesystem::exists(chosen));
    // Removed so that the file of the first pass cannot satisfy the existence check of the second.
    std::filesystem::remove(chosen);
  }
}

}  // namespace
}  // namespace ox3::test
