/*
 * Runs the page commands of cOxNotebookExtensions over a plain vector of ints, so no widget is
 * created. The class template is instantiated on cPageList, which does the actual page operations,
 * and cOwner derives from the result to answer the removal questions. A close request therefore
 * passes from the extension to cOwner's blanket answer, then to removal in cPageList, which asks
 * cOwner again about a single page unless forced. The tests read the outcome from the vectors that
 * both classes fill.
 */
#include "gui/widgets/cOxNotebookExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui/widgets/cOxNotebookFunctions.h"

namespace {

using ox3::cOxString;

// A notebook with the page operations of the framework's notebooks, over
// a vector of page tokens; removal asks the owner unless forced.
class cPageList : public ox3::oxNotebook::cOxNotebookEvents {
 public:
  virtual ~cPageList() = default;
  int getNbOfNotebookPages() const { return int(pages.size()); }
  bool getCurrentNotebookPageIndex(int& index) const {
    if (current < 0 || current >= int(pages.size())) return false;
    index = current;
    return true;
  }
  // The address of the vector element stands for the page, so it is good only until pages is next
  // changed. cOwner casts it back to int to read the token.
  void* getCurrentNotebookPage() { return pages.empty() ? nullptr : &pages[current]; }
  bool switchToNotebookTab(int index) {
    if (index < 0 || index >= int(pages.size())) return false;
    current = index;
    return true;
  }
  void removeNotebookPageWithoutDeleting(int index, bool force) {
    if (index < 0 || index >= int(pages.size())) return;
    if (!force && !on_notebookPageCanBeRemoved(&pages[index])) return;
    removed.push_back(pages[index]);
    pages.erase(pages.begin() + index);
    // Keeps current on an existing page when the tail goes: with three pages and current 2,
    // erasing index 2 leaves current 1. Erasing the only page gives -1, which the next line raises
    // to 0.
    if (current >= int(pages.size())) current = int(pages.size()) - 1;
    if (current < 0) current = 0;
  }
  void detachNotebookPage(int index) { detached.push_back(index); }
  void attachAllFloatingPages() { attached = true; }
  void setNotebookPageText(int index, const cOxString& label) { labels[index] = label; }
  // Receives just the ids that the extension passes down, so passedOn shows which commands were
  // not consumed.
  virtual void on_commandEvent(long id) { passedOn.push_back(id); }
  void notebookEventVirtualChangePageLabel(void*, const std::string&) override {}
  void notebookEventVirtualClosePageDelayed(void*) override {}
  int notebookEventVirtualGetNumberOfPages() override { return int(pages.size()); }

  std::vector<int> pages;
  int current = 0;
  std::vector<int> removed, detached;
  std::vector<long> passedOn;
  std::vector<cOxString> labels = std::vector<cOxString>(10);
  bool attached = false;
};

// An owner that refuses to close everything at once and keeps some pages.
class cOwner : public cOxNotebookExtensions<cPageList> {
 public:
  // The argument tells the two bulk requests apart: a page when the others are to go, null when
  // all are to go.
  bool on_allNotebookPagesCanBeRemoved(void* page) override {
    askedAll.push_back(page);
    return allowAll;
  }
  bool on_notebookPageCanBeRemoved(void* page) override { return !keep.count(*static_cast<int*>(page)); }

