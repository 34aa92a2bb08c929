/*
 * Checks the message log page against real application data, with a test controller in place of
 * the program's own. A message goes into the store first, and a notice carrying its identifier
 * then tells the page. For a deletion the page sends a request, the controller changes the store
 * and answers with a notice. Tests read the grid through lines(), so they compare what is shown,
 * not what is stored. Messages stay in the store while the selection changes, so the order of
 * steps within a test matters. The last fixture drives the same page in a real window with clicks
 * and keys.
 */
#include "app/connections/cZelDeviceLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

using zelGuiMainData::cMessage;

// A message log page over the real application data with one known crate.
// The owner plays the controller for the requests the page sends: it
// deletes from the store or stores, then passes the controller's notice
// back down, as the controller's routing does.
class cZelDeviceLoggerTest : public pagesFixture {
 protected:
  class cController : public cRecordingOwner {
   public:
    using cZelVirtual::zelVirtualCallBack;
    // Records the request before acting on it, so a test can read requests that get no answer too.
    // True means the store was changed and the page was notified.
    bool zelVirtualCallBack(cZelAction& action) override {
      cRecordingOwner::zelVirtualCallBack(action);
      // The pointer is still null while the page's constructor runs, so anything sent from there
      // is recorded but not answered.
      if (page == nullptr) return false;
      auto arg = [&](unsigned i) { return static_cast<uint32_t>(action.getIntArgument(i)); };
      const std::string text = action.getStringArgument(0);
      cZelAction notice;
      switch (action.type) {
        case 221: data->clearAllMessages(); notice = cZelAction(317); break;
        case 222: data->clearCrateMessages(arg(0)); notice = cZelAction(318, arg(0)); break;
        case 223: data->clearSlotMessages(arg(0), arg(1)); notice = cZelAction(319, arg(0), arg(1)); break;
        case 224:
          data->clearChannelMessages(arg(0), arg(1), arg(2));
          notice = cZelAction(320, arg(0), arg(1), arg(2));
          break;
        // The four storing requests differ in how many integers name the place: none, then crate,
        // then slot, then channel. One more integer follows that is not part of the place. The
        // notice carries the identifier that addMessage returns.
        case 13: notice = cZelAction(313, data->addMessage(cMessage(arg(0), text))); break;
        case 215: notice = cZelAction(314, data->addMessage(cMessage(arg(0), arg(1), text))); break;
        case 216: notice = cZelAction(315, data->addMessage(cMessage(arg(0), arg(1), arg(2), text))); break;
        case 217:
          notice = cZelAction(316, data->addMessage(cMessage(arg(0), arg(1), arg(2), arg(3), text)));
          break;
        default: return false;
      }
      // This runs inside the page's own call: the notice reaches the page before its request
      // returns, and after the store has changed.
      page->executeAction(notice);
      return true;
    }
    cZelGuiMainData* data = nullptr;
    cZelDeviceLogger* page = nullptr;
  };

  void SetUp() override {
    pagesFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before data is used.
    if (IsSkipped()) return;
    crate = adoptMemoryCrate(*data);
    ASSERT_NE(crate, nullptr);
    id = crate->mDeviceId;
    controller.data = data.get();
    page = new cZelDeviceLogger(holder, *data, controller, 4);
    controller.page = page;
  }

  // Stores the message and announces it as the controller does.
  void store(const cMessage& message) {
    cZelAction notice(313, static_cast<long long>(data->addMessage(message)));
    page->executeAction(notice);
  }
  // Taking the action by value lets callers pass temporaries and the const actions of their case
  // tables.
  void show(cZelAction action) { page->executeAction(action); }
  std::vector<std::string> lines() {
    // Notices may still be waiting to be taken in; without this call the grid could lag behind the
    // store.
    page->processLoggerEvent();
    std::vector<std::string> out;
    const auto& list = page->grid->messages;
    for (unsigned row = 0; row < list.getNumberOfRows(); ++row) out.push_back(list.shownMessage(row)->text);
    return out;
  }

  cMemoryCrate* crate = nullptr;
  uint32_t id = 0;
  cController controller;
  cZelDeviceLogger* page = nullptr;
};

