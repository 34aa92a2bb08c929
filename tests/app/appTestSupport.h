#ifndef OX_TESTS_APP_APPTESTSUPPORT_H
#define OX_TESTS_APP_APPTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// An owner that keeps every request it receives and answers with answer.
class cRecordingOwner : public cZelVirtual {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override {
    requests.push_back(action);
    return answer;
  }
  std::vector<unsigned> numbers() const {
    std::vector<unsigned> out;
    for (const cZelAction& a : requests) out.push_back(a.type);
    return out;
  }
  std::vector<cZelAction> requests;
  bool answer = false;
};

// A shown top-level window with a holder widget for the page or view under
// test, the application data with HOME (and so the settings file) in a
// fresh folder, and a recording owner. The holder and its children go
// before the window. A folder's fixture names its window and temporary
// folder.
class appWindowFixture : public testing::Test {
 protected:
  appWindowFixture(const std::string& folderPrefix, std::string title)
      : home(folderPrefix), title_(std::move(title)) {}

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>(title_.c_str(), 50, 50, 900, 700);
    holder = new cRecordingWidget(*root, window->window);
    holder->resizeWidget(0, 0, 900, 700);
    data = std::make_unique<cZelGuiMainData>();
  }
  void TearDown() override {
    delete holder;
    holder = nullptr;
    window.reset();
    data.reset();
    root.reset();
  }
  void showWindow() {
    gtk_widget_show_all(window->window);
    ASSERT_TRUE(gtkPumpUntil([&] { return holder->checkWidgetIsShown(); }));
  }

  oxTestTempDirectory home;
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* holder = nullptr;
  std::unique_ptr<cZelGuiMainData> data;
  cRecordingOwner owner;

 private:
  std::string title_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_APPTESTSUPPORT_H
