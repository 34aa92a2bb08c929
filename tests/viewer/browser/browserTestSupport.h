/*
 * Gives the browser tests a tree over simulated ngspice runs in a real GTK window, and a viewer
 * that records what the tree reports to it. The fixture builds application root, window and tree
 * in that order and takes them down from the window back to the root. Tests read the tree through
 * rows(), dump() and rowOf(), where nesting comes from depths(), which derives it from the
 * expander list. expectConsistentTree() works out parents and neighbours again on its own and
 * compares them with what the expanders store.
 */
#ifndef OX_TESTS_VIEWER_BROWSER_BROWSERTESTSUPPORT_H
#define OX_TESTS_VIEWER_BROWSER_BROWSERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "viewer/commands/wxZeruZarurereAction.h"

namespace ox3::test {

// The viewer as the browser sees it: every action number and every
// curve call-back written down; styles kept per curve.
class browserRecordingViewer : public wxZeruZarurereBrowserVirtual {
 public:
  // Nothing is carried out or marked as handled, only noted. The flags list is not parallel to the
  // actions list: it grows for 262, 263 and 264 alone, so its n-th entry belongs to the n-th
  // action with one of these numbers.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    actions.push_back(action.actionNumber());
    if (action.actionNumber() == 264 || action.actionNumber() == 262 || action.actionNumber() == 263)
      flags.push_back(action.flagArgument);
  }
  // A curve whose style was never set gets a default one. The section and the index lists are
  // ignored, so equal curve numbers from different sections share a style.
  wxCurveStyle zeruZarurereVirtualGetCurveStyle(cCurvePlotDataSection*, unsigned curve, const std::vector<unsigned>&,
                                                const std::vector<unsigned>&) override {
    return curve < styles.size() ? styles[curve] : wxCurveStyle();
  }
  void zeruZarurereVirtualSetCurveStyle(cCurvePlotDataSection*, unsigned curve, const std::vector<unsigned>&,
                                        const std::vector<unsigned>&, const wxCurveStyle& style) override {
    // Growing the list fills the gap with default styles: setting curve 3 first makes four
    // entries, of which 0 to 2 are defaults.
    if (curve >= styles.size()) styles.resize(curve + 1);
    styles[curve] = style;
    log.push_back("style " + std::to_string(curve));
  }
  // Logged as name, curve and flag: "highlight 2 1" is curve 2 with the flag true. The two methods
  // below use the same form, so one list keeps the order across all kinds of calls.
  void zeruZarurereVirtualHighlightCurveFromBrowser(cCurvePlotDataSection*, unsigned curve,
                                                    const std::vector<unsigned>&, bool flag) override {
    log.push_back("highlight " + std::to_string(curve) + (flag ? " 1" : " 0"));
  }
  void zeruZarurereVirtualClearCurveHighlightingFromBrowser(cCurvePlotDataSection*, unsigned curve,
                                                            const std::vector<unsigned>&, bool flag) override {
    log.push_back("clear " + std::to_string(curve) + (flag ? " 1" : " 0"));
  }
  void zeruZarurereVirtualCurveActivatedFromBrowser(cCurvePlotDataSection*, unsigned curve,
                                                    const std::vector<unsigned>&, bool flag) override {
    log.push_back("activated " + std::to_string(curve) + (flag ? " 1" : " 0"));
  }
  long count(unsigned action) const { return std::count(actions.begin(), actions.end(), action); }

  std::vector<unsigned> actions;
  std::vector<bool> flags;
  std::vector<std::string> log;
  std::vector<wxCurveStyle> styles;
};

