/*
 * Runs the device settings dialog modally and checks its title, the requests its page passes to
 * the owner, and how it closes. The modal run blocks, so a timer is armed beforehand to act from
 * inside its loop: request 254 has to arrive at the owner, while request 262 has to give false and
 * end the run. The results are read after the run returns.
 */
#include "app/pages/cZelDeviceSettingsDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/pages/cZelGenericPage.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {
namespace {

class cZelDeviceSettingsDialogTest : public pagesFixture {};

TEST_F(cZelDeviceSettingsDialogTest, ThePagesRequestsReachTheOwnerAndCloseEndsTheModalRun) {
  showWindow();
  auto* dialog = new cZelDeviceSettingsDialog(holder);
  dialog->createDialog(*data, owner);
  ASSERT_NE(dialog->getPage(), nullptr);
  EXPECT_EQ(dialog->getPage()->getPageType(), 12u);
  EXPECT_EQ(dialog->getPage()->getGenericPageUniqueId(), 0u);

  struct closer {
    cZelDeviceSettingsDialog* dialog;
    std::string title;
    bool answered = false;
  } c{dialog, std::string(), false};
  g_timeout_add(
      50,
      [](gpointer p) -> gboolean {
        auto* c = static_cast<closer*>(p);
        GtkWidget* window = c->dialog->getDialogWindow();
        // TRUE keeps the 50 ms timer going until the window is visible; the later FALSE removes it
        // after one pass.
        if (window == nullptr || !gtk_widget_get_visible(window)) return TRUE;
        c->title = gtk_window_get_title(GTK_WINDOW(window));
        cZelAction ask(254);
        c->dialog->getSettings()->zelVirtualCallBack(ask);
        cZelAction close(262);
        c->answered = !c->dialog->getSettings()->zelVirtualCallBack(close);
        return FALSE;
      },
      &c);
  dialog->showDialogModal();
  EXPECT_TRUE(c.answered) << "close gives false";
  EXPECT_EQ(c.title, "Device Settings");
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{254}) << "close never reaches the owner";
  delete dialog;
}

}  // namespace
}  // namespace ox3::test
