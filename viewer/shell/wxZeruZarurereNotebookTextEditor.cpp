// The notebook's share of the command-file editor page: made once on
// first need, a tab only while shown, asked before it is removed.
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

using wxZeruZarurereNotebookTextEditor = wxZeruZarurereViewerNotebook;

namespace {

// Outside its times as a tab the page may sit in a container of the
// notebook's own. Before it becomes a GTK notebook page it leaves that
// container through the container, so that no container keeps listing (and
// drawing) a child it has lost.
class textEditorPageMove {
 public:
  explicit textEditorPageMove(gtkOxWidget* page) : native_(page->getGtkWidget()) {
    if (native_ == nullptr) return;
    g_object_ref(native_);
    GtkWidget* parent = gtk_widget_get_parent(native_);
    if (parent != nullptr && GTK_IS_CONTAINER(parent) && !GTK_IS_NOTEBOOK(parent))
      gtk_container_remove(GTK_CONTAINER(parent), native_);
  }
  ~textEditorPageMove() {
    if (native_ != nullptr) g_object_unref(native_);
  }
  textEditorPageMove(const textEditorPageMove&) = delete;
  textEditorPageMove& operator=(const textEditorPageMove&) = delete;

 private:
  GtkWidget* native_;
};

}  // namespace

wxZeruZarurereCommandFileEditor* wxZeruZarurereNotebookTextEditor::createTextEditWidget() {
  if (textEditWidget_ != nullptr) return textEditWidget_;
  int x = 0, y = 0, width = 1, height = 1;
  getAvailableSpaceForWidget(x, y, width, height);
  textEditWidget_ = new wxZeruZarurereCommandFileEditor(this, *configuration_, *this, x, y, width, height);
  textEditWidget_->hideWidget();
  // Made as a child of the notebook it is a GTK page already: it becomes
  // a tab only when shown.
  {
    const textEditorPageMove move(textEditWidget_);
    ox3::gtkOxNotebook::addNotebookPage(textEditWidget_, getTextEditorTabName(), false, 0);
  }
  removeNotebookPageWithoutDeleting(static_cast<gtkOxWidget*>(textEditWidget_), true);
  flagTextEditWidgetShown = false;
  return textEditWidget_;
}

void wxZeruZarurereNotebookTextEditor::actionShowTextEdit(bool show) {
  if (!show) {
    if (textEditWidget_ == nullptr) return;
    removeNotebookPageWithoutDeleting(textEditWidget_, false);
    // The editor may keep its page for a file still to be saved.
    int index = 0;
    flagTextEditWidgetShown = getNotebookPageIndex(textEditWidget_, index) &&
                              getNotebookPage(index) == static_cast<gtkOxWidget*>(textEditWidget_);
    return;
  }
  createTextEditWidget();
  gtkOxWidget* page = textEditWidget_;
  int index = 0;
  // A child of the notebook is a GTK page before it is a tab.
  if (getNotebookPageIndex(page, index) && getNotebookPage(index) == page) {
    switchToNotebookTab(index);
  } else if (!bringDetachedNotebookPageToFront(page)) {
    textEditWidget_->setFlagHasBeenDetachedFromNotebook(false);
    page->showWidget();
    const textEditorPageMove move(page);
    ox3::gtkOxNotebook::addNotebookPage(page, getTextEditorTabName(), true, 0);
  }
  flagTextEditWidgetShown = true;
}

bool wxZeruZarurereNotebookTextEditor::executeTextEditorAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_query_editor_blocks_exit: {
      if (textEditWidget_ == nullptr || !flagTextEditWidgetShown) return true;
      wxZeruZarurereAction saved(false, act_query_editor_can_close);
      textEditWidget_->executeAction(saved);
      if (saved.handled) return true;
      actionShowTextEdit(true);
      wxZeruZarurereAction ask(false, act_ask_editor_close_before_exit);
      textEditWidget_->executeAction(ask);
      // The viewer must not exit before the user has answered.
      if (!ask.handled) action.handled = true;
      return true;
    }
    case act_show_text_editor: actionShowTextEdit(true); return true;
    case act_remove_text_editor:
      if (textEditWidget_ != nullptr) removeNotebookPageWithoutDeleting(textEditWidget_, true);
      flagTextEditWidgetShown = false;
      return true;
    case act_close_text_editor_asking:
      if (textEditWidget_ == nullptr) return true;
      actionShowTextEdit(true);
      textEditWidget_->executeAction(action);
      return true;
    case cmd_show_command_file_in_text_editor:
    case cmd_show_file_in_text_editor:
    case cmd_show_string_in_text_editor:
      actionShowTextEdit(true);
      textEditWidget_->executeAction(action);
      return true;
    case cmd_show_text_editor: {
      const bool show = action.getDoubleArgAsBool(0, true);
      actionShowTextEdit(show);
      // Carried out when the page is where it was asked to be; an editor
      // that keeps a modified file refuses to go.
      action.handled = flagTextEditWidgetShown == show;
      return true;
    }
    default: return false;
  }
}

bool wxZeruZarurereNotebookTextEditor::on_notebookPageCanBeRemoved(void* page) {
  if (page == nullptr || page != static_cast<gtkOxWidget*>(textEditWidget_) || !flagTextEditWidgetShown) return true;
  wxZeruZarurereAction saved(false, act_query_editor_can_close);
  textEditWidget_->executeAction(saved);
  if (saved.handled) return true;
  wxZeruZarurereAction ask(false, act_editor_page_close_requested);
  zeruZarurereVirtualCallBackAction(ask);
  return false;
}

bool wxZeruZarurereNotebookTextEditor::on_allNotebookPagesCanBeRemoved(void* except) {
  if (textEditWidget_ == nullptr || except == static_cast<gtkOxWidget*>(textEditWidget_) || !flagTextEditWidgetShown)
    return true;
  wxZeruZarurereAction saved(false, act_query_editor_can_close);
  textEditWidget_->executeAction(saved);
  return saved.handled;
}

gtkOxWidget* wxZeruZarurereNotebookTextEditor::getTextEditWidget() const { return textEditWidget_; }

void wxZeruZarurereNotebookTextEditor::textEditorPageRemoved() {
  if (textEditWidget_ != nullptr) textEditWidget_->hideWidget();
  flagTextEditWidgetShown = false;
}

void wxZeruZarurereNotebookTextEditor::textEditorPageDetached(bool detached) {
  if (textEditWidget_ != nullptr) textEditWidget_->setFlagHasBeenDetachedFromNotebook(detached);
}
