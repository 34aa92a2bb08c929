/*
 * Checks the clipboard data objects by direct calls, and then the system clipboard as another
 * program sees it. For the second part cHelper starts this same program again with
 * OX_CLIPBOARD_HELPER set; helperMode sees the variable before main, runs runHelper and ends the
 * process, so no test runs in the child. The child reads or owns the clipboard and answers on
 * stdout, while waitFor in the parent keeps the GTK main loop turning to serve the child's
 * requests. Objects handed to setClipboardData belong to the clipboard, which cDeletionMark makes
 * visible by setting a bool on deletion.
 */
#include "gui/backend/gtkOxClipboard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/gui/gtkTestSupport.h"

namespace {

using oxClipboard::gtkOxDataObject;
using cTextObject = oxClipboardDataObject::cTextObject<gtkOxDataObject, ox3::cOxString>;
using namespace oxClipboardDataObject;

// --- the second X client: this program started again in a helper mode ---

std::string hexOf(const unsigned char* data, int length) {
  std::string out;
  char two[3];
  for (int i = 0; i < length; ++i) {
    std::snprintf(two, sizeof two, "%02x", data[i]);
    out += two;
  }
  return out;
}

// GTK calls this for a request while the helper owns the clipboard. The pointer is the text given
// to gtk_clipboard_set_with_data; the answer bears the type that was asked for and leaves out the
// terminating 0.
void ownerGet(GtkClipboard*, GtkSelectionData* data, guint, gpointer text) {
  const char* bytes = static_cast<const char*>(text);
  gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8, reinterpret_cast<const guchar*>(bytes),
                         int(std::strlen(bytes)));
}

// A read of 0 bytes means the parent closed its end, which ends gtk_main. Bytes that do arrive are
// dropped, and TRUE keeps the watch for the next call.
gboolean stdinClosed(GIOChannel*, GIOCondition, gpointer) {
  char c;
  if (::read(0, &c, 1) <= 0) gtk_main_quit();
  return TRUE;
}

class cDeletionMark : public gtkOxDataObject {
 public:
  // The bool is held by reference and written in the destructor, so it must outlive the object.
  explicit cDeletionMark(bool& deleted) : deleted_(deleted) {
    addDataFormat("x-ox/mark", oxSystemSettings::dnd_all, false);
  }
  ~cDeletionMark() override { deleted_ = true; }

 private:
  bool& deleted_;
};

// "targets", "read:<target>", "own:<target>:<text>" (until stdin closes) or
// "nodisplay"; the answer goes to stdout.
int runHelper(const std::string& mode) {
  if (mode == "nodisplay") {
    bool deleted = false;
    gtkOxClipboard clipboard;
    clipboard.setClipboardData(new cDeletionMark(deleted));
    std::printf("%s\n", deleted ? "deleted" : "kept");
    return 0;
  }
  int argc = 0;
  char** argv = nullptr;
  if (!gtk_init_check(&argc, &argv)) return 2;
  GtkClipboard* clipboard = gtk_clipboard_get(gdk_atom_intern("CLIPBOARD", FALSE));
  if (mode == "targets") {
    GdkAtom* targets = nullptr;
    gint count = 0;
    // Without an owner this returns false and nothing is printed, so an empty output tells the
    // parent that nobody offers anything.
    if (gtk_clipboard_wait_for_targets(clipboard, &targets, &count))
      for (gint i = 0; i < count; ++i) {
        gchar* name = gdk_atom_name(targets[i]);
        std::printf("%s\n", name);
        g_free(name);
      }
    g_free(targets);
    return 0;
  }
  if (mode.rfind("read:", 0) == 0) {
    GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(mode.c_str() + 5, FALSE));
    if (data == nullptr) {
      std::printf("none\n");
      return 0;
    }
    gchar* type = gdk_atom_name(gtk_selection_data_get_data_type(data));
    // A failed conversion can give a negative length, which is printed as it is while hexOf gets
    // 0. The line holds type, length and hex digits, so an empty answer ends in a space after its
    // 0.
    const int length = gtk_selection_data_get_length(data);
    std::printf("%s %d %s\n", type, length, hexOf(gtk_selection_data_get_data(data), length < 0 ? 0 : length).c_str());
    g_free(type);
    gtk_selection_data_free(data);
    return 0;
  }
  if (mode.rfind("own:", 0) == 0) {
    // For own:UTF8_STRING:from the helper, the search from 4 finds the colon at 15, so target is
    // the 11 characters from 4 and text starts at 16. The target cannot contain a colon; the text
    // can.
    const size_t colon = mode.find(':', 4);
    static std::string target, text;
    target = mode.substr(4, colon - 4);
    text = mode.substr(colon + 1);
    GtkTargetEntry entry{const_cast<gchar*>(target.c_str()), 0, 0};
    // GTK keeps the text pointer, not a copy, and hands it to ownerGet on later requests; the
    // static string keeps it valid while gtk_main runs.
    if (!gtk_clipboard_set_with_data(clipboard, &entry, 1, ownerGet, nullptr, const_cast<char*>(text.c_str())))
      return 3;
    GIOChannel* in = g_io_channel_unix_new(0);
    g_io_add_watch(in, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), stdinClosed, nullptr);
    g_timeout_add(20000, [](gpointer) -> gboolean { gtk_main_quit(); return FALSE; }, nullptr);
    std::printf("owned\n");
    // stdout is a pipe here and buffered, so without the flush the parent would wait for its
    // answer while this process sits in gtk_main.
    std::fflush(stdout);
    gtk_main();
    return 0;
  }
  return 4;
}

