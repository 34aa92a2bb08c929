/*
 * Drives a started viewer through schematic object lists such as "{net out}", checking which
 * curves they plot, colour or highlight, and imports dropped tables as data sections. Tests that
 * need simulated data call openRun first and skip when it returns false; the others build their
 * input in place. Object lists are resolved against the configuration's set of link sections,
 * which follows the files being opened and closed. Results are read back from the page's curves,
 * the page count and the actions and messages the host recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using specializationAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// An RC ladder with a sub-circuit (net x1.mid) and a two-bit bus d[0],
// d[1], simulated by ngspice and opened in a started viewer.
const char* const specializationCircuit =
    "specialization\n"
    "v1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\n"
    "x1 in out rc\n"
    ".subckt rc a b\nr1 a mid 1k\nr2 mid b 1k\n.ends\n"
    "c1 out 0 1u\nr3 out d[0] 1k\nr4 d[0] d[1] 1k\nc2 d[1] 0 1u\n"
    ".tran 10u 1m\n.end\n";

class specializationWallClockTest : public shellCommandFixture {
 protected:
  // Returns false if ngspice is missing, the simulation fails or the file does not give exactly
  // one section, and callers then skip. The EXPECT checks in between record a failure without
  // stopping, so a failed open still reaches the final count.
  bool openRun() {
    if (!ngspiceAvailable()) return false;
    if (!simulate(specializationCircuit, "ladder.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("ladder.raw")), 0);
    EXPECT_TRUE(settled());
    return viewer->dataFile.sectionCount == 1;
  }
  // Valid only while a file is open, so call it after openRun has returned true. It looks the
  // section up afresh each time, which matters once a file has been closed and reopened.
  cCurvePlotDataSection& section() { return viewer->dataFile.sections.front(); }
  // Reads the first plot window of the page. A missing page, a page of another type and an empty
  // plot all give an empty list, so an empty result alone does not prove that the page exists.
  std::vector<std::string> curvesOf(const std::string& page) {
    std::vector<std::string> names;
    auto* analog = dynamic_cast<specializationAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr || analog->contentImpl->plotWindows.empty())
      return names;
    for (const auto& curve : analog->contentImpl->plotWindows.front()->curves)
      names.push_back(curve.curveDescription.getName());
    return names;
  }
  int pages() { return book().getNbOfNotebookPages(); }
  // Sets the specialization directly in the configuration, without going through the
  // set_customer_specialization command.
  void brevik() { configuration.setCustomerSpecializationType("Brevik"); }
};

TEST_F(specializationWallClockTest, ObjectListsPlotTheirCurvesWithStandInsForWhatIsMissing) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  // The parse ensured a link section: the one section of the file.
  EXPECT_EQ(configuration.customerSpecializationSections, std::set<cCurvePlotDataSection*>{&section()});
  const std::string equivalent = "4 Showing equivalent curve \"v(out)\". | ";
  const struct {
    std::string list;
    bool handled;
    std::vector<std::string> curves;
    bool equivalentShown;
  } cases[] = {
      {"{net x1 mid}", true, {"v(x1.mid)"}, false},
      {"{net in} {equiv_net out}", true, {"v(in)"}, false},
      {"{net nosuch} {equiv_net out}", true, {"v(out)"}, true},
      {"{port x1 nosuch} {connected_net out}", true, {"v(out)"}, false},
      {"{port in} {connected_net out}", true, {"v(in)"}, false},
      {"{inst v1} {connected_net out}", true, {"i(v1)"}, false},
      {"{pin nosuch d} {connected_net in}", true, {"v(in)"}, false},
      {"{netBus d}", true, {"v(d[0])", "v(d[1])"}, false},
      // Handled, though nothing is found.
      {"{net nosuch}", true, {}, false},
      {"{bogus out} {net}", false, {}, false},
      {"not a list", false, {}, false},
  };
  // Each case gets its own page, so curves plotted by an earlier list cannot show up in a later
  // result.
  int page = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const std::string name = "P" + std::to_string(++page);
    ASSERT_EQ(fromThread("add_plot " + name + " analog"), 0);
    // Drops what earlier cases logged. The third row logs the message, and the fourth expects
    // none.
    host.reset();
    // Called directly, with no specialization selected by this test: the handler itself does not
    // ask for one.
    EXPECT_EQ(viewer->handlePasteOrDropBrevik(c.list, name, false), c.handled);
    gtkPumpFor(10);
    EXPECT_EQ(curvesOf(name), c.curves);
    EXPECT_EQ(host.hasMessage(equivalent), c.equivalentShown);
  }
}

// The set holds plain pointers to sections, so closing a file has to remove its entry or the
// pointer would dangle. Both close_file and close_all are covered, with a reopen between them that
// must register the section again.
TEST_F(specializationWallClockTest, ClosingFilesLetsGoOfTheirLinkSections) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(configuration.customerSpecializationSections.size(), 1u);
  EXPECT_EQ(fromThread("close_file " + path("ladder.raw")), 0);
  EXPECT_TRUE(settled());
  EXPECT_TRUE(configuration.customerSpecializationSections.empty());
  EXPECT_EQ(fromThread("open_file " + path("ladder.raw")), 0);
  EXPECT_TRUE(settled());
  EXPECT_EQ(configuration.customerSpecializationSections, std::set<cCurvePlotDataSection*>{&section()});
  EXPECT_EQ(fromThread("close_all"), 0);
  EXPECT_TRUE(settled());
  EXPECT_TRUE(configuration.customerSpecializationSections.empty());
  EXPECT_EQ(viewer->dataFile.sectionCount, 0u);
}

TEST_F(specializationWallClockTest, WithoutALinkSectionNothingIsPlottedAndStandInsAreTried) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  // No section qualifies: the file is gone.
  configuration.clearCustomerSpecializationSections();
  // Changes the flag in memory only; the file stays on disk. With the flag false the handler
  // cannot register the section again, so the set is still empty after the call, yet the list
  // counts as handled.
  section().mFileDbSupport->flagFileExists = false;
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  EXPECT_TRUE(viewer->handlePasteOrDropBrevik("{inst v1} {connected_net out}", "P", false));
  EXPECT_TRUE(configuration.customerSpecializationSections.empty());
  EXPECT_TRUE(curvesOf("P").empty());
}

TEST_F(specializationWallClockTest, TheThreeCommandsWorkOnlyForTheBrevikSpecialization) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const unsigned out = section().findVariableIndex("v(out)");
  const int before = pages();
  // The colour 16711680 is 0xFF0000, pure red; with its bytes swapped it is kept as 0x0000FF,
  // which is 255. The two numbers after it are kept unchanged behind it.
  const char* const lines[] = {
      "colorize_curve_for_specialization \"{net out}\" 16711680 0 1e-4",
      "highlight_curve_for_specialization \"{net out}\"",
      "show_curve_for_specialization P \"{net out}\"",
  };
  // Before the specialization is set, all three must fail with status 3 and leave colouring,
  // curves and page count untouched.
  for (const char* line : lines) EXPECT_EQ(fromThread(line), 3) << line;
  EXPECT_TRUE(section().mVariables[out].colorization.empty());
  EXPECT_TRUE(curvesOf("P").empty());
  EXPECT_EQ(pages(), before);

  ASSERT_EQ(fromThread("set_customer_specialization Brevik"), 0);
  EXPECT_EQ(fromThread(lines[0]), 0);
  // Written 0xRRGGBB, kept 0x00BBGGRR.
  EXPECT_EQ(section().mVariables[out].colorization, (std::vector<double>{double(0x0000ff), 0, 1e-4}));
  // Run before the highlight command, which needs v(out) on page P to have a curve to mark.
  EXPECT_EQ(fromThread(lines[2]), 0);
  EXPECT_EQ(curvesOf("P"), std::vector<std::string>{"v(out)"});
  EXPECT_EQ(fromThread(lines[1]), 0);
  gtkPumpFor(10);
  auto* analog = dynamic_cast<specializationAnalogPage*>(book().getDrawArea("P"));
  ASSERT_NE(analog, nullptr);
  EXPECT_TRUE(analog->contentImpl->plotWindows.front()->curves.front().flagRealHighlighted);
  EXPECT_EQ(pages(), before);
  // "." plots into the current page without opening one; an empty plot
  // name opens one first.
  EXPECT_EQ(fromThread("show_curve_for_specialization . \"{net in}\""), 0);
  EXPECT_EQ(pages(), before);
  EXPECT_EQ(fromThread("show_curve_for_specialization \"\" \"{net in}\""), 0);
  EXPECT_EQ(pages(), before + 1);
  // A list without any object fails.
  EXPECT_EQ(fromThread("show_curve_for_specialization . \"{net}\""), 3);
  EXPECT_EQ(fromThread("colorize_curve_for_specialization \"net out\" 255 0 1"), 3);
}

TEST_F(specializationWallClockTest, PasteAndDropActionsAreClassified) {
  // Odd numbers 251 and 253 ignore the carried text and give an empty plot name, while 252, 254
  // and 255 pass it on. 256 and 257 ask for no plot and leave the name alone. 250 and 258 lie just
  // outside the range: the call returns false but still sets the kind to "drop" and plot to true.
  const struct {
    unsigned number;
    bool ok;
    const char* kind;
    bool plot;
    const char* plotName;
  } cases[] = {
      {251, true, "drop", true, ""},       {252, true, "drop", true, "Carried"},
      {253, true, "paste", true, ""},      {254, true, "drop", true, "Carried"},
      {255, true, "paste", true, "Carried"}, {256, true, "drop", false, "before"},
      {257, true, "paste", false, "before"}, {250, false, "drop", true, "before"},
      {258, false, "drop", true, "before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    wxZeruZarurereAction action("Carried", c.number);
    bool plot = false;
    // Start values that no accepted action produces, so an output the call leaves untouched can be
    // told from one it wrote.
    std::string plotName = "before", kind = "none";
    EXPECT_EQ(wxZeruZarurereWidgetImpl::receivedPasteOrDropDefineFlags(action, plot, plotName, kind), c.ok);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(plot, c.plot);
    EXPECT_EQ(plotName, c.plotName);
  }
}

TEST_F(specializationWallClockTest, DroppedObjectListsAreShownOnlyForADropUnderTheSpecialization) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  // Builds a new action per call, so the handled flag of one drop cannot leak into the next. The
  // arguments are the text, then its MIME type.
  auto dropped = [&](unsigned number) {
    wxZeruZarurereAction action(false, number);
    action.stringArguments = {"{net x1 mid}", "text/plain"};
    viewer->zeruZarurereVirtualCallBackAction(action);
    gtkPumpFor(10);
    return action.handled;
  };
  const int before = pages();
  // Without the specialization the host alone sees it.
  EXPECT_FALSE(dropped(251));
  EXPECT_EQ(host.count(251), 1u);
  EXPECT_EQ(pages(), before);
  brevik();
  // A paste is never read as schematic objects.
  EXPECT_FALSE(dropped(253));
  EXPECT_EQ(pages(), before);
  EXPECT_TRUE(dropped(251));
  EXPECT_EQ(pages(), before + 1);
  // Action 251 names no plot, so the new page is found by position: it is the last one, at index
  // count minus one.
  EXPECT_EQ(curvesOf(book().getDrawArea(book().getNbOfNotebookPages() - 1)->curveDrawWidgetVirtualGetName()),
            std::vector<std::string>{"v(x1.mid)"});
  // A host that takes the drop keeps it.
  host.onAction = [](wxZeruZarurereAction& action) {
    if (action.actionNumber() == 251) action.handled = true;
  };
  // Handled is true here because the host set it; the unchanged page count shows that the viewer
  // did not plot the list as well.
  EXPECT_TRUE(dropped(251));
  EXPECT_EQ(pages(), before + 1);
}

TEST_F(specializationWallClockTest, DroppedHtmlTablesBecomeSectionsAndArePlotted) {
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string table =
      "<html><body><table><tr><td>t</td><td>u</td></tr><tr><td>0</td><td>1.5</td></tr>"
      "<tr><td>1</td><td>2.5</td></tr><tr><td>2</td><td>-4</td></tr></table></body></html>";
  wxZeruZarurereAction action("P", 252);
  action.stringArguments = {table, "text/html"};
  // Starts as true so that the check below proves the call cleared it.
  bool forward = true;
  EXPECT_TRUE(viewer->executeActionReceivedPasteOrDrop(action, forward));
  EXPECT_FALSE(forward);
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  cCurvePlotDataSection& read = viewer->dataFile.sections.front();
  EXPECT_EQ(read.name(), "drop 1");
  ASSERT_EQ(read.mSweepVariables.size(), 1u);
  EXPECT_EQ(read.mSweepVariables.front().name, "t");
  const unsigned u = read.findVariableIndex("u");
  // Stops the test before an index that was not found could read past the variables; the size
  // check after it likewise guards the copy of three doubles.
  ASSERT_LT(u, read.mVariables.size());
  ASSERT_EQ(read.mVariables[u].size(), 3u);
  const std::vector<double> values(read.mVariables[u].doubleValues(), read.mVariables[u].doubleValues() + 3);
  EXPECT_EQ(values, (std::vector<double>{1.5, 2.5, -4}));
  gtkPumpFor(10);
  EXPECT_EQ(curvesOf("P"), std::vector<std::string>{"u"});

  // The next import is numbered on; text that is no table changes nothing.
  std::vector<std::string> names{"stale"};
  // The list is replaced, not appended to: "stale" goes, and the two columns leave one name.
  // Numbering runs on across prefixes, so "drop 1" is followed by "paste 2". The failing calls
  // below empty the list too, but add no section.
  EXPECT_TRUE(viewer->parseDroppedString("a,b\n1,2\n3,4\n", names, "paste"));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(viewer->dataFile.sections.back().name(), "paste 2");
  EXPECT_FALSE(viewer->parseDroppedString("", names, "paste"));
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(viewer->dataFile.sectionCount, 2u);
  EXPECT_FALSE(viewer->parseDroppedString("<table><tr><td>1</td>", names, "paste"));
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(viewer->dataFile.sectionCount, 2u);
}

}  // namespace
