#include "viewer/shell/zeruZarurereWindowType.h"

namespace zeruZarurereWidgetVirtual {

namespace {

const char* const windowTypeNames[] = {
    "unclear",       "analog",      "analog_connected", "spreadsheet", "eye_diagram",       "fft",
    "auto_correlation", "cross_correlation", "convolution", "psd", "analog_compare", "calculator",
    "plugin",        "plot3d",      "data_reduction",   "smith_chart",
};
constexpr unsigned windowTypeCount = sizeof(windowTypeNames) / sizeof(windowTypeNames[0]);

}  // namespace

std::string window_type_to_string(unsigned int kind) {
  return kind < windowTypeCount ? windowTypeNames[kind] : windowTypeNames[unclear];
}

std::string window_type_to_string(window_type kind) { return window_type_to_string(static_cast<unsigned>(kind)); }

window_type string_to_window_type(const std::string& name) {
  for (unsigned kind = 0; kind < windowTypeCount; ++kind)
    if (name == windowTypeNames[kind]) return static_cast<window_type>(kind);
  return unclear;
}

}  // namespace zeruZarurereWidgetVirtual
