/*
 * Checks the contents of a page: which views each kind builds, how actions change them and which
 * requests leave for the owner. Tests push host actions in through executeAction and view requests
 * through zelVirtualCallBack, then read the recorded requests, the shown views and the header
 * texts. Scripted devices appended to the shared data supply the names, statuses and flag trees
 * that the contents read. Action 276 plays the periodic tick, so a test changes a device first and
 * sends the tick afterwards.
 */
#include "app/pages/cZelGenericPageImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/pages/cZelPageHeader.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelMainTreeGrid.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "devices/model/cDevice.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace {

using ox3::test::gtkPumpUntil;
using property_type = ox3::deviceProperty::property_type;

// A channel whose device status the test sets.
class scriptedChannel : public ox3::cDevice {
 public:
  // Gives the same status to whatever property is asked for and touches nothing else, so the page
  // reads the scripted value whichever property its tick asks for.
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    property.status = status;
    return true;
  }
  ox3::deviceProperty::device_status_type status = ox3::deviceProperty::device_status_type(0);
};

// A single-module crate that lists as many channels, each with eight
// status flags, as the test lets it; its structure counter is that number.
class growingFlagCrate : public ox3::cDevice {
 public:
  // Gives false with an emptied tree unless status flags of an existing channel are wanted. With
  // channels at 6, indexes 0 to 5 each yield eight flags of types 300 to 307 and index 6 is
  // refused; with channels at 0 even index 0 is refused.
  bool deviceVirtualGenerateDataTree(const ox3::cDeviceProperty& request, std::vector<ox3::cDeviceProperty>& tree,
                                     const ox3::cDataTreeOptions&) override {
    tree.clear();
    if (request.type != ox3::deviceProperty::type_status_flags || request.channelIndex >= channels) return false;
    for (int bit = 0; bit < 8; ++bit) {
      ox3::cDeviceProperty flag;
      flag.clear();
      flag.type = static_cast<property_type>(300 + bit);
      flag.dataType = ox3::deviceProperty::data_flags_uint32;
      tree.push_back(flag);
    }
    return true;
  }
  // Type 621 returns the channel count, so the count and the flag trees grow together when a test
  // raises channels.
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    if (property.type == static_cast<property_type>(621)) {
      property.dataType = ox3::deviceProperty::data_int32;
      property.integerValue = channels;
    }
    if (property.type == ox3::deviceProperty::type_channel) property.name = "Ch " + std::to_string(property.channelIndex);
    return true;
  }
  // Raising channels from 0 to 6 moves the structure counter from 0 to 6, which reads as a changed
  // structure, while the value counter stays at 1.
  void deviceVirtualCheckForUpdates(unsigned& structure, unsigned& value) override {
    structure = channels;
    value = 1;
  }
  unsigned channels = 0;
};

// A crate that names itself, its modules and its channels, whether asked
// for the item (20, 29, 32) or for its name alone (88 module, 87 channel).
class namedCrate : public ox3::cDevice {
 public:
  // Types outside the switch keep the name they came with and still get true, so a missing name
  // shows up in a label and not as a failed update.
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    switch (static_cast<unsigned>(property.type)) {
      case 20: property.name = "Crate A"; break;
      case 29:
      case 88: property.name = "Module " + std::to_string(property.slotIndex); break;
      case 32:
      case 87: property.name = "Ch " + std::to_string(property.channelIndex); break;
      default: break;
    }
    return true;
  }
};

class ZelGenericPageImpl : public ox3::test::pagesFixture {
 protected:
  // The requests are cleared last, after construction and resizing, so that a test counts only
  // what its own actions cause. The caller owns the returned contents and deletes them.
  cZelGenericPageImpl* makeContents(zel::zel_page_type kind, uint32_t id = 9) {
    auto* contents = new cZelGenericPageImpl(holder, *data, owner, kind, id);
    contents->resizeWidget(0, 0, 800, 600);
    owner.requests.clear();
    return contents;
  }
  // A view that was never built counts as not shown, like a hidden one. A test that needs to tell
  // the two apart checks the pointer for null as well.
  static bool shown(const gtkOxWidget* view) {
    return view != nullptr && view->boxSizerVirtualCheckWidgetIsVisibleToSizer();
  }
};

