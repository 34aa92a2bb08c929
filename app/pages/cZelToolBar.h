#ifndef OX_APP_PAGES_CZELTOOLBAR_H
#define OX_APP_PAGES_CZELTOOLBAR_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The main tool bar above the pages. The application pages grow it; until
// then it holds no buttons and takes no height.
class cZelToolBar : public gtkOxWidget {
 public:
  cZelToolBar(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  void createToolbar();
  bool executeAction(cZelAction& action);

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
};

#endif  // OX_APP_PAGES_CZELTOOLBAR_H
