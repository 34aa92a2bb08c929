/*
 * Checks a bounded undo history, mostly with a light entry type and once with real plot curves,
 * together with its wrapping of curve names and its messages for failed pastes and drops. A step
 * is recorded in a fixed order: start a step of one kind, add curves to it, then drop it if it
 * stayed empty. The undo position counts the steps that are done, so it equals the number of
 * entries when nothing can be redone; fetching an undo lowers it and fetching a redo raises it.
 */
#include "viewer/plots/wxSinglePlotWidgetUndoBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

namespace {

using singlePlotWidgetUndoBuffer::undo_buffer_added_curves;
using singlePlotWidgetUndoBuffer::undo_buffer_no_action;
using singlePlotWidgetUndoBuffer::undo_buffer_removed_curves;
using singlePlotWidgetUndoBuffer::wxDescUndoBufferEntry;
using undoTableBuffer = wxSinglePlotWidgetUndoBuffer<wxDescUndoBufferEntry>;

// A step of `type` recording one curve whose table column tells steps apart.
void undoTestStep(undoTableBuffer& buffer, bool added, unsigned column) {
  wxDescUndoBufferEntry curve;
  curve.tableColumn = column;
  if (added) {
    buffer.addedCurves();
    buffer.addToAddedCurves(curve);
  } else {
    buffer.removedCurves();
    buffer.addToRemovedCurves(curve);
  }
  // Keeps the step here, since it holds a curve by now; the call ends the recording sequence.
  buffer.removeLastEntryIfEmpty();
}

TEST(wxSinglePlotWidgetUndoBufferTest, AnEmptyStepCostsNoUndoAndRedoStaysImpossible) {
  undoTableBuffer buffer;
  undoTestStep(buffer, true, 1);
  undoTestStep(buffer, false, 2);
  // Adding a curve already shown: a step started and dropped unrecorded.
  buffer.addedCurves();
  // Dropping the empty step must also take the position back from 3 to 2. Otherwise it would point
  // past the two entries left.
  buffer.removeLastEntryIfEmpty();
  EXPECT_EQ(buffer.undoEntries.size(), 2u);
  EXPECT_LE(buffer.undoPosition, buffer.undoEntries.size());
  EXPECT_FALSE(buffer.checkCanRedo());
  ASSERT_TRUE(buffer.checkCanUndo());
  // Returns the newest done step and lowers the position from 2 to 1, which is what makes a redo
  // possible.
  auto& undone = buffer.getPreviousUndo();
  EXPECT_EQ(undone.getType(), undo_buffer_removed_curves);
  ASSERT_EQ(undone.data().size(), 1u);
  EXPECT_EQ(undone.data()[0].tableColumn, 2u);
  EXPECT_TRUE(buffer.checkCanRedo());
  // The redo hands out the same step and moves the position to the end again, so the next call
  // finds nothing and returns an entry of type no action.
  EXPECT_EQ(buffer.getNextRedo().data()[0].tableColumn, 2u);
  EXPECT_EQ(buffer.getNextRedo().getType(), undo_buffer_no_action);
}

TEST(wxSinglePlotWidgetUndoBufferTest, LimitRedoTailAndRecordingRules) {
  undoTableBuffer buffer;
  for (unsigned i = 0; i < 100; ++i) undoTestStep(buffer, true, i);
  EXPECT_EQ(buffer.undoEntries.size(), 100u);
  // The 101st step pushes out the oldest one, column 0, so the front is now column 1 and the size
  // stays at 100.
  undoTestStep(buffer, true, 100);
  EXPECT_EQ(buffer.undoEntries.size(), 100u);
  EXPECT_EQ(buffer.undoPosition, 100u);
  EXPECT_EQ(buffer.undoEntries.front().data()[0].tableColumn, 1u);

  buffer.getPreviousUndo();
  buffer.getPreviousUndo();
  // The limit drops the oldest step first, then the two undone ones go.
  undoTestStep(buffer, false, 500);
  // Before this step there were columns 1 to 100 with the position at 98. Dropping column 1 leaves
  // 99 entries, dropping the undone 99 and 100 leaves 97, and the new step makes 98. In the
  // reverse order the limit would no longer be reached, and column 1 would survive.
  EXPECT_EQ(buffer.undoEntries.size(), 98u);
  EXPECT_EQ(buffer.undoPosition, 98u);
  EXPECT_EQ(buffer.undoEntries.front().data()[0].tableColumn, 2u);
  EXPECT_EQ(buffer.undoEntries.back().data()[0].tableColumn, 500u);

  // Recording into a step of the other kind, or without a step, is ignored.
  undoTableBuffer other;
  other.addToAddedCurves(wxDescUndoBufferEntry());
  EXPECT_TRUE(other.undoEntries.empty());
  other.removedCurves();
  other.addToAddedCurves(wxDescUndoBufferEntry());
  EXPECT_TRUE(other.undoEntries.back().data().empty());

  undoTableBuffer empty;
  EXPECT_FALSE(empty.checkCanUndo());
  // With nothing to undo the result refers to the buffer's own empty entry, so callers always get
  // a valid reference; comparing addresses proves it is that one.
  EXPECT_EQ(&empty.getPreviousUndo(), &empty.emptyEntry);

  undoTableBuffer disabled;
  undoTestStep(disabled, true, 1);
  // Disabling keeps the recorded step but stops new ones from being started, and reports that no
  // undo is possible even though an entry exists.
  disabled.setFlagUndoBufferEnabled(false);
  disabled.addedCurves();
  EXPECT_EQ(disabled.undoEntries.size(), 1u);
  EXPECT_FALSE(disabled.checkCanUndo());
}

TEST(wxSinglePlotWidgetUndoBufferTest, CurveNamesWrapBeforeTheWidestSeparators) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"section1 - curve_with_long_name - x", "section1 - curve_with_long_name\n - x"},
      {"exactly_twenty_chars", "exactly_twenty_chars"},
      {"a_name_without_separators_at_all", "a_name_without_separators_at_all"},
      {"aaaa - bbbb - cccc - dddd - eeee", "aaaa - bbbb\n - cccc\n - dddd\n - eeee"},
  };
  undoTableBuffer buffer;
  // A break goes in front of a separator, which then opens the next line. The first separator
  // stays unbroken in both wrapped cases, and a name without separators is never cut, even at 32
  // characters.
  for (const auto& [name, wrapped] : cases) {
    // The function edits its argument in place, so it works on a copy of the constant table entry.
    std::string text = name;
    buffer.makeSureCurveNameIsNotTooLong(text);
    EXPECT_EQ(text, wrapped) << name;
  }
}