// From three lines on, the left column takes the larger half and the right one is padded with a
// line of one space to the same height: three lines give two on the left, and "c" plus the padding
// on the right. Lines are trimmed and an empty line counts, so the third case splits after its
// empty middle line. One or two lines stay on the left.
TEST_F(ZelGenericPageImpl, ATwoColumnLabelSplitsThreeOrMoreLinesInHalf) {
  struct {
    const char* text;
    const char* left;
    const char* right;
  } cases[] = {
      {"a\nb\nc", "a\nb", "c\n "},
      {"a\nb\nc\nd", "a\nb", "c\nd"},
      {" a \n\n c ", "a\n", "c\n "},
      {"a\nb", "a\nb", ""},
      {"one", "one", ""},
  };
  auto* label = new zelGenericPageImpl::cText(holder, "");
  for (const auto& c : cases) {
    EXPECT_TRUE(label->setLabel(c.text)) << c.text;
    EXPECT_EQ(c.left, std::string(label->leftColumn()->getLabel())) << c.text;
    EXPECT_EQ(c.right, std::string(label->rightColumn()->getLabel())) << c.text;
  }
  // The label still holds "one" from the last case. Starting grew at true shows that setLabel
  // writes false into it and does not merely leave it alone.
  bool grew = true;
  EXPECT_FALSE(label->setLabel("one", grew)) << "the same text changes nothing";
  EXPECT_FALSE(grew);
  delete label;
}

TEST_F(ZelGenericPageImpl, EachKindCreatesItsViewsAndOnlyDetailsPagesRebuild) {
  cZelGenericPageImpl* messages = makeContents(13);
  EXPECT_NE(nullptr, messages->getMessageLog());
  EXPECT_NE(nullptr, messages->getPageHeader());
  EXPECT_EQ(nullptr, messages->getSpreadSheet());
  // The messages page has to ignore the wish for another kind. A page of kind 5, by contrast,
  // turns into kind 7 when it is shown a channel.
  messages->createGenericPage(5);
  EXPECT_EQ(13u, messages->getPageType()) << "a messages page keeps its first build";
  EXPECT_EQ(nullptr, messages->getSpreadSheet());

  cZelGenericPageImpl* none = makeContents(8);
  ASSERT_NE(nullptr, none->getBoxSizer());
  EXPECT_EQ(0u, none->getBoxSizer()->getNbOfRows()) << "a page of kind 8 has no views";

  cZelGenericPageImpl* channels = makeContents(14);
  EXPECT_NE(nullptr, channels->getSpreadSheet());
  EXPECT_NE(nullptr, channels->getPlot());
  EXPECT_NE(nullptr, channels->getTextLabel());
  EXPECT_EQ(static_cast<cOxBoxSizerVirtual*>(channels->getPageHeader()), channels->getBoxSizer()->getManagedWidget(0))
      << "header first";
  EXPECT_EQ(static_cast<cOxBoxSizerVirtual*>(channels->getTextLabel()), channels->getBoxSizer()->getManagedWidget(1))
      << "label second";
  delete channels;
  delete none;
  delete messages;
}