TEST_F(cZelDeviceLoggerTest, NothingIsShownBeforeTheFirstSelectionAndEveryLineCarriesItsPrefix) {
  store(cMessage(id, 1, 1, 1, "ramping"));
  EXPECT_TRUE(lines().empty());
  store(cMessage(2, "no device"));
  EXPECT_TRUE(lines().empty());

  // The first message was stored while nothing was selected, yet it appears now, because a
  // selection fills the view from the store.
  show(cZelAction(108));
  store(cMessage(id, 1, 3, "module trip"));
  // A crate that is not registered gets no prefix at all, not even its slot and channel.
  store(cMessage(id + 50, 0, 0, 1, "unknown crate"));
  EXPECT_EQ(lines(), (std::vector<std::string>{"Crate A | M1 | C1: ramping", "no device", "Crate A | M1: module trip",
                                               "unknown crate"}));

  show(cZelAction(279, id));
  EXPECT_EQ(lines(), (std::vector<std::string>{"M1 | C1: ramping", "M1: module trip"}));
  show(cZelAction(280, id, 1));
  // Channel 100000 is not written as C100000: the line has no channel prefix but still belongs to
  // slot 1.
  store(cMessage(id, 1, 100000, 1, "beyond the channels"));
  EXPECT_EQ(lines(), (std::vector<std::string>{"C1: ramping", "module trip", "beyond the channels"}));
}

// A crate's own lines: the overview leads them with the crate's name, the
// crate's page with nothing, whatever connection the crate is on; a crate
// that knows no name yet leads them with nothing on either.
TEST_F(cZelDeviceLoggerTest, ACratesOwnLinesCarryItsNameOnTheOverviewAndNoPrefixOnItsPage) {
  // Both crates exist before the loop body first runs, since the list is built first. The second
  // one is adopted with an empty name.
  for (cMemoryCrate* onNetwork : {crate, adoptMemoryCrate(*data, "")}) {
    onNetwork->mInterfaceType = zel::interface_network_can;
    onNetwork->mIpAddress = cIpAddress("127.0.0.2");
    onNetwork->mPort = 5000;
  }
  // Relies on the registry numbering crates in sequence; the next line stops the test if it does
  // not.
  const uint32_t nameless = id + 1;
  ASSERT_NE(data->findCrate(nameless), nullptr);
  store(cMessage(id, 1, "crate info"));
  store(cMessage(nameless, 1, "nameless info"));
  store(cMessage(nameless, 0, 1, 1, "nameless channel"));

  struct cCase {
    cZelAction selection;
    std::vector<std::string> lines;
  };
  const std::vector<cCase> cases = {
      {cZelAction(zel::act_show_system_details), {"Crate A: crate info", "nameless info", "M0 | C1: nameless channel"}},
      {cZelAction(zel::act_show_crate_details, id), {"crate info"}},
      {cZelAction(zel::act_show_crate_details, nameless), {"nameless info", "M0 | C1: nameless channel"}},
  };
  for (const cCase& c : cases) {
    show(c.selection);
    EXPECT_EQ(lines(), c.lines) << "selection " << c.selection.type;
  }
}

TEST_F(cZelDeviceLoggerTest, TheQuarnEditionLeavesTheDeviceNameOutOfTheOverview) {
  data->setFlagUsedInQuarnZozZuzControl(true);
  store(cMessage(id, 0, 1, 1, "set"));
  show(cZelAction(287));
  EXPECT_EQ(lines(), std::vector<std::string>{"M0 | C1: set"});
}

TEST_F(cZelDeviceLoggerTest, AChannelSelectionMatchesCrateChannelAndSlotOrTheWideSlotRule) {
  // Apart from "same slot", each message differs from the selection (id, 10001, 2) in one place
  // only. Slot 100001 is accepted although it differs, while 50000 is not.
  store(cMessage(id, 100001, 2, 1, "wide slot"));
  store(cMessage(id, 50000, 2, 1, "other slot"));
  store(cMessage(id, 10001, 2, 1, "same slot"));
  store(cMessage(id, 10001, 3, 1, "other channel"));
  store(cMessage(id + 1, 10001, 2, 1, "other crate"));
  show(cZelAction(281, id, 10001, 2));
  EXPECT_EQ(lines(), (std::vector<std::string>{"wide slot", "same slot"}));
}

TEST_F(cZelDeviceLoggerTest, ShowingTheSameSelectionAgainKeepsTheView) {
  show(cZelAction(279, id));
  // The page is not told of this message, so it can appear only if the view is rebuilt. An empty
  // list after action 284 proves that 284 and 279 for one crate count as the same selection.
  data->addMessage(cMessage(id, 1, "stored without a notice"));
  show(cZelAction(284, id));
  EXPECT_TRUE(lines().empty());
  // An argument with upper bits set is never the same crate.
  show(cZelAction(279, (1LL << 32) | id));
  // The low 32 bits still name the crate, so the rebuilt view reads its messages and finds the
  // stored one.
  EXPECT_EQ(lines(), std::vector<std::string>{"stored without a notice"});
}

