#ifndef OX_GUI_WIDGETS_COXDETACHEDNOTEBOOKTAB_H
#define OX_GUI_WIDGETS_COXDETACHEDNOTEBOOKTAB_H

#include <string>

#include "gui/widgets/cOxNotebookEvents.h"
#include "gui/widgets/cOxNotebookFunctions.h"
#include "gui/widgets/cOxNotebookTabs.h"

namespace ox3 {
namespace oxNotebook {

// The top-level window a page of the owner-drawn notebook floats in,
// titled "prefix - label". It holds the page (a child of the window, never
// deleted by it) and a copy of the page's tab record, whose tab id names
// the window to the notebook. Closing it tells the notebook, which takes
// the page back as a tab or, for a closable page, removes it; the notebook
// deletes the window object once the close handling has returned.
template <typename Widget, typename String, typename DrawContext, typename TopWidget>
class cOxDetachedNotebookTab : public TopWidget {
 public:
  using Record = cOxNotebookWidgets<Widget, String, DrawContext>;

  cOxDetachedNotebookTab(Widget* notebook, cOxNotebookEvents& events, const Record& record, const String& title)
      : TopWidget(notebook, true), events_(&events), record_(record), title_(title) {
    this->setWidgetLabel("cOxDetachedNotebookTab");
    Widget* page = record_.page;
    if (page != nullptr) {
      page->showWidget();
      page->reparentWidget(static_cast<Widget*>(this));
      if (page->getBackgroundStyle() == oxSystemSettings::bg_style_notebook_page)
        page->setBackgroundStyleRecursive(oxSystemSettings::bg_style_window);
    }
    this->setContents(cOxNotebookFunctions<String>::createDetachedLabel(title_, record_.label), page);
    this->setIcons();
  }
  ~cOxDetachedNotebookTab() override = default;

  const Record& record() const { return record_; }
  const String& title() const { return title_; }
  // Forgets the page and empties the window, which then closes empty.
  void releasePage() {
    record_.clear();
    this->setContents(std::string(), nullptr);
  }

  void on_show() override {
    TopWidget::on_show();
    this->bringToFront();
  }
  void on_hide() override {}
  // A closable page may be kept by its owner; any other page goes back.
  bool on_close() override {
    Widget* page = record_.page;
    if (page == nullptr) return true;
    if (record_.flagCanBeClosed) {
      if (!events_->on_notebookPageCanBeRemoved(page)) return false;
      events_->notebookEventVirtualDetachedPageCloses(record_.tabId, true);
    } else {
      events_->notebookEventVirtualDetachedPageCloses(record_.tabId, false);
    }
    releasePage();
    return true;
  }

 private:
  cOxNotebookEvents* events_;
  Record record_;
  String title_;
};

}  // namespace oxNotebook
}  // namespace ox3

#endif  // OX_GUI_WIDGETS_COXDETACHEDNOTEBOOKTAB_H
