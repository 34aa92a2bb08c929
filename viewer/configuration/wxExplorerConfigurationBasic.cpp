#include "viewer/configuration/wxExplorerConfigurationBasic.h"

#include "base/settings/cDataBaseSerializer.h"

void wxExplorerConfigurationBasic::setDefaults() {
  mUseWhiteBackground = false;
  mReservedFlag = false;
  mWindowLayout.clear();
  mLogSeverity = 3;
}

void wxExplorerConfigurationBasic::setWindowLayout(const std::string& layout) {
  if (layout == mWindowLayout) return;
  mWindowLayout = layout;
  mFlagWindowChanged = true;
}

void wxExplorerConfigurationBasic::setWindowDimensions(int width, int height) {
  if (width == mWindowWidth && height == mWindowHeight) return;
  mWindowWidth = width;
  mWindowHeight = height;
  mFlagWindowChanged = true;
}

void wxExplorerConfigurationBasic::serializedeserialize(ox3::cDataBaseSerializer& serializer) {
  if (serializer.serializing) {
    serializer.ser(mLogSeverity);
    serializer.ser(mWindowWidth);
    serializer.ser(mWindowHeight);
    serializer.ser(mWindowLayout);
    serializer.ser(mUseWhiteBackground);
    serializer.ser(mReservedFlag);
    serializer.ser(mTextList);
    serializer.ser(mNumberList);
  } else {
    serializer.deser(mLogSeverity);
    serializer.deser(mWindowWidth);
    serializer.deser(mWindowHeight);
    serializer.deser(mWindowLayout);
    serializer.deser(mUseWhiteBackground);
    serializer.deser(mReservedFlag);
    serializer.deser(mTextList);
    serializer.deser(mNumberList);
  }
}

void wxExplorerConfigurationBasic::serialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = true;
  serializedeserialize(serializer);
}

void wxExplorerConfigurationBasic::deserialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = false;
  serializedeserialize(serializer);
}
