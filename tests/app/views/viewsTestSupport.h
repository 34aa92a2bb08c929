#ifndef OX_TESTS_APP_VIEWS_VIEWSTESTSUPPORT_H
#define OX_TESTS_APP_VIEWS_VIEWSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/appTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

inline deviceProperty::property_type kindOf(int type) { return static_cast<deviceProperty::property_type>(type); }

// A crate of `modules` modules with `channels` channels each (no modules
// at all when modules is 0: the channels sit under the crate), high- or
// low-voltage by hardwareType. Each channel has a writable Vset and Iset,
// a measured Vmeas and Imeas, a status and an On/Off flag; values follow
// the channel's number plus `offset`. The test moves the counters under
// the device's mutex, as a reading thread would.
class cScriptedModuleCrate : public cDevice {
 public:
  cScriptedModuleCrate(unsigned modules, unsigned channels, unsigned hardwareType = 2)
      : modules_(modules), channels_(channels), hardwareType_(hardwareType) {
    mDeviceFlags.isCrate = modules > 0;
  }

  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions&) override {
    cOxScopedLock lock(mMutex);
    tree.clear();
    const int type = request.type;
    if (type == 31) {  // the channel list of a module
      for (unsigned c = 0; c < channels_; ++c) tree.push_back(address(32, request.crateIndex, request.slotIndex, c, false));
    } else if (type == 28 || (type == 20 && modules_ > 0)) {
      for (unsigned s = 0; s < modules_; ++s) tree.push_back(address(29, request.crateIndex, s, cDeviceProperty::noIndex, true));
    } else if (type == 30 || type == 29 || (type == 20 && modules_ == 0)) {
      for (unsigned c = 0; c < channels_; ++c) tree.push_back(address(32, request.crateIndex, request.slotIndex, c, false));
    } else {
      return false;
    }
    return true;
  }
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    cOxScopedLock lock(mMutex);
    return fill(property);
  }
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override {
    cOxScopedLock lock(mMutex);
    bool all = true;
    for (cDeviceProperty& p : properties) all = fill(p) && all;
    return all;
  }
  unsigned deviceVirtualGetHardwareType(const cDeviceProperty&) const override { return hardwareType_; }
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty&, device::cDeviceFlags& flags) override {
    cOxScopedLock lock(mMutex);
    flags.isCrate = modules_ > 0;
    flags.crateRow = true;
    return true;
  }
  // Set values may be written for every channel of a crate or module.
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty&, std::vector<cDeviceProperty>& cells) override {
    for (cDeviceProperty& cell : cells) cell.writable = cell.type == 189 || cell.type == 191;
    return true;
  }

  // Under the mutex: a new value for every channel, or a new structure.
  void changeValues() {
    cOxScopedLock lock(mMutex);
    ++offset;
    ++mValueUpdateIndex;
  }
  void changeStructure(unsigned modules, unsigned channels) {
    cOxScopedLock lock(mMutex);
    modules_ = modules;
    channels_ = channels;
    ++mStructureUpdateIndex;
  }

  int offset = 0;
  std::string serialPrefix = "SN";
  unsigned deviceKind = 20;  // a kind whose channels save Iset, Vramp and auto-start too
  int statusOfCrate = deviceProperty::status_switched_on;
  int statusOfChannels = deviceProperty::status_switched_on;

 private:
  static cDeviceProperty address(int type, uint32_t crate, uint32_t slot, uint32_t channel, bool expandable) {
    cDeviceProperty p;
    p.type = kindOf(type);
    p.crateIndex = crate;
    p.slotIndex = slot;
    p.channelIndex = channel;
    if (expandable) p.auxIndex1 = 1;
    p.name = type == 29 ? "Module " + std::to_string(slot) : "Channel " + std::to_string(channel);
    return p;
  }
  bool fill(cDeviceProperty& p) {
    const int type = p.type;
    const bool channelOk = p.channelIndex < channels_ && (modules_ == 0 || p.slotIndex < modules_);
    p.updateBeforeShow = false;
    switch (type) {
      case 20:
        p.name = "Crate " + std::to_string(mDeviceId);
        p.status = static_cast<deviceProperty::device_status_type>(statusOfCrate);
        return true;
      case 29:
      case 88:
        if (p.slotIndex >= modules_) return false;
        p.name = "Module " + std::to_string(p.slotIndex);
        return true;
      case 397:  // serial number of a module
        if (p.slotIndex >= modules_) return false;
        p.text = serialPrefix + std::to_string(p.slotIndex);
        return true;
      case 93:  // device kind
        p.integerValue = deviceKind;
        return true;
      case 32:
        if (!channelOk) return false;
        p.name = "Channel " + std::to_string(p.channelIndex);
        p.status = static_cast<deviceProperty::device_status_type>(statusOfChannels);
        return true;
      default:
        break;
    }
    if (p.channelIndex > 99999) {
      // Crate and module rows: set values may be written for all channels.
      p.writable = type == 189 || type == 191;
      return type == 189 || type == 191;
    }
    if (!channelOk) return false;
    const double n = static_cast<double>(p.channelIndex + static_cast<unsigned>(offset));
    switch (type) {
      case 189:  // Vset
      case 182:  // Vmeas
        p.dataType = deviceProperty::data_double;
        p.writable = type == 189;
        p.realValue = 100.0 + n;
        p.unit = deviceProperty::unit_V;
        return true;
      case 191:  // Iset
      case 184:  // Imeas
        p.dataType = deviceProperty::data_double;
        p.writable = type == 191;
        p.realValue = 0.001 * (1.0 + n);
        return true;
      case 192:  // Vramp
        p.dataType = deviceProperty::data_double;
        p.realValue = 5.0 + n;
        return true;
      case 458:  // auto-start
        p.integerValue = 1;
        return true;
      case 453:
        p.dataType = deviceProperty::data_int32;
        p.integerValue = statusOfChannels;
        return true;
      case 571:
        p.dataType = deviceProperty::data_flags_uint32;
        p.index = 0;
        p.writable = true;
        p.integerValue = statusOfChannels == deviceProperty::status_switched_on ? 1 : 0;
        return true;
      default:
        return false;
    }
  }

  unsigned modules_;
  unsigned channels_;
  unsigned hardwareType_;
};

