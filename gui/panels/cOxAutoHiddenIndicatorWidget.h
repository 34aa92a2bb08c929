#ifndef OX_GUI_PANELS_COXAUTOHIDDENINDICATORWIDGET_H
#define OX_GUI_PANELS_COXAUTOHIDDENINDICATORWIDGET_H

#include <utility>

#include "gui/backend/gtkOxWidget.h"

// What an indicator asks for: its panel, slid in or shown at once.
class cOxAutoHiddenIndicatorWidgetVirtual {
 public:
  virtual void oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately) = 0;

 protected:
  ~cOxAutoHiddenIndicatorWidgetVirtual() = default;
};

// Turns widget L into the indicator of an auto-hidden panel: the mouse
// resting on it for half a second asks for the panel to slide in, a left
// press asks for it at once. GUI thread only.
template <typename L>
class cOxAutoHiddenIndicatorWidget : public L, public cOxAutoHiddenIndicatorWidgetVirtual {
 public:
  static constexpr long hoverTimer = 10029;
  static constexpr unsigned long long hoverDelayMs = 500;

  template <typename... Args>
  explicit cOxAutoHiddenIndicatorWidget(gtkOxWidget* parent, Args&&... args)
      : L(parent, std::forward<Args>(args)...) {
    create();
  }
  ~cOxAutoHiddenIndicatorWidget() override = default;

  void create() {
    this->insertTimerEvent(hoverTimer);
    this->registerEventHandlers(false, true, true, false, false, false);
  }
  void stopIndicatorWidgetTimer() { this->stopTimer(hoverTimer); }

  void on_enter(int x, int y) override {
    this->startEventTimer(hoverTimer, hoverDelayMs, true);
    L::on_enter(x, y);
  }
  void on_motion(int x, int y) override {
    this->startEventTimer(hoverTimer, hoverDelayMs, true);
    L::on_motion(x, y);
  }
  void on_leave() override {
    stopIndicatorWidgetTimer();
    L::on_leave();
  }
  void on_leftDown(int x, int y) override {
    oxAutoHiddenIndicatorWidgetVirtualShow(true);
    L::on_leftDown(x, y);
  }
  void on_timerEvent(long id) override {
    if (id == hoverTimer)
      oxAutoHiddenIndicatorWidgetVirtualShow(false);
    else
      L::on_timerEvent(id);
  }
};

#endif  // OX_GUI_PANELS_COXAUTOHIDDENINDICATORWIDGET_H
