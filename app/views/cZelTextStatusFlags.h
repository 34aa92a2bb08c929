#ifndef OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H
#define OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H

#include <string>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The status line above the plot: one line of text about the current
// crate. The device views grow it into the flag display.
class cZelTextStatusFlags : public gtkOxWidget {
 public:
  cZelTextStatusFlags(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                      const std::string& text, const std::string& text2);

  bool executeAction(cZelAction& action);
  const std::string& getText() const { return text_; }

  void on_display() override;

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  std::string text_;
  std::string text2_;
};

#endif  // OX_APP_VIEWS_CZELTEXTSTATUSFLAGS_H
