#ifndef OX_APP_PAGES_CZELTABS_H
#define OX_APP_PAGES_CZELTABS_H

#include <deque>
#include <string>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The notebook of the application's pages. The application pages grow it;
// until then it holds one "Messages" page that lists the stored messages
// the controller announces (actions 313 to 316), newest last.
class cZelTabs : public gtkOxWidget {
 public:
  cZelTabs(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  void createTabsForSingleDeviceZuz();
  // True when a page handled the action.
  bool executeAction(cZelAction& action);

  // The lines the "Messages" page shows, oldest first.
  const std::deque<std::string>& getMessageLines() const { return lines_; }

  void on_size(int width, int height) override;

 private:
  class messagesPage;

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  ox3::gtkOxNotebook* notebook_ = nullptr;
  messagesPage* messages_ = nullptr;
  std::deque<std::string> lines_;
};

#endif  // OX_APP_PAGES_CZELTABS_H
