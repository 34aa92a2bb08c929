#ifndef OX_EDITOR_PAGES_COXTEXTEDITORDIALOGS_H
#define OX_EDITOR_PAGES_COXTEXTEDITORDIALOGS_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/gtkGenericDialog.h"

class cOxScintillaConfiguration;

// Shows the editor's questions about files for the editor page and hands
// the answers back to it. A request names the question (4 and 137 a file
// to save, 139 several files to save, 141 a file gone, 143 a file changed
// on disk; 5 the save-as chooser) and carries the file list in its string
// arguments and the ids of the pages concerned in its integer arguments.
// The dialog runs modally; a button's answer (146 ... 164) comes back
// through textEditorVirtualExecuteCallBackAction, which gives the even
// answers the ids of the request that asked, and reaches the owner before
// executeAction returns. Escape gives no answer.
//
// The parent and the owner must outlive the dispatcher. GUI thread only.
class cOxTextEditorDialogs : public cOxTextEditorVirtual {
 public:
  // Without a parent no dialog is ever shown.
  cOxTextEditorDialogs(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner);
  virtual ~cOxTextEditorDialogs() = default;
  cOxTextEditorDialogs(const cOxTextEditorDialogs&) = delete;
  cOxTextEditorDialogs& operator=(const cOxTextEditorDialogs&) = delete;

  // True once the question was shown and closed; false when none was
  // (no parent, a request it does not know, req_ask_file_no_longer_exists
  // or req_ask_file_changed_on_disk without a file, and req_save_file_as,
  // whose chosen name goes to the owner as cb_save_as_chosen).
  bool executeAction(cOxTextEditorAction& request);
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  // An empty dialog window on the parent.
  std::unique_ptr<gtkGenericDialog> createDialogWindow();
  // "Save File As" proposing the path; the chosen name goes to the owner
  // as cb_save_as_chosen.
  void showSaveAsDialog(const std::string& path);

  const std::vector<int64_t>& getStoredIdentifiers() const { return identifiers_; }

 private:
  // The dialog with the files and what more its constructor takes.
  template <class Dialog, class... More>
  void ask(const std::vector<std::string>& files, More... more);

  cOxTextEditorVirtual& owner_;
  gtkOxWidget* parent_;
  std::vector<int64_t> identifiers_;
};

#endif  // OX_EDITOR_PAGES_COXTEXTEDITORDIALOGS_H
