#ifndef OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H
#define OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H

#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;
class cZelStatusFlagWidget;
namespace ox3 {
class cZelPageHeader;
}

// The status line of the main window: a header naming the selected crate,
// module or channel, its description in two columns and the row of status
// flag indicators (or the number of connections when nothing
// device-specific is selected). It reads the registry on every tick and
// asks its owner for a layout (act_status_line_size_changed_request) only when the description or the
// indicators changed. GUI thread only; the main data and the call-back
// outlive it.
class cZelTextStatusFlags : public gtkOxWidget {
 public:
  cZelTextStatusFlags(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                      const std::string& header, const std::string& description);

  // Selection and tick actions; always false.
  bool executeAction(cZelAction& action);
  void handleUpdateTimer();
  // True (and changed) when the description changed; a new header alone is
  // shown but reports nothing.
  bool setLabel(const std::string& header, const std::string& description, bool& changed);
  bool setLabel(const std::string& header, const std::string& description);
  void setFlags(const std::vector<ox3::cDeviceProperty>& flags, bool& changed);
  void clearFlags(bool& changed);
  // True when the minimum size grew in either direction.
  bool computeMinSize();

  const std::string& getShownHeader() const { return header_; }
  std::string getLeftText() const;
  std::string getRightText() const;
  const zel::cPageContents& getSelection() const { return selection_; }
  cZelStatusFlagWidget& getIndicators() { return *indicators_; }

  void on_display() override;

 private:
  void select(zel::zel_page_type kind, const cZelAction& action, unsigned indices);

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  ox3::cZelPageHeader* pageHeader_ = nullptr;  // children, owned as widgets
  oxTextWidget* left_ = nullptr;
  oxTextWidget* right_ = nullptr;
  cZelStatusFlagWidget* indicators_ = nullptr;
  std::string header_;
  std::string description_;
  bool described_ = false;
  zel::cPageContents selection_;
};

#endif  // OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H
