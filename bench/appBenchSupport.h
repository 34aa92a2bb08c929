#ifndef OX_BENCH_APPBENCHSUPPORT_H
#define OX_BENCH_APPBENCHSUPPORT_H

// What the application benchmarks share: GTK started, a top-level window
// with a holder widget for the page or view measured, the application
// data, and crates that answer from memory.

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkApplicationRoot.h"

namespace oxBench {

// An owner that ignores every request.
class silentOwner : public cZelVirtual {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction&) override { return false; }
};

// The widget set-up of one benchmark program. The holder and its children
// go before the window.
struct appBenchWindow {
  appBenchWindow() {
    int argc = 0;
    char** argv = nullptr;
    gtk_init_check(&argc, &argv);
    root = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    holder = std::make_unique<gtkOxWidget>(*root, window);
    data = std::make_unique<cZelGuiMainData>();
  }
  ~appBenchWindow() {
    holder.reset();
    gtk_widget_destroy(window);
  }
  appBenchWindow(const appBenchWindow&) = delete;
  appBenchWindow& operator=(const appBenchWindow&) = delete;

  std::unique_ptr<gtkApplicationRoot> root;
  GtkWidget* window = nullptr;
  std::unique_ptr<gtkOxWidget> holder;
  std::unique_ptr<cZelGuiMainData> data;
  silentOwner owner;
};

// The one instance of a benchmark's set-up, kept until the process ends:
// tearing widgets down after GTK's own exit handlers have run is not safe.
template <class Setup>
Setup& keptUntilExit() {
  static Setup* instance = new Setup;
  return *instance;
}

// A crate of modules x channels whose channel values all move on every
// change(); it names every crate, module and channel "x".
class memoryCrate : public ox3::cDevice {
 public:
  memoryCrate(uint32_t modules, uint32_t channels) : modules_(modules), channels_(channels) {
    mDeviceFlags.isCrate = true;
  }
  bool deviceVirtualGenerateDataTree(const ox3::cDeviceProperty& request, std::vector<ox3::cDeviceProperty>& out,
                                     const ox3::cDataTreeOptions&) override {
    const bool modules = request.type == 28;
    for (uint32_t i = 0; i < (modules ? modules_ : channels_); ++i) {
      ox3::cDeviceProperty item = request;
      (modules ? item.slotIndex : item.channelIndex) = i;
      out.push_back(item);
    }
    return true;
  }
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    ox3::cOxScopedLock lock(mMutex);
    return fillLocked(property);
  }
  bool deviceVirtualUpdateData(std::vector<ox3::cDeviceProperty>& properties) override {
    ox3::cOxScopedLock lock(mMutex);
    for (ox3::cDeviceProperty& p : properties) fillLocked(p);
    return true;
  }
  // The caller holds the mutex.
  bool fillLocked(ox3::cDeviceProperty& p) {
    p.updateBeforeShow = false;
    if (p.type == 20 || p.type == 88 || p.type == 32) {
      p.name = "x";
      return true;
    }
    p.dataType = ox3::deviceProperty::data_double;
    p.realValue = 0.001 * static_cast<double>(p.channelIndex + p.slotIndex + value_);
    return true;
  }
  void change() {
    ox3::cOxScopedLock lock(mMutex);
    ++value_;
    ++mValueUpdateIndex;
  }

 private:
  uint32_t modules_;
  uint32_t channels_;
  unsigned value_ = 0;
};

}  // namespace oxBench

#endif  // OX_BENCH_APPBENCHSUPPORT_H
