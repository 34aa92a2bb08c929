#include "embed/viewer/wxDidIvovControlPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "embed/viewer/wxDidIvovCommandLogger.h"
#include "tests/embed/controlPanelTestSupport.h"

namespace ox3::test {
namespace {

using namespace didIvovControlPanel;

// A target answering each command with the code and lines given for it,
// so that the codes the viewer seldom gives (queued, busy, unknown) show.
class controlPanelScriptedTarget : public cControlPanelVirtual {
 public:
  struct cAnswer {
    int code;
    std::vector<std::string> lines;
  };
  int controlPanelVirtualExecuteCommand(const std::string& command) override {
    sent.push_back(command);
    const cAnswer& answer = answers[command];
    pointers.clear();
    for (const std::string& line : answer.lines) pointers.push_back(line.c_str());
    pointers.push_back(nullptr);
    return answer.code;
  }
  const char** controlPanelVirtualGetCommandResults() override {
    return pointers.size() > 1 ? pointers.data() : nullptr;
  }
  int controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type*) override { return 0; }

  std::map<std::string, cAnswer> answers;
  std::vector<std::string> sent;
  std::vector<const char*> pointers;
};

class wxDidIvovControlPanelTest : public controlPanelFixture {
 protected:
  // Sends one line through the Commands page's entry and button.
  void typeAndExecute(const std::string& line) {
    cPanelCommands* page = panel->getCommandsPage();
    page->getCommandEntry()->setText(line);
    click(page->findButton(cPanelCommands::textCommandEvent));
  }
  static bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(wxDidIvovControlPanelTest, EveryCommandShowsWithItsOutcomeAndReachesTheViewer) {
  const std::string sections = ask("get_number_of_sections");
  clearCommunication();
  click(panel->getCommandsPage()->findButton(cPanelCommands::textCommandEvent));
  typeAndExecute("get_number_of_sections");
  typeAndExecute("debug_mode_off");
  typeAndExecute("get_section_name 99");
  click(panel->getCommandsPage()->findButton(cPanelCommands::getStatusEvent));
  const std::vector<std::string> lines = recorded();
  // What get_status answers depends on the viewer's state; the panel shows
  // the command and one outcome line for it.
  const std::string head = "> <enter your command here>\nerror\n> get_number_of_sections\n" + sections +
                           "\n> debug_mode_off\nok\n> get_section_name 99\nerror\n> get_status\n";
  const std::string shown = communication();
  ASSERT_EQ(shown.substr(0, head.size()), head);
  const std::string statusOutcome = shown.substr(head.size());
  EXPECT_TRUE(statusOutcome == "ok\n" || statusOutcome == "error\n" || statusOutcome == "queued\n") << statusOutcome;
  // The viewer's own recording of what its dispatcher ran; the wrapper's
  // own commands and the unparsed line never reach it.
  EXPECT_EQ(lines, (std::vector<std::string>{"get_number_of_sections", "get_number_of_sections",
                                              "get_section_name 99", "get_status"}));
}

TEST_F(wxDidIvovControlPanelTest, QueryFormsTakeTheFirstLineOnlyWhenItFits) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_section \"queried\""), 0);
  const int sections = std::stoi(ask("get_number_of_sections"));
  clearCommunication();
  int number = -7;
  EXPECT_EQ(panel->controlPanelVirtualExecuteCommand("get_number_of_sections", number), 0);
  EXPECT_EQ(number, sections);
  // A name is no number: 1 although the command succeeded, and logged.
  number = -7;
  EXPECT_EQ(panel->controlPanelVirtualExecuteCommand("get_section_name " + std::to_string(sections - 1), number), 1);
  EXPECT_EQ(number, -7);
  std::string text = "untouched";
  EXPECT_EQ(panel->controlPanelVirtualExecuteCommand("debug_mode_off", text), 1);
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(panel->controlPanelVirtualExecuteCommand("get_section_name 99", text), 1);
  EXPECT_EQ(panel->controlPanelVirtualExecuteCommand("get_section_name " + std::to_string(sections - 1), text), 0);
  EXPECT_EQ(text, "queried");
  EXPECT_EQ(communication(), "> get_number_of_sections\n" + std::to_string(sections) + "\n> get_section_name " +
                                 std::to_string(sections - 1) + "\nqueried\n> debug_mode_off\nok\n" +
                                 "> get_section_name 99\nerror\n> get_section_name " + std::to_string(sections - 1) +
                                 "\nqueried\n");
}

