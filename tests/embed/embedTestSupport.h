#ifndef OX_TESTS_EMBED_EMBEDTESTSUPPORT_H
#define OX_TESTS_EMBED_EMBEDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "embed/viewer/gtkDidIvovWidget.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {

// What a host's notify function received, in order, with the thread it
// ran on.
struct embedNotification {
  unsigned type;
  std::string text;
  unsigned value;
  bool onGuiThread;
};

// A host record whose notify keeps every notification; onNotify runs
// after recording, inside the call.
class embedRecordingHost {
 public:
  embedRecordingHost() : guiThread_(pthread_self()) {
    record.user_data = this;
    record.notify = [](void* user, const _ox_didivov_callback_notification_type* n) -> int {
      auto* self = static_cast<embedRecordingHost*>(user);
      {
        std::lock_guard<std::mutex> lock(self->mutex);
        self->received.push_back({n->type, n->text, n->value, pthread_equal(pthread_self(), self->guiThread_) != 0});
      }
      return self->onNotify ? self->onNotify(*n) : 1;
    };
  }
  std::vector<embedNotification> of(unsigned type) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<embedNotification> found;
    for (const auto& n : received)
      if (n.type == type) found.push_back(n);
    return found;
  }

  _ox_didivov_callback_type record{};
  std::function<int(const _ox_didivov_callback_notification_type&)> onNotify;
  std::mutex mutex;
  std::vector<embedNotification> received;

 private:
  pthread_t guiThread_;
};

// A shown host window holding one child viewer made through the C
// interface with flags 39, started and ready for commands.
class embedViewerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    id = gtk_didivov_create_widget(0, 0, 100, 100, 39);
    ASSERT_NE(id, nullptr);
    gtk_container_add(GTK_CONTAINER(window), id);
    gtk_widget_show_all(window);
    ASSERT_TRUE(waitReady(id));
  }
  void TearDown() override {
    if (id != nullptr) gtk_didivov_destroy_widget(id);
    if (window != nullptr) gtk_widget_destroy(window);
    gtkTestDrain();
  }

  static gtkDidIvovWidget* viewerOf(GtkWidget* viewerId) { return gtkDidIvovWidgetMemory().find(viewerId); }
  static bool waitReady(GtkWidget* viewerId) {
    return gtkPumpUntil(
        [&] {
          wxZeruZarurereWidgetImpl* explorer = viewerOf(viewerId)->getExplorer();
          return explorer != nullptr && explorer->flagStartupDone && explorer->flagReloadEnabled &&
                 explorer->flagQueueReleased && !viewerOf(viewerId)->getConfiguration().applicationBusy;
        },
        10000);
  }
  // The result lines of the last command through the C interface.
  static std::vector<std::string> results(GtkWidget* viewerId) {
    std::vector<std::string> lines;
    if (const char** array = gtk_didivov_get_command_result(viewerId))
      for (; *array != nullptr; ++array) lines.emplace_back(*array);
    return lines;
  }
  gtkDidIvovWidget& viewer() const { return *viewerOf(id); }

  GtkWidget* window = nullptr;
  GtkWidget* id = nullptr;
};

// What the interface says of an id that names no viewer: on GLib's log,
// which goes to standard error, never to the host's standard output. GLib
// ends the line after the id.
inline std::string embedNotFoundMessage(GtkWidget* id) {
  char text[80];
  std::snprintf(text, sizeof text, "Could not find widget with interface id 0x%" PRIxPTR "\n",
                reinterpret_cast<uintptr_t>(id));
  return text;
}

// How often text stands in written.
inline size_t embedCount(const std::string& written, const std::string& text) {
  size_t count = 0;
  for (size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + text.size())) ++count;
  return count;
}

// Standard output and standard error of the calls between start and
// finish.
class embedCapturedOutput {
 public:
  embedCapturedOutput() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
  }
  void finish() {
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
  }
  std::string out;
  std::string err;
};

}  // namespace ox3::test

#endif  // OX_TESTS_EMBED_EMBEDTESTSUPPORT_H