// ngspice runs read into a data model, and a browser tree over it in a
// real window. Rows are read back as "depth kind label" lines, the depth
// counted from the expanders as the grid nests them.
class browserFixture : public curvesNgspiceFixture {
 protected:
  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    OX_REQUIRE_DISPLAY();
    guiRoot = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*guiRoot, nullptr, 400, 500);
    // Set before the tree is made, since its constructor already receives the configuration.
    configuration.browserParameterKind = zeruZarurereConfiguration::browser_run_indices;
    tree = new wxZeruZarurereBrowserTreeGrid(top, configuration, viewer, root);
    top->setContents("Browser test", tree);
    gtk_widget_show_all(top->getGtkWidget());
    // Handles the pending events, so that a test starts with a window that has been shown and not
    // merely requested.
    gtkTestDrain();
  }
  // Also works if SetUp ended before anything was made, as deleting a null pointer and resetting
  // an empty one do nothing. The window was built on the root and therefore has to go first. The
  // tree is not deleted here, because it was handed to the window.
  void TearDown() override {
    delete top;
    gdk_flush();
    guiRoot.reset();
  }

  // Simulates into `dir`/`raw` (a sub-folder when given) and reads it.
  cCurvePlotDataSection* simulateIn(const std::string& folder, const std::string& circuit, const std::string& raw) {
    if (folder.empty()) return simulate(circuit, raw);
    return simulate(circuit, folder + "/" + raw);
  }

  // The depth of each row: the number of expanders whose content holds it.
  std::vector<unsigned> depths() const {
    std::vector<unsigned> depth(tree->mRows.size(), 0);
    // nbRows counts the header too, and the loop starts one row after it, so a header is not
    // inside its own group. A header at row 0 with 3 rows raises rows 1 and 2; a nested header at
    // row 1 with 2 rows raises row 2 again, to depth 2. The bound on r keeps a wrong row count
    // from writing past the vector.
    for (const wxTreeGridExpander& e : tree->expanders)
      for (size_t r = e.totalPermutedRow + 1; r < e.totalPermutedRow + e.nbRows && r < depth.size(); ++r) ++depth[r];
    return depth;
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    const auto depth = depths();
    for (size_t r = 0; r < tree->mRows.size(); ++r)
      out.push_back(std::to_string(depth[r]) + " " + std::to_string(tree->mRows[r].mType) + " " +
                    tree->mRows[r].mValue);
    return out;
  }
  std::string dump() const {
    std::ostringstream text;
    for (const auto& line : rows()) text << line << "\n";
    return text.str();
  }
  // Labels can repeat: passing the previous hit plus one as `from` finds the next row with the
  // same label. A miss is a non-fatal failure with the whole tree in its message, and returns 0.
  unsigned rowOf(const std::string& label, unsigned from = 0) const {
    for (unsigned r = from; r < tree->mRows.size(); ++r)
      if (tree->mRows[r].mValue == label) return r;
    ADD_FAILURE() << "no row " << label << "\n" << dump();
    return 0;
  }

  // The rules that tie rows and expanders together, checked from the
  // rows and the expander list alone.
  void expectConsistentTree() const {
    const auto& rowsHeld = tree->mRows;
    const auto& list = tree->expanders;
    // Filled by the first loop and used by the second; -1 marks an expander at the top level.
    std::vector<int> parent(list.size(), -1);
    for (size_t i = 0; i < list.size(); ++i) {
      const wxTreeGridExpander& e = list[i];
      // Fatal, because the next check uses this row number as an index.
      ASSERT_LT(e.totalPermutedRow, rowsHeld.size()) << i;
      EXPECT_EQ(rowsHeld[e.totalPermutedRow].mExpanderIndex, i) << "header of " << i << "\n" << dump();
      // The header is counted, so 2 is a header with one row below it.
      EXPECT_GE(e.nbRows, 2u) << "expander " << i << " without rows\n" << dump();
      EXPECT_LE(e.totalPermutedRow + e.nbRows, rowsHeld.size()) << i;
      if (i > 0) {
        EXPECT_GT(e.totalPermutedRow, list[i - 1].totalPermutedRow) << i;
      }
      // Walks from i - 1 down to 0; the test before the decrement keeps the unsigned counter from
      // wrapping. Headers are in ascending order, so the first group found to hold this header is
      // the innermost one. With groups at rows 1 to 10, 2 to 6 and 7 to 10, the third passes over
      // the second and gets the first as parent.
      for (size_t j = i; j-- > 0;)
        if (list[j].totalPermutedRow < e.totalPermutedRow &&
            e.totalPermutedRow < list[j].totalPermutedRow + list[j].nbRows) {
          parent[i] = static_cast<int>(j);
          break;
        }
      EXPECT_EQ(e.level, parent[i] < 0 ? 0u : list[static_cast<size_t>(parent[i])].level + 1) << i << "\n" << dump();
      if (parent[i] >= 0) {
        const auto& p = list[static_cast<size_t>(parent[i])];
        EXPECT_LE(e.totalPermutedRow + e.nbRows, p.totalPermutedRow + p.nbRows) << i;
      }
    }
    for (size_t i = 0; i < list.size(); ++i) {
      // 0 stands for no later neighbour under the same parent. It cannot be mistaken for a real
      // one, since a next index is at least 1.
      size_t next = 0;
      for (size_t j = i + 1; j < list.size(); ++j)
        if (parent[j] == parent[i]) {
          next = j;
          break;
        }
      // The other direction ends differently: the first expander of a chain names itself as the
      // previous one.
      size_t previous = i;
      for (size_t j = i; j-- > 0;)
        if (parent[j] == parent[i]) {
          previous = j;
          break;
        }
      EXPECT_EQ(list[i].nextIdentical, next) << "next of " << i << "\n" << dump();
      EXPECT_EQ(list[i].previousIdentical, previous) << "previous of " << i << "\n" << dump();
    }
    for (size_t r = 0; r < rowsHeld.size(); ++r) {
      // A row may carry no expander at all; any other value must be a position in the list.
      const uint32_t e = rowsHeld[r].mExpanderIndex;
      if (e != zeruZarurereBrowserTreeGrid::noExpander) {
        EXPECT_LT(e, list.size()) << r;
      }
    }
    EXPECT_EQ(tree->treeGridVirtualGetNumberOfRows(), rowsHeld.size());
  }

  // The rows shown with every group collapsed: those at depth 0.
  unsigned topRows() const {
    // Counts the headers of the outermost groups as well as rows that belong to no group.
    unsigned n = 0;
    for (unsigned d : depths()) n += d == 0 ? 1 : 0;
    return n;
  }

  std::unique_ptr<gtkApplicationRoot> guiRoot;
  gtkOxTopWidget* top = nullptr;
  wxZeruZarurereBrowserTreeGrid* tree = nullptr;
  browserRecordingViewer viewer;
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_BROWSER_BROWSERTESTSUPPORT_H
