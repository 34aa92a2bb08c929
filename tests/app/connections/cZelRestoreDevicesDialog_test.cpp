/*
 * Runs the dialog that offers the saved devices for restoring, and checks its grid, its start-up
 * options and the request it sends. The fixture fills the saved devices with three entries before
 * the window is shown; run() opens the dialog modally and lets a timer work on its contents and
 * press a button, because the test itself is blocked until the dialog closes. Results are then
 * read from the shared data and the owner's requests. The last test uses the options panel alone,
 * without a dialog.
 */
#include "app/connections/cZelRestoreDevicesDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/app/connections/loggingTestSupport.h"

namespace ox3::test {
namespace {

class cZelRestoreDevicesDialogTest : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before data is used.
    if (IsSkipped()) return;
    auto& saved = data->getSavedDevices();
    saved.resize(3);
    saved[0].interfaceType = zel::interface_snmp;
    saved[0].identification = "MPOD crate";
    saved[0].address = "127.0.0.5";
    saved[0].port = 161;
    saved[0].community = "sesame";
    saved[1].interfaceType = zel::interface_network_scpi;
    saved[1].identification = "SCPI module";
    saved[1].address = "127.0.0.6";
    saved[1].port = 10001;
    saved[2].interfaceType = 19;
    saved[2].identification = "ZUZ";
    saved[2].portName = "/dev/ttyS0";
    showWindow();
  }
  // Runs the dialog modally; the button id is pressed from the main loop
  // once the dialog runs, after prepare has worked on the open contents.
  void run(long button, std::function<void(zelRestoreDevicesDialog::cZelRestore&)> prepare = {}) {
    cZelRestoreDevicesDialog dialog(holder);
    dialog.createDialog(*data, owner);
    // The timer callback is a plain C function pointer and can capture nothing, so all it needs
    // travels in this struct. It lives on the stack of run(), which stays in place while the modal
    // loop runs.
    struct cPress {
      zelRestoreDevicesDialog::cZelRestore* contents;
      long button;
      std::function<void(zelRestoreDevicesDialog::cZelRestore&)> prepare;
    } press{dialog.getRestore(), button, std::move(prepare)};
    g_timeout_add(
        30,
        [](gpointer p) -> gboolean {
          auto* press = static_cast<cPress*>(p);
          if (press->prepare) press->prepare(*press->contents);
          press->contents->on_commandEvent(press->button);
          // FALSE removes the timer, so the button is pressed once and press is not touched after
          // run() has returned.
          return FALSE;
        },
        &press);
    // True is expected after Ok and Cancel alike, so it does not tell which button closed the
    // dialog.
    ASSERT_TRUE(dialog.showDialogModal());
  }
};

TEST_F(cZelRestoreDevicesDialogTest, TheGridShowsEveryDeviceCheckedAndNoCommunity) {
  std::vector<std::string> rows;
  std::vector<bool> checked;
  run(zelRestoreDevicesDialog::cZelRestore::kCancel, [&](zelRestoreDevicesDialog::cZelRestore& contents) {
    auto* grid = contents.getGrid();
    // The four column headers go into rows first, so the expected list starts with them, followed
    // by one "device @ connection" text per saved device.
    for (unsigned col = 0; col < 4; ++col) rows.push_back(grid->treeGridVirtualGetColHeaderLabel(col));
    for (unsigned row = 0; row < grid->treeGridVirtualGetNumberOfRows(); ++row) {
      rows.push_back(grid->treeGridVirtualGetValue(1, row) + " @ " + grid->treeGridVirtualGetValue(2, row));
      checked.push_back(grid->treeGridVirtualGetBooleanValue(0, row));
    }
    grid->treeGridVirtualToggleBooleanValue(0, 1);
    grid->treeGridVirtualToggleBooleanValue(1, 2);  // not the check-box column
    grid->treeGridVirtualToggleBooleanValue(0, 3);  // past the list
  });
  EXPECT_EQ(rows, (std::vector<std::string>{" ", "Device", "Connection", "", "MPOD crate @ snmp://127.0.0.5:161",
                                            "SCPI module @ network-scpi://127.0.0.6:10001",
                                            "ZUZ @ " + data->getSavedDevices()[2].getConnectionAsString()}));
  EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
  // The community saved for the SNMP device must show up in no header or cell.
  for (const std::string& row : rows) EXPECT_EQ(row.find("sesame"), std::string::npos);
  // The toggle changed the registry and stays after "Cancel", which sends nothing.
  EXPECT_FALSE(data->getSavedDevices()[1].selected);
  EXPECT_TRUE(data->getSavedDevices()[2].selected);
  EXPECT_TRUE(owner.requests.empty());
}

