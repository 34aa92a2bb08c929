/*
 * Feeds numbered actions to a live embedded viewer through zeruZarurereVirtualCallBackAction and
 * checks what comes out: calls of the host's C call-backs, answers written back into the action,
 * and sections added. The host is a record of plain function pointers whose user_data leads back
 * to the recording object. Tests that expect call-backs register this record first, then dispatch,
 * then read the recorded calls. The last test leaves actions aside and registers a plug-in at a
 * second viewer of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/configuration/wxZeruZarurerePluginConfiguration.h"

namespace ox3::test {
namespace {

// One call of a curve call-back as the host received it.
struct viewerActionsCurveCall {
  std::string member;
  std::string section;
  std::string curve;
  int sectionId;
  int curveIndex;
  int exclusive;
  int fromBrowser;
  bool operator==(const viewerActionsCurveCall&) const = default;
};

// A host with every curve call-back and drop_received, recording them.
class viewerActionsHost {
 public:
  viewerActionsHost() {
    // The lambdas below capture nothing, since they must convert to C function pointers, so
    // user_data is their one way back to this object. A copied host would still carry the address
    // of the old one.
    record.user_data = this;
    record.curve_highlighted = [](void* u, const char* s, const char* c, int id, int index, int ex, int br) {
      return static_cast<viewerActionsHost*>(u)->curve("highlighted", s, c, id, index, ex, br);
    };
    record.curve_un_highlighted = [](void* u, const char* s, const char* c, int id, int index, int ex, int br) {
      return static_cast<viewerActionsHost*>(u)->curve("un_highlighted", s, c, id, index, ex, br);
    };
    record.curve_activated = [](void* u, const char* s, const char* c, int id, int index, int ex, int br) {
      return static_cast<viewerActionsHost*>(u)->curve("activated", s, c, id, index, ex, br);
    };
    record.drop_received = [](void* u, const char* target, const char* text) -> const char* {
      auto* self = static_cast<viewerActionsHost*>(u);
      self->drops.emplace_back(target, text);
      // Null stands for "keep the text". Otherwise the pointer leads into dropAnswer and stays
      // good until that string is changed or destroyed.
      return self->dropAnswer.empty() ? nullptr : self->dropAnswer.c_str();
    };
  }
  int curve(const char* member, const char* s, const char* c, int id, int index, int ex, int br) {
    curves.push_back({member, s, c, id, index, ex, br});
    return 1;
  }

  _ox_didivov_callback_type record{};
  std::vector<viewerActionsCurveCall> curves;
  std::vector<std::pair<std::string, std::string>> drops;
  std::string dropAnswer;
};

class wxDidIvovWidgetWrapperViewerActionsTest : public embedViewerFixture {
 protected:
  // Asks through the C interface and reads the first result line. at() and stoi() throw on a
  // missing or non-numeric line, which fails the test instead of giving a false count.
  int sectionCount() {
    EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
    return std::stoi(results(id).at(0));
  }
  viewerActionsHost host;
};

TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, CurveActionsReachTheirCallBackWithNamesNumbersAndFlags) {
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  // Each event has a pair of numbers, the even one for fromBrowser 0 and the odd one for 1. The
  // exclusive flag varies independently, so swapped flags would show: 236 would give 0, 1 instead
  // of 1, 0.
  const struct {
    unsigned number;
    const char* member;
    bool exclusive;
    int fromBrowser;
  } cases[] = {{236, "highlighted", true, 0},    {237, "highlighted", false, 1}, {238, "un_highlighted", false, 0},
               {239, "un_highlighted", true, 1}, {240, "activated", true, 0},    {241, "activated", false, 1}};
  for (const auto& c : cases) {
    host.curves.clear();
    wxZeruZarurereAction action(false, c.number);
    action.flagArgument = c.exclusive;
    action.setStringArgument("tran1", 0);
    action.setStringArgument("v(out)", 1);
    action.setIntArgument(7, 0);
    // 2^32 + 3 does not fit a 32-bit int; the call-back is expected to get the low 32 bits, 3.
    action.setIntArgument((1ll << 32) + 3, 1);
    viewer().zeruZarurereVirtualCallBackAction(action);
    const std::vector<viewerActionsCurveCall> expected{
        {c.member, "tran1", "v(out)", 7, 3, c.exclusive ? 1 : 0, c.fromBrowser}};
    EXPECT_EQ(host.curves, expected) << c.number;
  }

  // One or three text arguments call nothing.
  host.curves.clear();
  for (unsigned texts : {1u, 3u}) {
    wxZeruZarurereAction action(false, 240u);
    for (unsigned n = 0; n < texts; ++n) action.setStringArgument("x", n);
    viewer().zeruZarurereVirtualCallBackAction(action);
  }
  EXPECT_TRUE(host.curves.empty());

  // The viewer's own report of an activation in the browser.
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_section \"activated\""), 0);
  wxZeruZarurereWidgetImpl& explorer = *viewer().getExplorer();
  unsigned index = 0;
  ASSERT_TRUE(explorer.dataFile.getDataSectionIndexFromName("activated", index));
  ox3::cCurvePlotDataSection* section = explorer.dataFile.getDataSectionFromIndex(index);
  // The activation below names variable 0, so the section needs a curve first. The section pointer
  // was fetched before this command and is used after it, so the test relies on the section object
  // staying where it is.
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_curve \"activated\" \"probe\" 0 \"t\" \"y\" 0 1 1 2"), 0);
  ASSERT_FALSE(section->mVariables.empty());
  explorer.zeruZarurereVirtualCurveActivatedFromBrowser(section, 0, {}, true);
  ASSERT_EQ(host.curves.size(), 1u);
  EXPECT_EQ(host.curves[0].member, "activated");
  EXPECT_EQ(host.curves[0].curve, section->mVariables[0].name);
  EXPECT_EQ(host.curves[0].sectionId, section->mIdentifier);
  EXPECT_EQ(host.curves[0].fromBrowser, 1);
}

TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, DropsRunXmlCommandsThenReachTheHostWhoMayReplaceTheText) {
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  const int before = sectionCount();
  const std::string xml = "<ox_didivov_command>\nadd_section \"dropped\"\n</ox_didivov_command>\n";
  wxZeruZarurereAction drop("plot 1", 254u, xml);
  viewer().zeruZarurereVirtualCallBackAction(drop);
  EXPECT_EQ(sectionCount(), before + 1);
  ASSERT_EQ(host.drops.size(), 1u);
  EXPECT_EQ(host.drops[0], std::make_pair(std::string("plot 1"), xml));
  // dropAnswer is still empty, so the host answers null: the text stays as dropped, and the action
  // is not marked handled although its command has run.
  EXPECT_EQ(drop.getStringArgument(0), xml);
  EXPECT_FALSE(drop.handled);

  // 255 hands the plot name on as the target, while 251 gives the host an empty target even though
  // the action holds "ignored". The empty answer in the second row becomes null and leaves "plain"
  // in place.
  const struct {
    unsigned number;
    const char* plot;
    const char* answer;
    const char* target;
    const char* text;
  } cases[] = {{255, "table 2", "translated", "table 2", "translated"},
               {251, "ignored", "", "", "plain"},
               {251, "ignored", "mine", "", "mine"}};
  for (const auto& c : cases) {
    host.drops.clear();
    host.dropAnswer = c.answer;
    wxZeruZarurereAction action(c.plot, c.number, "plain");
    viewer().zeruZarurereVirtualCallBackAction(action);
    ASSERT_EQ(host.drops.size(), 1u) << c.number;
    EXPECT_EQ(host.drops[0], std::make_pair(std::string(c.target), std::string("plain"))) << c.number;
    EXPECT_EQ(action.getStringArgument(0), c.text) << c.number;
  }
}

TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, PlugInCommandsAnswerTheirCodeAndResultLines) {
  const int sections = sectionCount();
  const struct {
    const char* command;
    long long code;
    std::vector<std::string> lines;
  } cases[] = {{"get_number_of_sections", 0, {std::to_string(sections)}}, {"get_section_name 999", 1, {}}};
  for (const auto& c : cases) {
    // The command is text 0 and "page" text 1. The result lines replace the whole list, so "page"
    // must be gone even after the failing command, which leaves the list empty.
    wxZeruZarurereAction action(std::string(), 258u, std::string(c.command));
    action.setStringArgument("page", 1);
    viewer().zeruZarurereVirtualCallBackAction(action);
    EXPECT_TRUE(action.handled) << c.command;
    // Starts at a value that no row expects, so a return value left unset cannot pass for success.
    long long code = -1;
    EXPECT_TRUE(action.getIntReturnValue(code, 0));
    EXPECT_EQ(code, c.code) << c.command;
    EXPECT_EQ(action.stringArguments, c.lines) << c.command;
  }
}

TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, TheCommandFileEditorsRunReachesTheFile) {
  oxTestTempDirectory dir{"oxembedactions"};
  const std::string file = (dir / "edited.cmd").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the viewer reads it.
  std::ofstream(file) << "add_section \"from the editor\"\n";
  const int before = sectionCount();
  wxZeruZarurereAction run(false, 202u, file);
  viewer().zeruZarurereVirtualCallBackAction(run);
  EXPECT_EQ(sectionCount(), before + 1);
}

// Both exits without a question tell the host to close the viewer. Only
// the host's forced close ("close 1") ends the session; the user's answer
// to the viewer's own question (175) leaves the end to the host, so a host
// that keeps the viewer finds it taking commands.
TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, OnlyTheHostsForcedCloseEndsTheSession) {
  // The order of the rows matters: both use the fixture's viewer, and "close 1" ends its session,
  // so it has to come last.
  const struct {
    const char* how;
    unsigned number;
    bool ended;
  } exits[] = {{"answered question", 175, false}, {"close 1", 284, true}};
  for (const auto& exit : exits) {
    embedRecordingHost closing;
    ASSERT_EQ(gtk_didivov_register_callback(id, &closing.record), 0);
    wxZeruZarurereAction action(false, exit.number);
    viewer().zeruZarurereVirtualCallBackAction(action);
    EXPECT_TRUE(action.handled) << exit.how;
    EXPECT_EQ(closing.of(1).size(), 1u) << exit.how;
    EXPECT_EQ(viewer().getFlagExiting(), exit.ended) << exit.how;
    EXPECT_EQ(gtk_didivov_execute_command(id, "get_status") == 0, !exit.ended) << exit.how;
    // closing dies at the end of this round, so the viewer's record is replaced with null first.
    // This has to answer 0 even after "close 1", when get_status no longer does.
    ASSERT_EQ(gtk_didivov_register_callback(id, nullptr), 0);
  }
}

// A GUI plug-in whose answers name it, give two menu entries and then a
// toolkit the viewer does not have.
int viewerActionsPluginProperty(void*, int index, ox_didivov_gtk_property_type* answer) {
  static const struct {
    int id;
    int kind;
    int integer;
    const char* text;
  } answers[] = {{ox_didivov_gtk_plugin_name, ox_didivov_gtk_text, 0, "Probe"},
                 {ox_didivov_gtk_plugin_number_of_menu_entries, ox_didivov_gtk_integer, 2, nullptr},
                 {ox_didivov_gtk_plugin_menu_entry_label, ox_didivov_gtk_text, 0, "One"},
                 {ox_didivov_gtk_plugin_menu_entry_label, ox_didivov_gtk_text, 0, "Two"},
                 {ox_didivov_gtk_plugin_toolkit, ox_didivov_gtk_text, 0, "other"}};
  if (index < 0 || index >= int(std::size(answers))) return 1;
  answer->id = answers[index].id;
  answer->kind = answers[index].kind;
  answer->integer_value = answers[index].integer;
  answer->text = answers[index].text;
  return 0;
}

void* viewerActionsPluginCreate(void*, void*, void*, unsigned) { return nullptr; }

TEST_F(wxDidIvovWidgetWrapperViewerActionsTest, AHostsPlugInIsListedAndGetsItsExtensionsMenuEvenIfForeign) {
  // A viewer with a menu bar.
  GtkWidget* withMenu = gtk_didivov_create_widget(0, 0, 300, 200, 39 | 16);
  ASSERT_NE(withMenu, nullptr);
  ASSERT_TRUE(waitReady(withMenu));
  gtkDidIvovWidget& other = *viewerOf(withMenu);
  ox_didivov_gtk_plugin_type plugin{};
  // The plug-in's own address serves as context, a value the test can recognise again in the
  // viewer's list.
  plugin.context = &plugin;
  plugin.get_plugin_property = viewerActionsPluginProperty;
  plugin.create_widget = viewerActionsPluginCreate;
  const size_t before = other.getConfiguration().plugins.size();
  EXPECT_EQ(gtk_didivov_register_plugin(withMenu, &plugin), 0);
  const auto& plugins = other.getConfiguration().plugins;
  ASSERT_EQ(plugins.size(), before + 1);
  // Taken after the registration, because a growing vector may move its elements. The new entry is
  // expected at the back, behind whatever was listed before.
  const wxZeruZarurerePluginConfiguration& listed = plugins.back();
  EXPECT_EQ(listed.mName, "Probe");
  EXPECT_EQ(listed.mFunctions.mContext, &plugin);
  EXPECT_EQ(listed.mLibraryHandle, nullptr);
  ASSERT_EQ(listed.mMenuEntries.size(), 2u);
  EXPECT_EQ(listed.mMenuEntries[1].mLabel, "Two");
  // Command numbers are given out even though the plug-in named the toolkit "other".
  EXPECT_NE(listed.mMenuCommandId, 0);
  EXPECT_NE(listed.mMenuEntries[0].mCommandId, 0);
  EXPECT_EQ(gtk_didivov_destroy_widget(withMenu), 0);
}

}  // namespace
}  // namespace ox3::test
