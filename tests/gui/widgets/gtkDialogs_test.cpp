#include "gui/widgets/gtkDialogs.h"

#include <gtest/gtest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/files/cOxFilePath.h"
#include "gui/framework/cOxGuiBase.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

// Answers the next dialog that shows up, from inside its modal loop, the
// way a user would: acts on it once, lets the chooser settle for a few
// ticks, then presses the button until the dialog goes away.
class cDialogUser {
 public:
  cDialogUser(gint response, std::function<void(GtkWidget*)> act = nullptr)
      : response_(response), act_(std::move(act)) {
    source_ = g_timeout_add(20, &cDialogUser::tick, this);
  }
  ~cDialogUser() {
    if (source_ != 0) g_source_remove(source_);
  }
  bool answered = false;

 private:
  static gboolean tick(gpointer data) {
    auto* self = static_cast<cDialogUser*>(data);
    GtkWidget* dialog = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
      if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) dialog = GTK_WIDGET(item->data);
    g_list_free(windows);
    if (dialog == nullptr) {
      if (!self->answered) return TRUE;
      self->source_ = 0;
      return FALSE;
    }
    if (!self->acted_) {
      if (self->act_) self->act_(dialog);
      self->acted_ = true;
    } else if (++self->ticks_ > 3) {
      gtk_dialog_response(GTK_DIALOG(dialog), self->response_);
      self->answered = true;
    }
    return TRUE;
  }
  gint response_;
  std::function<void(GtkWidget*)> act_;
  guint source_ = 0;
  bool acted_ = false;
  int ticks_ = 0;
};

std::string currentFilterName(GtkWidget* dialog) {
  GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(dialog));
  return filter != nullptr && gtk_file_filter_get_name(filter) != nullptr ? gtk_file_filter_get_name(filter) : "";
}

TEST(gtkDialogsFileChooser, CancelAcceptAndTheRememberedFilter) {
  OX_REQUIRE_DISPLAY();
  ox3::test::oxTestTempDirectory folder("oxdialogs");
  ASSERT_TRUE(folder.ok());
  gtkDialogs<gtkLinkedFunctions> dialogs;

  std::string name = "unchanged";
  {
    cDialogUser user(GTK_RESPONSE_CANCEL);
    EXPECT_TRUE(dialogs.openFileDialog("", name));
    EXPECT_TRUE(user.answered);
  }
  EXPECT_EQ(name, "unchanged");

  oxDialogBoxes::cOpenMultipleFilesDialog save;
  save.flagOpen = false;
  save.title = "Save File";
  save.fileName = (folder / "first.txt").string();
  save.fileNames = {"stale"};
  save.addAllFilesExtension();
  save.addExtension("csv");
  {
    cDialogUser user(GTK_RESPONSE_ACCEPT, [&](GtkWidget* dialog) {
      GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
      GSList* filters = gtk_file_chooser_list_filters(chooser);
      gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(g_slist_nth_data(filters, 1)));
      g_slist_free(filters);
    });
    EXPECT_TRUE(dialogs.openMultipleExistingFilesDialog(save));
  }
  ASSERT_EQ(save.fileNames.size(), 1u);
  EXPECT_EQ(save.fileNames.front(), (folder / "first.txt").string());  // the proposed name
  EXPECT_EQ(dialogs.rememberedFilterName(), "CSV Files");

  std::string offered;
  save.fileName.clear();
  {
    cDialogUser user(GTK_RESPONSE_CANCEL, [&](GtkWidget* dialog) { offered = currentFilterName(dialog); });
    EXPECT_TRUE(dialogs.openMultipleExistingFilesDialog(save));
  }
  EXPECT_EQ(offered, "CSV Files");
  EXPECT_TRUE(save.fileNames.empty());  // cancelled: an empty result
  EXPECT_EQ(dialogs.rememberedFilterName(), "CSV Files");
}

TEST(gtkDialogsFileChooser, DirectoryModeStartsInTheFilesFolder) {
  OX_REQUIRE_DISPLAY();
  ox3::test::oxTestTempDirectory folder("oxdialogs");
  const std::string file = (folder / "data.pwf").string();
  std::ofstream(file) << "x";
  gtkDialogs<gtkLinkedFunctions> dialogs;
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = true;
  request.flagDirectory = true;
  request.fileName = file;
  {
    // Accepted as shown: the chooser answers the folder it opened in.
    cDialogUser user(GTK_RESPONSE_ACCEPT);
    EXPECT_TRUE(dialogs.openMultipleExistingFilesDialog(request));
  }
  ASSERT_EQ(request.fileNames.size(), 1u);
  EXPECT_EQ(request.fileNames.front(), folder.string());
  EXPECT_EQ(request.fileName, file);  // the request's start fields stay
}

