#include "gui/framework/cOxSystemSettings.h"

#include <memory>

#include "gui/framework/gtkSystemSettings.h"

using namespace oxSystemSettings;

namespace {

// The fallback column; 26 and 35 are mixed on request.
constexpr unsigned fallbackColours[col_count] = {
    0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0x00E4FF, 0x0000FF, 0x80FF80, 0x8080FF, 0xD9D9D9, 0xFFFFFF,
    0x000000, 0x000000, 0x808080, 0x808080, 0x84694A, 0xFFFFFF, 0xFFFFFF, 0xD9D9D9, 0xD9D9D9, 0xC3C3C3,
    0x000000, 0x000000, 0x8E8E8E, 0xFFFFFF, 0xD9D9D9, 0xD9D9D9, 0x000000, 0xECECEC, 0xBFFFFF, 0x000000,
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0xC3C3C3, 0xFFFFFF, 0x000000};

int atLeast(int value, int n) { return value > n - 1 ? value : n; }

}  // namespace

unsigned cOxSystemSettings::getFallbackColor(color_type index) {
  if (index >= col_count) return 0;
  if (index == col_hover_background || index == col_side_bar_background) {
    if (checkUseTkStyleBorders()) return getSystemColor(col_highlighted_button_face);
    return mixColours(getSystemColor(col_window_background), getSystemColor(col_selection_background), 0.2);
  }
  return fallbackColours[index];
}

unsigned cOxSystemSettings::getSystemColor(color_type index) {
  if (colours.empty()) defineGtkSystemSettings();
  if (index < colours.size()) return colours[index];
  return getFallbackColor(index);
}

void cOxSystemSettings::setSystemColor(color_type index, unsigned colour) {
  if (colours.empty()) defineGtkSystemSettings();
  while (colours.size() < size_t(index) + 1) colours.push_back(getSystemColor(color_type(colours.size())));
  colours[index] = colour;
  userColours[index] = colour;
  if (index == col_window_background) flagWindowBackgroundDefined = true;
  if (index == col_selection_background) {
    selectionColourSet = true;
    if (!checkUseTkStyleBorders())
      setSystemColor(col_hover_background, mixColours(getSystemColor(col_window_background), colour, 0.2));
  }
  ++changeCounter;
}

void cOxSystemSettings::restoreUserDefinedColors() {
  for (const auto& [index, colour] : userColours) {
    while (colours.size() < size_t(index) + 1) colours.push_back(getSystemColor(color_type(colours.size())));
    colours[index] = colour;
  }
}

void cOxSystemSettings::defineGtkSystemSettings() {
  colours.clear();
  colours.reserve(col_count);
  if (!oxSystemSettingsGtk::checkDisplayAvailable()) {
    // No theme to ask: the fallbacks, and the metrics stay as they are.
    for (unsigned i = 0; i < col_count; ++i) colours.push_back(fallbackColours[i]);
    const unsigned hover = checkUseTkStyleBorders()
                               ? colours[col_highlighted_button_face]
                               : mixColours(colours[col_window_background], colours[col_selection_background], 0.2);
    colours[col_hover_background] = hover;
    colours[col_side_bar_background] = hover;
    ++changeCounter;
    return;
  }
  auto probe = std::make_unique<oxSystemSettingsGtk::gtkSystemSettingsImpl>();
  for (unsigned i = 0; i < col_count; ++i) {
    if (i == col_hover_background)
      colours.push_back(mixColours(colours[col_window_background], colours[col_selection_background], 0.2));
    else
      colours.push_back(probe->getColour(color_type(i)));
  }
  probe->getButtonSize(buttonWidth, buttonHeight);
  vScrollBarWidth = hScrollBarHeight = probe->getScrollBarWidth();
  setSystemFont(font_default, probe->fontName());
  flagWindowBackgroundDefined = true;
  probe.reset();
  ++changeCounter;
}

std::string cOxSystemSettings::getSystemFont(font_type type) const {
  if (type < fonts.size() && !fonts[type].empty()) return fonts[type];
  if (type != font_default && !fonts.empty() && !fonts[0].empty()) return fonts[0];
  return std::string();
}

std::string cOxSystemSettings::getSystemFontNoDefault(font_type type) const {
  return type < fonts.size() ? fonts[type] : std::string();
}

void cOxSystemSettings::setSystemFont(font_type type, const std::string& description) {
  if (fonts.size() < size_t(type) + 1) fonts.resize(size_t(type) + 1);
  fonts[type] = description;
}

void cOxSystemSettings::getSystemTextMetric(const std::string& description, int& height, int& ascent,
                                            int& averageCharWidth) const {
  const auto* metrics = getSystemTextMetricPtr(description);
  height = metrics ? metrics->height : -1;
  ascent = metrics ? metrics->ascent : -1;
  averageCharWidth = metrics ? metrics->averageCharWidth : -1;
}

const cTextMetrics* cOxSystemSettings::getSystemTextMetricPtr(const std::string& description) const {
  auto found = textMetrics.find(description);
  return found == textMetrics.end() ? nullptr : &found->second;
}

void cOxSystemSettings::setSystemTextMetric(const std::string& description, int height, int ascent,
                                            int averageCharWidth) {
  cTextMetrics& metrics = textMetrics[description];
  metrics.height = height;
  metrics.ascent = ascent;
  metrics.averageCharWidth = averageCharWidth;
}

cTextMetrics& cOxSystemSettings::systemTextMetric(const std::string& description) { return textMetrics[description]; }

int cOxSystemSettings::getSystemMetric(metric_type type) const {
  switch (unsigned(type)) {
    case metric_ver_scroll_bar_width: return atLeast(vScrollBarWidth, 13);
    case metric_hor_scroll_bar_height: return atLeast(hScrollBarHeight, 13);
    case metric_settable: return metric2;
    case metric_fixed_20: return 20;
    case metric_fixed_3:
    case metric_fixed_3_2: return 3;
    case metric_fixed_5: return 5;
    case metric_double_click_dx:
    case metric_double_click_dy: return 10;
    case metric_double_click_time: return 400;
    case metric_button_height: return buttonHeight;
    case metric_button_width: return buttonWidth;
    case metric_small_bar_button: return 24;
    case metric_tab_height: return atLeast(metric13, 27);
    case metric_settable_bounded: return atLeast(metric14, 5);
    default: return 0;
  }
}

void cOxSystemSettings::setSystemMetric(metric_type type, int value) {
  if (type == metric_ver_scroll_bar_width)
    vScrollBarWidth = value;
  else if (type == metric_hor_scroll_bar_height)
    hScrollBarHeight = value;
  else if (type == metric_settable)
    metric2 = value;
}

int cOxSystemSettings::getSmallToolbarButtonSize(int a, int b) const {
  const int m = a > b ? a : b;
  const int h = getSystemMetric(metric_button_height);
  return (m < h && h < 2 * m) ? h : 2 * m;
}

std::string cOxSystemSettings::getSystemToolBarButtonStyleAsString(int style) {
  if (style == toolbar_buttons_classic) return "Classic";
  if (style == toolbar_buttons_plain) return "Plain";
  return std::string();
}