// In the general edition all these forms are built and visibility picks the one in use. In the
// Tuvo edition the serial and network forms do not exist, so their getters give null and the
// actions that switch to them have to cope with that.
TEST_F(ZelGenericPageImpl, ConnectionPagesShowTheSerialFormOrInTheTuvoEditionOnlyTheScanner) {
  cZelGenericPageImpl* generic = makeContents(10);
  ASSERT_NE(nullptr, generic->getSerialForm());
  EXPECT_TRUE(shown(generic->getSerialForm()));
  EXPECT_TRUE(shown(generic->getDeviceTree()));
  for (gtkOxWidget* hidden : std::initializer_list<gtkOxWidget*>{
           generic->getSnmpForm(), generic->getUsbCanForm(), generic->getSocketCanForm(), generic->getScannerForm()}) {
    ASSERT_NE(nullptr, hidden);
    EXPECT_FALSE(shown(hidden));
  }
  // Switching to the network form clears the found devices.
  cZelAction network(159);
  EXPECT_TRUE(generic->executeAction(network));
  EXPECT_TRUE(generic->checkNetworkConnectionIsShown());
  EXPECT_FALSE(shown(generic->getSerialForm()));
  EXPECT_EQ(std::vector<unsigned>{234}, owner.numbers());
  delete generic;

  // The edition flag has to be set before the page is made, because it decides which forms get
  // built.
  data->setFlagUsedInSingleDeviceTuvoLvHv(true);
  cZelGenericPageImpl* tuvo = makeContents(3);
  EXPECT_EQ(nullptr, tuvo->getSerialForm());
  EXPECT_EQ(nullptr, tuvo->getSnmpForm());
  EXPECT_TRUE(shown(tuvo->getScannerForm()));
  // Without the form the switch still answers true and does nothing.
  cZelAction serial(158), gateway(164);
  EXPECT_TRUE(tuvo->executeAction(serial));
  EXPECT_TRUE(tuvo->executeAction(gateway));
  EXPECT_TRUE(owner.requests.empty());
  delete tuvo;
}

// "Start Search For Devices" (336) starts a search in the form shown, as
// an interrupt would reach it: the network form hands its fields to the
// scan as typed, a port other than the default too, and says the scan
// starts; nothing reports an interrupt that nobody asked for.
TEST_F(ZelGenericPageImpl, StartingASearchStartsItInTheShownForm) {
  data->mFlagStarted = true;
  // The scan really asks the range: loopback only.
  data->mScanFirstAddress = "127.0.0.1";
  data->mScanLastAddress = "127.0.0.1";
  data->mSnmpPort = 1161;
  cZelGenericPageImpl* page = makeContents(10);
  cZelAction network(159);
  page->executeAction(network);
  // Drops the request that switching to the network form sent, leaving only what the start causes.
  owner.requests.clear();
  cZelAction start(336);
  page->executeAction(start);
  // Handling the start leaves the action's number as it was.
  EXPECT_EQ(start.type, 336u);
  std::vector<std::string> messages;
  // Texts are collected from types 14 and 15 alone. Comparing with a list of one therefore also
  // rules out a second message of either type, such as one about an interrupt.
  for (const cZelAction& a : owner.requests)
    if (a.type == 14 || a.type == 15) messages.push_back(a.getStringArgument(0));
  EXPECT_EQ(messages, std::vector<std::string>{"Staring SNMP port scan ..."});
  delete page;
  data->mFlagStarted = false;
}

TEST_F(ZelGenericPageImpl, APlotIsAskedForAfterStartUpAndEmbeddedOnlyForItsOwnId) {
  cZelGenericPageImpl* overview = makeContents(4, 21);
  ASSERT_NE(nullptr, overview->getPlot());
  // The condition stays false, so the loop runs for the full 150 ms and a premature request has
  // time to appear.
  gtkPumpUntil([&] { return false; }, 150);
  EXPECT_TRUE(owner.requests.empty()) << "no plot request before start-up";
  // No action is sent here: the page notices the flag by itself while the loop runs, then asks
  // with its own id, 21.
  data->mFlagStarted = true;
  ASSERT_TRUE(gtkPumpUntil([&] { return !owner.requests.empty(); }));
  EXPECT_EQ(18u, owner.requests[0].type);
  EXPECT_EQ(21, owner.requests[0].getIntArgument(0));

  // The id 21 + 2^32 becomes 21 when cut to 32 bits, so the second case passes only if the id is
  // compared at full width. The matching id comes last because the cases before it expect a page
  // that shows no plot.
  struct {
    long long id;
    bool taken;
  } cases[] = {{22, false}, {21 + (1LL << 32), false}, {21, true}};
  data->mFlagShowWaveformsInNewPage = true;
  for (const auto& c : cases) {
    owner.requests.clear();
    cZelAction created(99, std::string("plot"), c.id);
    EXPECT_EQ(c.taken, overview->executeAction(created)) << c.id;
    EXPECT_EQ(c.taken, created.handled) << c.id;
    EXPECT_EQ(c.taken, overview->checkPlotIsShown()) << c.id;
    if (c.taken) {
      EXPECT_EQ((std::vector<unsigned>{145, 147}), owner.numbers());
    }
  }
  delete overview;
}