TEST_F(wxDidIvovControlPanelTest, OutcomeWordsFollowTheCodeAndOnlyCommandsCheckTheLimit) {
  controlPanelScriptedTarget target;
  target.answers = {{"two", {0, {"first", "second"}}}, {"none", {0, {}}},     {"queued", {11, {"hidden"}}},
                    {"busy", {13, {}}},                {"missing", {2, {}}}, {"unknown", {14, {}}},
                    {"twelve", {0, {"12", "x"}}},      {"word", {0, {"w12"}}}};
  auto* own = new wxDidIvovControlPanel(viewer().getExplorer(), target);
  cPanelCommunication* page = own->getCommunicationPage();
  ASSERT_NE(page, nullptr);
  for (const char* command : {"two", "none", "queued", "busy", "missing", "unknown"})
    own->controlPanelVirtualExecuteCommand(command);
  EXPECT_EQ(textOf(page->getTextView()),
            "> two\nfirst\nsecond\n> none\nok\n> queued\nqueued\n> busy\nthread_error\n> missing\nfile_not_found\n"
            "> unknown\n");
  int number = 0;
  EXPECT_EQ(own->controlPanelVirtualExecuteCommand("twelve", number), 0);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(own->controlPanelVirtualExecuteCommand("word", number), 1);
  EXPECT_EQ(own->controlPanelVirtualExecuteCommand("queued", number), 1);
  EXPECT_EQ(number, 12);

  // Exactly 10000 bytes keep growing; one more and the next command
  // starts afresh. Result lines never check.
  page->on_commandEvent(cPanelBase::clearEvent);
  page->addCommandresult(std::string(9999, 'a'));
  own->controlPanelVirtualExecuteCommand("none");
  EXPECT_EQ(textOf(page->getTextView()), std::string(9999, 'a') + "\n> none\nok\n");
  page->on_commandEvent(cPanelBase::clearEvent);
  page->addCommandresult(std::string(10000, 'a'));
  page->addCommandresult(std::string(20000, 'b'));
  EXPECT_EQ(textOf(page->getTextView()).size(), 30002u);
  own->controlPanelVirtualExecuteCommand("none");
  EXPECT_EQ(textOf(page->getTextView()), "> none\nok\n");
  delete own;
}

TEST_F(wxDidIvovControlPanelTest, GuiOptionsSendTheStateAfterTheClick) {
  cPanelGuiOptions* page = panel->getGuiOptionsPage();
  // Flags 39 build no menu bar: the box says so without a line sent.
  EXPECT_FALSE(page->getMenuBarBox()->isChecked());
  EXPECT_TRUE(page->getNotebookWithTabsBox()->isChecked());
  EXPECT_EQ(communication(), "");
  click(page->getNotebookWithTabsBox());
  EXPECT_FALSE(viewer().getConfiguration().useNotebookWithTabs);
  click(page->getNotebookWithTabsBox());
  EXPECT_TRUE(viewer().getConfiguration().useNotebookWithTabs);
  EXPECT_EQ(entriesOf(page->getSideBarStyleChoice()),
            (std::vector<std::string>{"permanent_left", "permanent_right", "temporary_left", "temporary_right",
                                      "none"}));
  select(page->getToolBarStyleChoice(), 1);
  select(page->getSideBarStyleChoice(), 2);
  EXPECT_EQ(communication(),
            "> set_option use_notebook_with_tabs 0\nok\n> set_option use_notebook_with_tabs 1\nok\n"
            "> set_option tool_bar_style permanent_left\nok\n> set_option side_bar_style temporary_left\nok\n");
  const std::vector<std::string> lines = recorded();
  EXPECT_TRUE(contains(lines, "set_option use_notebook_with_tabs 0")) << ::testing::PrintToString(lines);
}