// A user at the next file chooser, from inside its modal run: once it shows
// and names its folder, the pointer goes onto it and Ctrl+L and the text
// are typed through XTEST. The location entry completes names inline from
// an idle call that a loaded machine may run after the keys; so the name
// is confirmed with Return only once the entry shows it as typed, and typed
// over otherwise. A chooser still open 10 s later is cancelled.
class cChooserTypist {
 public:
  cChooserTypist(ox3::test::cXTestClient& x, std::string text) : x_(x), text_(std::move(text)) {
    source_ = g_timeout_add(20, &cChooserTypist::tick, this);
  }
  ~cChooserTypist() {
    if (source_ != 0) g_source_remove(source_);
  }
  std::string shownFolder;

 private:
  enum class ePhase { toType, typed, confirmed };
  static constexpr int kTypings = 5;
  static gboolean tick(gpointer data) { return static_cast<cChooserTypist*>(data)->step() ? TRUE : FALSE; }
  bool step() {
    GtkWidget* chooser = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next)
      if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
        chooser = GTK_WIDGET(w->data);
    g_list_free(windows);
    if (chooser == nullptr) return phase_ == ePhase::toType;
    ++ticks_;
    switch (phase_) {
      case ePhase::toType: return typeName(chooser);
      case ePhase::typed: return confirmWhenShown(chooser);
      case ePhase::confirmed:
        if (ticks_ > 500) gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        return true;
    }
    return true;
  }
  bool typeName(GtkWidget* chooser) {
    // "Recently Used" names no folder: after 5 s the keys go in anyway.
    shownFolder = ox3::test::gtkTestChooserFolder(chooser);
    if (shownFolder.empty() && ticks_ < 250) return true;
    const Window window = GDK_WINDOW_XID(chooser->window);
    int ox = 0, oy = 0;
    x_.windowOrigin(window, ox, oy);
    x_.moveTo(ox + chooser->allocation.width / 2, oy + 10);
    x_.focusWindow(window);
    x_.type(XK_l, {XK_Control_L});
    x_.type(XK_a, {XK_Control_L});
    for (char c : text_) x_.type(c == '.' ? XK_period : KeySym(static_cast<unsigned char>(c)));
    phase_ = ePhase::typed;
    ticks_ = 0;
    return true;
  }
  bool confirmWhenShown(GtkWidget* chooser) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(chooser));
    const bool shown = focus != nullptr && GTK_IS_ENTRY(focus) && text_ == gtk_entry_get_text(GTK_ENTRY(focus));
    if (shown || typings_ >= kTypings) {
      x_.type(XK_Return);
      phase_ = ePhase::confirmed;
    } else if (ticks_ > 25) {
      ++typings_;
      phase_ = ePhase::toType;
    }
    return true;
  }
  ox3::test::cXTestClient& x_;
  std::string text_;
  guint source_ = 0;
  ePhase phase_ = ePhase::toType;
  int ticks_ = 0;
  int typings_ = 0;
};

// Opened with no start, as the editor's Open File is with an unsaved text,
// the chooser stands in the working folder: Ctrl+L gives the location entry
// and a typed name opens the file there.
TEST(gtkDialogsFileChooserWallClockTest, WithoutAStartTheChooserStandsInTheWorkingFolder) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  ox3::test::oxTestTempDirectory folder("oxdialogs");
  const std::filesystem::path real = std::filesystem::canonical(folder.path());
  std::ofstream(real / "walk.cir") << "* netlist\n";
  const std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(real);
  gtkDialogs<gtkLinkedFunctions> dialogs;
  std::string name;
  std::string shown;
  {
    cChooserTypist typist(x, "walk.cir");
    EXPECT_TRUE(dialogs.openFileDialog("", name));
    shown = typist.shownFolder;
  }
  std::filesystem::current_path(working);
  EXPECT_EQ(shown, real.string());
  EXPECT_EQ(name, (real / "walk.cir").string());
}

// A user at the next save chooser, from inside its modal run: once it
// names its folder and its file, the pointer presses its accept button
// through XTEST; a question about the existing file that comes then is
// read and answered with its accepting button. A chooser still open 10 s
// later is cancelled.
class cSavePresser {
 public:
  explicit cSavePresser(ox3::test::cXTestClient& x) : x_(x) { source_ = g_timeout_add(20, &cSavePresser::tick, this); }
  ~cSavePresser() {
    if (source_ != 0) g_source_remove(source_);
  }
  std::string buttonLabel;
  std::string question;