TEST_F(cZelDeviceLoggerTest, RemoveMessagesLeavesOnlyLogClearedForEachLevel) {
  struct levelCase {
    cZelAction show;
    // The first request deletes and the second stores the "Log Cleared." line. In the reverse
    // order the deletion would take that line too.
    std::vector<unsigned> requests;
  };
  const levelCase cases[] = {
      {cZelAction(108), {221, 13}},
      {cZelAction(279, id), {222, 215}},
      {cZelAction(280, id, 0), {223, 216}},
      {cZelAction(281, id, 0, 1), {224, 217}},
  };
  for (const levelCase& c : cases) {
    SCOPED_TRACE(c.show.type);
    // Stored anew in each round because the round before deleted it. Slot 0 and channel 1 put it
    // within all four selections.
    store(cMessage(id, 0, 1, 2, "to go"));
    show(c.show);
    ASSERT_FALSE(lines().empty());
    controller.requests.clear();
    cZelAction remove(174);
    page->executeAction(remove);
    EXPECT_EQ(controller.numbers(), c.requests);
    EXPECT_EQ(lines(), std::vector<std::string>{"Log Cleared."});
    EXPECT_EQ(page->grid->messages.shownMessage(0)->severity, 0u);  // logger level 1
  }
  // A crate the registry does not know: nothing is asked.
  show(cZelAction(279, id + 7));
  controller.requests.clear();
  page->logWidgetVirtualClearLog();
  EXPECT_TRUE(controller.requests.empty());
}

TEST_F(cZelDeviceLoggerTest, DeletionsRebuildOrEmptyTheViewByLevel) {
  // Writes to the store without notices, so the page learns of these messages only when a
  // selection rebuilds its view.
  auto fill = [&] {
    data->clearAllMessages();
    data->addMessage(cMessage(id, 0, 0, 1, "m0c0"));
    data->addMessage(cMessage(id, 1, 0, 1, "m1c0"));
  };
  struct deletionCase {
    cZelAction show;
    cZelAction request;
    std::vector<std::string> after;
  };
  // A deletion elsewhere leaves a view alone: slot 0 keeps its line when slot 1 is cleared. After
  // request 222 the overview still shows both lines, while the channel page of that crate is
  // emptied.
  const deletionCase cases[] = {
      {cZelAction(279, id), cZelAction(223, id, 1), {"M0 | C0: m0c0"}},
      {cZelAction(280, id, 1), cZelAction(223, id, 1), {}},
      {cZelAction(280, id, 0), cZelAction(223, id, 1), {"C0: m0c0"}},
      {cZelAction(280, id, 1), cZelAction(224, id, 1, 0), {}},
      {cZelAction(281, id, 1, 0), cZelAction(224, id, 1, 0), {}},
      {cZelAction(108), cZelAction(222, id), {"Crate A | M0 | C0: m0c0", "Crate A | M1 | C0: m1c0"}},
      {cZelAction(281, id, 0, 0), cZelAction(222, id), {}},
  };
  for (const deletionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.show.type) + " " + std::to_string(c.request.type));
    fill();
    show(cZelAction(279, id + 99));  // elsewhere first, so the next show rebuilds
    show(c.show);
    cZelAction request = c.request;
    // The request goes straight to the controller, so the page meets a deletion it did not ask for
    // itself.
    controller.zelVirtualCallBack(request);
    EXPECT_EQ(lines(), c.after);
  }
}

