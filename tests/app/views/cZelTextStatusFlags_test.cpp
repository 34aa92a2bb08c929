/*
 * Drives the status line through the actions it receives and checks its header, its two text
 * columns and its row of indicators. The devices are test doubles handed over to data_; a test
 * changes their public fields, and the next action makes the line ask them again. The first
 * indicator is the badge for the connections, derived from the devices in data_. When texts or
 * indicators change, the line calls back to its page, and the recording page counts the requests
 * for a layout.
 */
#include "app/views/cZelTextStatusFlags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelStatusFlagWidget.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cDeviceProperty;

// A crate whose description and status flags the test sets.
class describedCrate : public ox3::cDevice {
 public:
  // Only types 20 and 88 are answered; for others false is returned and the name is left alone.
  // The header "Crate S | Slot 1" is later joined from these two names.
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    const int type = static_cast<int>(property.type);
    if (type == 20) property.name = "Crate S";
    if (type == 88) property.name = "Slot 1";
    return type == 20 || type == 88;
  }
  // Keeps a copy of the options it was asked with, so that a test can compare them with the shared
  // ones in data_.
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty&, const ox3::cDataTreeOptions& options) override {
    asked = options;
    return description;
  }
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty&, std::vector<cDeviceProperty>& out,
                                        const ox3::cDataTreeOptions&) override {
    out = flags;
  }
  std::string description;
  std::vector<cDeviceProperty> flags;
  ox3::cDataTreeOptions asked;
};

// A device whose line answers or not, as the test sets it.
class linkedDevice : public ox3::cDevice {
 public:
  bool deviceVirtualCheckLinkIsUp() override { return up; }
  bool up = true;
};

class recordingMainPage : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    if (action.type == 69) ++layouts;
    return true;
  }
  int layouts = 0;
};

cDeviceProperty indicator(int type, int status, const std::string& text) {
  cDeviceProperty p;
  p.clear();
  p.type = static_cast<cDeviceProperty::property_type>(type);
  p.status = static_cast<cDeviceProperty::device_status_type>(status);
  p.text = text;
  return p;
}

class ZelTextStatusFlags : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root_ = std::make_unique<gtkApplicationRoot>();
    top_ = new gtkOxTopWidget(*root_, nullptr, 600, 200);
    line_ = new cZelTextStatusFlags(top_, data_, page_, "No connection", "");
    top_->setContents("Status line test", line_);
  }
  // The line was built on data_, so the widgets go first while the devices still exist, and the
  // application root goes last. Device pointers kept by a test are good only until here.
  void TearDown() override {
    delete top_;
    data_.removeAllDevices();
    data_.deleteAllDevices();
    root_.reset();
  }
  // The line answers false to these actions even though it acts on them, so the result says
  // nothing about success; the tests judge by what is shown afterwards.
  void run(cZelAction action) { EXPECT_FALSE(line_->executeAction(action)); }
  // front is undefined on an empty list, so this relies on the connections' badge being present
  // and first.
  std::string connections() { return line_->getIndicators().getFlags().front().text; }

  std::unique_ptr<gtkApplicationRoot> root_;
  cZelGuiMainData data_;
  recordingMainPage page_;
  gtkOxTopWidget* top_ = nullptr;
  cZelTextStatusFlags* line_ = nullptr;
};

