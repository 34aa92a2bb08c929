#include "app/embedding/cZelDataObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cCurveDefinition.h"
#include "tests/app/appTestSupport.h"
#include "tests/support/oxTestFiles.h"

namespace ox3::test {
namespace {

// A crate whose every property lists a voltage, a current and a power curve
// in one section, and a curve of a section the viewer has not numbered.
class cZelDataObjectCrate : public ox3::cDevice {
 public:
  cZelDataObjectCrate(std::string section, unsigned long long identifier)
      : section_(std::move(section)), identifier_(identifier) {}
  void deviceVirtualGetAssociatedCurves(const ox3::cDeviceProperty&,
                                        std::vector<zel::cCurveDefinition>& curves) override {
    cOxWpDataSection* known = mCurveData.load()->lockAndFindOrPushSection(section_);
    known->setSectionIdentifier(identifier_);
    cOxWpDataSection* unknown = mCurveData.load()->lockAndFindOrPushSection(section_ + " unnumbered");
    unknown->setSectionIdentifier(0);
    for (auto [section, type, index] : {std::tuple{known, 182, 3}, std::tuple{unknown, 182, 9},
                                        std::tuple{known, 184, 4}, std::tuple{known, 76, 6}}) {
      zel::cCurveDefinition curve;
      curve.mSection = section;
      curve.mPropertyType = static_cast<ox3::deviceProperty::property_type>(type);
      curve.mVariableIndex = index;
      curves.push_back(curve);
    }
  }

 private:
  std::string section_;
  unsigned long long identifier_;
};

std::string cZelDataObjectAdd(const std::string& section, int index) {
  return "<ox_didivov_command>\nadd_curve_to_plot_by_id_and_index \"*\" " + section + " " +
         std::to_string(index) + " 0\n</ox_didivov_command>\n";
}

class cZelDataObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    // Only voltages are chosen for the live plot: a drag carries all kinds.
    data.mFlagPlotVoltages = true;
    data.mFlagPlotCurrents = false;
    data.mFlagPlotPowers = false;
    data.mViewerUserZoomTimeout = 12.5;
    data.mViewerAutoZoomInterval = 0.25;
    first.crateIndex = data.appendManagedDevice(std::make_unique<cZelDataObjectCrate>("a", 0x300000011ULL))->mDeviceId;
    second.crateIndex = data.appendManagedDevice(std::make_unique<cZelDataObjectCrate>("b", 42ULL))->mDeviceId;
  }
  void TearDown() override { root.reset(); }

  // The CLIPBOARD under one target as a second X client reads it.
  std::string xclip(const std::string& target) { return xclipClipboard(target, folder / "xclip.out"); }

  oxTestTempDirectory folder{"zeldataobject"};
  std::unique_ptr<gtkApplicationRoot> root;
  cZelGuiMainData data;
  ox3::cDeviceProperty first;
  ox3::cDeviceProperty second;
  const std::string head = "<?xml version=\"1.0\" ?>\n";
  const std::string window =
      "<ox_didivov_command>\ndefine_sliding_plot_window \"*\" 12.5 0.25\n</ox_didivov_command>\n";
};

// Another program reads every curve kind of the device, but none of the
// unnumbered section, under the viewer's format and as plain text; no HTML.
TEST_F(cZelDataObjectTest, AnotherProgramReadsTheCommandsOfEveryCurveKind) {
  auto* object = new cZelDataObject(data, first);
  std::vector<std::string> names;
  for (const auto& format : object->getFormats()) names.push_back(format.name);
  EXPECT_EQ(names, (std::vector<std::string>{"marnel/didIvovXml", "text/plain", "TEXT", "STRING", "UTF8_STRING"}));
  EXPECT_EQ(object->getFormats().front().type, oxClipboardDataObject::format_custom);
  EXPECT_EQ(object->getFormats().back().type, oxClipboardDataObject::format_text);
  root->getClipboard().setClipboardData(object);

  const std::string expected = head + cZelDataObjectAdd("17", 3) + cZelDataObjectAdd("17", 4) +
                               cZelDataObjectAdd("17", 6) + window;
  EXPECT_EQ(xclip("marnel/didIvovXml"), expected);
  EXPECT_EQ(xclip("UTF8_STRING"), expected);
  const std::string targets = xclip("TARGETS");
  EXPECT_NE(targets.find("marnel/didIvovXml"), std::string::npos) << targets;
  EXPECT_EQ(targets.find("text/html"), std::string::npos) << targets;
}

// One drag answers every text format with the same characters; other
// names get nothing and keep the caller's size; the next drag object
// answers for its own device, without the sliding window while the viewer
// page floats or stands alone.
TEST_F(cZelDataObjectTest, EachDragAnswersForItsOwnDeviceInItsFormatsOnly) {
  cZelDataObject dragged(data, first);
  unsigned xmlSize = 0;
  const void* xml = dragged.oxDataObjectVirtualGetDataAll("marnel/didIvovXml", 0, oxSystemSettings::dnd_all, xmlSize);
  ASSERT_NE(xml, nullptr);
  for (const char* name : {"UTF8_STRING", "STRING", "TEXT", "text/plain"}) {
    unsigned size = 0;
    EXPECT_EQ(dragged.oxDataObjectVirtualGetDataAll(name, 0, oxSystemSettings::dnd_internal, size), xml) << name;
    EXPECT_EQ(size, xmlSize) << name;
  }
  for (const char* name : {"text/html", "marnel/didIvovXmlSpice", "marnel/didIvov", "marnel/didivovxml", ""}) {
    unsigned size = 77;
    EXPECT_EQ(dragged.oxDataObjectVirtualGetDataAll(name, 0, oxSystemSettings::dnd_all, size), nullptr) << name;
    EXPECT_EQ(size, 77u) << name;
  }

  data.mFlagViewerPageVisible = true;
  cZelDataObject next(data, second);
  unsigned size = 0;
  const char* text = static_cast<const char*>(
      next.oxDataObjectVirtualGetDataAll("STRING", 0, oxSystemSettings::dnd_external, size));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text, size),
            head + cZelDataObjectAdd("42", 3) + cZelDataObjectAdd("42", 4) + cZelDataObjectAdd("42", 6));

  ox3::cDeviceProperty gone;
  gone.crateIndex = second.crateIndex + 100;
  cZelDataObject lost(data, gone);
  size = 5;
  EXPECT_NE(lost.oxDataObjectVirtualGetDataAll("marnel/didIvovXml", 0, oxSystemSettings::dnd_all, size), nullptr);
  EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace ox3::test
