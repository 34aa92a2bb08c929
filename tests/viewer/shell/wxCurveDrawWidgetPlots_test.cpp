/*
 * Drives the viewer's notebook with real plot pages and checks what arrives at the pages, the
 * stored data and the host. Pages are made by kind through the book, found again by name and cast
 * to their concrete type, so that a test can look into the plots they hold. The later tests load
 * one simulated run first, then send curves to a page by name, index or identifier and read the
 * result back from the plot's curve list. What the host was told is read from the fixture's
 * recording host, which a test resets before the calls whose notices it counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using zeruZarurereWidgetVirtual::window_type;
using analogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;
using busPage = wxCurveDrawWidgetImpl<wxAnalogBusPlotWidgetImpl>;

// A viewer with pages of real plots; with ngspice, one transient run of
// an RC low pass is open (curves v(in), v(out) and i(v1) over time).
class shellPlotPagesWallClockTest : public shellFixture {
 protected:
  // Returns the name the book gave the page, which a test needs to find the page again. With an
  // empty name the book chooses one. The main loop runs briefly so that pending GTK work for the
  // new page is done before a test looks at it.
  std::string newPage(window_type kind, const std::string& name = std::string()) {
    std::string created;
    EXPECT_NE(book().newTab(kind, false, true, name, created), nullptr);
    gtkPumpFor(10);
    return created;
  }
  // Opens the RC run; false (skipped) without ngspice.
  bool openRun() {
    // True promises exactly one loaded section, which section() and sectionName() depend on.
    if (!ngspiceAvailable()) return false;
    if (!simulate(shellTransientCircuit("rc plot", "10u"), "rc.raw")) return false;
    EXPECT_TRUE(openBatch({path("rc.raw")}));
    return viewer->dataFile.sectionCount == 1;
  }
  // Takes the first section without a check, so call it only after openRun() returned true;
  // front() of an empty container is undefined.
  cCurvePlotDataSection& section() { return viewer->dataFile.sections.front(); }
  std::string sectionName() { return section().completeName(false); }
  // The names of the curves a plot shows, in order.
  static std::vector<std::string> curveNames(const wxSinglePlotWidgetImpl& plot) {
    // Copies the names out in plot order, so one vector comparison catches a missing, an extra and
    // a misplaced curve.
    std::vector<std::string> names;
    for (const auto& curve : plot.curves) names.push_back(curve.curveDescription.getName());
    return names;
  }
  std::vector<std::string> errors() { return host.logged(3); }
  // Compares the whole message, not a part of it, so the expected text must match to the last
  // character.
  bool errorLogged(const std::string& text) {
    const auto all = errors();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
};

TEST_F(shellPlotPagesWallClockTest, PlotPagesHoldRealPlotContainersByKind) {
  const std::string analogName = newPage(zeruZarurereWidgetVirtual::analog);
  const std::string busName = newPage(zeruZarurereWidgetVirtual::analog_connected);
  // The cast checks the kind as well as the lookup: a page of another content type gives null, and
  // the assertions below stop the test before it is used.
  auto* analog = dynamic_cast<analogPage*>(book().getDrawArea(analogName));
  auto* bus = dynamic_cast<busPage*>(book().getDrawArea(busName));
  ASSERT_NE(analog, nullptr);
  ASSERT_NE(bus, nullptr);

  // The two page types are different instantiations of one template, so the table keeps base
  // pointers and one loop can check both.
  struct {
    wxCurveDrawWidget* page;
    wxMultiPlotWidget* content;
    window_type kind;
  } const cases[] = {{analog, analog->contentImpl, zeruZarurereWidgetVirtual::analog},
                     {bus, bus->contentImpl, zeruZarurereWidgetVirtual::analog_connected}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page->curveDrawWidgetVirtualGetName());
    // The cast turns the content pointer into the base type of contentWidget, so the comparison is
    // about one and the same object and not about its type.
    EXPECT_EQ(c.page->contentWidget, static_cast<gtkOxWidget*>(c.content));
    EXPECT_EQ(c.page->curveDrawWidgetVirtualGetPlotWindowType(), c.kind);
    EXPECT_EQ(c.content->pageName, c.page->curveDrawWidgetVirtualGetName());
    ASSERT_EQ(c.content->plotWindows.size(), 1u);
    EXPECT_EQ(c.content->plotWindows.front()->plotName, c.page->curveDrawWidgetVirtualGetName());
    EXPECT_TRUE(c.page->curveDrawWidgetVirtualCheckIsEmpty());
    // The page is addressed through plotName, and the answer comes back in the action itself:
    // handled is set and integer argument 0 holds the kind.
    wxZeruZarurereAction kind(true, 14);
    kind.plotName = c.page->curveDrawWidgetVirtualGetName();
    book().executeAction(kind);
    EXPECT_TRUE(kind.handled);
    EXPECT_EQ(kind.getIntArgument(0), c.kind);
  }

  // Splits reach the plots: the analog page both ways, the bus page only
  // horizontally.
  std::vector<std::string> created;
  // The requested name "right" is also the one reported in created; the splits below pass an empty
  // name.
  EXPECT_TRUE(book().actionSplitVertically("right", false, analogName, created));
  EXPECT_EQ(created, std::vector<std::string>{"right"});
  EXPECT_EQ(analog->contentImpl->plotWindows.size(), 2u);
  EXPECT_FALSE(book().actionSplitVertically("", false, busName, created));
  EXPECT_TRUE(book().actionSplitHorizontally("", false, busName, created));
  // One plot at the start, none from the refused vertical split and one from the horizontal split
  // make 2.
  EXPECT_EQ(bus->contentImpl->plotWindows.size(), 2u);

  // A plug-in page for an entry outside the plug-in list holds its one
  // plot alone.
  auto* plugin = dynamic_cast<wxCurveDrawWidgetImpl<wxPostProcessPlugin>*>(
      book().createNewTab(zeruZarurereWidgetVirtual::plugin, "plug-in page", false, 3, 0));
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->contentImpl->pluginPage, nullptr);
  // Size is asserted first because front() on the next line needs an element.
  ASSERT_EQ(plugin->contentImpl->plotWindows.size(), 1u);
  EXPECT_EQ(plugin->contentImpl->plotWindows.front()->plotName, "plug-in page");
  EXPECT_EQ(plugin->curveDrawWidgetVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::plugin);
}

TEST_F(shellPlotPagesWallClockTest, PlotCallBacksReachTheHostOnlyFromTheCurrentLivePage) {
  const std::string first = newPage(zeruZarurereWidgetVirtual::analog);
  // Made last, this page becomes the active one; the assertion on flagActiveNotebookPage below
  // confirms it, since the rest of the test rests on that.
  const std::string second = newPage(zeruZarurereWidgetVirtual::analog);
  auto* back = dynamic_cast<analogPage*>(book().getDrawArea(first));
  auto* front = dynamic_cast<analogPage*>(book().getDrawArea(second));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  ASSERT_TRUE(front->flagActiveNotebookPage);
  host.reset();
  // The doubled percent sign must reach the host unchanged. A printf-style pass on the way would
  // shrink it to one, and the expected text would no longer match.
  front->contentImpl->analogPlotVirtualStatusBarMessage(5, "front %%", "plot");
  back->contentImpl->analogPlotVirtualStatusBarMessage(5, "back %%", "plot");
  EXPECT_TRUE(host.hasMessage("5 front %% | plot"));
  EXPECT_FALSE(host.hasMessage("5 back %% | plot"));

  // Questions about the page are answered by the page itself.
  wxZeruZarurereAction current(false, 188);
  front->contentImpl->zeruZarurereVirtualCallBackAction(current);
  EXPECT_TRUE(current.handled);
  // Same action number sent through the page in the back: the answer depends on which page asks,
  // not on the action.
  wxZeruZarurereAction notCurrent(false, 188);
  back->contentImpl->zeruZarurereVirtualCallBackAction(notCurrent);
  EXPECT_FALSE(notCurrent.handled);

  // A removed page stops its plots' messages.
  ASSERT_TRUE(book().closePlot(second));
  gtkPumpFor(10);
  // Read through the pointer taken before closing, so a closed page has to stay allocated beyond
  // the main loop run above; the flag is what tells its plots to keep quiet.
  EXPECT_FALSE(front->flagPageIsAlive);
  front->contentImpl->analogPlotVirtualStatusBarMessage(5, "gone %%", "plot");
  EXPECT_FALSE(host.hasMessage("5 gone %% | plot"));
}

TEST_F(shellPlotPagesWallClockTest, CurvesArePlottedByNameIntoNamedActiveOrNewPages) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const std::string page = newPage(zeruZarurereWidgetVirtual::analog);
  auto* analog = dynamic_cast<analogPage*>(book().getDrawArea(page));
  ASSERT_NE(analog, nullptr);
  // Bound to the plot of this first page; after book().clear() below the test no longer uses it
  // and looks up the new page instead.
  wxSinglePlotWidgetImpl& plot = *analog->contentImpl->plotWindows.front();

  EXPECT_TRUE(viewer->plotCurve(sectionName(), "v(out)", page, false, ""));
  EXPECT_EQ(curveNames(plot), std::vector<std::string>{"v(out)"});
  // Index S + k names curve k: with time as the one sweep, 1 is v(in).
  EXPECT_TRUE(viewer->plotCurveByIndex(sectionName(), 1, page, false, ""));
  EXPECT_EQ(curveNames(plot), (std::vector<std::string>{"v(out)", "v(in)"}));
  // Clearing replaces the plot's curves.
  EXPECT_TRUE(viewer->plotCurveByIdAndIndex(section().mIdentifier, 3, page, true, ""));
  EXPECT_EQ(curveNames(plot), std::vector<std::string>{"i(v1)"});
  // Covers all three calls above: a successful plot request must not log an error.
  EXPECT_TRUE(errors().empty());

  // "*" takes the active page, and a new page once there is none.
  EXPECT_TRUE(viewer->plotCurve(sectionName(), "v(in)", "*", false, ""));
  EXPECT_EQ(curveNames(plot), (std::vector<std::string>{"i(v1)", "v(in)"}));
  book().clear();
  gtkPumpFor(10);
  // The next "*" can only prove that a page is created if no page is left to take the curve.
  ASSERT_TRUE(book().pages().empty());
  // The pattern matches v(in) and v(out) but not i(v1). Both must land in one new page, in the
  // order of the section, and not in a page each.
  EXPECT_TRUE(viewer->plotCurve(sectionName(), "v(*)", "*", false, ""));
  ASSERT_EQ(book().pages().size(), 1u);
  auto* fresh = dynamic_cast<analogPage*>(book().pages().begin()->second.drawArea);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(curveNames(*fresh->contentImpl->plotWindows.front()), (std::vector<std::string>{"v(in)", "v(out)"}));
}

TEST_F(shellPlotPagesWallClockTest, NamesThatFindNothingAreReportedAndMakeNoPage) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const std::string page = newPage(zeruZarurereWidgetVirtual::analog);
  const std::string sec = sectionName();
  // Drops what was logged while loading and creating the page, so a message found below comes from
  // the calls in the table.
  host.reset();
  // The calls are stored as lambdas and run in the loop, while the messages are built here. The
  // lambdas capture locals by reference, which works because the table does not outlive them.
  struct {
    const char* what;
    std::function<bool()> call;
    std::string message;
  } const cases[] = {
      {"unknown curve", [&] { return viewer->plotCurve(sec, "v(nowhere)", page, false, ""); },
       "The curve \"v(nowhere)\" in section \"" + sec + "\" was not found."},
      {"unknown section", [&] { return viewer->plotCurve("no such run", "v(out)", page, false, ""); },
       "The section \"no such run\" was not found."},
      {"unknown page", [&] { return viewer->plotCurve(sec, "v(out)", "no page", false, ""); },
       "The curve \"v(out)\" in section \"" + sec +
           "\" could not be plotted in \"no page\": the plot \"no page\" does not exist."},
      {"index of the sweep", [&] { return viewer->plotCurveByIndex(sec, 0, page, false, ""); },
       "The curve 0 in section \"" + sec + "\" is \"" + section().mSweepVariables.front().name +
           "\", a sweep variable of the section."},
      {"index on an unknown page", [&] { return viewer->plotCurveByIndex(sec, 2, "no page", false, ""); },
       "The curve 2 in section \"" + sec +
           "\" could not be plotted in \"no page\": the plot \"no page\" does not exist."},
  };
  // The log is not reset between the cases. The five messages all differ, so each call still has
  // to produce its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.call());
    EXPECT_TRUE(errorLogged(c.message)) << c.message;
  }
  // One section is loaded, so its identifier plus 1000 belongs to none. Only the return value is
  // checked for this call.
  EXPECT_FALSE(viewer->plotCurveByIdAndIndex(section().mIdentifier + 1000, 1, page, false, ""));
  // Still the one page made above: the requests for "no page" did not create it.
  EXPECT_EQ(book().pages().size(), 1u);
  auto* analog = dynamic_cast<analogPage*>(book().getDrawArea(page));
  ASSERT_NE(analog, nullptr);
  // No failed request left a curve behind, not even those that named the existing page.
  EXPECT_TRUE(analog->curveDrawWidgetVirtualCheckIsEmpty());
}

TEST_F(shellPlotPagesWallClockTest, SpiceNamesAndColoursFindTheirCurves) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const std::string page = newPage(zeruZarurereWidgetVirtual::analog);
  auto* analog = dynamic_cast<analogPage*>(book().getDrawArea(page));
  ASSERT_NE(analog, nullptr);
  wxSinglePlotWidgetImpl& plot = *analog->contentImpl->plotWindows.front();
  const std::string sec = sectionName();

  std::string found;
  // The node name "out" is resolved to the curve v(out), and found returns the name that matched.
  EXPECT_TRUE(viewer->plotSpiceNode(sec, "out", page, false, "", found, false));
  EXPECT_EQ(found, "v(out)");
  EXPECT_EQ(curveNames(plot), std::vector<std::string>{"v(out)"});
  // A node whose only curve is a current plots nothing.
  found.clear();
  EXPECT_FALSE(viewer->plotSpiceNode(sec, "v1", page, false, "", found, false));
  EXPECT_TRUE(viewer->plotSpiceCurrent(sec, "v1", page, false, "", false));
  EXPECT_EQ(curveNames(plot), (std::vector<std::string>{"v(out)", "i(v1)"}));
  // Highlighting only marks the curve in the plots.
  EXPECT_TRUE(viewer->plotSpiceNode(sec, "out", page, false, "", found, true));
  // The first curve is v(out), which carries the mark, while the count stays 2: with the last
  // argument true nothing is plotted a second time.
  EXPECT_TRUE(plot.curves.front().flagRealHighlighted);
  EXPECT_EQ(plot.curves.size(), 2u);
  // With clear, each wildcard node replaces the one before.
  EXPECT_TRUE(viewer->plotSpiceWildcardNodes(sec, "*", page, true, "", false));
  EXPECT_EQ(curveNames(plot), std::vector<std::string>{"v(out)"});

  // Colours: index S is the first curve, S - 1 the sweep.
  const std::vector<double> red{255, 0, 1e-4};
  host.reset();
  EXPECT_FALSE(viewer->colorizeCurveByIndex(sec, 0, red));
  // Index 1 minus the one sweep is variable 0, v(in).
  EXPECT_TRUE(viewer->colorizeCurveByIndex(sec, 1, red));
  EXPECT_EQ(section().mVariables[0].colorization, red);
  EXPECT_TRUE(viewer->colorizeCurve(sec, "v(out)", red));
  EXPECT_TRUE(viewer->colorizeSpiceCurrent(sec, "v1", red));
  EXPECT_TRUE(viewer->colorizeSpiceNode(sec, "out", red, found));
  EXPECT_FALSE(viewer->colorizeCurve(sec, "v(nowhere)", red));
  // All three variables have been reached by now: 0 by index, 1 by curve name and again by node
  // name, 2 by the current of v1.
  for (unsigned curve = 0; curve < 3; ++curve) EXPECT_EQ(section().mVariables[curve].colorization, red) << curve;
  viewer->decolorizeAllCurves();
  // An empty vector, not some default colour, stands for a curve without its own colour.
  for (unsigned curve = 0; curve < 3; ++curve) EXPECT_TRUE(section().mVariables[curve].colorization.empty());
}

TEST_F(shellPlotPagesWallClockTest, CurveNamesAndStylesComeFromTheStoredDescriptions) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  configuration.browserParameterKind = zeruZarurereConfiguration::browser_run_indices;
  // Here curves count from 0 without the sweep, so 1 is v(out); plotCurveByIndex would call the
  // same curve 2.
  EXPECT_EQ(viewer->getCurveName(&section(), 1), "waveform(\"" + section().completeName(false) + "\",\"v(out)\")");
  host.reset();
  // The section has curves 0 to 2, so 7 gives an empty name and a message to the host.
  EXPECT_EQ(viewer->getCurveName(&section(), 7), "");
  EXPECT_TRUE(host.hasMessage("2 Can't find curve. | "));

  // Call-back 269 with arguments 0 to 3: real line style, symbol and an
  // out-of-range width; everything else keeps the stored style.
  const wxCurveStyle before = viewer->getCurveStyle(&section(), 1);
  wxZeruZarurereAction styled(false, 269);
  styled.objectPointer = &section();
  // Curve 1, line style 3, symbol 4 and width 7. The width is the one out of range, so it alone
  // must be ignored while the other two are applied.
  styled.intArguments = {1, 3, 4, 7};
  viewer->zeruZarurereVirtualCallBackAction(styled);
  const wxCurveStyle after = viewer->getCurveStyle(&section(), 1);
  EXPECT_EQ(unsigned(after.realLineStyle), 3u);
  EXPECT_EQ(unsigned(after.realSymbol), 4u);
  // Compared with the copy taken before the call, because the test does not assume which width is
  // stored by default.
  EXPECT_EQ(after.realLineWidth, before.realLineWidth);
  EXPECT_EQ(after.realColour, before.realColour);
  EXPECT_EQ(after.imagColour, before.imagColour);
  EXPECT_EQ(unsigned(after.imagLineStyle), unsigned(before.imagLineStyle));
  // A curve index past the section changes nothing and does not fail.
  styled.intArguments = {9, 5};
  viewer->zeruZarurereVirtualCallBackAction(styled);
  EXPECT_EQ(unsigned(viewer->getCurveStyle(&section(), 1).realLineStyle), 3u);
}

TEST_F(shellPlotPagesWallClockTest, HighlightingTravelsBetweenPlotsBrowserAndHost) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const std::string page = newPage(zeruZarurereWidgetVirtual::analog);
  auto* analog = dynamic_cast<analogPage*>(book().getDrawArea(page));
  ASSERT_NE(analog, nullptr);
  wxSinglePlotWidgetImpl& plot = *analog->contentImpl->plotWindows.front();
  ASSERT_TRUE(viewer->plotCurve(sectionName(), "*", page, false, ""));
  // The checks below address curves by position, so all three must be there: v(in), v(out), i(v1).
  ASSERT_EQ(plot.curves.size(), 3u);
  // Reads the marks anew at each call, since the plot is captured by reference.
  const auto highlighted = [&] {
    std::vector<bool> marks;
    for (const auto& curve : plot.curves) marks.push_back(curve.flagRealHighlighted);
    return marks;
  };

  // A browser selection reaches the host as 237; the plots follow only
  // with "Highlight selected curves".
  host.reset();
  configuration.browserHighlightSelectedCurves = false;
  // Curve 1 is v(out), counted without the sweep; the notice to the host counts the sweep too and
  // therefore says 2.
  viewer->zeruZarurereVirtualHighlightCurveFromBrowser(&section(), 1, {}, false);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, false}));
  auto notices = host.numbered(237);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].getStringArgument(1), "v(out)");
  EXPECT_EQ(notices[0].getIntArgument(0), section().mIdentifier);
  EXPECT_EQ(notices[0].getIntArgument(1), 2) << "S + k";
  configuration.browserHighlightSelectedCurves = true;
  // The same selection again, now with the option on, so the option alone makes the difference.
  viewer->zeruZarurereVirtualHighlightCurveFromBrowser(&section(), 1, {}, false);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false}));
  // The plot told the host what it highlighted (236).
  EXPECT_GE(host.count(236), 1u);

  // Highlighting adds to the marks: curve 1 keeps its own when curve 2 gets one.
  viewer->zeruZarurereVirtualHighlightCurve(&section(), 2, {}, false);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, true}));
  viewer->zeruZarurereVirtualClearCurveHighlighting(&section(), 1, {}, false);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true}));
  // Curve 0 was not marked, yet the mark of curve 2 goes: with the last argument true the call
  // clears all curves and not just the named one.
  viewer->zeruZarurereVirtualClearCurveHighlighting(&section(), 0, {}, true);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, false}));

  // Unhighlighting without a section still reaches the host; highlighting
  // and activation without one do not.
  host.reset();
  // A default description has no section, so there is no identifier or index to report; the notice
  // carries 0 for both.
  viewer->zeruZarurereVirtualCurveUnhighlighted(wxCurveDescription(), true);
  viewer->zeruZarurereVirtualCurveHighlighted(wxCurveDescription(), true);
  viewer->zeruZarurereVirtualCurveActivated(wxCurveDescription(), true);
  const auto unhighlighted = host.numbered(238);
  ASSERT_EQ(unhighlighted.size(), 1u);
  EXPECT_EQ(unhighlighted[0].getIntArgument(0), 0);
  EXPECT_EQ(unhighlighted[0].getIntArgument(1), 0);
  EXPECT_EQ(host.count(236) + host.count(240), 0u);
  // Given a section, an activation does get through, which shows that the silence above came from
  // the missing section.
  viewer->zeruZarurereVirtualCurveActivatedFromBrowser(&section(), 2, {}, true);
  ASSERT_EQ(host.count(241), 1u);
  EXPECT_EQ(host.numbered(241)[0].getStringArgument(1), "i(v1)");
}

}  // namespace
