/*
 * Hands drops and pastes directly to a viewer notebook and checks which are plotted, which go to
 * the owner as actions and which are refused. Foreign text and XML reach the recording host as 251
 * for a drop without a page, 254 for a drop with one and 253 for a paste. The viewer's own curves
 * never travel in the bytes: a drop carries only a four-byte identity, and the curves wait in the
 * configuration, where a test has to put them first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace ox3::test {
namespace {

// A notebook whose owner records what it is handed, over curves that
// ngspice wrote.
class notebookPasteFixture : public curvesNgspiceFixture {
 protected:
  // The configuration is filled in before the notebook is built on it, and app comes before the
  // top window that needs it. The notebook is sized only once its holder is shown.
  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    OX_REQUIRE_DISPLAY();
    configuration.dataFile = &root;
    configuration.pasteDropPageKind = zeruZarurereWidgetVirtual::analog;
    app = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*app, nullptr, 820, 520);
    holder = new cRecordingWidget(top);
    top->setContents("Notebook paste test", holder);
    book = new wxZeruZarurereViewerNotebook(holder, configuration, host);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return holder->checkWidgetIsShown(); }));
    // With the notebook at 800 by 500 from its origin, the point (-500, -500) used by the tests
    // lies clear of every tab.
    book->resizeWidget(0, 0, 800, 500);
    book->showWidget();
  }
  // This also runs when SetUp stopped early; top is then null and delete does nothing. Only top is
  // deleted, as holder and book were created beneath it. The window goes and the X requests are
  // flushed before app is released.
  void TearDown() override {
    delete top;
    gdk_flush();
    app.reset();
  }

  std::string newPage() {
    std::string created;
    EXPECT_NE(book->newTab(zeruZarurereWidgetVirtual::analog, false, true, std::string(), created), nullptr);
    gtkPumpFor(20);
    return created;
  }
  // The middle of a tab in notebook coordinates.
  void tabPoint(int index, int& x, int& y) {
    // Tab sizes are settled by GTK's layout, so events are pumped before the allocation is read.
    // Half its width and height is the middle in the tab's own coordinates, which is then
    // translated to the notebook's. If an ASSERT fails, only this helper ends and x and y keep the
    // caller's values.
    gtkPumpFor(50);
    const oxNotebook::gtkOxNotebookTab* tab = book->getTab(index);
    ASSERT_TRUE(tab != nullptr && tab->tabBox != nullptr);
    ASSERT_TRUE(gtk_widget_translate_coordinates(tab->tabBox, book->getGtkWidget(), tab->tabBox->allocation.width / 2,
                                                 tab->tabBox->allocation.height / 2, &x, &y));
  }
  bool drop(int x, int y, const std::string& target, const std::string& bytes) {
    // The length goes along with the pointer, so payloads may contain zero bytes.
    return book->on_notebookDrop(x, y, target, bytes.data(), unsigned(bytes.size()));
  }
  // The explicit length of 4 keeps zero bytes inside the number, which a plain C string would cut
  // off.
  static std::string bytesOf(uint32_t identity) { return std::string(reinterpret_cast<const char*>(&identity), 4); }
  std::string ownInternal() const { return wxCurveListDataObject::getInternalDndFormatStr(&configuration); }
  std::string pageName(int index) const { return drawArea(index)->curveDrawWidgetVirtualGetName(); }
  wxCurveDrawWidget* drawArea(int index) const { return book->getDrawArea(index); }

  shellRecordingHost host;
  std::unique_ptr<gtkApplicationRoot> app;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* holder = nullptr;
  wxZeruZarurereViewerNotebook* book = nullptr;
};

TEST_F(notebookPasteFixture, ForeignDropsTravelToTheOwnerWithTheirPage) {
  newPage();
  newPage();
  newPage();
  // The first tab is made current so that the later drop on the third one has to switch pages to
  // pass.
  book->switchToNotebookTab(0);
  EXPECT_EQ(configuration.internalDndFormatName, ownInternal());

  // Plain text beside the tabs: 251 without a page, and no page made.
  ASSERT_TRUE(drop(-500, -500, "UTF8_STRING", "v(out)"));
  ASSERT_EQ(host.count(251), 1u);
  const wxZeruZarurereAction beside = host.numbered(251).front();
  // The dropped data comes first and its target name second.
  EXPECT_EQ(beside.stringArguments, (std::vector<std::string>{"v(out)", "UTF8_STRING"}));
  EXPECT_EQ(book->getNbOfNotebookPages(), 3);

  // Plain text on the third tab makes it current first.
  int x = 0, y = 0;
  tabPoint(2, x, y);
  ASSERT_TRUE(drop(x, y, "text/plain", "a b"));
  int current = -1;
  ASSERT_TRUE(book->getCurrentNotebookPageIndex(current));
  EXPECT_EQ(current, 2);
  ASSERT_EQ(host.count(254), 1u);
  EXPECT_EQ(host.numbered(254).front().plotName, pageName(2));

  // The XML list beside the tabs goes to a new page of the default kind.
  ASSERT_TRUE(drop(-500, -500, "marnel/didIvovXml", "<ox_didivov_curve_list />"));
  EXPECT_EQ(book->getNbOfNotebookPages(), 4);
  // The host is not reset in between, so this is the drop on the third tab plus this one.
  ASSERT_EQ(host.count(254), 2u);
  EXPECT_EQ(host.numbered(254).back().plotName, pageName(3));
  EXPECT_EQ(drawArea(3)->curveDrawWidgetVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::analog);

  // Nothing to drop, an unknown target, and the fixed pages' tabs refuse.
  EXPECT_FALSE(drop(-500, -500, "text/plain", ""));
  EXPECT_FALSE(drop(-500, -500, "image/png", "png"));
  book->actionShowPreferences();
  gtkPumpFor(20);
  ASSERT_EQ(book->getNbOfNotebookPages(), 5) << "the configuration page is the last tab";
  tabPoint(book->getNbOfNotebookPages() - 1, x, y);
  EXPECT_FALSE(drop(x, y, "text/plain", "v(out)"));
  // One 251 and two 254 from the accepted drops; the refused ones have added nothing.
  EXPECT_EQ(host.count(251) + host.count(254), 3u);
}

TEST_F(notebookPasteFixture, OwnCurvesArePlottedOnlyWithThisViewersIdentity) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  configuration.initOperation(this, true, false);
  // The curve is waiting before the refusals below, so these come from the target or payload and
  // not from a lack of curves.
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 1));
  wxZeruZarurereConfiguration other;

  // The four cases are another configuration's format and identity, the right format with a
  // foreign identity, the right identity followed by four extra bytes (8 instead of 4), and no
  // payload at all.
  struct {
    std::string target;
    std::string payload;
  } refused[] = {
      {wxCurveListDataObject::getInternalDndFormatStr(&other), bytesOf(other.instanceIdentity())},
      {ownInternal(), bytesOf(other.instanceIdentity())},
      {ownInternal(), bytesOf(configuration.instanceIdentity()) + "pad4"},
      {ownInternal(), ""},
  };
  for (const auto& r : refused) EXPECT_FALSE(drop(-500, -500, r.target, r.payload)) << r.target;
  EXPECT_EQ(book->getNbOfNotebookPages(), 0);

  // Beside the tabs: a new page receives the curves.
  ASSERT_TRUE(drop(-500, -500, ownInternal(), bytesOf(configuration.instanceIdentity())));
  ASSERT_EQ(book->getNbOfNotebookPages(), 1);
  EXPECT_FALSE(drawArea(0)->curveDrawWidgetVirtualCheckIsEmpty());
  // The entry stays in the list after the drop and is only marked as accepted.
  EXPECT_TRUE(configuration.dragAndDropEntries.front().flagAccepted);

  // A browser drag only records the tab; nothing is plotted yet.
  newPage();
  configuration.initDragAndDropCopyOperation();
  // In this mode the same target and payload as before are accepted, yet the page stays empty: the
  // notebook notes tab 1 and leaves the plotting for later.
  configuration.flagCurveListMode = true;
  configuration.listOfCurveDescriptions.addCurve(tran, 0, configuration.logger);
  int x = 0, y = 0;
  tabPoint(1, x, y);
  ASSERT_TRUE(drop(x, y, ownInternal(), bytesOf(configuration.instanceIdentity())));
  EXPECT_TRUE(configuration.flagDropAccepted);
  EXPECT_TRUE(configuration.flagDroppedOnNotebook);
  EXPECT_EQ(configuration.dropTabIndex, 1);
  EXPECT_TRUE(drawArea(1)->curveDrawWidgetVirtualCheckIsEmpty());

  // A drag without curves is taken only when the notebook started it.
  configuration.initDragAndDropCopyOperation();
  configuration.flagDragWithoutCurves = true;
  // The source is the test fixture and not the notebook, so the drop is refused although its
  // payload is the one accepted above.
  configuration.sourceWidget = this;
  EXPECT_FALSE(drop(x, y, ownInternal(), bytesOf(configuration.instanceIdentity())));
}

TEST_F(notebookPasteFixture, PastesMakeAPageOnlyForThisViewersCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  EXPECT_TRUE(book->on_paste("text/plain", "hello", 5));
  ASSERT_EQ(host.count(253), 1u);
  EXPECT_EQ(host.numbered(253).front().stringArguments, (std::vector<std::string>{"hello", "text/plain"}));
  EXPECT_TRUE(book->on_paste("text/plain", nullptr, 0)) << "null data reads as empty";
  // Pasted text is only passed on; neither paste has made a page.
  EXPECT_EQ(book->getNbOfNotebookPages(), 0);

  configuration.initCutOperation();
  configuration.addEntry(wxCurveDescription(tran, 2), 0, false, this,
                         zeruZarurereClipBoard::complex_data_conversion_type(8));
  // The cut is on the system clipboard, as a page's cut leaves it.
  auto* object = new wxCurveListDataObject(*app, &configuration, false);
  object->setFlagEnableUseOfTmpTable(false);
  app->getClipboard().setClipboardData(object);
  // No bytes are passed, so the curves can only come from the cut prepared above. The page count
  // shows the outcome, and the return value is left unread.
  book->on_paste(configuration.internalDndFormatName, nullptr, 0);
  ASSERT_EQ(book->getNbOfNotebookPages(), 1);
  EXPECT_FALSE(drawArea(0)->curveDrawWidgetVirtualCheckIsEmpty());

  // The cut's first page lets go once; a second notice removes nothing.
  EXPECT_TRUE(book->removeAcceptedClipBoardCurvesFromInitialPlotWindow());
  // Once the first page has let go of its curves, the configuration no longer counts as being in a
  // cut.
  EXPECT_FALSE(configuration.flagCutOperation);
}

}  // namespace
}  // namespace ox3::test
