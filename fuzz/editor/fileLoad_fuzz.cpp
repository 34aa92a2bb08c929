// Files opened in the editor: the input cut at 0x1E bytes into up to three
// files, loaded in turn into one editor view, so that its scratch buffer
// grows and is reused across sizes. Every load succeeds, leaves nothing to
// undo and nothing modified, and holds the whole file: exactly its bytes
// when it has no byte-order mark and no NUL byte, the bytes after the mark
// when it starts with the UTF-8 one and has more (a mark is looked for in
// files of 4 bytes or more; a shorter file is its bytes). GTK is
// opened on the display the environment names; without one the harness
// does nothing.

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/view/cOxScintillaStyles.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"

namespace {

class fileLoadView : public cOxScintillaStyles {
 public:
  using cOxScintillaStyles::cOxScintillaStyles;
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction&) override {}
};

class fileLoadOwner : public cOxTextEditorVirtual {
 public:
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction&) override {}
};

// One realised, unshown editor view for the whole run, and a folder of this
// process for the files. Left to the end of the process, as an editor's
// widgets are.
struct fileLoadEditor {
  fileLoadEditor()
      : folder(std::filesystem::temp_directory_path() / ("ox_fileload_fuzz." + std::to_string(::getpid()))) {
    int argc = 0;
    char** argv = nullptr;
    if (gtk_init_check(&argc, &argv) == FALSE) return;
    std::filesystem::create_directories(folder);
    root = new gtkApplicationRoot;
    auto* top = new gtkOxTopWidget(*root, nullptr, 420, 320);
    auto* holder = new gtkOxWidget(top, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
    top->setContents("Editor load", holder);
    view = new fileLoadView(holder, owner);
    view->resizeWidget(0, 0, 400, 300);
    gtk_widget_realize(view->getGtkWidget());
  }
  ~fileLoadEditor() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  fileLoadEditor(const fileLoadEditor&) = delete;
  fileLoadEditor& operator=(const fileLoadEditor&) = delete;

  std::filesystem::path folder;
  fileLoadOwner owner;
  gtkApplicationRoot* root = nullptr;
  fileLoadView* view = nullptr;
};

bool startsWith(const std::string& bytes, const std::string& mark) { return bytes.compare(0, mark.size(), mark) == 0; }

bool hasByteOrderMark(const std::string& bytes) {
  for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
    if (startsWith(bytes, mark)) return true;
  return startsWith(bytes, std::string("\0\0\xFE\xFF", 4));
}

void loadOne(fileLoadEditor& editor, const std::string& name, const std::string& bytes) {
  const std::string path = (editor.folder / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  fileLoadView& view = *editor.view;
  if (!view.LoadFile(path)) std::abort();
  if (view.CanUndo() || view.GetModify()) std::abort();
  const std::string text = view.GetTextStd();
  if (static_cast<long long>(text.size()) != view.GetTextLength()) std::abort();
  if (bytes.size() < 4) {
    if (text != bytes) std::abort();
  } else if (startsWith(bytes, "\xEF\xBB\xBF")) {
    if (text != bytes.substr(3)) std::abort();
  } else if (!hasByteOrderMark(bytes) && bytes.find('\0') == std::string::npos) {
    if (text != bytes) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fileLoadEditor editor;
  if (editor.view == nullptr) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  static const char* const names[] = {"a.txt", "b.cir", "c.cmd"};
  size_t at = 0;
  for (const char* name : names) {
    const size_t end = std::min(input.find('\x1e', at), input.size());
    loadOne(editor, name, input.substr(at, end - at));
    if (end == input.size()) break;
    at = end + 1;
  }
  return 0;
}
