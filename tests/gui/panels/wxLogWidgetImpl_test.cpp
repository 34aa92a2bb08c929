#include "gui/panels/wxLogWidgetImpl.h"

#include <gtest/gtest.h>

#include <thread>

#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

class cLogPanelOwner : public wxLogWidgetImplCallback {
 public:
  void logWidgetVirtualSetSeverity(unsigned level) override { levels.push_back(level); }
  void logWidgetVirtualClearLog() override { ++clears; }
  void logWidgetVirtualDefineLogFile(const std::string&) override {}
  void logWidgetVirtualItemActivated(unsigned, unsigned long long, std::string, unsigned) override {}
  void logWidgetVirtualAttachToNotebook() override { ++attaches; }

  std::vector<unsigned> levels;
  int clears = 0, attaches = 0;
};

class wxLogWidgetImplWallClockTest : public cControlWindowTest {
 public:
  void make(bool nocli, unsigned flags = 0) {
    panel = new wxLogWidgetImpl(owner, logOwner, "/tmp/logs/run.log", nocli, 1000, flags);
    place(panel, 0, 0, 390, 290);
  }
  std::vector<std::string> rows() {
    std::vector<std::string> texts;
    const unsigned message = panel->grid->messages.getNumberOfColumns() - 1;
    for (unsigned row : panel->grid->rowPermutation)
      texts.push_back(panel->grid->treeGridVirtualGetValue(message, row));
    return texts;
  }
  bool showsRows(size_t n) {
    return gtkPumpUntil([&] { return panel->grid->nbOfTotalRows == n; });
  }

  cLogPanelOwner logOwner;
  wxLogWidgetImpl* panel = nullptr;
};

// Workers log while the main loop runs; every visible message reaches the
// table, and the hidden ones come along unseen until the level is raised.
TEST_F(wxLogWidgetImplWallClockTest, MessagesFromWorkerThreadsReachTheTable) {
  make(false);
  EXPECT_EQ(panel->getSeverity(), 2u);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < 3; ++t)
    workers.emplace_back([this, t] {
      for (unsigned i = 0; i < 100; ++i) {
        panel->printMessageFromThread(1 + (i % 3), "worker " + std::to_string(t) + " #" + std::to_string(i));
        panel->printMessageFromThread(5, "warning " + std::to_string(i));
      }
    });
  const bool all = gtkPumpUntil([&] { return panel->grid->nbOfTotalRows == 300; }, 10000);
  for (std::thread& worker : workers) worker.join();
  ASSERT_TRUE(all);
  gtkPumpFor(50);
  EXPECT_EQ(panel->grid->messages.storedMessages.size() + panel->grid->messages.pendingMessages.size(), 600u);
  panel->on_commandEvent(wxLogWidgetButtons::firstLevelCommand + 4);
  EXPECT_EQ(panel->grid->nbOfTotalRows, 600u);
  EXPECT_EQ(logOwner.levels, std::vector<unsigned>{4});
}

TEST_F(wxLogWidgetImplWallClockTest, LevelsTextsAndCommands) {
  make(false);
  panel->logMsgImpl(0, 0, "level zero", 0);
  panel->logMsgImpl(0, 7, "not for customers", 0);
  panel->logMsgImpl(0, 1, "  two\nlines \n", 0);
  ASSERT_TRUE(showsRows(1));
  EXPECT_EQ(rows(), std::vector<std::string>{"two lines"});
  // A hidden level posts no event; it waits for the next transfer.
  panel->logMsgImpl(0, 5, "warning", 0);
  gtkPumpFor(50);
  EXPECT_EQ(panel->grid->nbOfTotalRows, 1u);

  // 11030 has no menu entry: the maximum is shown, the owner hears 7.
  panel->on_commandEvent(11030);
  EXPECT_EQ(panel->getSeverity(), 5u);
  EXPECT_EQ(logOwner.levels, std::vector<unsigned>{7});
  EXPECT_EQ(rows(), (std::vector<std::string>{"two lines", "warning"}));

  panel->on_commandEvent(wxLogWidgetButtons::clearCommand);
  EXPECT_EQ(panel->grid->nbOfTotalRows, 0u);
  EXPECT_EQ(logOwner.clears, 1);
  panel->logMsgImpl(0, 1, "again", 0);
  ASSERT_TRUE(showsRows(1));
  panel->clear();
  EXPECT_EQ(panel->grid->nbOfTotalRows, 0u);
  EXPECT_EQ(logOwner.clears, 1);

  panel->on_commandEvent(wxLogWidgetButtons::attachCommand);
  EXPECT_EQ(logOwner.attaches, 1);

  wxLogWidgetImpl::cLoggerCommand command{4, 3, "from a command"};
  EXPECT_EQ(panel->executeInteractiveCommandFromThread(command), 0);
  ASSERT_TRUE(showsRows(1));
  command.kind = 2;
  EXPECT_EQ(panel->executeInteractiveCommandFromThread(command), 3);
  command.kind = 4;
  command.level = -1;
  EXPECT_EQ(panel->executeInteractiveCommandFromThread(command), 3);

  EXPECT_EQ(panel->getFileName(), "/tmp/logs/run.log");
  EXPECT_FALSE(panel->getLogFileDirectory().empty());
}

