#ifndef OX_TESTS_APP_CORE_DUDIGATEWAYWINDOWTESTSUPPORT_H
#define OX_TESTS_APP_CORE_DUDIGATEWAYWINDOWTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>

#include "app/core/gtkTuvoMainFrame.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// The Tuvo LV|HV edition's main window in a HOME of its own, and the
// family's simulated DUDI module behind a network gateway (a real UDP peer
// on 127.0.0.2) for it to read. The window goes before the application
// root, and both before the gateway.
class cDudiGatewayWindow {
 public:
  cDudiGatewayWindow() { environment_.set("HOME", home_.string()); }
  ~cDudiGatewayWindow() {
    window_.reset();
    root_.reset();
  }
  cDudiGatewayWindow(const cDudiGatewayWindow&) = delete;
  cDudiGatewayWindow& operator=(const cDudiGatewayWindow&) = delete;

  cSimulatedGateway gateway{24, 5};

 protected:
  void showWindow() {
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr);
    gtk_widget_show_all(window_->getGtkWidget());
  }
  // The window's DUDI device for the gateway, added as the user adds one
  // and reading; a fatal failure when it cannot be.
  void addTheGatewaysModule() {
    cZelGuiMainData& data = window_->getMainData();
    std::unique_ptr<cDevice> made = data.createNewDevice(zel::interface_network_can_dudi);
    ASSERT_NE(made, nullptr);
    auto* dudi = dynamic_cast<cQuarnDudiNetworkCanDevice*>(made.get());
    ASSERT_NE(dudi, nullptr);
    dudi->mIpAddress = cIpAddress("127.0.0.2");
    dudi->mPort = gateway.sendPort();
    dudi->mSecondPort = gateway.receivePort;
    device_ = data.appendManagedDevice(std::move(made));
    dudi_ = dudi;
    ASSERT_TRUE(device_->deviceVirtualStartReadingOfData());
  }

  std::unique_ptr<gtkTuvoMainFrame> window_;
  cDevice* device_ = nullptr;  // the window's, once added
  cQuarnDudiNetworkCanDevice* dudi_ = nullptr;

 private:
  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  std::unique_ptr<gtkApplicationRoot> root_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CORE_DUDIGATEWAYWINDOWTESTSUPPORT_H
