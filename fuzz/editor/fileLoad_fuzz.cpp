// Files opened in the editor: the input cut at 0x1E bytes into up to three
// files, loaded in turn into one editor view, so that its scratch buffer
// grows and is reused across sizes. Every load succeeds, leaves nothing to
// undo and nothing modified, and holds the whole file: a file without a
// byte-order mark and without a NUL byte is its bytes when they are valid
// UTF-8 and each byte its Latin-1 character otherwise; a file with the
// UTF-8 mark is the bytes after it (a mark is looked for in files of 4
// bytes or more). Such files, saved unchanged, come back byte for byte.
// GTK is opened on the display the environment names; without one the
// harness does nothing.

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Python's str.decode('utf-8') would say the same: shortest forms only, no
// surrogates, nothing above 10FFFF, nothing cut off.
bool validUtf8(const std::string& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t follow = 0;
    unsigned long cp = 0, lowest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1, cp = lead & 0x1Fu, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2, cp = lead & 0x0Fu, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3, cp = lead & 0x07u, lowest = 0x10000;
    } else {
      return false;
    }
    if (bytes.size() - i <= follow) return false;
    for (std::size_t k = 1; k <= follow; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += follow + 1;
  }
  return true;
}

std::string latin1AsUtf8(const std::string& bytes) {
  std::string text;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
  bool comesBack = true;
  if (bytes.size() >= 4 && startsWith(bytes, "\xEF\xBB\xBF")) {
    if (text != bytes.substr(3)) std::abort();
  } else if ((bytes.size() < 4 || !hasByteOrderMark(bytes)) && bytes.find('\0') == std::string::npos) {
    if (text != (validUtf8(bytes) ? bytes : latin1AsUtf8(bytes))) std::abort();
  } else {
    comesBack = false;
  }
  if (!comesBack) return;
  const std::string saved = path + ".saved";
  if (!view.SaveFile(ox3::cOxString(saved))) std::abort();
  if (readAll(saved) != bytes) std::abort();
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