TEST(wxSinglePlotWidgetUndoBufferTest, FailureMessagesFollowFlagsAndAcceptedEntries) {
  wxZeruZarurereClipBoard clipBoard;
  clipBoard.clipBoardEntries.emplace_back(wxCurveDescription());
  clipBoard.clipBoardEntries.emplace_back(wxCurveDescription());
  ox3::test::oxTestLoggerSink sink;
  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);

  undoTableBuffer buffer;
  // With no failure flag set the text is empty and nothing is logged, which is why the count
  // further down is 4 after five calls.
  EXPECT_EQ(buffer.printDnDErrorMessage(false, clipBoard, "Analog 1", logger), "");
  buffer.setFlagIncompatX();
  buffer.setFlagIncompatDataType();
  // Both flags are set, but only one reason is named: the data type wins over the x axis.
  EXPECT_EQ(buffer.printDnDErrorMessage(false, clipBoard, "Analog 1", logger),
            "Copy-and-paste operation to \"Analog 1\" failed (incompatible data type).");
  // Flags accumulate until they are reset; the data type would otherwise hide the reasons set
  // next.
  buffer.resetCopyFailureFlags();
  buffer.setFlagIncompatNbSweepVariables();
  buffer.setFlagBadDropPosition();
  clipBoard.clipBoardEntries.front().flagAccepted = true;
  // One of two entries is accepted, so the paste failed only in part. An empty target name leaves
  // the target out of the sentence.
  EXPECT_EQ(buffer.printDnDErrorMessage(false, clipBoard, "", logger),
            "Some curves were not accepted (incompatible number of x axes).");
  // A drop does not look at the accepted flag of the entries: it still reads as a full failure
  // until flagDropSomeAccepted is set below.
  EXPECT_EQ(buffer.printDnDErrorMessage(true, clipBoard, "Bus 2", logger),
            "Drag-and-drop operation to \"Bus 2\" failed (incompatible number of x axes).");
  clipBoard.flagDropSomeAccepted = true;
  EXPECT_EQ(buffer.printDnDErrorMessage(true, clipBoard, "Bus 2", logger),
            "Some curves were not accepted in \"Bus 2\" (incompatible number of x axes).");
  const size_t logged = sink.messages.size();
  EXPECT_EQ(logged, 4u);
  EXPECT_TRUE(sink.has(5, "Some curves were not accepted in \"Bus 2\" (incompatible number of x axes)."));

  clipBoard.clipBoardEntries.back().flagAccepted = true;
  buffer.resetCopyFailureFlags();
  buffer.setFlagIncompatY();
  // With both entries accepted nothing failed, so only the bare reason comes back and the log does
  // not grow.
  EXPECT_EQ(buffer.printDnDErrorMessage(false, clipBoard, "Analog 1", logger), "(incompatible y axes)");
  EXPECT_EQ(sink.messages.size(), logged);
}