// The initializer runs before main, so a helper never gets as far as running tests. _exit writes
// out no stdio buffers, hence the fflush before it; the result becomes the exit code. Without the
// variable the value is 0 and the tests run as usual.
const int helperMode = [] {
  if (const char* mode = std::getenv("OX_CLIPBOARD_HELPER")) {
    const int result = runHelper(mode);
    std::fflush(stdout);
    _exit(result);
  }
  return 0;
}();

// Runs this program in a helper mode as a second X client while this
// process keeps its main loop going, so it can answer the helper.
class cHelper {
 public:
  explicit cHelper(const std::string& mode) {
    // The variable goes into a copy of the environment, so this process's own environment stays
    // unchanged and later children do not inherit the mode.
    gchar** env = g_environ_setenv(g_get_environ(), "OX_CLIPBOARD_HELPER", mode.c_str(), TRUE);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the child to be collected by waitpid in the destructor.
    started_ = g_spawn_async_with_pipes(nullptr, argv, env, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_,
                                        &in_, &out_, nullptr, nullptr);
    g_strfreev(env);
  }
  ~cHelper() {
    // An owning helper runs until its stdin closes, so this has to come before waitpid, which
    // would otherwise block until the helper's 20 s timer.
    closeInput();
    if (out_ >= 0) ::close(out_);
    if (started_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      g_spawn_close_pid(pid_);
    }
  }
  // Pumps this process's main loop until the output holds the text (or
  // ends, with an empty text); false at the deadline.
  bool waitFor(const std::string& text = std::string()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      // The helper's requests are answered in these iterations, so a plain blocking read here
      // would leave both processes waiting for each other. The limit of 50 per round makes sure
      // the pipe and the deadline are looked at even when events keep coming.
      for (int i = 0; i < 50 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
      if (!text.empty() && output.find(text) != std::string::npos) return true;
      // After the end of the output nothing more can arrive: an awaited text is then missing for
      // good, while the empty text asked for just this end.
      if (ended_) return text.empty();
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 5) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0)
          ended_ = true;
        else
          output.append(buffer, size_t(n));
      }
    }
    return false;
  }
  void closeInput() {
    if (in_ >= 0) ::close(in_);
    // -1 lets the destructor call this again without closing a number that may by then belong to
    // another descriptor.
    in_ = -1;
  }
  bool started() const { return started_; }

  std::string output;

 private:
  bool started_ = false;
  bool ended_ = false;
  GPid pid_ = 0;
  int in_ = -1, out_ = -1;
};