TEST_F(cZelDeviceLoggerTest, SelectingALineAsksForItsAnnotation) {
  const unsigned device = data->addMessage(cMessage(id, 1, 2, 1, "device"));
  const unsigned none = data->addMessage(cMessage(1, "none"));
  struct selectCase {
    unsigned identifier;
    bool replace;
    unsigned expected;  // 0: nothing sent
    std::vector<int64_t> integers;
  };
  // Crate, slot and channel are expected from the stored message, found by its identifier, as the
  // call passes none of them. With replace set the request number is one higher: 247 becomes 248,
  // and 249 becomes 250. Identifier 0 sends 252 with replace and nothing without.
  const selectCase cases[] = {
      {device, false, 247, {id, 1, 2, 1234}}, {device, true, 248, {id, 1, 2, 1234}},
      {none, false, 249, {1234}},             {none, true, 250, {1234}},
      {0, true, 252, {}},                     {0, false, 0, {}},
  };
  for (const selectCase& c : cases) {
    SCOPED_TRACE(c.expected);
    controller.requests.clear();
    page->logWidgetVirtualItemSelected(0, c.identifier == 0 ? 0 : 1234, c.identifier == 0 ? "" : "line",
                                       c.identifier, c.replace);
    if (c.expected == 0) {
      EXPECT_TRUE(controller.requests.empty());
      continue;
    }
    // Fatal on purpose, since the checks below read element 0.
    ASSERT_EQ(controller.requests.size(), 1u);
    EXPECT_EQ(controller.requests[0].type, c.expected);
    EXPECT_EQ(controller.requests[0].intArguments, c.integers);
    if (c.expected != 252) {
      EXPECT_EQ(controller.requests[0].getStringArgument(0), "line");
    }
  }
}

// The page shown as the user sees it, a few lines high, with new lines
// arriving as the controller announces them and the user's own keys.
class cZelDeviceLoggerWallClockTest : public cZelDeviceLoggerTest {
 protected:
  void SetUp() override {
    cZelDeviceLoggerTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, and page may then still be
    // null.
    if (IsSkipped() || HasFatalFailure()) return;
    page->resizeWidget(0, 0, 500, 160);
    showWindow();
    // Without a selection no line is shown, and arrive() would wait in vain.
    show(cZelAction(108));
    ASSERT_TRUE(x.valid());
  }
  // Stored and announced; the page takes them in as its events come.
  void arrive(int count) {
    // The counter runs on between calls, so each text is unique and the wait below cannot match an
    // older line. These messages name no crate, so no prefix spoils the comparison.
    for (int i = 0; i < count; ++i) store(cMessage(2, "line " + std::to_string(next++)));
    const std::string last = "line " + std::to_string(next - 1);
    ASSERT_TRUE(gtkPumpUntil([&] {
      const auto& list = page->grid->messages;
      const unsigned rows = list.getNumberOfRows();
      return rows > 0 && list.shownMessage(rows - 1)->text == last;
    }));
    // The row can be in the list before the view has scrolled. Tests that expect the view to stay
    // put also need this time, as they have no change to wait for.
    gtkPumpFor(50);
  }
  int viewTop() {
    int vx = 0, vy = 0;
    page->grid->getAbsoluteScrollPosition(vx, vy);
    return vy;
  }

  cXTestClient x;
  int next = 0;
};

TEST_F(cZelDeviceLoggerWallClockTest, TheNewestLineStaysInViewUntilTheUserScrollsUpAndCtrlEndGoesBack) {
  arrive(3);
  EXPECT_EQ(viewTop(), 0) << "everything fits";
  // The 43 lines no longer fit the height of 160, so a top above 0 shows that the view has moved.
  arrive(40);
  EXPECT_GT(viewTop(), 0);
  EXPECT_TRUE(page->showsNewestLine());
  arrive(5);
  EXPECT_TRUE(page->showsNewestLine()) << "followed again";

  // The user goes back to the first lines: new ones leave the view there.
  page->grid->scrollPage(wxTreeGridDataWindowImpl::pagesToStart);
  ASSERT_EQ(viewTop(), 0);
  arrive(5);
  EXPECT_EQ(viewTop(), 0);
  EXPECT_FALSE(page->showsNewestLine());

  // Ctrl+End on the list, where a click gave it the keyboard.
  int sx = 0, sy = 0;
  // The click is given in screen coordinates, so the list's own position on the screen is added to
  // the offset.
  page->grid->dataWindow->getWidgetScreenPosition(sx, sy);
  x.click(sx + 40, sy + 10);
  // Keys go to whichever widget has the focus, so typing earlier could miss the list.
  ASSERT_TRUE(gtkPumpUntil([&] { return page->grid->dataWindow->checkWidgetHasFocus(); }));
  x.type(XK_End, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return page->showsNewestLine(); })) << "view top " << viewTop();
  // Shows that following has resumed for new lines, and that Ctrl+End was not just a single jump.
  arrive(5);
  EXPECT_TRUE(page->showsNewestLine());
}

}  // namespace
}  // namespace ox3::test
