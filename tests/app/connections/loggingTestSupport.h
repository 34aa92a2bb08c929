#ifndef OX_TESTS_APP_CONNECTIONS_LOGGINGTESTSUPPORT_H
#define OX_TESTS_APP_CONNECTIONS_LOGGINGTESTSUPPORT_H

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {

// A crate whose names and readings live in memory: it answers the name
// questions of the message prefixes and the data tree and readings the
// data logger asks for, as a connected crate would.
class cMemoryCrate : public cDevice {
 public:
  struct channel {
    std::string name;
    double vmeas = 0.0;
    double imeas = 0.0;
  };
  struct module {
    std::string name;
    std::vector<channel> channels;
  };

  std::string crateName = "Crate A";
  std::vector<module> modules;

  void completeCycle() { deviceVirtualSetFlagCycleIsComplete(true); }

  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions&) override {
    cOxScopedLock lock(mMutex);
    if (request.type == deviceProperty::type_crate) {
      for (unsigned s = 0; s < modules.size(); ++s) tree.push_back(property(deviceProperty::type_module, s, 0));
      return true;
    }
    if (request.type == deviceProperty::type_module && request.slotIndex < modules.size()) {
      for (unsigned c = 0; c < modules[request.slotIndex].channels.size(); ++c)
        tree.push_back(property(deviceProperty::type_channel, request.slotIndex, c));
      return true;
    }
    return false;
  }

  bool deviceVirtualUpdateData(cDeviceProperty& p) override {
    cOxScopedLock lock(mMutex);
    const unsigned type = p.type;
    if (type == deviceProperty::type_crate) {
      p.name = crateName;
      return true;
    }
    if (p.slotIndex >= modules.size()) return false;
    const module& m = modules[p.slotIndex];
    if (type == 88 || type == deviceProperty::type_module) {  // slot name, module
      p.name = m.name;
      return true;
    }
    if (type == deviceProperty::type_module_is_high_voltage) {
      p.dataType = deviceProperty::data_uint32;
      p.integerValue = 1;
      return true;
    }
    if ((type == 87 || type == deviceProperty::type_channel) && p.channelIndex < m.channels.size()) {
      p.name = m.channels[p.channelIndex].name;  // 87: channel name
      return true;
    }
    return false;
  }

  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& values) override {
    cOxScopedLock lock(mMutex);
    for (cDeviceProperty& v : values) {
      const channel& c = modules.at(v.slotIndex).channels.at(v.channelIndex);
      if (v.type == deviceProperty::type_vmeas || v.type == deviceProperty::type_vterm) v.realValue = c.vmeas;
      if (v.type == deviceProperty::type_imeas) v.realValue = c.imeas;
    }
    return true;
  }

 private:
  cDeviceProperty property(deviceProperty::property_type type, unsigned slot, unsigned c) const {
    cDeviceProperty p;
    p.type = type;
    p.crateIndex = mDeviceId;
    p.slotIndex = slot;
    p.channelIndex = type == deviceProperty::type_channel ? c : cDeviceProperty::noIndex;
    p.name = type == deviceProperty::type_channel ? modules[slot].channels[c].name : modules[slot].name;
    return p;
  }
};

// A crate "Crate A" with modules "M0" and "M1" of two channels "C0", "C1"
// each, adopted by the registry; null when the registry refused it.
inline cMemoryCrate* adoptMemoryCrate(cZelMainData& registry, const std::string& name = "Crate A") {
  auto crate = std::make_unique<cMemoryCrate>();
  crate->crateName = name;
  crate->modules = {{"M0", {{"C0", 1.5, 2e-6}, {"C1", 2.5, 3e-6}}}, {"M1", {{"C0", 3.5, 4e-6}, {"C1", 4.5, 5e-6}}}};
  return static_cast<cMemoryCrate*>(registry.appendManagedDevice(std::move(crate)));
}

// Answers the next message box with response once it is open (polled from
// the main loop that the box runs) and keeps its text in *text when given.
inline void answerMessageBoxLater(GtkResponseType response, std::string* text = nullptr) {
  struct cAnswer {
    GtkResponseType response;
    std::string* text;
  };
  g_timeout_add(
      20,
      [](gpointer p) -> gboolean {
        auto* answer = static_cast<cAnswer*>(p);
        GList* windows = gtk_window_list_toplevels();
        bool done = false;
        for (GList* w = windows; w != nullptr && !done; w = w->next) {
          if (!GTK_IS_MESSAGE_DIALOG(w->data)) continue;
          if (answer->text != nullptr) {
            gchar* shown = nullptr;
            g_object_get(w->data, "text", &shown, nullptr);
            *answer->text = shown != nullptr ? shown : "";
            g_free(shown);
          }
          gtk_dialog_response(GTK_DIALOG(w->data), answer->response);
          done = true;
        }
        g_list_free(windows);
        if (done) delete answer;
        return done ? FALSE : TRUE;
      },
      new cAnswer{response, text});
}

inline std::vector<std::string> readFileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CONNECTIONS_LOGGINGTESTSUPPORT_H