TEST_F(wxDidIvovControlPanelTest, DataPageListsWhatTheViewerAnswersAndNamesTheCurve) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_section \"panel\""), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_curve \"panel\" \"probe\" 0 \"t\" \"y\" 0 1 1 2"), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_curve \"panel\" \"second\" 0 \"t\" \"y\" 0 1 3 4"), 0);
  const int sections = std::stoi(ask("get_number_of_sections"));
  std::vector<std::string> sectionNames;
  for (int i = 0; i < sections; ++i) sectionNames.push_back(ask("get_section_name " + std::to_string(i)));
  const int count = std::stoi(ask("get_section_number_of_curves \"panel\""));
  const int sweeps = std::stoi(ask("get_section_number_of_sweep_variables \"panel\""));
  std::vector<std::string> curveNames;
  for (int i = sweeps; i < count; ++i) curveNames.push_back(ask("get_curve_name \"panel\" " + std::to_string(i)));
  ASSERT_TRUE(contains(curveNames, "probe") && contains(curveNames, "second")) << ::testing::PrintToString(curveNames);

  cPanelData* page = panel->getDataPage();
  page->getSectionEntry()->setText("old");
  click(page->findButton(cPanelData::readSectionsEvent));
  EXPECT_EQ(entriesOf(page->getSectionChoice()), sectionNames);
  EXPECT_EQ(std::string(page->getSectionEntry()->getText()), "*");
  EXPECT_EQ(std::string(page->getCurveEntry()->getText()), "*");

  // Untouched entries plot the curve "*" of section "*" into plot "*".
  clearCommunication();
  click(page->findButton(cPanelData::plotCurveEvent));
  EXPECT_EQ(communication().substr(0, communication().find('\n')), "> add_curve_to_plot_by_name \"*\" \"*\" \"*\"");

  const auto at = std::find(sectionNames.begin(), sectionNames.end(), "panel");
  select(page->getSectionChoice(), int(at - sectionNames.begin()));
  EXPECT_EQ(std::string(page->getSectionEntry()->getText()), "panel");
  EXPECT_EQ(entriesOf(page->getCurveChoice()), curveNames);
  select(page->getCurveChoice(), int(curveNames.size()) - 1);
  EXPECT_EQ(std::string(page->getCurveEntry()->getText()), curveNames.back());

  clearCommunication();
  click(page->getUnhighlightOthersBox());
  click(page->findButton(cPanelData::highlightCurveEvent));
  EXPECT_EQ(communication().substr(0, communication().find('\n')),
            "> highlight_curve \"panel\" \"" + curveNames.back() + "\" 0");
  click(page->findButton(cPanelData::readPlotsEvent));
  const int plots = std::stoi(ask("get_number_of_plots"));
  EXPECT_EQ(int(page->getPlotChoice()->getNumberOfChoices()), plots);
  EXPECT_EQ(std::string(page->getPlotEntry()->getText()), "*");
}

TEST_F(wxDidIvovControlPanelTest, NewPlotsCountUpAndExistingPlotsAreFoundByName) {
  cPanelNewPlot* page = panel->getNewPlotPage();
  EXPECT_EQ(std::string(page->getNameEntry()->getText()), "analog 1");
  const int before = std::stoi(ask("get_number_of_plots"));
  clearCommunication();
  // Before any kind is chosen the kind is empty between name and flag.
  click(page->findButton(cPanelNewPlot::addNewPlotEvent));
  EXPECT_EQ(communication().substr(0, communication().find('\n')), "> add_plot \"analog 1\"  1");
  EXPECT_EQ(std::string(page->getNameEntry()->getText()), " 2");
  select(page->getPlotKindChoice(), 0);
  EXPECT_EQ(std::string(page->getNameEntry()->getText()), "analog 2");
  clearCommunication();
  click(page->findButton(cPanelNewPlot::addNewPlotEvent));
  EXPECT_EQ(communication(), "> add_plot \"analog 2\" analog 1\nanalog 2\n");
  EXPECT_EQ(std::string(page->getNameEntry()->getText()), "analog 3");
  EXPECT_EQ(std::string(panel->getDataPage()->getPlotEntry()->getText()), "analog 2");
  EXPECT_EQ(std::stoi(ask("get_number_of_plots")), before + 1);
  EXPECT_TRUE(contains(recorded(), "add_plot \"analog 2\" analog 1"));

  cPanelExistingPlot* existing = panel->getExistingPlotPage();
  existing->getNameEntry()->setText("stale");
  click(existing->findButton(cPanelExistingPlot::readPlotsEvent));
  std::vector<std::string> names;
  for (int i = 0; i < before + 1; ++i) names.push_back(ask("get_plot_name " + std::to_string(i)));
  EXPECT_EQ(entriesOf(existing->getPlotChoice()), names);
  EXPECT_EQ(std::string(existing->getNameEntry()->getText()), "");
  const auto at = std::find(names.begin(), names.end(), "analog 2");
  ASSERT_NE(at, names.end());
  select(existing->getPlotChoice(), int(at - names.begin()));
  clearCommunication();
  click(existing->findButton(cPanelExistingPlot::makeVisibleEvent));
  click(existing->findButton(cPanelExistingPlot::clearPlotEvent));
  EXPECT_EQ(communication(), "> make_plot_visible \"analog 2\"\nok\n> clear_plot \"analog 2\"\nok\n");
}