  bool allowAll = false;
  std::set<int> keep;
  std::vector<void*> askedAll;
};

TEST(cOxNotebookExtensionsPages, CloseOtherAndAllAskTheOwner) {
  cOwner notebook;
  notebook.pages = {10, 11, 12, 13, 14};
  notebook.current = 2;
  notebook.keep = {11, 14};
  // The blanket question is refused, so pages are asked one by one: 14 stays, 13 goes, 11 stays,
  // 10 goes. Page 12 at index 2 is the one kept open.
  notebook.closeOtherNotebookPages(false);
  EXPECT_EQ(notebook.pages, std::vector<int>({11, 12, 14}));
  EXPECT_EQ(notebook.removed, std::vector<int>({13, 10}));  // from the last down, then before the current
  EXPECT_FALSE(notebook.getFlagClosingAllPages());
  ASSERT_EQ(notebook.askedAll.size(), 1u);
  EXPECT_NE(notebook.askedAll[0], nullptr);

  notebook.closeAllNotebookPages(false);
  EXPECT_EQ(notebook.pages, std::vector<int>({11, 14}));
  EXPECT_EQ(notebook.askedAll.back(), nullptr);
  notebook.allowAll = true;
  // Consent to the blanket request outweighs the single answers: 11 and 14 go although both are
  // still in keep.
  notebook.closeAllNotebookPages(false);
  EXPECT_TRUE(notebook.pages.empty());
  notebook.closeCurrentNotebookPage(true);  // nothing left: nothing happens
}

TEST(cOxNotebookExtensionsPages, NextPageAndMenuCommands) {
  cOwner notebook;
  EXPECT_FALSE(notebook.switchToNextPage());
  notebook.pages = {1, 2, 3};
  notebook.current = 1;
  EXPECT_TRUE(notebook.switchToNextPage());
  EXPECT_EQ(notebook.current, 2);
  // From the last of three pages the step wraps round to index 0.
  EXPECT_TRUE(notebook.switchToNextPage());
  EXPECT_EQ(notebook.current, 0);
  notebook.setCurrentNotebookPageText("renamed");
  EXPECT_EQ(notebook.labels[0], "renamed");

  // Menu commands act on this index, not on the current page, which is 0 here.
  notebook.contextMenuPageIndex = 2;
  notebook.on_commandEvent(ox3::oxNotebook::commandDetachPage);
  EXPECT_EQ(notebook.detached, std::vector<int>({2}));
  notebook.on_commandEvent(ox3::oxNotebook::commandAttachFloatingPages);
  EXPECT_TRUE(notebook.attached);
  // commandNothing is swallowed, while the unknown 4711 reaches the base class.
  notebook.on_commandEvent(ox3::oxNotebook::commandNothing);
  notebook.on_commandEvent(4711);
  EXPECT_EQ(notebook.passedOn, std::vector<long>({4711}));
  // The menu index is still 2, so token 3 goes.
  notebook.on_commandEvent(ox3::oxNotebook::commandClosePage);
  EXPECT_EQ(notebook.pages, std::vector<int>({1, 2}));
  notebook.allowAll = true;
  notebook.pages = {1, 2, 3, 4};
  notebook.contextMenuPageIndex = 1;
  notebook.on_commandEvent(ox3::oxNotebook::commandCloseOtherPages);
  EXPECT_EQ(notebook.pages, std::vector<int>({2}));
  notebook.pages = {1, 2};
  notebook.current = 1;
  notebook.on_commandEvent(ox3::oxNotebook::commandCloseCurrentPage);
  EXPECT_EQ(notebook.pages, std::vector<int>({1}));

  cOwner single;
  single.pages = {5};
  // With one page the next page would be the same one, which counts as no switch.
  EXPECT_FALSE(single.switchToNextPage());
  EXPECT_EQ(single.current, 0);
}

TEST(cOxNotebookFunctionsLabel, DetachedWindowTitle) {
  using Functions = ox3::oxNotebook::cOxNotebookFunctions<cOxString>;
  // The leading star is cut only together with a space after it, so "*x" and a lone "*" stay
  // whole. An empty title also drops the " - " separator.
  EXPECT_EQ(Functions::createDetachedLabel("Viewer", "* run.pwf"), "Viewer - run.pwf");
  EXPECT_EQ(Functions::createDetachedLabel("", "run.pwf"), "run.pwf");
  EXPECT_EQ(Functions::createDetachedLabel("Editor", "*x"), "Editor - *x");
  EXPECT_EQ(Functions::createDetachedLabel("", "*"), "*");
}

}  // namespace
