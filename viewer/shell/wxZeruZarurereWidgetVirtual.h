#ifndef OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H
#define OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H

#include <string>

// The call-back interface between the layers of the viewer: a part calls
// its owner through it. Defaults do nothing.
class wxZeruZarurereWidgetVirtual {
 public:
  virtual ~wxZeruZarurereWidgetVirtual() = default;

  // Progress from any thread: text, detail, percentage, whether an
  // interrupt button is shown. True when the owner took it.
  virtual bool zeruZarurereVirtualLogProgressFromThread(const std::string& text, const std::string& detail,
                                                        unsigned percent, bool interruptButton) {
    (void)text, (void)detail, (void)percent, (void)interruptButton;
    return false;
  }
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H