TEST_F(wxDidIvovControlPanelTest, SamplesToDragAndDropsInTheChosenFormatOnly) {
  cPanelDnd* page = panel->getDndPage();
  EXPECT_EQ(textOf(page->getDragSourceView()),
            "<?xml version=\"1.0\" ?>\n<ox_didivov_command>\n</ox_didivov_command>\n");
  select(page->getSampleChoice(), 1);
  std::vector<std::string> lines;
  std::istringstream csv(textOf(page->getDragSourceView()));
  for (std::string line; std::getline(csv, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "x,y");
  EXPECT_EQ(lines[1], "0,0");
  EXPECT_EQ(lines[2], "0.3142,0.309056");
  EXPECT_EQ(lines[3], "0.6284,0.587851");
  EXPECT_EQ(lines[11], "3.142,-0.000407346");
  EXPECT_EQ(lines[21], "");
  select(page->getSampleChoice(), 2);
  const std::string html = textOf(page->getDragSourceView());
  EXPECT_NE(html.find("<TR>\n<TD>3.142</TD>\n<TD>-1</TD>\n</TR>\n"), std::string::npos) << html;
  EXPECT_EQ(html.substr(html.size() - 35), "</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n\n");

  // The drop formats: the viewer's two, then the framework's text and HTML.
  const std::vector<std::string> formats = entriesOf(page->getDropFormatChoice());
  ASSERT_GE(formats.size(), 4u);
  EXPECT_EQ(formats[0], "marnel/didIvovXml");
  EXPECT_EQ(formats[1], "marnel/didIvovXmlSpice");
  EXPECT_TRUE(contains(formats, "text/plain") && contains(formats, "text/html"));
  EXPECT_EQ(panel->getDropFormats().getFormats().size(), 1u);
  EXPECT_EQ(panel->getDropFormats().getFormats().at(0).name, "marnel/didIvovXml");
  const int htmlIndex = int(std::find(formats.begin(), formats.end(), "text/html") - formats.begin());
  select(page->getDropFormatChoice(), htmlIndex);
  ASSERT_EQ(panel->getDropFormats().getFormats().size(), 1u);
  EXPECT_EQ(panel->getDropFormats().getFormats().at(0).name, "text/html");

  const std::string dropped = "<b>a</b>\r\nb\r\n";
  EXPECT_FALSE(panel->on_drop(0, 0, "text/html", dropped.data(), unsigned(dropped.size())));
  EXPECT_EQ(textOf(page->getDropTargetView()), "");
  ASSERT_TRUE(panel->getNotebook()->switchToNotebookTab(panel->getDropPageIndex()));
  ASSERT_TRUE(gtkPumpUntil([&] { return page->checkWidgetIsShown(); }));
  EXPECT_TRUE(panel->on_drop(0, 0, "text/html", dropped.data(), unsigned(dropped.size())));
  EXPECT_EQ(textOf(page->getDropTargetView()), "<b>a</b>\nb\n");
  EXPECT_FALSE(panel->on_drop(0, 0, "image/png", "x", 1));
  EXPECT_EQ(textOf(page->getDropTargetView()), "<b>a</b>\nb\n");
}

TEST_F(wxDidIvovControlPanelTest, PanelAndLoggerShareTheAreaBelowTheViewer) {
  int x = 0, y = 0, width = 0, height = 0;
  viewer().resizeManagedWidget(0, 0, 640, 301);
  viewer().getExplorer()->getWidgetPositionAndSize(x, y, width, height);
  EXPECT_EQ(height, 150);
  panel->getWidgetPositionAndSize(x, y, width, height);
  EXPECT_EQ(y, 150);
  EXPECT_EQ(height, 151);

  ASSERT_EQ(gtk_didivov_execute_command(id, "show_command_logger 1"), 0);
  EXPECT_TRUE(gtkPumpUntil([&] { return !panel->checkWidgetIsShown(); }));
  ASSERT_EQ(gtk_didivov_execute_command(id, "show_control_panel 1"), 0);
  EXPECT_TRUE(gtkPumpUntil([&] {
    return panel->checkWidgetIsShown() && !viewer().getCommandLogger()->checkWidgetIsShown();
  }));
  ASSERT_EQ(gtk_didivov_execute_command(id, "show_control_panel 0"), 0);
  EXPECT_TRUE(gtkPumpUntil([&] { return !panel->checkWidgetIsShown(); }));

  // Busy and idle reach the panel too.
  wxZeruZarurereAction busy(false, 266u);
  viewer().zeruZarurereVirtualCallBackAction(busy);
  EXPECT_FALSE(panel->checkWidgetIsEnabled());
  wxZeruZarurereAction idle(false, 267u);
  viewer().zeruZarurereVirtualCallBackAction(idle);
  EXPECT_TRUE(panel->checkWidgetIsEnabled());
}

}  // namespace
}  // namespace ox3::test
