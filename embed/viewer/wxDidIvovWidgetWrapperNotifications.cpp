// The host's call-back record and the queue of notifications delivered to
// its notify function on the GUI thread.
#include <utility>

#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "gui/backend/gtkShownText.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

bool wxDidIvovWidgetWrapper::deliveringOnThisThread() const { return flagDelivering_ && root_.compareThreadId(); }

int wxDidIvovWidgetWrapper::registerCallback(const _ox_didivov_callback_type* record) {
  _ox_didivov_callback_type copy{};
  if (record != nullptr) {
    copy = *record;
    copy.reserved = nullptr;
  }
  // The delivery holds the call-back lock on this very thread: waiting for
  // it would never end, so the record waits for the delivery instead.
  if (deliveringOnThisThread()) {
    pendingCallBacks_ = copy;
    return 0;
  }
  ox3::cOxScopedLock lock(callBackLock_);
  installCallBacks(copy);
  return 0;
}

void wxDidIvovWidgetWrapper::installCallBacks(const _ox_didivov_callback_type& record) {
  callBacks_ = record;
  callBacks_.generate_drag_string = nullptr;
  configuration_.defineDragStringGeneration(record.generate_drag_string != nullptr ? record.user_data : nullptr,
                                            record.generate_drag_string);
}

void wxDidIvovWidgetWrapper::installPendingCallBacks() {
  if (!pendingCallBacks_) return;
  installCallBacks(*pendingCallBacks_);
  pendingCallBacks_.reset();
}

wxDidIvovWidgetWrapper::cGuiThreadInside::cGuiThreadInside(wxDidIvovWidgetWrapper& wrapper)
    : wrapper_(wrapper), counted_(wrapper.root_.compareThreadId()) {
  if (counted_) ++wrapper_.guiThreadInside_;
}

wxDidIvovWidgetWrapper::cGuiThreadInside::~cGuiThreadInside() {
  if (counted_) --wrapper_.guiThreadInside_;
}

void wxDidIvovWidgetWrapper::triggerWidgetDestroyedCallBack() {
  const bool delivering = deliveringOnThisThread();
  std::optional<ox3::cOxScopedLock> lock;
  if (!delivering) lock.emplace(callBackLock_);
  if (callBacks_.widget_destroyed != nullptr) {
    const cGuiThreadInside inside(*this);
    callBacks_.widget_destroyed(callBacks_.user_data);
  }
  if (delivering) {
    pendingCallBacks_ = _ox_didivov_callback_type{};
    return;
  }
  callBacks_ = _ox_didivov_callback_type{};
  configuration_.defineDragStringGeneration(nullptr, nullptr);
}

bool wxDidIvovWidgetWrapper::checkNotificationsCallbackIsEnabled() {
  if (deliveringOnThisThread()) return callBacks_.notify != nullptr;
  ox3::cOxScopedLock lock(callBackLock_);
  return callBacks_.notify != nullptr;
}

void wxDidIvovWidgetWrapper::pushNotification(const didIvovWidgetWrapper::cUserNotification& notification) {
  if (flagHostEnded_) return;
  {
    ox3::cOxScopedLock lock(notificationLock_);
    notifications_.push_back(notification);
    // A file name from a command or a file may be no UTF-8, which the
    // host's widgets do not take either: it goes as the viewer draws it.
    notifications_.back().text = oxShownText::text(notification.text);
  }
  if (explorer_ != nullptr) explorer_->startNotificationTimerFromThread();
}

void wxDidIvovWidgetWrapper::handleNotifications() {
  if (explorer_ == nullptr) return;
  if (!root_.compareThreadId()) {
    explorer_->startNotificationTimerFromThread();
    return;
  }
  // A delivery asked for from inside notify: what was queued meanwhile is
  // already announced and follows in the next delivery.
  if (flagDelivering_) return;
  const cGuiThreadInside inside(*this);
  bool openFileRefused = false;
  {
    ox3::cOxScopedLock lock(callBackLock_);
    std::list<didIvovWidgetWrapper::cUserNotification> due;
    {
      ox3::cOxScopedLock queueLock(notificationLock_);
      if (callBacks_.notify != nullptr) due.swap(notifications_);
      notifications_.clear();
    }
    if (callBacks_.notify != nullptr) {
      flagDelivering_ = true;
      for (const auto& notification : due) {
        if (flagHostEnded_) break;
        delivery_.type = notification.type;
        delivery_.text = notification.text.c_str();
        delivery_.value = notification.value;
        const int taken = callBacks_.notify(callBacks_.user_data, &delivery_);
        if (notification.type == ox_didivov_notify_open_file_button_activated && taken == 0)
          openFileRefused = true;
        if (notification.type == ox_didivov_notify_close_button_activated && taken != 0) flagCloseTaken_ = true;
      }
      delivery_ = _ox_didivov_callback_notification_type{};
      flagDelivering_ = false;
    }
    installPendingCallBacks();
  }
  if (openFileRefused) {
    wxZeruZarurereAction dialog(true, zeruZarurereCommandNumber::cmd_show_file_open_dialog);
    explorer_->executeAction(dialog);
  }
}

void wxDidIvovWidgetWrapper::appendNotification(const didIvovWidgetWrapper::cUserNotification& notification) {
  pushNotification(notification);
  handleNotifications();
}

bool wxDidIvovWidgetWrapper::userCallBackExitApplication() {
  flagCloseTaken_ = false;
  appendNotification({ox_didivov_notify_close_button_activated, std::string(), 0});
  return flagCloseTaken_;
}
