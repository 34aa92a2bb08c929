#ifndef OX_VIEWER_SHELL_ZERUZARUREREWINDOWTYPE_H
#define OX_VIEWER_SHELL_ZERUZARUREREWINDOWTYPE_H

#include <string>

namespace zeruZarurereWidgetVirtual {

// The kind of a viewer page; "unclear" means no page.
enum window_type : unsigned {
  unclear = 0,
  analog = 1,
  analog_connected = 2,
  spreadsheet = 3,
  eye_diagram = 4,
  fft = 5,
  auto_correlation = 6,
  cross_correlation = 7,
  convolution = 8,
  psd = 9,
  analog_compare = 10,
  calculator = 11,
  plugin = 12,
  plot3d = 13,
  data_reduction = 14,
  smith_chart = 15,
};

// The kind's name ("analog", "smith_chart", ...); "unclear" above 15.
std::string window_type_to_string(window_type kind);
std::string window_type_to_string(unsigned int kind);
// The kind whose name equals the text byte for byte; 0 for any other text.
window_type string_to_window_type(const std::string& name);

}  // namespace zeruZarurereWidgetVirtual

#endif  // OX_VIEWER_SHELL_ZERUZARUREREWINDOWTYPE_H
