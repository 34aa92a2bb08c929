#ifndef OX_GUI_WIDGETS_COXNOTEBOOKEXTENSIONS_H
#define OX_GUI_WIDGETS_COXNOTEBOOKEXTENSIONS_H

#include "base/text/cOxString.h"
#include "gui/widgets/cOxNotebookEvents.h"

// Page management over a notebook class: close the current page, all
// other pages or all pages (asking the owner first), go to the next page,
// and the handler of the page-menu commands. Notebook offers the page
// operations of the framework's notebooks (getNbOfNotebookPages,
// getCurrentNotebookPageIndex, getCurrentNotebookPage, switchToNotebookTab,
// removeNotebookPageWithoutDeleting, detachNotebookPage,
// attachAllFloatingPages, setNotebookPageText, on_commandEvent) and the
// call-back interface cOxNotebookEvents.
template <typename Notebook>
class cOxNotebookExtensions : public Notebook {
 public:
  using Notebook::Notebook;

  void closeCurrentNotebookPage(bool force) {
    int current = 0;
    if (this->getCurrentNotebookPageIndex(current)) this->removeNotebookPageWithoutDeleting(current, force);
  }

  // The owner is asked once for all; when it declines, each page is asked.
  void closeOtherNotebookPages(bool force) {
    flagClosingAllPages_ = true;
    if (!force) force = this->on_allNotebookPagesCanBeRemoved(this->getCurrentNotebookPage());
    closeOtherNotebookPagesImpl(force);
    flagClosingAllPages_ = false;
  }

  // From the last page down to the one after the current, then from the
  // one before it down to the first.
  void closeOtherNotebookPagesImpl(bool force) {
    int current = 0;
    if (!this->getCurrentNotebookPageIndex(current)) return;
    for (int i = this->getNbOfNotebookPages() - 1; i > current; --i) this->removeNotebookPageWithoutDeleting(i, force);
    for (int i = current - 1; i >= 0; --i) this->removeNotebookPageWithoutDeleting(i, force);
  }

  void closeAllNotebookPages(bool force) {
    flagClosingAllPages_ = true;
    if (!force) force = this->on_allNotebookPagesCanBeRemoved(nullptr);
    closeOtherNotebookPagesImpl(force);
    closeCurrentNotebookPage(force);
    flagClosingAllPages_ = false;
  }

  void setCurrentNotebookPageText(const ox3::cOxString& label) {
    int current = 0;
    if (this->getCurrentNotebookPageIndex(current)) this->setNotebookPageText(current, label);
  }

  // The next page, or the first after the last; false when there was no
  // other page to go to.
  bool switchToNextPage() {
    int current = 0;
    const int count = this->getNbOfNotebookPages();
    if (this->getCurrentNotebookPageIndex(current)) {
      if (current + 1 < count) return this->switchToNotebookTab(current + 1);
      if (current > 0) return this->switchToNotebookTab(0);
    }
    if (count > 0) this->switchToNotebookTab(0);
    return false;
  }

  bool getFlagClosingAllPages() const { return flagClosingAllPages_; }

  void on_commandEvent(long id) override {
    using namespace ox3::oxNotebook;
    int current = 0;
    switch (id) {
      case commandClosePage: this->removeNotebookPageWithoutDeleting(this->contextMenuPageIndex, false); break;
      case commandCloseAllPages: closeAllNotebookPages(false); break;
      case commandCloseOtherPages:
        this->switchToNotebookTab(this->contextMenuPageIndex);
        closeOtherNotebookPages(false);
        break;
      case commandDetachPage: this->detachNotebookPage(this->contextMenuPageIndex); break;
      case commandNothing: break;
      case commandCloseCurrentPage:
        if (this->getCurrentNotebookPageIndex(current)) this->removeNotebookPageWithoutDeleting(current, false);
        break;
      case commandCloseOtherThanCurrentPage:
        if (this->getCurrentNotebookPageIndex(current)) {
          this->switchToNotebookTab(current);
          closeOtherNotebookPages(false);
        }
        break;
      case commandAttachFloatingPages: this->attachAllFloatingPages(); break;
      default: Notebook::on_commandEvent(id); break;
    }
  }

 private:
  bool flagClosingAllPages_ = false;
};

#endif  // OX_GUI_WIDGETS_COXNOTEBOOKEXTENSIONS_H