// Recorded plot curves of real ngspice sections.
class wxSinglePlotWidgetUndoBufferNgspiceTest : public ox3::test::plotDrawingFixture {};

TEST_F(wxSinglePlotWidgetUndoBufferNgspiceTest, PartsAndSectionsOfRecordedPlotCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(ac, nullptr);
  ASSERT_NE(tran, nullptr);

  wxSinglePlotWidgetUndoBuffer<wxSinglePlotWidgetData> buffer;
  const wxSinglePlotWidgetData acCurve = plotData(ac, 1, ox3::test::plainStyle(ox3::test::red));
  const wxSinglePlotWidgetData tranCurve = plotData(tran, 1, ox3::test::plainStyle(ox3::test::red));
  buffer.addedCurves();
  // The two parts of one complex curve go into the same step as separate entries. In each, the
  // missing part is marked by conversion_none.
  buffer.addToAddedCurvesRealPart(acCurve);
  buffer.addToAddedCurvesImagPart(acCurve);
  buffer.removeLastEntryIfEmpty();
  buffer.removedCurves();
  buffer.addToRemovedCurves(tranCurve);
  buffer.removeLastEntryIfEmpty();
  buffer.addedCurves();
  buffer.addToAddedCurves(acCurve);
  buffer.removeLastEntryIfEmpty();
  ASSERT_EQ(buffer.undoEntries.size(), 3u);

  const auto& parts = buffer.undoEntries[0].data();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].imagConversion, ox3::derivedCurveFunction::conversion_none);
  EXPECT_EQ(parts[0].realConversion, acCurve.realConversion);
  EXPECT_EQ(parts[1].realConversion, ox3::derivedCurveFunction::conversion_none);
  EXPECT_EQ(parts[1].imagConversion, acCurve.imagConversion);

  // Undo the last step, then drop the ac curves: the two done ac steps
  // vanish, the undone one too, and the transient step stays done.
  buffer.getPreviousUndo();
  // Two of three steps are done: the one with the parts and the transient one.
  EXPECT_EQ(buffer.undoPosition, 2u);
  // Entries of the given section are removed from each step, and steps left empty go too. The
  // position falls from 2 to 1 for the done step that vanished; the undone one lay above it and
  // does not count.
  buffer.removeCurves(ac);
  ASSERT_EQ(buffer.undoEntries.size(), 1u);
  EXPECT_EQ(buffer.undoEntries[0].getType(), undo_buffer_removed_curves);
  EXPECT_EQ(buffer.undoPosition, 1u);

  // Clears the section pointers but keeps the entries, so the buffer no longer refers to the
  // section's memory.
  buffer.clearSectionPtrsForDestructor();
  EXPECT_EQ(buffer.undoEntries[0].data()[0].curveDescription.postProcessDescription.section, nullptr);
  std::ignore = undo_buffer_added_curves;
}

}  // namespace
