#include "app/connections/cZelConnectDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pages/cZelGenericPage.h"
#include "tests/app/connections/connectionsTestSupport.h"

namespace {

class cZelConnectDialogTest : public ox3::test::connectionsFixture {};

TEST_F(cZelConnectDialogTest, HostsTheConnectionsPageAtLeast500By350AndPassesRequestsOn) {
  showWindow();
  cZelConnectDialog dialog(holder);
  dialog.createDialog(*data, owner);
  zelConnectDialog::cZelConnect* contents = dialog.getConnectContents();
  ASSERT_NE(contents, nullptr);
  ASSERT_NE(contents->getPage(), nullptr);
  EXPECT_EQ(contents->getPage()->getPageType(), 3u);
  int width = 0, height = 0;
  contents->getWidgetMinimumSize(width, height);
  EXPECT_GE(width, 500);
  EXPECT_GE(height, 350);
  EXPECT_EQ(gtk_window_get_title(GTK_WINDOW(dialog.getDialogWindow())), std::string("Connect"));

  for (const bool answer : {true, false}) {
    owner.requests.clear();
    owner.answer = answer;
    cZelAction request(234);
    EXPECT_EQ(contents->zelVirtualCallBack(request), answer);
    EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{234}));
  }
}

TEST_F(cZelConnectDialogTest, TheCloseRequestEndsTheModalRun) {
  showWindow();
  cZelConnectDialog dialog(holder);
  dialog.createDialog(*data, owner);
  g_timeout_add(
      50,
      [](gpointer contents) -> gboolean {
        cZelAction close(262);
        static_cast<zelConnectDialog::cZelConnect*>(contents)->zelVirtualCallBack(close);
        return FALSE;
      },
      dialog.getConnectContents());
  EXPECT_TRUE(dialog.showDialogModal());
  EXPECT_EQ(dialog.getDialogWindow(), nullptr);
  for (const cZelAction& a : owner.requests) EXPECT_NE(a.type, 262u) << "the close stays in the dialog";
}

}  // namespace