// A details page taken out of its notebook before start-up ended (action
// 73) asks for no plot: the notebook offers the answer to no closed page,
// and the viewer's plot page would stay behind empty.
TEST_F(ZelGenericPageImpl, APageClosedBeforeStartUpAsksForNoPlot) {
  cZelGenericPageImpl* crate = makeContents(5, 114);
  // The page left open serves as the control: its request proves that the wait was long enough for
  // a page to ask, which gives the silence of page 114 its meaning.
  cZelGenericPageImpl* open = makeContents(5, 115);
  ASSERT_NE(nullptr, crate->getPlot());
  cZelAction closed(73);
  crate->executeAction(closed);
  data->mFlagStarted = true;
  ASSERT_TRUE(gtkPumpUntil([&] { return !owner.requests.empty(); }));
  // Another 150 ms after the first request, so that a late one from the closed page would still be
  // counted.
  gtkPumpUntil([&] { return false; }, 150);
  ASSERT_EQ(1u, owner.requests.size()) << "only the open page asks";
  EXPECT_EQ(18u, owner.requests[0].type);
  EXPECT_EQ(115, owner.requests[0].getIntArgument(0));
  delete open;
  delete crate;
}

// The system's entries are filled in although getDeviceMenu gives false, so a caller has to look
// at subEntries and not at the return value alone.
TEST_F(ZelGenericPageImpl, TheSystemOffersItsOwnMenuWithoutAnsweringTrue) {
  cZelGenericPageImpl* settings = makeContents(12);
  cZelAction system(288);
  settings->executeAction(system);
  // The page was built as kind 12, yet contents() reports level 4 once action 288 has chosen the
  // system.
  ASSERT_EQ(4u, settings->contents()->mPageType);
  ox3::device::cDeviceMenuEntry menu;
  ox3::device::cDeviceMenuOptions options;
  options.forToolBar = true;
  EXPECT_FALSE(settings->getDeviceMenu(menu, options));
  std::vector<std::string> labels;
  for (const auto& entry : menu.subEntries) labels.push_back(entry.label);
  EXPECT_EQ((std::vector<std::string>{"Clear Events", "Emergency Off", "Clear Emergency", "Save And Restore Profile"}),
            labels);
  ASSERT_EQ(2u, menu.subEntries[3].subEntries.size());

  // A known entry leaves as one request whose first property names the command: entry 159 becomes
  // request 204 with property type 119. Entry 94 is refused and sends nothing.
  struct {
    unsigned entry;
    unsigned request;  // 0: none
    unsigned type;
  } cases[] = {{159, 204, 119}, {160, 205, 141}, {161, 205, 142}, {94, 0, 0}};
  for (const auto& c : cases) {
    owner.requests.clear();
    ox3::device::cDeviceMenuEntry entry;
    entry.action = property_type(c.entry);
    EXPECT_EQ(c.request != 0, settings->executeDeviceMenuEntry(entry, false)) << c.entry;
    if (c.request == 0) {
      EXPECT_TRUE(owner.requests.empty());
      continue;
    }
    ASSERT_EQ(1u, owner.requests.size());
    EXPECT_EQ(c.request, owner.requests[0].type);
    EXPECT_EQ(c.type, static_cast<unsigned>(owner.requests[0].mProperties.at(0).type));
  }
  delete settings;

  cZelGenericPageImpl* module = makeContents(6);
  // The menu still holds the system's entries from above, so only the return value says anything
  // here.
  EXPECT_FALSE(module->getDeviceMenu(menu, options)) << "module pages have no device menu";
  ox3::device::cDeviceMenuEntry entry;
  // Entry 160 was accepted on the system's page, so its refusal here comes from the kind of page.
  entry.action = property_type(160);
  EXPECT_FALSE(module->executeDeviceMenuEntry(entry, false));
  EXPECT_TRUE(owner.requests.empty());
  delete module;
}

