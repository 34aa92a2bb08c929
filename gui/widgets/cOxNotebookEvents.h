#ifndef OX_GUI_WIDGETS_COXNOTEBOOKEVENTS_H
#define OX_GUI_WIDGETS_COXNOTEBOOKEVENTS_H

#include <string>

#include "base/text/cOxString.h"
#include "gui/framework/cOxMenuEntry.h"

namespace ox3 {
namespace oxNotebook {

// The call-back interface of every notebook, with harmless defaults; an
// owner derives from its notebook and overrides what it needs. A page is
// passed as the page widget's address.
class cOxNotebookEvents {
 public:
  virtual ~cOxNotebookEvents() = default;

  virtual void on_notebookContextMenuShown(bool) {}
  virtual void on_notebookPageAdded(void*, const std::string&) {}
  virtual void on_notebookPageRemoved(void*) {}
  // False keeps the page.
  virtual bool on_notebookPageCanBeRemoved(void*) { return true; }
  // Asked once before closing several pages (null: all of them); true lets
  // them all go without asking each.
  virtual bool on_allNotebookPagesCanBeRemoved(void*) { return true; }
  virtual void on_notebookPageChanged(int, int) {}
  virtual bool on_notebookDrop(int, int, const std::string&, const char*, unsigned) { return false; }
  // Leaves the size unchanged by default.
  virtual void on_estimateDetachedNotebookPageSize(void*, int&, int&) {}
  virtual void on_notebookPageDetached(void*) {}
  virtual void on_notebookPageAttached(void*) {}
  virtual void on_notebookAddToContextMenu(cOxMenuEntry&, int, unsigned) {}
  virtual void notebookEventVirtualChangePageLabel(void* page, const std::string& label) = 0;
  virtual void notebookEventVirtualClosePageDelayed(void* page) = 0;
  virtual int notebookEventVirtualGetNumberOfPages() = 0;
  virtual void notebookEventVirtualDetachedPageCloses(unsigned, bool) {}
  virtual void notebookEventVirtualGetAvailableSpaceForWidget(int&, int&, int&, int&) {}

  // The page whose tab menu was opened last; the page-menu commands act on
  // it.
  int contextMenuPageIndex = 0;
  // Prefix of the titles of detached page windows.
  cOxString detachedWindowTitle;
};

// Command ids of the notebooks' page menus.
constexpr long commandClosePage = 11428;
constexpr long commandCloseAllPages = 11429;
constexpr long commandCloseOtherPages = 11430;
constexpr long commandDetachPage = 11431;
constexpr long commandNothing = 11432;
constexpr long commandCloseCurrentPage = 11433;
constexpr long commandCloseOtherThanCurrentPage = 11434;
constexpr long commandAttachFloatingPages = 11435;

}  // namespace oxNotebook
}  // namespace ox3

#endif  // OX_GUI_WIDGETS_COXNOTEBOOKEVENTS_H
