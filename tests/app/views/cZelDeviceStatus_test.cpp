/*
 * Checks which flag groups the status page lists and how its label and layout follow the device
 * shown. One fake crate has a fixed set of flags and a name of one or more lines; a fake channel
 * holds back one of its groups until the test releases it. Each test opens the page in its own
 * window, calls createPage before it expects an action to be accepted, and closes the window
 * before the devices are removed. The last test repeats the channel case with a simulated module,
 * whose answers arrive in their own time.
 */
#include "app/views/cZelDeviceStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "devices/model/cDevice.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cDeviceProperty;

// A crate with eight crate status flags and the name the test gives it.
class deviceStatusCrate : public ox3::cDevice {
 public:
  explicit deviceStatusCrate(std::string name) : name_(std::move(name)) {}
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const ox3::cDataTreeOptions&) override {
    // Other groups are refused with the tree untouched, so the table of this crate consists of the
    // one group.
    if (static_cast<int>(request.type) != 22) return false;
    tree.clear();
    // Eight flags with types 352 to 359, each with its own bit index from 0 to 7.
    for (unsigned i = 0; i < 8; ++i) {
      cDeviceProperty flag;
      flag.clear();
      flag.type = static_cast<cDeviceProperty::property_type>(352 + static_cast<int>(i));
      flag.dataType = ox3::deviceProperty::data_flags_uint32;
      flag.index = i;
      tree.push_back(flag);
    }
    return true;
  }
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    // Only the name row gets content. The flags stay as clear() left them and are merely marked as
    // read.
    if (static_cast<int>(property.type) == 20) property.name = name_;
    property.updateBeforeShow = false;
    return true;
  }

 private:
  std::string name_;
};

// A channel whose event flags are read before its status flags: the
// status flags' first answer moves the values, not the structure, as a
// module's first pass does.
class laterStatusChannel : public ox3::cDevice {
 public:
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const ox3::cDataTreeOptions&) override {
    const bool status = request.type == ox3::deviceProperty::type_status_flags;
    // The event group answers from the start, the status group only after readStatus(), and any
    // other type is refused. A refused group has no rows in the table.
    if ((status && !statusRead) || (!status && request.type != ox3::deviceProperty::type_event_status_flags))
      return false;
    cDeviceProperty flag;
    flag.clear();
    // One flag for each group, 239 for status and 470 for events, so a table with both has two
    // flag rows and a separator.
    flag.type = static_cast<cDeviceProperty::property_type>(status ? 239 : 470);
    flag.dataType = ox3::deviceProperty::data_flags_uint32;
    flag.crateIndex = request.crateIndex;
    flag.slotIndex = request.slotIndex;
    flag.channelIndex = request.channelIndex;
    tree.push_back(flag);
    return true;
  }
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    property.updateBeforeShow = false;
    return true;
  }
  // The flag and the counter change under one lock, so code that holds the device's mutex sees
  // both or neither. The structure counter is left alone on purpose: the page has to find the new
  // group from a value change.
  void readStatus() {
    ox3::cOxScopedLock lock(mMutex);
    statusRead = true;
    ++mValueUpdateIndex;
  }

 private:
  bool statusRead = false;
};

class deviceStatusOwner : public cZelVirtual {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override {
    requests.push_back(action.type);
    return true;
  }
  std::vector<unsigned> requests;
};

// The status page in its own window over the test's main data.
class deviceStatusWindow {
 public:
  deviceStatusWindow(gtkApplicationRoot& root, cZelGuiMainData& data, cZelVirtual& owner)
      : top(new gtkOxTopWidget(root, nullptr, 600, 400)), status(new cZelDeviceStatus(top, data, owner)) {
    top->setContents("Device status test", status);
    gtk_widget_show_all(top->getGtkWidget());
  }
  // Deleting the window ends the page's use of the data and the owner, so this object must go
  // before either of them and before the devices.
  ~deviceStatusWindow() { delete top; }
  // A copy would delete the same window a second time.
  deviceStatusWindow(const deviceStatusWindow&) = delete;
  deviceStatusWindow& operator=(const deviceStatusWindow&) = delete;

  const std::string& label() const { return status->getMainPage()->getLabel()->getLabel(); }
  // Only the height matters: the table lies below the label, so its y grows with the number of
  // lines in the label.
  int tableTop() const {
    int x = 0, y = 0;
    status->getMainPage()->getFlagTable()->getWidgetPosition(x, y);
    return y;
  }

  // Declared before status because members are initialized in this order, and the page is built on
  // the window.
  gtkOxTopWidget* top;
  cZelDeviceStatus* status;
};

