#ifndef OX_GUI_FRAMEWORK_COXSYSTEMSETTINGS_H
#define OX_GUI_FRAMEWORK_COXSYSTEMSETTINGS_H

#include <map>
#include <string>
#include <vector>

#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/oxSystemSettingsTypes.h"

// The look-and-feel record of the whole GUI: system colours (toolkit colours
// with the colours the application set on top), fonts, a cache of text
// metrics by font description, numeric metrics and a few styles. One object
// per process: the global event timer derives from it.
//
// The toolkit is read on the first colour request and again whenever
// defineGtkSystemSettings is called; colours given to setSystemColor are
// remembered and put back by restoreUserDefinedColors. Without a display
// the reading fills the fallback colours and leaves the metrics alone.
// GUI thread only; nothing is locked.
class cOxSystemSettings : public ox3::cOxGuiBase {
 public:
  cOxSystemSettings() = default;
  explicit cOxSystemSettings(oxSystemSettings::system_type type) : systemType(type), drawingStyle(type) {}

  // --- colours ---
  // Reads the toolkit first when no colour is known yet. An index beyond
  // the list gives its fallback, above 38 black.
  unsigned getSystemColor(oxSystemSettings::color_type index);
  // Stores and remembers the colour; 8 also marks the window background as
  // defined; 14 (unless Tk style) also sets 26 to 80 % colour 8 plus 20 %
  // the new colour, and marks the selection colour as set.
  void setSystemColor(oxSystemSettings::color_type index, unsigned colour);
  // Writes the remembered colours back, ascending; the counter stays.
  void restoreUserDefinedColors();
  // Reads colours, button and scroll-bar metrics and font 0 from the
  // toolkit and raises the change counter.
  void defineGtkSystemSettings();
  // What getSystemColor gives for an index the list does not hold.
  unsigned getFallbackColor(oxSystemSettings::color_type index);

  // --- fonts ---
  // The slot, else slot 0 for another type, else empty.
  std::string getSystemFont(oxSystemSettings::font_type type) const;
  std::string getSystemFontNoDefault(oxSystemSettings::font_type type) const;
  void setSystemFont(oxSystemSettings::font_type type, const std::string& description);

  // --- text metrics, keyed by the exact font description ---
  // -1 in all three when the description is not cached.
  void getSystemTextMetric(const std::string& description, int& height, int& ascent, int& averageCharWidth) const;
  const oxSystemSettings::cTextMetrics* getSystemTextMetricPtr(const std::string& description) const;
  // A cached record keeps its family, style kind and size.
  void setSystemTextMetric(const std::string& description, int height, int ascent, int averageCharWidth);
  // Inserts a default record when absent.
  oxSystemSettings::cTextMetrics& systemTextMetric(const std::string& description);

  // --- metrics and styles ---
  int getSystemMetric(oxSystemSettings::metric_type type) const;
  // Only metrics 0, 1 and 2 can be set.
  void setSystemMetric(oxSystemSettings::metric_type type, int value);
  // h (button height) when m < h < 2m, else 2m, m the larger argument.
  int getSmallToolbarButtonSize(int a, int b) const;
  int getSystemCursorIndex(oxSystemSettings::cursor_type) const { return -1; }
  int getBorderConstructorFlags(oxSystemSettings::border_style) const { return 0; }
  oxSystemSettings::border_style getDefaultBorderStyle() const { return defaultBorderStyle; }
  oxSystemSettings::bg_style getDefaultBgStyle() const { return defaultBgStyle; }
  bool checkUseTkStyleBorders() const { return systemType == oxSystemSettings::system_tk; }
  void setSystemToolBarButtonStyle(unsigned style) { toolBarButtonStyle = style; }
  // "Classic" for 0, "Plain" for 1, else empty.
  static std::string getSystemToolBarButtonStyleAsString(int style);

  bool getFlagWindowBackgroundDefined() const { return flagWindowBackgroundDefined; }
  int getChangeCounter() const { return changeCounter; }
  size_t getNumberOfSystemColors() const { return colours.size(); }

  oxSystemSettings::system_type systemType = oxSystemSettings::system_default;
  // Read by the push buttons to choose their faces.
  oxSystemSettings::system_type drawingStyle = oxSystemSettings::system_default;
  // Notebooks offer a detach button on their tabs.
  bool flagDetachableTabs = false;
  // Grid selections mix with the cell background.
  bool flagMixedGridSelection = false;
  // Set by setSystemColor(14, ...) and never cleared by a re-read.
  bool selectionColourSet = false;
  unsigned scrollRepeatDelayMs = 300;
  unsigned scrollRepeatIntervalMs = 50;
  oxSystemSettings::border_style defaultBorderStyle = oxSystemSettings::border_default;
  oxSystemSettings::bg_style defaultBgStyle = oxSystemSettings::bg_style_widget;
  unsigned toolBarButtonStyle = oxSystemSettings::toolbar_buttons_classic;  // a toolbar_button_style

 private:
  int changeCounter = 0;
  std::vector<unsigned> colours;
  std::map<unsigned, unsigned> userColours;
  bool flagWindowBackgroundDefined = false;
  std::vector<std::string> fonts;
  std::map<std::string, oxSystemSettings::cTextMetrics> textMetrics;
  int metric2 = 32;
  int vScrollBarWidth = 0;
  int hScrollBarHeight = 0;
  int buttonHeight = 0;
  int buttonWidth = 0;
  int metric13 = 0;
  int metric14 = 0;
};

#endif  // OX_GUI_FRAMEWORK_COXSYSTEMSETTINGS_H
