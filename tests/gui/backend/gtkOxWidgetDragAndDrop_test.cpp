/*
 * Drags text between two widgets with a simulated pointer and checks what arrives and how the drag
 * ends. The source starts the drag from its motion handler, the target records each drop, and the
 * fixture places both in one window and walks the pointer across. The tests differ in the formats
 * the target accepts, and the last one asks for a drag with no pointer action at all.
 */
#include <gtest/gtest.h>

#include "gui/framework/cOxClipboardTextObject.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

typedef oxClipboardDataObject::cTextObject<oxClipboard::gtkOxDataObject, ox3::cOxString> cTextPayload;

// Starts a text drag once the pointer moves with the left button down.
class cDragSource : public cRecordingWidget {
 public:
  using cRecordingWidget::cRecordingWidget;
  void on_leftDown(int, int) override { pressed = true; }
  void on_leftUp(int, int) override { pressed = false; }
  void on_motion(int, int) override {
    // Once a drag has started, later motion is ignored; a start that returned false is tried again
    // on the next motion.
    if (!pressed || started) return;
    started = executeDragAndDrop(new cTextPayload("HV 1500 V"), nullptr, 0);
  }
  void on_dragComplete() override { ++completed; }
  bool pressed = false, started = false;
  int completed = 0;
};

// Records what is dropped on it, with the length as given.
class cDropTarget : public cRecordingWidget {
 public:
  using cRecordingWidget::cRecordingWidget;
  bool on_drop(int, int, const std::string& format, const char* data, unsigned length) override {
    formats.push_back(format);
    // Copies by length, so a wrong length shows up in the comparison and no terminating zero is
    // relied on.
    dropped.assign(data, length);
    return accept;
  }
  std::vector<std::string> formats;
  std::string dropped;
  bool accept = true;
};

class gtkOxWidgetDragAndDropWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    // A skip or a failed assertion in the base SetUp only returns from that function, so this one
    // has to stop as well before it uses owner.
    if (IsSkipped() || HasFatalFailure()) return;
    source = new cDragSource(owner);
    target = new cDropTarget(owner);
    place(source, 10, 10, 100, 100);
    place(target, 200, 10, 150, 150);
  }
  // Presses in the source and walks the pointer into the target.
  void dragAcross() {
    x.moveTo(screenX + 50, screenY + 50);
    gtkPumpFor(30);
    x.button(1, true);
    // Twelve steps of 20 by 3 pixels lead from 50, 50 to 290, 86, inside the target, which spans
    // 200 to 350 by 10 to 160. Pumping after each step lets the source see the motion and start
    // the drag before the button is released.
    for (int step = 1; step <= 12; ++step) {
      x.moveTo(screenX + 50 + step * 20, screenY + 50 + step * 3);
      gtkPumpFor(30);
    }
    x.button(1, false);
  }

  cDragSource* source = nullptr;
  cDropTarget* target = nullptr;
};

TEST_F(gtkOxWidgetDragAndDropWallClockTest, TextDraggedOntoAWidgetArrivesWithItsLength) {
  target->setWidgetAcceptsStringDrops(oxSystemSettings::dnd_all);
  dragAcross();
  ASSERT_TRUE(gtkPumpUntil([&] { return source->completed == 1; }));
  ASSERT_EQ(target->formats.size(), 1u);
  EXPECT_EQ(target->formats[0], "text/plain");
  EXPECT_EQ(target->dropped, "HV 1500 V");
  EXPECT_EQ(source->getDragObject(), nullptr);
}

TEST_F(gtkOxWidgetDragAndDropWallClockTest, AWidgetWithoutMatchingFormatGetsNothing) {
  target->setWidgetAcceptsDrops("application/x-ox-channel", oxSystemSettings::dnd_all, false);
  dragAcross();
  // The drag still completes for the source although the target accepts none of its formats.
  ASSERT_TRUE(gtkPumpUntil([&] { return source->completed == 1; }));
  EXPECT_TRUE(target->formats.empty());
  target->clearWidgetDropFormats();
  EXPECT_FALSE(target->getFlagAcceptsDrops());
  EXPECT_TRUE(target->getDropFormats().getFormats().empty());
}

TEST_F(gtkOxWidgetDragAndDropWallClockTest, ADragOutsideAPointerHandlerDoesNotStartAndFreesThePayload) {
  // No button is down and no handler is running, so the drag is refused and the source keeps no
  // drag object. A null payload is refused the same way.
  EXPECT_FALSE(source->executeDragAndDrop(new cTextPayload("lost"), nullptr, 0));
  EXPECT_EQ(source->getDragObject(), nullptr);
  EXPECT_FALSE(source->executeDragAndDrop(nullptr, nullptr, 0));
}

}  // namespace
}  // namespace ox3::test