// A press on a row's check box, as a user unchecks a device, and a second
// press checks it again; a press on the row's text changes nothing.
TEST_F(cZelRestoreDevicesDialogTest, APressOnARowsCheckBoxTogglesIt) {
  std::vector<bool> afterPresses;
  run(zelRestoreDevicesDialog::cZelRestore::kCancel, [&](zelRestoreDevicesDialog::cZelRestore& contents) {
    auto* grid = contents.getGrid();
    grid->computeEffectiveColXStartPositions();
    // One and a half row heights down is the middle of the second row, saved device 1: with a row
    // height of 20, y is 30 and that row spans 20 to 39.
    const int y = grid->rowHeight + grid->rowHeight / 2;
    const auto press = [&](unsigned column) {
      // Reads the column starts computed above; 10 pixels further in lies within the column, on
      // the check box when it is column 0.
      const int x = static_cast<int>(grid->effectiveColXStart[column]) + 10;
      grid->dataWindow->on_leftDown(x, y);
      grid->dataWindow->on_leftUp(x, y);
      afterPresses.push_back(data->getSavedDevices()[1].selected);
    };
    press(0);
    press(0);
    press(1);
  });
  EXPECT_EQ(afterPresses, (std::vector<bool>{false, true, true}));
}

TEST_F(cZelRestoreDevicesDialogTest, OkAsksForTheRestoreAndStoresTheStartUpOptions) {
  struct optionCase {
    bool automatic;
    bool never;
    bool dataLogger;
  };
  // The fourth case is the data logger's: its true values for automatic and never are not set on
  // the check boxes and only enter the expectations below.
  const optionCase cases[] = {{true, false, false}, {false, true, false}, {false, false, false}, {true, true, true}};
  for (const optionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.automatic) + std::to_string(c.never) + std::to_string(c.dataLogger));
    data->mFlagUsedInMpodDataLogger = c.dataLogger;
    // The data logger case starts with automatic reconnection on, and Ok must turn it off. That is
    // a change, so the changed flag is expected there too, while the third case goes from off to
    // off and must leave it unset.
    data->mFlagAutoReconnect = c.dataLogger;
    data->mFlagNeverReconnect = false;
    data->mFlagOptionsChanged = false;
    owner.requests.clear();
    bool hidden = false;
    run(zelRestoreDevicesDialog::cZelRestore::kOk, [&](zelRestoreDevicesDialog::cZelRestore& contents) {
      auto* flags = contents.getFlagsPanel();
      hidden = !flags->boxSizerVirtualCheckWidgetIsVisibleToSizer();
      // The options panel is hidden in this case, so its check boxes are left as they are.
      if (c.dataLogger) return;
      flags->getAutomatic()->setChecked(c.automatic);
      flags->getNever()->setChecked(c.never);
    });
    EXPECT_EQ(hidden, c.dataLogger);
    // Ok sends a single request, 246, without properties; which devices to restore is not listed
    // in it, the selection being kept in the saved devices.
    ASSERT_EQ(owner.numbers(), std::vector<unsigned>{246});
    EXPECT_TRUE(owner.requests[0].mProperties.empty());
    EXPECT_EQ(data->mFlagAutoReconnect, c.automatic && !c.dataLogger);
    EXPECT_EQ(data->mFlagNeverReconnect, c.never && !c.dataLogger);
    // Marked changed only when an option changed.
    EXPECT_EQ(data->mFlagOptionsChanged, c.automatic || c.never);
  }
}

TEST_F(cZelRestoreDevicesDialogTest, TheStartUpCheckBoxesExcludeEachOther) {
  // Owned by the holder's widget tree.
  auto& flags = *new zelRestoreDevicesDialog::cZelRestoreFlags(holder);
  struct stateCase {
    bool automatic;
    bool never;
    bool automaticEnabled;
    bool neverEnabled;
  };
  const stateCase cases[] = {
      {true, false, true, false}, {false, false, true, true}, {false, true, false, true}};
  for (const stateCase& c : cases) {
    flags.getAutomatic()->setChecked(c.automatic);
    flags.getNever()->setChecked(c.never);
    // The state is set first and the command sent after it, as the panel reads both boxes when it
    // handles the command. In the second case the automatic box has just been cleared, and both
    // boxes must be enabled again.
    flags.on_commandEvent(c.never ? zelRestoreDevicesDialog::cZelRestoreFlags::kNever
                                  : zelRestoreDevicesDialog::cZelRestoreFlags::kAutomatic);
    EXPECT_EQ(flags.getAutomatic()->checkWidgetIsEnabled(), c.automaticEnabled);
    EXPECT_EQ(flags.getNever()->checkWidgetIsEnabled(), c.neverEnabled);
  }
  // The last case left only the never box checked, and getFlags() carries that state into data.
  EXPECT_TRUE(flags.getFlags(*data));
  EXPECT_TRUE(data->mFlagNeverReconnect);
  EXPECT_FALSE(data->mFlagAutoReconnect);
}

}  // namespace
}  // namespace ox3::test