using cViewsOwner = cRecordingOwner;

// The view under test in a shown window over fresh application data.
class viewsFixture : public appWindowFixture {
 protected:
  viewsFixture() : appWindowFixture("oxviews", "views test") {}
  cScriptedModuleCrate* addCrate(unsigned modules, unsigned channels, unsigned hardwareType = 2) {
    return static_cast<cScriptedModuleCrate*>(
        data->appendManagedDevice(std::make_unique<cScriptedModuleCrate>(modules, channels, hardwareType)));
  }
};

// The program's main window with its controller, and the simulated SCPI
// module on loopback taken under control as the program would: the views
// under test report to the controller, which writes to the module.
class scpiModuleFixture : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_NE(server.port(), 0);
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
    controller = window->getController();
    gtk_widget_show_all(window->getGtkWidget());
    data().mFlagStarted = true;
    data().mFlagConfirmWrites = false;
    std::unique_ptr<cDevice> made = data().createNewDevice(zel::interface_network_scpi);
    ASSERT_NE(made, nullptr);
    made->initForNetworkScpi(moduleConnection());
    device = data().appendManagedDevice(std::move(made));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
  }
  void TearDown() override {
    window.reset();
    root.reset();
  }
  // Where the program finds the module: the server itself, or a relay.
  virtual std::string moduleConnection() { return server.connection(); }
  cZelGuiMainData& data() { return window->getMainData(); }
  // The Vset of a channel as the module itself holds it.
  double moduleVset(unsigned channel) {
    cQuarnScpiSerialDevice& module = server.module();
    cOxScopedLock lock(module.mMutex);
    double value = -1.0;
    if (!module.modules().empty() && channel < module.modules()[0].channels.size())
      module.modules()[0].channels[channel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
    return value;
  }

  cScpiSimulatedServer server;
  oxTestTempDirectory home{"oxviewsscpi"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
  cZelController* controller = nullptr;
  cDevice* device = nullptr;  // owned by the registry
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_VIEWS_VIEWSTESTSUPPORT_H