 private:
  static gboolean tick(gpointer data) { return static_cast<cSavePresser*>(data)->step() ? TRUE : FALSE; }
  bool step() {
    GtkWidget* chooser = nullptr;
    GtkWidget* box = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      if (!gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
      if (GTK_IS_FILE_CHOOSER_DIALOG(w->data)) chooser = GTK_WIDGET(w->data);
      if (GTK_IS_MESSAGE_DIALOG(w->data)) box = GTK_WIDGET(w->data);
    }
    g_list_free(windows);
    if (chooser == nullptr) return !pressed_;
    if (++ticks_ > 500) {
      if (box != nullptr) gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
      gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
      return true;
    }
    if (box != nullptr && question.empty()) {
      gchar* text = nullptr;
      g_object_get(box, "text", &text, nullptr);
      question = text != nullptr ? text : "?";
      g_free(text);
      gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_ACCEPT);
      return true;
    }
    if (pressed_ || ox3::test::gtkTestChooserFolder(chooser).empty()) return true;
    // An open chooser selects its start file only once its folder is read;
    // a press before that accepts nothing, as a user's would.
    gchar* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
    const bool chosen = selected != nullptr;
    g_free(selected);
    if (!chosen) return true;
    GtkWidget* accept = gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    if (accept == nullptr || accept->window == nullptr) return true;
    buttonLabel = gtk_button_get_label(GTK_BUTTON(accept)) != nullptr ? gtk_button_get_label(GTK_BUTTON(accept)) : "";
    int ox = 0, oy = 0;
    gdk_window_get_origin(accept->window, &ox, &oy);
    x_.moveTo(ox + accept->allocation.x + accept->allocation.width / 2, oy + accept->allocation.y + accept->allocation.height / 2);
    x_.button(1, true);
    x_.button(1, false);
    pressed_ = true;
    return true;
  }
  ox3::test::cXTestClient& x_;
  guint source_ = 0;
  bool pressed_ = false;
  int ticks_ = 0;
};

// A chooser that picks a file to write is a save chooser: its button says
// so, and a press on it over an existing file asks before the name comes
// back. A chooser that picks a file to read keeps its open button.
TEST(gtkDialogsFileChooserWallClockTest, ASaveChooserSavesAndAsksBeforeAnExistingFileIsReplaced) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  ox3::test::oxTestTempDirectory folder("oxdialogs");
  const std::string file = (std::filesystem::canonical(folder.path()) / "profile.db").string();
  std::ofstream(file) << "kept";
  gtkDialogs<gtkLinkedFunctions> dialogs;
  oxDialogBoxes::cOpenMultipleFilesDialog save;
  save.flagOpen = false;
  save.title = "Save File";
  save.fileName = file;
  std::string label, question;
  {
    cSavePresser user(x);
    EXPECT_TRUE(dialogs.openMultipleExistingFilesDialog(save));
    label = user.buttonLabel;
    question = user.question;
  }
  EXPECT_EQ(label, "gtk-save");
  EXPECT_NE(question.find("profile.db"), std::string::npos) << "no question before the file is replaced: " << question;
  ASSERT_EQ(save.fileNames.size(), 1u);
  EXPECT_EQ(save.fileNames.front(), file);

  oxDialogBoxes::cOpenMultipleFilesDialog open;
  open.flagOpen = true;
  open.fileName = file;
  {
    cSavePresser user(x);
    EXPECT_TRUE(dialogs.openMultipleExistingFilesDialog(open));
    label = user.buttonLabel;
    question = user.question;
  }
  EXPECT_EQ(label, "gtk-open");
  EXPECT_EQ(question, "");
  ASSERT_EQ(open.fileNames.size(), 1u);
  EXPECT_EQ(open.fileNames.front(), file);
}

TEST(gtkDialogsChoosers, ColourAndFont) {
  OX_REQUIRE_DISPLAY();
  gtkDialogs<gtkLinkedFunctions> dialogs;
  unsigned colour = 0;
  unsigned shown = 0;
  {
    cDialogUser user(GTK_RESPONSE_OK, [&](GtkWidget* dialog) {
      GtkWidget* selection = gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog));
      GdkColor current{};
      gtk_color_selection_get_current_color(GTK_COLOR_SELECTION(selection), &current);
      shown = ox3::cOxGuiBase::get32col(current);
      GdkColor pick{0, 0x1200, 0x3400, 0x5600};
      gtk_color_selection_set_current_color(GTK_COLOR_SELECTION(selection), &pick);
    });
    EXPECT_TRUE(dialogs.openColourDialog(0x00C08040, colour));
  }
  EXPECT_EQ(shown, 0x00C08040u);
  EXPECT_EQ(colour, 0x00563412u);
  {
    cDialogUser user(GTK_RESPONSE_CANCEL);
    EXPECT_TRUE(dialogs.openColourDialog(0x00010203, colour));
  }
  EXPECT_EQ(colour, 0x00010203u);

  std::string font;
  {
    cDialogUser user(GTK_RESPONSE_APPLY, [](GtkWidget* dialog) {
      gtk_font_selection_dialog_set_font_name(GTK_FONT_SELECTION_DIALOG(dialog), "Monospace 12");
    });
    EXPECT_TRUE(dialogs.openFontDialog("Sans 10", font));
  }
  EXPECT_EQ(font, "Monospace 12");
  {
    cDialogUser user(GTK_RESPONSE_CANCEL);
    EXPECT_TRUE(dialogs.openFontDialog("Sans 10", font));
  }
  EXPECT_EQ(font, "Sans 10");
}

}  // namespace
