/*
 * Keeps window state and appearance, and passes them through a serializer in one fixed order. The
 * layout and size setters return early on an equal value, so repeating the current state raises no
 * change. Nothing here lowers mFlagWindowChanged again. Saving and loading share one routine that
 * takes its direction from the serializer.
 */
#include "viewer/configuration/wxExplorerConfigurationBasic.h"

#include <cstdint>

#include "base/settings/cDataBaseSerializer.h"

// The layout is cleared directly, not through setWindowLayout, so mFlagWindowChanged stays as it
// was.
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

// With fewer than four entries the arguments stay untouched; with four or more they are written
// even when a width or height of 0 or less makes the answer false.
bool wxExplorerConfigurationBasic::getStdOutWindowPlace(int& x, int& y, int& width, int& height) const {
  if (mNumberList.size() < std_out_fields) return false;
  // Signed places (a window left of the screen) travel as two's complement.
  const auto field = [&](stdOutPlaceField at) { return static_cast<int>(static_cast<int64_t>(mNumberList[at])); };
  // A stored 18446744073709551516 comes back as -100.
  x = field(std_out_x);
  y = field(std_out_y);
  width = field(std_out_width);
  height = field(std_out_height);
  return width > 0 && height > 0;
}

void wxExplorerConfigurationBasic::setStdOutWindowPlace(int x, int y, int width, int height) {
  int oldX = 0, oldY = 0, oldWidth = 0, oldHeight = 0;
  // A kept place with width or height 0 never counts as equal, so storing it again still raises
  // the flag.
  if (getStdOutWindowPlace(oldX, oldY, oldWidth, oldHeight) && oldX == x && oldY == y && oldWidth == width &&
      oldHeight == height)
    return;
  // Only grows the list: entries after the fourth keep their values.
  if (mNumberList.size() < std_out_fields) mNumberList.resize(std_out_fields);
  const auto store = [&](stdOutPlaceField at, int value) {
    mNumberList[at] = static_cast<unsigned long long>(static_cast<int64_t>(value));
  };
  store(std_out_x, x);
  store(std_out_y, y);
  store(std_out_width, width);
  store(std_out_height, height);
  mFlagWindowChanged = true;
}

// The calls pass no field names, only values, so both branches must list the same fields in the
// same order.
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

// The direction stays set on the serializer after the call returns.
void wxExplorerConfigurationBasic::serialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = true;
  serializedeserialize(serializer);
}

void wxExplorerConfigurationBasic::deserialize(ox3::cDataBaseSerializer& serializer) {
  serializer.serializing = false;
  serializedeserialize(serializer);
}
