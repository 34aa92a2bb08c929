#include <gtest/gtest.h>

#include "editor/host/cOxScintillaMessages.h"
#include "tests/editor/editorTestSupport.h"
#include "tests/support/oxTestFullDisk.h"

namespace ox3::test {
namespace {

// A save on a full disk fails, keeps the modified mark, and leaves the
// older file of that name whole and no temporary file beside it.
TEST(cOxScintillaMessagesFullDisk, AFailedSaveKeepsTheOldFile) {
  OX_REQUIRE_DISPLAY();
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  cEditorViewFixture f;
  ASSERT_TRUE(f.open(false));
  const std::string old = "the file as it was saved before\n";
  ASSERT_TRUE(disk.put("notes.txt", old));
  ASSERT_TRUE(disk.fill());
  f.view->SetText(std::string(20000, 'z'));
  EXPECT_FALSE(f.view->SaveFile((disk / "notes.txt").string()));
  EXPECT_TRUE(f.view->GetModify());
  EXPECT_EQ(editorReadBytes((disk / "notes.txt").string()), old);
  EXPECT_EQ(disk.entries(), 2u);
}

}  // namespace
}  // namespace ox3::test