std::string hexOf(const std::string& text) {
  return hexOf(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// Pumps the main loop until the condition holds or 5 s passed.
template <typename Condition>
bool pumpUntil(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Does not block, so the deadline is still checked when no event arrives; the 1 ms sleep keeps
    // the loop from spinning.
    gtk_main_iteration_do(FALSE);
    g_usleep(1000);
  }
  return true;
}

// An HTML object whose HTML is empty, beside a text.
class cHtmlObject : public cTextObject {
 public:
  explicit cHtmlObject(const std::string& text) : cTextObject(text) {
    registerFormats(getHtmlDndFormatStr(), format_html);
  }
};

// --- the data object on its own ---

struct cSelection {
  GtkSelectionData data{};
  explicit cSelection(const char* target) { data.target = gdk_atom_intern(target, FALSE); }
  // gtk_selection_data_set stores its own allocated copy in data, and a selection built by hand
  // has no other owner to free it.
  ~cSelection() { g_free(data.data); }
  std::string bytes() const { return std::string(reinterpret_cast<const char*>(data.data), size_t(data.length)); }
};

class cTwoFormats : public gtkOxDataObject {
 public:
  // The order fixes the indices used by the tests: 0 plain, 1 html, 2 empty, 3 and 4 the two
  // records, 5 shifty. The repeated name keeps both its places, so six target entries come out.
  cTwoFormats() {
    registerFormats({"text/plain"}, format_text);
    registerFormats({"text/html"}, format_html);
    addDataFormat("x-ox/empty", oxSystemSettings::dnd_all, false);
    addDataFormat("x-ox/record", oxSystemSettings::dnd_all, false);
    addDataFormat("x-ox/record", oxSystemSettings::dnd_internal, false);
    addDataFormat("x-ox/shifty", oxSystemSettings::dnd_all, false);
  }
  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned, oxSystemSettings::dnd_type,
                                            unsigned& size) override {
    ++requests;
    const char* text = name == "text/plain" ? "plain" : name == "text/html" ? "<b>html</b>" : nullptr;
    if (name == "x-ox/record") text = "first";
    if (name == "x-ox/shifty") text = requests % 2 == 0 ? "longer" : "short";
    size = text == nullptr ? 0 : unsigned(std::strlen(text));
    return text;
  }
  int requests = 0;
};

TEST(gtkOxDataObject, SelectionsAnswerTheRequestedTarget) {
  OX_REQUIRE_DISPLAY();
  cTwoFormats object;
  cSelection html("text/html");
  object.getSelection(&html.data, 0);
  EXPECT_EQ(html.bytes(), "<b>html</b>");
  EXPECT_EQ(html.data.type, gdk_atom_intern("text/html", FALSE));
  EXPECT_EQ(html.data.format, 8);

  cSelection missing("image/png");
  object.getSelection(&missing.data, 0);
  // Even without data the selection gets an answer: length 0 with the requested target as its
  // type.
  EXPECT_EQ(missing.data.length, 0);
  EXPECT_EQ(missing.data.type, gdk_atom_intern("image/png", FALSE));

  cSelection empty("x-ox/empty");  // no bytes: skipped, then the empty answer
  object.getSelection(&empty.data, 0);
  EXPECT_EQ(empty.data.length, 0);

  unsigned count = 0;
  GtkTargetEntry* entries = object.createTargetEntries(count);
  ASSERT_EQ(count, 6u);
  EXPECT_STREQ(entries[1].target, "text/html");
  EXPECT_EQ(entries[1].flags, 0u);
  EXPECT_EQ(object.getFormats()[2].type, format_custom);
  EXPECT_EQ(object.getFormats()[4].type, format_custom_internal);
  GtkTargetList* list = object.createNewTargetList();
  guint info = 7;
  EXPECT_TRUE(gtk_target_list_find(list, gdk_atom_intern("x-ox/record", FALSE), &info));
  gtk_target_list_unref(list);
}

TEST(gtkOxDataObject, OfferOrderDecidesBeforeRegistrationOrder) {
  OX_REQUIRE_DISPLAY();
  gtkOxDataObject object;
  object.registerFormats({"text/plain", "STRING"}, format_text);
  object.registerFileNameFormat(oxSystemSettings::dnd_external);
  EXPECT_EQ(object.getFormats()[3].name, "DROPFILES_DND");
  EXPECT_EQ(object.getFormats()[3].type, format_file_names_external);

  GList* offer = nullptr;
  // The offer names STRING first, the reverse of the registration, so STRING wins. Its index is 1
  // all the same, because the index counts registrations and not offers.
  offer = g_list_append(offer, gdk_atom_intern("STRING", FALSE));
  offer = g_list_append(offer, gdk_atom_intern("text/plain", FALSE));
  unsigned atom = 0;
  std::string name;
  ASSERT_TRUE(object.getAcceptableFormat(offer, atom, name));
  EXPECT_EQ(name, "STRING");
  EXPECT_EQ(atom, gtkOxDataObject::atomOf("STRING"));
  EXPECT_EQ(object.getAcceptableFormat(offer), atom);
  EXPECT_EQ(gtkOxDataObject::getAcceptableFormatIndex(offer, object.getFormats()), 1u);
  g_list_free(offer);

  GList* foreign = g_list_append(nullptr, gdk_atom_intern("image/png", FALSE));
  // 0 stands for no acceptable format. The index function instead returns the number of formats
  // plus 22, here 26, which is no valid index; a null list is an empty offer and gives the same.
  EXPECT_EQ(object.getAcceptableFormat(foreign), 0u);
  EXPECT_EQ(gtkOxDataObject::getAcceptableFormatIndex(foreign, object.getFormats()), 4u + 22u);
  EXPECT_EQ(gtkOxDataObject::getAcceptableFormatIndex(nullptr, object.getFormats()), 4u + 22u);
  g_list_free(foreign);

  // A format known by name only (the framework's text registration) is
  // matched by its name's atom.
  cTextObject text("x");
  GList* plain = g_list_append(nullptr, gdk_atom_intern("UTF8_STRING", FALSE));
  ASSERT_TRUE(text.getAcceptableFormat(plain, atom, name));
  EXPECT_EQ(name, "UTF8_STRING");
  g_list_free(plain);
}

