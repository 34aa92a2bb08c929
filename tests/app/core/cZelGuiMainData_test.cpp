/*
 * Tests cZelGuiMainData as the store behind the pages: the numbered message list, the recently
 * connected devices, menu labels and edition names, and the text dragged for a property's curves.
 * The tests call it directly and need no window. Message ids and the drag buffer carry over from
 * call to call, so the expected values depend on the order of the calls before them.
 */
#include "app/core/cZelGuiMainData.h"

#include <gtest/gtest.h>

#include "devices/model/cDevice.h"
#include "devices/zel/cCurveDefinition.h"

namespace {

using zelGuiMainData::cMessage;

TEST(ZelGuiMainData, MessageStoreIdsLimitAndLookup) {
  cZelGuiMainData data;
  data.mMaxMessages = 5;
  // Ids start at 22 here and rise by one: the seven messages take 22 to 28, and the limit of 5
  // leaves 24 to 28.
  EXPECT_EQ(22u, data.addMessage(cMessage(1, "first")));
  EXPECT_EQ(23u, data.addMessage(cMessage(2, 3, 5, "second")));
  for (int i = 0; i < 5; ++i) data.addMessage(cMessage(1, "more"));
  EXPECT_EQ(5u, data.mMessages.size());

  cMessage found;
  EXPECT_FALSE(data.findMessage(23, found));  // pushed out
  EXPECT_FALSE(data.findMessage(29, found));  // not given yet
  for (unsigned id : {24u, 28u}) {            // from either end
    ASSERT_TRUE(data.findMessage(id, found));
    EXPECT_EQ(id, found.mId);
  }
  // The loop left message 28 here, which was built without a crate. Its time was not passed in by
  // the test either, so it must have been filled on the way.
  EXPECT_EQ(cMessage::kNone, found.mCrate);
  EXPECT_NE(0u, found.mTimeStamp);
}

TEST(ZelGuiMainData, ClearingMessagesByLevel) {
  cZelGuiMainData data;
  // The numbers give the place first and the severity last: crate and severity here, then crate,
  // slot and severity, and with four numbers the channel before the severity.
  const unsigned crateOnly = data.addMessage(cMessage(2, 5, "crate 2"));
  const unsigned otherSlot = data.addMessage(cMessage(2, 4, 5, "crate 2 slot 4"));
  data.addMessage(cMessage(2, 3, 5, "crate 2 slot 3"));
  data.addMessage(cMessage(2, 3, 1, 5, "crate 2 slot 3 channel 1"));
  // Takes the slot's own message and that of its channel, but neither the crate's nor the other
  // slot's, so two of four remain.
  data.clearSlotMessages(2, 3);
  cMessage found;
  EXPECT_TRUE(data.findMessage(crateOnly, found));
  EXPECT_TRUE(data.findMessage(otherSlot, found));
  EXPECT_EQ(2u, data.mMessages.size());
  data.clearCrateMessages(2);
  EXPECT_TRUE(data.mMessages.empty());
  // Clearing does not restart the count: four messages took 22 to 25, so an old id cannot come to
  // name a new message.
  EXPECT_EQ(26u, data.addMessage(cMessage(1, "next")));
}

TEST(ZelGuiMainData, PreviouslyConnectedDevicesNewestFirstWithoutRepeats) {
  cZelGuiMainData data;
  data.pushPreviouslyConnectedDevice("a").pushPreviouslyConnectedDevice("b");
  // A known name moves to the front instead of being entered twice.
  data.pushPreviouslyConnectedDevice("a");
  EXPECT_EQ((std::list<std::string>{"a", "b"}), data.mPreviouslyConnectedDevices);
  EXPECT_TRUE(data.mFlagOptionsChanged);
  // Twenty new names on top of two make 22, so the limit of 20 drops "b" and then "a", and "d0"
  // becomes the oldest.
  for (int i = 0; i < 20; ++i) data.pushPreviouslyConnectedDevice("d" + std::to_string(i));
  EXPECT_EQ(20u, data.mPreviouslyConnectedDevices.size());
  EXPECT_EQ("d19", data.mPreviouslyConnectedDevices.front());
  EXPECT_EQ("d0", data.mPreviouslyConnectedDevices.back());
}

TEST(ZelGuiMainData, NamesLabelsAndEditions) {
  EXPECT_EQ("Network SCPI Connection", cZelGuiMainData::getConnectionTypeName(169));
  EXPECT_EQ("", cZelGuiMainData::getConnectionTypeName(164));

  cZelGuiMainData data;
  // Both are changed first, so that the clearing has something to put back.
  data.mFlagRemoveDeviceEnabled = true;
  data.mRemoveDeviceLabel = "Remove crate";
  data.clearMenuActivationFlags();
  EXPECT_FALSE(data.mFlagRemoveDeviceEnabled);
  EXPECT_EQ("Remove Managed Device", data.mRemoveDeviceLabel);
  EXPECT_EQ("Confirm Voltage Settings (Start Ramping)", data.mConfirmVoltagesLabel);
  EXPECT_TRUE(data.mTreeOptions.toolTipStatus);  // 17th flag
  EXPECT_FALSE(data.mTreeOptions.option18);

  // The setter does more than assign the flag: the curve store, the defaults and the profile file
  // name follow the edition.
  data.setFlagUsedInQuarnZozZuzControl(true);
  EXPECT_FALSE(data.getCurveData().lockAndGetFlagOptionScpiIsAvailable());
  EXPECT_FALSE(data.mFlagConfirmWrites);
  EXPECT_TRUE(data.mFlagShowSymbols);
  EXPECT_TRUE(data.mSavedProfileFileName.ends_with("/quarn_zoz_zuz_control_saved_profile_1.db"));
  data.setFlagUsedInSingleDeviceTuvoLvHv(true);
  // The curve store follows this later setter, while the first edition's flag stays set and still
  // gives the name.
  EXPECT_TRUE(data.getCurveData().lockAndGetFlagOptionScpiIsAvailable());
  EXPECT_EQ("quarn_zoz_zuz_control", data.getEditionName());  // the first set flag wins
}

// A crate whose property has a voltage and a current curve in the store.
class curveCrate : public ox3::cDevice {
 public:
  void deviceVirtualGetAssociatedCurves(const ox3::cDeviceProperty&,
                                        std::vector<zel::cCurveDefinition>& curves) override {
    // Goes through the store pointer at once, so the crate must have been given its curve data
    // before this is called.
    cOxWpDataSection* section = mCurveData.load()->lockAndFindOrPushSection("crate");
    // The upper 32 bits hold 5 and the lower ones 7, so the "7" expected in the commands shows
    // that the upper part is cut off.
    section->setSectionIdentifier(0x500000007ULL);  // as the viewer numbers it
    // The voltage curve gets index 3 and the current curve index 4, the numbers after the section
    // in the expected commands.
    for (auto [type, index] : {std::pair{182, 3}, std::pair{184, 4}}) {
      zel::cCurveDefinition curve;
      curve.mSection = section;
      curve.mPropertyType = static_cast<ox3::deviceProperty::property_type>(type);
      curve.mVariableIndex = index;
      curves.push_back(curve);
    }
  }
};

TEST(ZelGuiMainData, DragBufferOfThePropertysCurves) {
  cZelGuiMainData data;
  // The main data takes ownership, and the returned pointer is only borrowed.
  ox3::cDevice* crate = data.appendManagedDevice(std::make_unique<curveCrate>());
  ASSERT_NE(nullptr, crate);
  ox3::cDeviceProperty property;
  property.crateIndex = crate->mDeviceId;
  const std::string section = "7";  // the low 32 bits of the identifier

  const std::string voltage = "<ox_didivov_command>\nadd_curve_to_plot_by_id_and_index \"*\" " +
                              section + " 3 0\n</ox_didivov_command>\n";
  const std::string current = "<ox_didivov_command>\nadd_curve_to_plot_by_id_and_index \"*\" " +
                              section + " 4 0\n</ox_didivov_command>\n";
  const std::string window =
      "<ox_didivov_command>\ndefine_sliding_plot_window \"*\" 20 300\n</ox_didivov_command>\n";
  EXPECT_EQ("<?xml version=\"1.0\" ?>\n" + voltage + window,
            data.generateDidivovDndBuffer(property, false));
  // One drag asks again: the same text, whatever it asks for.
  EXPECT_EQ("<?xml version=\"1.0\" ?>\n" + voltage + window,
            data.generateDidivovDndBuffer(property, true));
  // The text is kept until the buffer is emptied. With the viewer page visible, the current curve
  // joins and the window command goes.
  data.mDndBuffer.clear();
  data.mFlagViewerPageVisible = true;
  EXPECT_EQ("<?xml version=\"1.0\" ?>\n" + voltage + current,
            data.generateDidivovDndBuffer(property, true));
  data.mDndBuffer.clear();
  // No device has this number, so there are no curves and the text is empty, without even the XML
  // line.
  property.crateIndex = crate->mDeviceId + 1;
  EXPECT_EQ("", data.generateDidivovDndBuffer(property, true));
}

}  // namespace