TEST_F(ZelGenericPageImpl, TheSettingsPageHeaderNamesWhatItsSettingsShow) {
  auto* crate = data->appendManagedDevice(std::make_unique<namedCrate>());
  const auto id = static_cast<long long>(crate->mDeviceId);
  cZelGenericPageImpl* settings = makeContents(12);
  ASSERT_NE(nullptr, settings->getPageHeader());
  cZelAction show(279, id);
  settings->executeAction(show);
  ASSERT_EQ("Crate A", settings->getPageHeader()->getHeader());

  // Each case starts from a different header, first "Crate A", then "System", then "Ch 3", so a
  // header that is not replaced fails at once. The long label is put together from three names:
  // the crate, then slot 0 as "Module 0", then channel 3 as "Ch 3".
  struct {
    cZelAction action;
    const char* header;
    const char* label;
  } cases[] = {
      {cZelAction(288), "System", "System"},
      {cZelAction(291, id, 0LL, 3LL), "Ch 3", "Crate A | Module 0: Ch 3"},
      {cZelAction(289, id), "Crate A", "Crate A"},
  };
  for (auto& c : cases) {
    settings->executeAction(c.action);
    EXPECT_EQ(c.header, settings->getPageHeader()->getHeader()) << c.action.type;
    EXPECT_EQ(c.label, settings->getTextLabel()->getLabel()) << c.action.type;
    // The header has to survive the refresh too, not only the switch.
    settings->executeAction(276);
    EXPECT_EQ(c.header, settings->getPageHeader()->getHeader()) << "after a tick, " << c.action.type;
  }
  delete settings;
}

TEST_F(ZelGenericPageImpl, TheTickTellsWhetherTheChannelIsSwitchedOff) {
  auto* device =
      static_cast<scriptedChannel*>(data->appendManagedDevice(std::make_unique<scriptedChannel>()));
  cZelGenericPageImpl* page = makeContents(7);
  cZelAction show(281, static_cast<long long>(device->mDeviceId), 0LL, 3LL);
  page->executeAction(show);
  EXPECT_EQ(device->mDeviceId, static_cast<uint32_t>(page->ownContents().mCrate));
  EXPECT_EQ(3, page->ownContents().mChannel);
  // Status 2 leads to request 148, statuses 1 and 0 to 149. Status 2 stands twice because the
  // request has to go out on every tick, even when nothing changed since the last one.
  struct {
    int status;
    unsigned request;
  } cases[] = {{2, 148}, {2, 148}, {1, 149}, {0, 149}};
  for (const auto& c : cases) {
    device->status = ox3::deviceProperty::device_status_type(c.status);
    owner.requests.clear();
    page->executeAction(276);
    ASSERT_FALSE(owner.requests.empty()) << c.status;
    EXPECT_EQ(c.request, owner.requests[0].type) << c.status;
    // The argument is 1 in all the cases, so the request number alone tells the two states apart.
    EXPECT_EQ(1, owner.requests[0].getIntArgument(0));
    EXPECT_EQ(c.status, page->getStatusCode());
  }
  delete page;
}

