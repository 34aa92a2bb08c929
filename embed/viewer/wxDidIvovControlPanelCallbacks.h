#ifndef OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELCALLBACKS_H
#define OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELCALLBACKS_H

#include <string>

#include "embed/viewer/wxDidIvovControlPanelPages.h"

namespace didIvovControlPanel {

// The call-back half of the viewer's C interface by hand: four boxes
// choose which call-backs of this page the viewer's one record holds, and
// each call-back the viewer makes writes a readable message. A record goes
// through the panel's interface side and replaces whatever the host had
// registered; a page that registered one registers an empty record when
// it goes, so that no call-back reaches it afterwards.
class cPanelCallbacks : public cPanelBase {
 public:
  static constexpr long notifyEvent = 20028;
  static constexpr long highlightedEvent = 20029;
  static constexpr long unhighlightedEvent = 20030;
  static constexpr long activatedEvent = 20031;
  static constexpr int messageLimit = 10000;

  using cPanelBase::cPanelBase;
  ~cPanelCallbacks() override;
  void create() override;
  void on_commandEvent(long id) override;
  // A fresh record from the four boxes; the registration's code.
  int updateCallbacks();
  // Emptied first when the text area holds more than messageLimit bytes.
  void addMessage(const std::string& text);
  // 0: the viewer then treats the notification as not handled.
  int callbackNotification(const _ox_didivov_callback_notification_type* notification);
  void callbackCurveHighlighted(const char* section, const char* curve, int flag, int fromBrowser);
  void callbackCurveUnhighlighted(const char* section, const char* curve, int flag, int fromBrowser);
  void callbackCurveActivated(const char* section, const char* curve, int flag, int fromBrowser);

  gtkOxCheckBox* getBox(long id) const;
  gtkOxMultiLineEdit* getTextArea() const { return textArea_; }
  bool getFlagRegistered() const { return registered_; }

 private:
  static std::string curveLine(const char* section, const char* curve, const char* what);

  gtkOxCheckBox* boxes_[4] = {};  // children of the page, in event order
  gtkOxMultiLineEdit* textArea_ = nullptr;
  bool registered_ = false;
};

}  // namespace didIvovControlPanel

#endif  // OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELCALLBACKS_H