TEST_F(ZelTextStatusFlags, ShowsTheSelectionOrTheConnections) {
  EXPECT_EQ(line_->getShownHeader(), "No connection");
  EXPECT_EQ(line_->getLeftText(), "");
  EXPECT_EQ(line_->getIndicators().getFlags().front().text, "Not Connected");
  run(cZelAction(276));
  EXPECT_EQ(line_->getShownHeader(), "No Selection");
  EXPECT_EQ(connections(), "No Connection");
  EXPECT_EQ(static_cast<int>(line_->getIndicators().getFlags().front().status), 29);

  auto* crate = static_cast<describedCrate*>(data_.appendManagedDevice(std::make_unique<describedCrate>()));
  run(cZelAction(276));
  EXPECT_EQ(connections(), "1 Connection");
  const unsigned silent = data_.appendManagedDevice(std::make_unique<ox3::cDevice>())->mDeviceId;
  data_.appendManagedDevice(std::make_unique<describedCrate>());
  run(cZelAction(287));
  EXPECT_EQ(line_->getShownHeader(), "System");
  EXPECT_EQ(connections(), "3 Connections");

  data_.mTreeOptions.toolTipName = data_.mTreeOptions.toolTipStatus = true;
  crate->description = "  Vset 100 V\n";
  crate->flags = {indicator(235, 8, "On")};
  run(cZelAction(285, crate->mDeviceId, 1));
  EXPECT_EQ(line_->getShownHeader(), "Crate S | Slot 1");
  EXPECT_EQ(line_->getLeftText(), "Vset 100 V");
  // Both options are on in data_, yet the device must be asked with both off. The line therefore
  // has to change a copy, which the next check confirms.
  EXPECT_FALSE(crate->asked.toolTipName || crate->asked.toolTipStatus);
  EXPECT_TRUE(data_.mTreeOptions.toolTipName && data_.mTreeOptions.toolTipStatus) << "shared options untouched";

  // A device with neither a prefix nor a description.
  run(cZelAction(279, silent));
  EXPECT_EQ(line_->getShownHeader(), "Invalid Selection");
  // Action 333 carries the id of a device that went. Only the id of the selected one, here silent,
  // clears the selection; the crate's id leaves the header as it was.
  run(cZelAction(333, crate->mDeviceId));
  EXPECT_EQ(line_->getShownHeader(), "Invalid Selection") << "another device went";
  run(cZelAction(333, silent));
  EXPECT_EQ(line_->getShownHeader(), "No Selection");
}

// A connection whose readings stopped coming is not shown as a live one:
// the badge says how many, and leaves the green mark, until they come again.
TEST_F(ZelTextStatusFlags, TheBadgeCountsConnectionsWithoutReadings) {
  auto* live = data_.appendManagedDevice(std::make_unique<describedCrate>());
  auto* quiet = data_.appendManagedDevice(std::make_unique<describedCrate>());
  const uint64_t now = ox3::cReadingFreshness::nowMs();
  for (ox3::cDevice* device : {live, quiet}) device->mReadingFreshness.restart(now - 12000);
  // Read once a second; the quiet one last 10 s ago.
  live->mReadingFreshness.noteReading(ox3::cReadingFreshness::wholeDevice, now - 11000);
  live->noteReading();
  // Two readings 1000 ms apart followed by 10000 ms of silence, ten times the interval, make this
  // device count as one without readings; the live one has a reading from this moment.
  quiet->mReadingFreshness.noteReading(ox3::cReadingFreshness::wholeDevice, now - 11000);
  quiet->mReadingFreshness.noteReading(ox3::cReadingFreshness::wholeDevice, now - 10000);
  run(cZelAction(276));
  EXPECT_EQ(connections(), "2 Connections, 1 without readings");
  EXPECT_EQ(line_->getIndicators().getFlags().front().status, ox3::deviceProperty::status_connecting);
  quiet->noteReading();
  run(cZelAction(276));
  EXPECT_EQ(connections(), "2 Connections");
  EXPECT_EQ(static_cast<int>(line_->getIndicators().getFlags().front().status), 8);
}

TEST_F(ZelTextStatusFlags, DescriptionsSplitIntoTwoEvenColumns) {
  struct split {
    std::string description, left, right;
  };
  // The left column takes the extra line of an odd number: three lines split into two and one, and
  // the right is filled up with a line holding one space so that both are two high. One or two
  // lines stay on the left and the right is empty.
  const std::vector<split> cases = {
      {"a\nb\nc", "a\nb", "c\n "},
      {"a\nb\nc\nd", "a\nb", "c\nd"},
      {"a\nb", "a\nb", ""},
      {"a", "a", ""},
  };
  for (const split& s : cases) {
    EXPECT_TRUE(line_->setLabel("H", s.description));
    EXPECT_EQ(line_->getLeftText(), s.left) << s.description;
    EXPECT_EQ(line_->getRightText(), s.right) << s.description;
  }
  EXPECT_FALSE(line_->setLabel("Another header", "a")) << "a header alone reports nothing";
  EXPECT_EQ(line_->getShownHeader(), "Another header");
}