TEST(gtkOxDataObject, FirstRegistrationWithBytesAnswersARepeatedName) {
  OX_REQUIRE_DISPLAY();
  cTwoFormats object;
  cSelection record("x-ox/record");
  object.getSelection(&record.data, 0);
  EXPECT_EQ(record.bytes(), "first");
  EXPECT_EQ(object.requests, 2);  // size and bytes, both from the first registration

  // Bytes that do not match the size given first are not handed on.
  cSelection shifty("x-ox/shifty");
  // Two requests are already counted, so the third gives short with 5 bytes and the fourth longer
  // with 6; the sizes differ and the answer is empty.
  object.getSelection(&shifty.data, 0);
  EXPECT_EQ(shifty.data.length, 0);
}

TEST(cTextObject, TextBytesWithoutTerminatorAndWideCharacters) {
  // Seven characters in 11 bytes: the two German letters take 2 each and the euro sign 3. The
  // literal is split before the e, which is a hex digit and would be read into the escape before
  // it.
  const std::string text = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC";  // "Grüße €"
  cTextObject object(text);
  EXPECT_EQ(object.getNumberOfFormatsAllDragSource(), 4);
  unsigned size = 0;
  // A null buffer asks for the size alone. The four extra characters of copy then show whether the
  // second call writes past that size.
  ASSERT_TRUE(object.oxDataObjectVirtualGetData("UTF8_STRING", 0, nullptr, size));
  EXPECT_EQ(size, text.size());
  std::string copy(size + 4, '#');
  ASSERT_TRUE(object.oxDataObjectVirtualGetData("text/plain", 0, copy.data(), size));
  EXPECT_EQ(copy, text + "####");  // no terminating 0 written

  const void* wide = object.oxDataObjectVirtualGetDataAll("UTF16_STRING", 0, oxSystemSettings::dnd_all, size);
  // Each character takes 4 bytes whatever the format name says, so 7 characters give 28.
  ASSERT_EQ(size, 7u * 4u);
  const char32_t* code = static_cast<const char32_t*>(wide);
  EXPECT_EQ(code[2], U'\u00FC');
  EXPECT_EQ(code[6], U'\u20AC');
  const void* names = object.oxDataObjectVirtualGetDataAll("text/uri-list", 0, oxSystemSettings::dnd_all, size);
  EXPECT_EQ(std::string(static_cast<const char*>(names), size), text);
  EXPECT_EQ(object.oxDataObjectVirtualGetDataAll("text/html", 0, oxSystemSettings::dnd_all, size), nullptr);
  EXPECT_EQ(size, 0u);
}

TEST(cTextObject, PastedDataKeepsItsGivenLength) {
  cTextObject object;
  const char pasted[] = {'a', 'b', 'c', 'd', 'e'};  // no terminating 0 after it
  ASSERT_TRUE(object.oxDataObjectVirtualSetDataAll("STRING", 0, pasted, 3));
  EXPECT_EQ(object.text(), "abc");
  const char withZero[] = {'x', 'y', '\0'};
  ASSERT_TRUE(object.oxDataObjectVirtualSetDataAll("text/plain", 0, withZero, 3));
  EXPECT_EQ(object.text(), "xy");
  const char32_t wide[] = {U'\u00E9', 0xD800, U'z'};  // a lone surrogate becomes U+FFFD
  // 11 of the 12 bytes are passed: two whole characters, 8 bytes, are decoded and the 3 bytes left
  // over are dropped.
  ASSERT_TRUE(object.oxDataObjectVirtualSetDataAll("UTF16_STRING", 0, reinterpret_cast<const char*>(wide),
                                                   sizeof wide - 1));  // the last character is cut off
  EXPECT_EQ(object.text(), "\xC3\xA9\xEF\xBF\xBD");
  EXPECT_FALSE(object.oxDataObjectVirtualSetDataAll("image/png", 0, pasted, 5));
  // The cut-off sequence E2 82 becomes one U+FFFD, not one per byte, and so does C0 80, an
  // overlong form of 0.
  EXPECT_EQ(decodeUtf8("a\xE2\x82" "b\xC0\x80", 6), std::u32string(U"a\uFFFDb\uFFFD"));
}

