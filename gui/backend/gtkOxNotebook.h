#ifndef OX_GUI_BACKEND_GTKOXNOTEBOOK_H
#define OX_GUI_BACKEND_GTKOXNOTEBOOK_H

#include <gtk/gtk.h>

#include <list>
#include <string>

#include "gui/backend/gtkOxTopWidget.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxNotebookEvents.h"
#include "gui/widgets/cOxNotebookFunctions.h"

namespace ox3 {

class gtkOxNotebook;

namespace oxNotebook {

// What a notebook knows of one page; a plain value.
template <typename Widget, typename NativeWidget, typename String>
struct cOxNotebookPageData {
  String label;
  String secondText;
  Widget* page = nullptr;  // not owned
  NativeWidget* gtkPage = nullptr;
  bool closeButton = false;
  bool detachButton = false;
  bool thirdFlag = true;
  unsigned uniqueId = 0;
  bool detached = false;
  unsigned bitmapId = 0;

  void clear() { *this = cOxNotebookPageData(); }
};

// One tab: the page data and the GTK widgets of the tab label.
struct gtkOxNotebookTab : cOxNotebookPageData<gtkOxWidget, GtkWidget, cOxString> {
  gtkOxNotebookTab() = default;
  gtkOxNotebookTab(gtkOxWidget* widget, const cOxString& text, unsigned id, bool close, bool detach);

  // Builds the tab box: image, label, then detach and close buttons.
  void init(gtkOxNotebook* owner);
  // 0 removes the image; the same id twice changes nothing.
  void updateBitmap(unsigned id);

  GtkWidget* tabBox = nullptr;
  GtkWidget* labelWidget = nullptr;
  GtkWidget* closeButtonWidget = nullptr;
  GtkWidget* detachButtonWidget = nullptr;
  GtkWidget* image = nullptr;
  bool enabled = true;
  gtkOxNotebook* notebook = nullptr;
};

typedef cOxNotebookPageData<gtkOxWidget, GtkWidget, cOxString> cPageData;

// The top-level window a detached page floats in, titled with the owner's
// prefix and the page's label, the page laid over it. Closing it reports
// to the notebook, which puts the page back or, for a page with a close
// button, removes it for good; the notebook deletes the window object once
// the close handling has returned.
class gtkDetachedNotebookTab : public gtkOxTopWidget, public cOxNotebookFunctions<std::string> {
 public:
  gtkDetachedNotebookTab(gtkOxNotebook* notebook, cOxNotebookEvents& events, const cPageData& data,
                         const std::string& titlePrefix);
  ~gtkDetachedNotebookTab() override = default;

  bool on_close() override;
  // Iconifying changes nothing in the framework.
  void on_hide() override {}
  void show() { bringToFront(); }
  const cPageData& pageData() const { return data_; }
  // Forgets the page: the window then closes empty.
  void releasePage();

 private:
  cOxNotebookEvents& events_;
  cPageData data_;
};

}  // namespace oxNotebook

// The tabbed notebook: a GTK notebook whose pages are framework widgets
// (not owned: removal never deletes them), with one tab record per page in
// GTK's page order, tabs with an optional bitmap and close button, a tab
// context menu whose choice is posted to the notebook as a command event,
// and every change reported to the owner through cOxNotebookEvents. A
// disabled tab cannot become current. Pages float in windows of their own
// (from the tab menu, the detach button, or a detachable tab dragged out of
// the notebook) and come back; the notebook's destructor brings them all
// back first.
class gtkOxNotebook : public gtkOxWidget, public oxNotebook::cOxNotebookEvents {
 public:
  explicit gtkOxNotebook(gtkOxWidget* parent);
  ~gtkOxNotebook() override;