TEST(ZelDeviceStatus, LabelFollowsTheTableAndTheLayoutFollowsTheLabel) {
  OX_REQUIRE_DISPLAY();
  gtkApplicationRoot root;
  cZelGuiMainData data;
  deviceStatusOwner owner;
  const unsigned oneLine = data.appendManagedDevice(std::make_unique<deviceStatusCrate>("Crate A"))->mDeviceId;
  const unsigned fourLines =
      data.appendManagedDevice(std::make_unique<deviceStatusCrate>("Crate B\nhall 2\nrack 7\nrow 3"))->mDeviceId;
  {
    deviceStatusWindow window(root, data, owner);
    cZelAction early(279, oneLine);
    EXPECT_FALSE(window.status->executeAction(early)) << "no page before createPage";
    EXPECT_EQ(window.status->getStatusDeviceName(), "");

    // The argument is the page's offset in its window and applies to both directions, as the
    // position checked below shows.
    window.status->createPage(7);
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window.status->getMainPage()->checkWidgetIsShown(); }));
    int x = 0, y = 0;
    window.status->getMainPage()->getWidgetPosition(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(window.label(), "Status Flags");
    // Measured with the one-line default label and used as the reference: a one-line name must
    // give the same height, a four-line name a greater one.
    const int emptyTop = window.tableTop();
    EXPECT_GT(emptyTop, 0);

    cZelAction crateA(279, oneLine);
    EXPECT_TRUE(window.status->executeAction(crateA));
    EXPECT_EQ(window.status->getStatusDeviceName(), "Crate A");
    EXPECT_EQ(window.label(), "Crate A");
    EXPECT_EQ(window.tableTop(), emptyTop);
    ASSERT_FALSE(owner.requests.empty());
    EXPECT_EQ(owner.requests.back(), 371u) << "the table's requests reach the page's owner";

    cZelAction crateB(279, fourLines);
    EXPECT_TRUE(window.status->executeAction(crateB));
    EXPECT_EQ(window.label(), "Crate B\nhall 2\nrack 7\nrow 3");
    EXPECT_GT(window.tableTop(), emptyTop) << "a taller label pushes the table down";

    // Takes the device off the page, which brings back the default label and an empty name.
    cZelAction clear(73);
    window.status->executeAction(clear);
    EXPECT_EQ(window.status->getStatusDeviceName(), "");
    EXPECT_EQ(window.label(), "Status Flags");
    EXPECT_EQ(window.tableTop(), emptyTop) << "a shorter label gives the room back";
  }
  data.removeAllDevices();
  data.deleteAllDevices();
}

// A group that gave no flag when the channel was shown joins the table at
// the tick after its first answer, in its place.
TEST(ZelDeviceStatus, AGroupReadAfterTheChannelWasShownJoinsTheTable) {
  OX_REQUIRE_DISPLAY();
  gtkApplicationRoot root;
  cZelGuiMainData data;
  deviceStatusOwner owner;
  // The list returns the base type; the cast is valid because the object was created as a
  // laterStatusChannel in this very call.
  auto* channel = static_cast<laterStatusChannel*>(data.appendManagedDevice(std::make_unique<laterStatusChannel>()));
  {
    deviceStatusWindow window(root, data, owner);
    window.status->createPage(0);
    const auto firstRow = [&] { return window.status->getMainPage()->getFlagTable()->treeGridVirtualGetRowHeaderLabel(0); };
    cZelAction show(281, channel->mDeviceId, 0, 1);
    // One group with flags is enough for the channel to be accepted, though its status group is
    // refused at this point.
    ASSERT_TRUE(window.status->executeAction(show));
    EXPECT_EQ(firstRow(), "Channel Event Flags");
    cZelAction tick(zel::act_update_tick);
    window.status->executeAction(tick);
    EXPECT_EQ(firstRow(), "Channel Event Flags") << "a tick without news leaves the table";

    channel->readStatus();
    // The same tick that changed nothing before now finds a new value count, and the page asks
    // again for the group that had no rows.
    window.status->executeAction(tick);
    EXPECT_EQ(firstRow(), "Channel Status Flags");
    // The late group goes in front of the one already listed: status at row 0, the separator at
    // row 1, events at row 2.
    const std::vector<zelMainTreeGrid::cChannel>& rows = window.status->getMainPage()->getFlagTable()->getRows();
    ASSERT_EQ(rows.size(), 3u) << "status flags, the empty row between, event flags";
    EXPECT_EQ(window.status->getMainPage()->getFlagTable()->treeGridVirtualGetRowHeaderLabel(2), "Channel Event Flags");
  }
  data.removeAllDevices();
  data.deleteAllDevices();
}

// The simulated module on loopback: the label names the channel once the
// module has reported its flags.
TEST(ZelDeviceStatusWallClockTest, ChannelOfTheSimulatedModule) {
  OX_REQUIRE_DISPLAY();
  ox3::cScpiSimulatedServer server;
  ASSERT_NE(server.port(), 0);
  gtkApplicationRoot root;
  cZelGuiMainData data;
  deviceStatusOwner owner;
  std::unique_ptr<ox3::cDevice> created = data.createNewDevice(zel::interface_network_scpi);
  ASSERT_NE(created, nullptr);
  created->initForNetworkScpi(server.connection());
  ox3::cDevice* module = data.appendManagedDevice(std::move(created));
  ASSERT_TRUE(module->deviceVirtualStartReadingOfData());
  {
    deviceStatusWindow window(root, data, owner);
    window.status->createPage(0);
    // The channel is shown once the module has answered for one of its
    // groups; the ticks add the groups it answers later, the status flags
    // first.
    const auto firstRow = [&] { return window.status->getMainPage()->getFlagTable()->treeGridVirtualGetRowHeaderLabel(0); };
    // The action is refused as long as no group has flags, so it is sent anew on each poll until
    // the module has answered for one.
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] {
      cZelAction channel(281, module->mDeviceId, 0, 1);
      return window.status->executeAction(channel);
    }));
    EXPECT_TRUE(ox3::test::gtkPumpUntil([&] {
      cZelAction tick(zel::act_update_tick);
      window.status->executeAction(tick);
      return firstRow() == "Channel Status Flags";
    })) << firstRow();
    // The device builds the expected name itself. Checking that it is not empty keeps the two
    // comparisons below from passing on empty texts.
    const std::string prefix = module->generateDevicePrefix(module->mDeviceId, 0, 1);
    EXPECT_NE(prefix, "");
    EXPECT_EQ(window.status->getStatusDeviceName(), prefix);
    EXPECT_EQ(window.label(), prefix);
  }
  // The page is gone by now. Reading winds down after the stop call, and the devices are deleted
  // only once the module reports that it can be removed.
  module->deviceVirtualStopReadingOfData();
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return module->deviceVirtualCheckCanBeRemoved(); }));
  data.removeAllDevices();
  data.deleteAllDevices();
}

}  // namespace