TEST_F(wxLogWidgetImplWallClockTest, NocliModeOffersLevelSix) {
  make(true);
  EXPECT_EQ(panel->getSeverity(), 3u);
  panel->logMsgImpl(0, 7, "internal", 0);
  gtkPumpFor(50);
  EXPECT_EQ(panel->grid->nbOfTotalRows, 0u);
  panel->on_commandEvent(wxLogWidgetButtons::firstLevelCommand + 6);
  EXPECT_EQ(rows(), std::vector<std::string>{"internal"});
  EXPECT_EQ(panel->getSeverity(), 6u);
  panel->setNocliMode(false);
  EXPECT_EQ(panel->getSeverity(), 5u);
  EXPECT_EQ(panel->grid->messages.severity, 5u);
  EXPECT_EQ(panel->getMaxSeverity(), 5u);
}

// A line longer than the panel is wide shows whole, the cause at its end
// too: the table scrolls sideways, and scrolled to its end it shows the
// last line below the horizontal bar.
TEST_F(wxLogWidgetImplWallClockTest, ALongLineShowsWholeAndTheLastLineCanBeScrolledIntoView) {
  make(false, 2);
  const std::string longLine =
      "The curve \"v(out)\" can't be plotted in \"plot 1\": its x unit \"s\" is not the plot's \"Hz\", so it failed.";
  for (unsigned k = 0; k < 30; ++k) panel->logMsgImpl(0, 3, "message " + std::to_string(k), 0);
  panel->logMsgImpl(0, 3, longLine, 0);
  ASSERT_TRUE(showsRows(31));
  wxLogWidgetTreeGrid& grid = *panel->grid;
  int textWidth = 0, textHeight = 0;
  grid.getWidgetTextExtent(longLine, textWidth, textHeight);
  const unsigned message = grid.messages.getNumberOfColumns() - 1;
  ASSERT_TRUE(gtkPumpUntil([&] { return grid.colWidths[message] >= textWidth + 2 * grid.cellMargin; }))
      << grid.colWidths[message] << " for " << textWidth;

  int contentWidth = 0, contentHeight = 0, clientWidth = 0, clientHeight = 0;
  grid.dataWindow->getWidgetMinimumSize(contentWidth, contentHeight);
  grid.getDataWindowClientSize(clientWidth, clientHeight);
  EXPECT_GT(contentWidth, clientWidth) << "the table scrolls sideways";
  EXPECT_GE(contentHeight, 31 * grid.rowHeight);
  grid.scrollPage(1000);
  int viewX = 0, viewY = 0;
  ASSERT_TRUE(gtkPumpUntil([&] {
    grid.getAbsoluteScrollPosition(viewX, viewY);
    grid.getDataWindowClientSize(clientWidth, clientHeight);
    return viewY > 0;
  }));
  EXPECT_GE(viewY + clientHeight, 31 * grid.rowHeight) << "the last line lies below the view";
}

TEST_F(wxLogWidgetImplWallClockTest, WithoutToolBarTheTableFillsThePanel) {
  make(false, wxLogWidgetImpl::noToolBar);
  int x, y, w, h, pw, ph;
  panel->getWidgetSize(pw, ph);
  // The panel lays out after a short delay.
  ASSERT_TRUE(gtkPumpUntil([&] {
    panel->grid->getWidgetPositionAndSize(x, y, w, h);
    return panel->grid->checkWidgetIsShown() && w == pw;
  }));
  EXPECT_FALSE(panel->buttons->checkWidgetIsShown());
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(w, pw);
  EXPECT_EQ(h, ph);
  panel->setSeverity(9);
  EXPECT_EQ(panel->getSeverity(), 5u);
}

}  // namespace
}  // namespace ox3::test
