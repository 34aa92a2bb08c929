#include "app/core/cTuvoConfirmDialog.h"

#include <gtest/gtest.h>

namespace {

using tuvoConfirmDialog::cContents;

ox3::cDeviceProperty property(unsigned type, long long integer = 0) {
  ox3::cDeviceProperty p(static_cast<ox3::cDeviceProperty::property_type>(type));
  p.integerValue = integer;
  return p;
}

TEST(TuvoConfirmDialog, PlainWordsForEachKindOfWrite) {
  struct {
    unsigned type;
    long long value;
    std::string text;
  } cases[] = {
      {94, 0, "The channel\nD\nwill be swiched on."},
      {96, 0, "An emergency will be sent to channel\nD."},
      {105, 0, "The output mode of channel\nD\nwill be set to 3."},
      {118, 0, "The output mode of channel\nD\nwill be set to 16."},
      {127, 0, "All events of\nD\nwill be cleared."},
      {131, 0, "Fine adjust will be enabled for all HV modules of\nD ."},
      {458, 1, "The auto start function will be enabled for\nD."},
      {458, 0, "The auto start function will be disabled for\nD."},
      {571, 0, "All channels of \nD\nwill be swiched off."},
      {571, 1, "All channels of \nD\nwill be swiched on."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, cContents::getNewValString(property(c.type, c.value), "D")) << c.type;
}

TEST(TuvoConfirmDialog, SetPointsNameTheValueOrFallBack) {
  ox3::cDeviceProperty vset(static_cast<ox3::cDeviceProperty::property_type>(189), 100.0);
  const std::string text = cContents::getNewValString(vset, "D");
  EXPECT_TRUE(text.starts_with("The value \"Vset\" for\nD\nwill be set to ")) << text;
  EXPECT_TRUE(text.ends_with(".")) << text;
  EXPECT_EQ("Data will be written to\nD.", cContents::getNewValString(property(0), "D"));
}

}  // namespace