  // --- pages ---
  // The first page becomes current whatever makeCurrent says. Null when
  // the page got no index.
  gtkOxWidget* addNotebookPage(gtkOxWidget* page, const cOxString& label, bool makeCurrent, unsigned bitmapId);
  // The page's tab moves to index (within the tabs there are); false for a
  // page that is not in the notebook.
  bool moveNotebookPage(gtkOxWidget* page, int index);
  // Asks the owner unless forced; the page widget survives.
  void removeNotebookPageWithoutDeleting(int index, bool force);
  void removeNotebookPageWithoutDeleting(gtkOxWidget* page, bool force);
  void clearNotebookWithoutDeletingAndCallback(bool) {}
  // True when the current page changed.
  bool switchToNotebookTab(int index);
  bool switchToNotebookTab(gtkOxWidget* page);
  bool getCurrentNotebookPageIndex(int& index) const;
  gtkOxWidget* getCurrentNotebookPage() const;
  bool getNotebookPageIndex(gtkOxWidget* page, int& index) const;
  int getNbOfNotebookPages() const;
  gtkOxWidget* getNotebookPage(int index) const;
  gtkOxWidget* findNotebookPage(GtkWidget* native) const;
  oxNotebook::gtkOxNotebookTab* getTab(int index);
  cOxString getNotebookPageText(int index) const;
  GtkWidget* getNotebookPageLabel(int index) const;
  void setNotebookPageText(int index, const cOxString& text);
  void setNotebookPageToolTip(int index, const cOxString& text);
  void setNotebookPageBitmapId(int index, unsigned bitmapId);
  void enableTab(int index, bool enable);
  void enableTab(gtkOxWidget* page, bool enable);
  // True when the page or its record is missing.
  bool checkTabIsEnabled(int index) const;
  bool checkTabIsEnabled(gtkOxWidget* page) const;
  void getFlagsForTab(int index, bool& close, bool& detach) const;
  void setDefaultTabButtons(bool close, bool detach) {
    defaultClose_ = close;
    defaultDetach_ = detach;
  }
  void setFlagShowTabs(bool show);
  void adjustBackground(bool tabsShown);
  bool notebookTabHitTest(int x, int y, int& index) const;
  void getAvailableSpaceForWidget(int& x, int& y, int& w, int& h) const;
  void showContextMenu(int index);

  // --- floating pages ---
  void detachNotebookPage(int index);
  void detachNotebookPage(gtkOxWidget* page);
  // Back as the last tab; its window closes.
  void attachNotebookPage(gtkOxWidget* page);
  // In detach order.
  void attachAllFloatingPages();
  gtkOxWidget* getDetachedNotebookPage(int index) const;
  int getNbOfDetachedNotebookPages() const { return static_cast<int>(floating_.size()); }
  bool bringDetachedNotebookPageToFront(gtkOxWidget* page);
  // A detachable tab dropped at screen point (x, y) outside the notebook:
  // its page floats there once the drag is over.
  void tabDraggedOut(GtkWidget* page, int x, int y);
  void notebookEventVirtualDetachedPageCloses(unsigned uniqueId, bool close) override;
  // The new last tab index, -1 without page widget.
  int attachPageImpl(const oxNotebook::cPageData& data);

  // --- framework and owner operations ---
  void on_display() override;
  void on_rightDown(int x, int y) override;
  void on_commandEvent(long) override {}
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override {
    return on_notebookDrop(x, y, format, data, length);
  }
  void notebookEventVirtualChangePageLabel(void* page, const std::string& label) override;
  void notebookEventVirtualClosePageDelayed(void*) override {}
  int notebookEventVirtualGetNumberOfPages() override { return getNbOfNotebookPages(); }
  void notebookEventVirtualGetAvailableSpaceForWidget(int& x, int& y, int& w, int& h) override {
    getAvailableSpaceForWidget(x, y, w, h);
  }

  // Body of "switch-page".
  void handlePageHasChanged(int index);
  // The next (step 1) or previous (-1) enabled tab becomes current, round
  // past the last to the first as GTK's notebooks go, and a focus that was
  // on the page left goes into the page shown. A notebook that shows its
  // tabs takes the key even when no other tab can be current; one without
  // tabs leaves it to a notebook around it (false).
  bool switchPageFromKeyboard(int step) override;

 private:
  GtkNotebook* notebook() const;
  oxNotebook::gtkOxNotebookTab* tabAt(int index);
  const oxNotebook::gtkOxNotebookTab* tabAt(int index) const;
  // Closed windows wait for deletion until their close handling returned.
  void retireWindow(oxNotebook::gtkDetachedNotebookTab* window);
  static gboolean deleteRetiredWindows(gpointer notebook);
  static gboolean detachDraggedOutPage(gpointer notebook);

  bool showTabs_ = true;
  unsigned savedBorderWidth_ = 0;
  bool defaultClose_ = true;
  bool defaultDetach_ = false;
  bool attaching_ = false;
  int lastPageIndex_ = -1;
  unsigned pageCounter_ = 0;
  std::list<oxNotebook::gtkOxNotebookTab> tabs_;
  std::list<oxNotebook::gtkDetachedNotebookTab*> floating_;  // owned
  std::list<oxNotebook::gtkDetachedNotebookTab*> retired_;   // owned
  guint retireSource_ = 0;
  gtkOxWidget* draggedOut_ = nullptr;  // not owned
  int dragOutX_ = 0, dragOutY_ = 0;
  guint dragOutSource_ = 0;
};

}  // namespace ox3

#endif  // OX_GUI_BACKEND_GTKOXNOTEBOOK_H