TEST_F(ZelGenericPageImpl, MovingBetweenCrateAndChannelKeepsTheViewsAndTheUsersChoices) {
  data->mFlagSinglePageMode = true;  // details pages show status flags
  cZelGenericPageImpl* page = makeContents(5);
  ASSERT_NE(nullptr, page->getFlagTable());
  // The addresses are kept so that the comparison after the move can show that the views were
  // reused and not built again.
  const auto* flags = page->getFlagTable();
  const auto* sheet = page->getSpreadSheet();
  const auto* plot = page->getPlot();
  const auto* label = page->getTextLabel();
  EXPECT_TRUE(page->checkStatusIsShown()) << "a new flag table starts visible";
  // A hidden flag table and a shown plot both differ from how the page starts, so falling back to
  // the defaults during the move would be noticed.
  page->executeAction(156);
  page->showPlotPage(true);
  EXPECT_FALSE(page->checkStatusIsShown());

  // Crate 11 was never appended to the data: the move has to work without a device behind it.
  cZelAction channel(281, 11LL, 0LL, 1LL);
  page->executeAction(channel);
  EXPECT_EQ(7u, page->getPageType());
  EXPECT_EQ(flags, page->getFlagTable());
  EXPECT_EQ(sheet, page->getSpreadSheet());
  EXPECT_EQ(plot, page->getPlot());
  EXPECT_EQ(label, page->getTextLabel());
  EXPECT_FALSE(page->checkStatusIsShown()) << "the hidden flag table stays hidden";
  EXPECT_TRUE(page->checkPlotIsShown()) << "the shown plot stays shown";
  EXPECT_EQ("Empty", page->getTextLabel()->getLabel()) << "no such crate";
  delete page;
}

TEST_F(ZelGenericPageImpl, RequestsOfTheViewsAreAnsweredOrForwarded) {
  cZelGenericPageImpl* agent = makeContents(2);
  owner.answer = true;
  cZelAction emulated(177, 31LL);
  EXPECT_TRUE(agent->zelVirtualCallBack(emulated)) << "the owner's answer";
  EXPECT_EQ(std::vector<unsigned>{177}, owner.numbers());
  owner.answer = false;
  cZelAction width(260, 120LL);
  EXPECT_FALSE(agent->zelVirtualCallBack(width)) << "not a view request on an agent page";
  delete agent;

  owner.requests.clear();
  cZelGenericPageImpl* overview = makeContents(4);
  // The owner still answers false, so the true results come from the page itself. The same request
  // 260 got false on the agent page, where no view takes it.
  cZelAction sheetWidth(260, 120LL), redraw(36);
  EXPECT_TRUE(overview->zelVirtualCallBack(sheetWidth));
  EXPECT_TRUE(overview->zelVirtualCallBack(redraw));
  EXPECT_TRUE(owner.requests.empty());
  delete overview;
}

TEST_F(ZelGenericPageImpl, AFlagTableThatFillsOnATickIsGivenItsHeight) {
  data->setFlagUsedInQuarnZozZuzControl(true);
  auto* device = static_cast<growingFlagCrate*>(data->appendManagedDevice(std::make_unique<growingFlagCrate>()));
  showWindow();
  cZelGenericPageImpl* page = makeContents(14);
  page->showWidget();
  cZelAction crate(279, static_cast<long long>(device->mDeviceId));
  page->executeAction(crate);
  cZelFlagSpreadSheet* flags = page->getFlagTable();
  ASSERT_NE(flags, nullptr);
  ASSERT_TRUE(flags->getRows().empty());
  int width = 0, empty = 0;
  // The height for the empty table has to be taken before any channel appears, as it is the mark
  // that the filled table must exceed.
  flags->getWidgetMinimumSize(width, empty);
  // Six channels of one row each: more than the five rows an empty table
  // asks for.
  device->channels = 6;
  // The tick finds the structure counter at 6 and fills the table.
  page->executeAction(276);
  ASSERT_EQ(flags->getRows().size(), 6u);
  int wanted = 0;
  flags->getWidgetMinimumSize(width, wanted);
  // If the filled table wanted no more height than the empty one, the wait below could succeed
  // without any new layout.
  ASSERT_GT(wanted, empty);
  int height = 0;
  // The new height arrives through the GTK loop and not within the tick, so the real size is
  // polled until it reaches the wanted one.
  EXPECT_TRUE(gtkPumpUntil([&] {
    flags->getWidgetSize(width, height);
    return height >= wanted;
  })) << height << " of " << wanted;
  delete page;
}

}  // namespace