// --- the system clipboard, seen from a second X client ---
// The display's clipboard is one for all programs on it: these tests run
// alone (the WallClockTest suffix), and they wait on the helper's answers.

TEST(gtkOxClipboardWallClockTest, OtherProgramsReadWhatWeOffer) {
  OX_REQUIRE_DISPLAY();
  gtkOxClipboard clipboard;
  const std::string text = "Gr\xC3\xBC\xC3\x9F" "e\nline";
  clipboard.setClipboardData(new cHtmlObject(text));
  ASSERT_NE(clipboard.getDataObject(), nullptr);

  cHelper utf8("read:UTF8_STRING");
  ASSERT_TRUE(utf8.started());
  // The wait without a text lasts until the helper ends, so the output is complete when it is
  // compared.
  ASSERT_TRUE(utf8.waitFor());
  EXPECT_EQ(utf8.output, "UTF8_STRING " + std::to_string(text.size()) + " " + hexOf(text) + "\n");

  cHelper plain("read:text/plain");
  ASSERT_TRUE(plain.waitFor());
  EXPECT_EQ(plain.output, "text/plain " + std::to_string(text.size()) + " " + hexOf(text) + "\n");

  cHelper html("read:text/html");  // offered, but without bytes: an empty answer of that type
  ASSERT_TRUE(html.waitFor());
  EXPECT_EQ(html.output, "text/html 0 \n");

  cHelper targets("targets");
  ASSERT_TRUE(targets.waitFor());
  for (const char* name : {"text/plain\n", "TEXT\n", "STRING\n", "UTF8_STRING\n", "text/html\n"})
    EXPECT_NE(targets.output.find(name), std::string::npos) << name;

  EXPECT_TRUE(clipboard.checkTextFormatIsAvailable());
  EXPECT_TRUE(clipboard.checkHtmlFormatIsAvailable());
  EXPECT_FALSE(clipboard.checkCustomFormatIsAvailable("x-ox/none"));
}

TEST(gtkOxClipboardWallClockTest, OwnershipEndsWithTheNextObjectAnotherOwnerOrTheClipboard) {
  OX_REQUIRE_DISPLAY();
  bool firstDeleted = false, secondDeleted = false, thirdDeleted = false;
  {
    // The inner block ends the clipboard's life before thirdDeleted is checked, while the bools,
    // which the destructors write, live on outside it.
    gtkOxClipboard clipboard;
    clipboard.setClipboardData(new cDeletionMark(firstDeleted));
    clipboard.setClipboardData(new cDeletionMark(secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);

    cHelper owner("own:UTF8_STRING:from the helper");
    ASSERT_TRUE(owner.waitFor("owned\n"));
    // The loss of ownership is told by an X event, so it takes effect once the main loop has run,
    // whereas replacing the object above deleted the first one at once.
    EXPECT_TRUE(pumpUntil([&] { return secondDeleted; }));
    EXPECT_EQ(clipboard.getDataObject(), nullptr);
    EXPECT_FALSE(clipboard.checkTextFormatIsAvailable());  // only UTF8_STRING on offer
    EXPECT_TRUE(clipboard.checkCustomFormatIsAvailable("UTF8_STRING"));
    owner.closeInput();
    ASSERT_TRUE(owner.waitFor());

    clipboard.setClipboardData(new cDeletionMark(thirdDeleted));
  }
  EXPECT_TRUE(thirdDeleted);
  cHelper after("targets");  // the destroyed clipboard left no owner behind
  ASSERT_TRUE(after.waitFor());
  EXPECT_EQ(after.output, "");
}

TEST(gtkOxClipboardWallClockTest, WithoutDisplayTheObjectIsDeletedNotLeaked) {
  OX_REQUIRE_DISPLAY();
  gchar** env = g_environ_unsetenv(g_get_environ(), "DISPLAY");
  env = g_environ_setenv(env, "OX_CLIPBOARD_HELPER", "nodisplay", TRUE);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  gchar* out = nullptr;
  gint status = -1;
  // g_spawn_sync blocks without running the main loop, which works here because a child without a
  // display asks this process for nothing.
  ASSERT_TRUE(g_spawn_sync(nullptr, argv, env, G_SPAWN_STDERR_TO_DEV_NULL, nullptr, nullptr, &out, nullptr, &status,
                           nullptr));
  g_strfreev(env);
  EXPECT_STREQ(out, "deleted\n");
  g_free(out);
}

}  // namespace