TEST_F(ZelTextStatusFlags, OnlyChangesAskForALayout) {
  auto* crate = static_cast<describedCrate*>(data_.appendManagedDevice(std::make_unique<describedCrate>()));
  crate->description = "first";
  run(cZelAction(279, crate->mDeviceId));
  // Selecting may ask for more than one layout, so the count reached here is the base for the
  // comparisons below.
  const int layouts = page_.layouts;
  EXPECT_GT(layouts, 0);
  run(cZelAction(276));
  EXPECT_EQ(page_.layouts, layouts) << "same texts, same indicators";
  crate->flags = {indicator(259, 29, "")};
  run(cZelAction(276));
  EXPECT_EQ(page_.layouts, layouts + 1);
  // Other fields of an indicator do not count as a change.
  crate->flags[0].realValue = 5;
  // The device hands out its flags afresh at each request, so the new realValue reaches the line,
  // which must leave it out when it compares them with the indicators shown.
  run(cZelAction(276));
  EXPECT_EQ(page_.layouts, layouts + 1);
}

TEST_F(ZelTextStatusFlags, IndicatorsAreColouredAndExplained) {
  cZelStatusFlagWidget& row = line_->getIndicators();
  cOxSystemSettings& settings = row.systemSettings();
  auto colour = [&](unsigned index) { return settings.getSystemColor(oxSystemSettings::color_type(index)); };
  struct expected {
    int status;
    unsigned fill, text;
  };
  for (const expected& e : {expected{29, colour(5), colour(0)}, expected{30, colour(4), colour(11)},
                            expected{31, colour(2), colour(0)}, expected{32, colour(13), colour(0)},
                            expected{8, colour(3), colour(11)}}) {
    unsigned fill = 0, text = 0;
    row.getColours(static_cast<cDeviceProperty::device_status_type>(e.status), fill, text);
    EXPECT_EQ(fill, e.fill) << e.status;
    EXPECT_EQ(text, e.text) << e.status;
  }
  EXPECT_EQ(cZelStatusFlagWidget::getLabel(indicator(259, 8, "")), cDeviceProperty::getTypeAsShortString(
                                                                      static_cast<cDeviceProperty::property_type>(259)));

  // Drawn labels give the tool tips, strictly inside their edges.
  bool changed = false;
  row.setFlags({indicator(259, 29, "A"), indicator(260, 8, "Longer label")}, changed);
  ASSERT_TRUE(changed);
  gtk_widget_show_all(top_->getGtkWidget());
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return row.getLabelExtents().size() == 4; }));
  const std::vector<int> edges = row.getLabelExtents();
  EXPECT_EQ(edges[0], 0);
  EXPECT_EQ(edges[2], edges[1] + 5);
  // A position on the right edge of the first label gives no tool tip, while edges[2] + 1 is the
  // first position that lies inside the second label.
  row.on_motion(edges[1], 5);
  EXPECT_EQ(std::string(row.getToolTipText()), "");
  row.on_motion(edges[2] + 1, 5);
  EXPECT_EQ(std::string(row.getToolTipText()), indicator(260, 8, "").getFlagToolTip());
  row.on_leave();
  EXPECT_EQ(std::string(row.getToolTipText()), "");
}

// A device whose line is down keeps the connections' badge from green and
// is counted apart, until its line answers again.
TEST_F(ZelTextStatusFlags, ADeviceWithoutALineIsNotShownAsConnected) {
  auto* first = static_cast<linkedDevice*>(data_.appendManagedDevice(std::make_unique<linkedDevice>()));
  first->up = false;
  run(cZelAction(276));
  // The first number counts all devices, including those that are down: one device without a line
  // gives 1 and 1, and a second one that answers gives 2 and 1.
  EXPECT_EQ(connections(), "1 Connection, 1 Not Connected");
  EXPECT_TRUE(cDeviceProperty::checkStatusDefinesError(line_->getIndicators().getFlags().front().status));
  data_.appendManagedDevice(std::make_unique<linkedDevice>());
  run(cZelAction(276));
  EXPECT_EQ(connections(), "2 Connections, 1 Not Connected");
  first->up = true;
  run(cZelAction(276));
  EXPECT_EQ(connections(), "2 Connections");
  EXPECT_EQ(static_cast<int>(line_->getIndicators().getFlags().front().status), 8);
}

}  // namespace
