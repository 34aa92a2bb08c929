#ifndef OX_VIEWER_CONFIGURATION_WXEXPLORERCONFIGURATIONBASIC_H
#define OX_VIEWER_CONFIGURATION_WXEXPLORERCONFIGURATIONBASIC_H

#include <string>
#include <vector>

namespace ox3 {
class cDataBaseSerializer;
}

// The viewer's basic appearance and window state, part of the main record
// (entry 3): plot background scheme, log severity, top-level window size
// and a window layout text, with the main record's two changed flags
// (neither is stored). A value type.
class wxExplorerConfigurationBasic {
 public:
  // Settings of the main record changed.
  bool mFlagChanged = false;
  // The window dimensions or the layout text changed.
  bool mFlagWindowChanged = false;
  std::string mWindowLayout;
  int mWindowWidth = 800;
  int mWindowHeight = 600;
  int mLogSeverity = 3;
  bool mUseWhiteBackground = false;
  // Stored and read back; no operation here changes them.
  bool mReservedFlag = false;
  std::vector<std::string> mTextList;
  // Its first entries hold the "Std Out" window's place, in the order of
  // stdOutPlaceField; an empty list holds no place.
  std::vector<unsigned long long> mNumberList;
  enum stdOutPlaceField : unsigned { std_out_x, std_out_y, std_out_width, std_out_height, std_out_fields };

  wxExplorerConfigurationBasic() = default;
  wxExplorerConfigurationBasic(int width, int height) : mWindowWidth(width), mWindowHeight(height) {}

  // Background scheme, reserved flag, layout text and log severity; the
  // window size, the lists and the flags stay.
  void setDefaults();
  void setFlagUseWhiteBackground(bool on) { mUseWhiteBackground = on; }
  // 0xFFFFFFFF on a white background, else 0.
  unsigned getBackgroundColor() const { return mUseWhiteBackground ? 0xFFFFFFFFu : 0u; }
  // The opposite of the background.
  unsigned getForegroundColor() const { return mUseWhiteBackground ? 0u : 0xFFFFFFFFu; }
  // A different text is stored and sets mFlagWindowChanged.
  void setWindowLayout(const std::string& layout);
  // A different size is stored and sets mFlagWindowChanged.
  void setWindowDimensions(int width, int height);
  // The "Std Out" window's place on the screen where one was kept; a
  // different place is stored and sets mFlagWindowChanged.
  bool getStdOutWindowPlace(int& x, int& y, int& width, int& height) const;
  void setStdOutWindowPlace(int x, int y, int width, int height);

  // Severity, width, height, layout, white background, reserved flag, the
  // two lists; no flag is touched.
  void serializedeserialize(ox3::cDataBaseSerializer& serializer);
  void serialize(ox3::cDataBaseSerializer& serializer);
  void deserialize(ox3::cDataBaseSerializer& serializer);
};

#endif  // OX_VIEWER_CONFIGURATION_WXEXPLORERCONFIGURATIONBASIC_H
