/*
 * Moves curves between two plots that share one configuration, once through the clipboard and once
 * through drag and drop, and sends foreign data to the page. The entries in transit and their
 * accepted flags live in that shared configuration, so the receiving plot marks there what it took
 * and the giving plot can then drop its copies. Removal is therefore a separate, later step:
 * action 87 after a cut, on_dragComplete after a drag. The recording pages show which numbered
 * actions each plot sent.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace {

// Two plots of one viewer, each on a page that records its call-backs,
// over the curves of an ngspice transient run.
class singlePlotClipboardFixture : public ox3::test::plotDrawingFixture {
 protected:
  ox3::test::plotsRecordingPage sourcePage{&root};
  ox3::test::plotsRecordingPage targetPage{&root};
  gtkOxTopWidget* sourceTop = nullptr;
  gtkOxTopWidget* targetTop = nullptr;
  wxSinglePlotWidgetImpl* source = nullptr;
  wxSinglePlotWidgetImpl* target = nullptr;
  ox3::cCurvePlotDataSection* tran = nullptr;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    configuration.internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(&configuration);
    sourceTop = new gtkOxTopWidget(guiRoot(), nullptr, 400, 300);
    source = new wxSinglePlotWidgetImpl(sourceTop, configuration, sourcePage, 0, 0, 400, 300);
    sourceTop->setContents("Source plot", source);
    targetTop = new gtkOxTopWidget(guiRoot(), nullptr, 400, 300);
    target = new wxSinglePlotWidgetImpl(targetTop, configuration, targetPage, 0, 0, 400, 300);
    targetTop->setContents("Target plot", target);
    tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    // Variables 0, 1 and 2 go in one by one, so the tests can pick curves by position, and
    // curves[i] of the source belongs to variable i.
    for (unsigned i = 0; i < 3; ++i) {
      wxCurveDescription d(tran, i, ox3::test::plainStyle(ox3::test::red));
      ASSERT_TRUE(source->addToPlot(d));
    }
  }
  // Also runs when SetUp skipped early; both pointers are then still null and the deletes do
  // nothing. The drain comes last, after both windows have been deleted.
  void TearDown() override {
    delete sourceTop;
    delete targetTop;
    ox3::test::gtkTestDrain();
  }
  // The action object is discarded after the call, so a test sees the outcome through the plot,
  // its page or the configuration.
  void run(wxSinglePlotWidgetImpl* plot, unsigned number) {
    wxZeruZarurereAction action(false, zeruZarurereAction::act_type(number));
    plot->executeAction(action);
  }
  std::vector<std::string> names(const wxSinglePlotWidgetImpl* plot) const {
    std::vector<std::string> out;
    for (const wxSinglePlotWidgetData& curve : plot->curves) out.push_back(curve.getRealCurveName(false));
    return out;
  }
  size_t count(const ox3::test::plotsRecordingPage& page, unsigned number) const {
    size_t n = 0;
    for (const auto& action : page.actions) n += action.actionNumber() == number;
    return n;
  }
  // The CLIPBOARD under one target as a second X client reads it.
  std::string xclip(const std::string& targetName) {
    return ox3::test::xclipClipboard(targetName, path("plotclip.out"));
  }
};

// Copy offers the selected curves to other programs; a cut pasted into
// another plot leaves its first plot when action 87 comes.
TEST_F(singlePlotClipboardFixture, CutCurvesTravelByThePasteAndLeaveTheirPlot) {
  // Taken before the cut, because the source has lost two of these names by the end and the
  // expectations still index the full list.
  const std::vector<std::string> all = names(source);
  source->curves[0].flagRealSelected = true;
  source->curves[2].flagRealSelected = true;
  run(source, 328);
  ASSERT_EQ(configuration.clipBoardEntries.size(), 2u);
  EXPECT_TRUE(configuration.flagCutOperation);

  tinyxml2::XMLDocument document;
  const std::string xml = xclip("marnel/didIvovXml");
  ASSERT_EQ(document.Parse(xml.c_str(), xml.size()), tinyxml2::XML_SUCCESS) << xml;
  std::vector<std::string> listed;
  for (const tinyxml2::XMLElement* e = document.RootElement()->FirstChildElement("curve"); e;
       e = e->NextSiblingElement("curve"))
    listed.push_back(e->Attribute("name"));
  // The XML carries the variables' own names from the data section, in curve order and without the
  // unselected middle one.
  EXPECT_EQ(listed, (std::vector<std::string>{tran->mVariables[0].name, tran->mVariables[2].name}));

  run(target, 327);
  EXPECT_EQ(names(target), (std::vector<std::string>{all[0], all[2]}));
  EXPECT_EQ(count(targetPage, 181), 1u);
  for (const auto& entry : configuration.clipBoardEntries) EXPECT_TRUE(entry.flagAccepted);

  // Two curves leave but the undo list grows by one, so a single undo step stands for the whole
  // removal.
  const size_t steps = source->undoEntries.size();
  run(source, 87);
  EXPECT_EQ(names(source), std::vector<std::string>{all[1]});
  EXPECT_EQ(source->undoEntries.size(), steps + 1) << "one removal step";
}

// Only this viewer's 4-byte identity lets curves in; data of any other
// length, or another viewer's identity, are refused without being read.
TEST_F(singlePlotClipboardFixture, DropsTakeOnlyThisViewersIdentity) {
  const std::vector<std::string> all = names(source);
  source->curves[1].flagRealSelected = true;
  source->copySelectedCurvesToClipboard(true, true, true);
  ASSERT_EQ(configuration.dragAndDropEntries.size(), 1u);
  const std::string internal = configuration.internalDndFormatName;
  const uint32_t own = configuration.instanceIdentity();
  wxZeruZarurereConfiguration stranger;
  const uint32_t other = stranger.instanceIdentity();
  // Widened to 64 bits so that the 8 bytes offered below exist whatever the pointer size.
  const uint64_t address = reinterpret_cast<uintptr_t>(&configuration);
  // In turn: the right identity cut to 2 bytes, an 8-byte value, the right length with another
  // configuration's identity, and no data at all. The rows point at the locals above, which must
  // stay alive through the loop.
  struct {
    const char* data;
    unsigned length;
  } refused[] = {
      {reinterpret_cast<const char*>(&own), 2},
      {reinterpret_cast<const char*>(&address), 8},
      {reinterpret_cast<const char*>(&other), 4},
      {nullptr, 0},
  };
  for (const auto& r : refused) EXPECT_FALSE(target->on_drop(0, 0, internal, r.data, r.length)) << r.length;
  EXPECT_TRUE(target->curves.empty());

  ASSERT_TRUE(target->on_drop(0, 0, internal, reinterpret_cast<const char*>(&own), 4));
  EXPECT_EQ(names(target), std::vector<std::string>{all[1]});
  EXPECT_TRUE(configuration.flagDropAccepted);
  // Dropped back onto its own plot, an entry is skipped silently.
  configuration.dragAndDropEntries.front().flagAccepted = false;
  EXPECT_FALSE(source->on_drop(0, 0, internal, reinterpret_cast<const char*>(&own), 4));
  // The refused drop needed a fresh entry; both flags go back to their accepted state here so that
  // the end of the drag sees a completed move.
  configuration.dragAndDropEntries.front().flagAccepted = true;
  configuration.flagDropAccepted = true;

  // The end of the move: the source lets go of the curve.
  sourcePage.actions.clear();
  // The event loop is pumped until action 183 reaches the source page, and the names are compared
  // after that. The record was emptied first, so an earlier 183 cannot end the wait.
  source->on_dragComplete();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return count(sourcePage, 183) >= 1; }));
  EXPECT_EQ(names(source), (std::vector<std::string>{all[0], all[2]}));
}

TEST_F(singlePlotClipboardFixture, ForeignDataGoesToThePageWithThePlotName) {
  EXPECT_TRUE(target->on_drop(0, 0, "UTF8_STRING", "v(out)", 6));
  ASSERT_EQ(count(targetPage, 254), 1u);
  const wxZeruZarurereAction& dropped = targetPage.actions.back();
  EXPECT_EQ(dropped.plotName, target->plotName);
  EXPECT_EQ(dropped.stringArguments, (std::vector<std::string>{"v(out)", "UTF8_STRING"}));
  // An empty text drop is refused, and so is an image format that does bring data; the paste below
  // differs in accepting null data.
  EXPECT_FALSE(target->on_drop(0, 0, "text/plain", nullptr, 0));
  EXPECT_FALSE(target->on_drop(0, 0, "image/png", "png", 3));

  EXPECT_TRUE(target->on_paste("text/html", nullptr, 0)) << "null data reads as empty";
  ASSERT_EQ(count(targetPage, 255), 1u);
  EXPECT_EQ(targetPage.actions.back().stringArguments, (std::vector<std::string>{"", "text/html"}));
  EXPECT_TRUE(target->curves.empty());
}

}  // namespace
