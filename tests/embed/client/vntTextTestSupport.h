#ifndef OX_TESTS_EMBED_CLIENT_VNTTEXTTESTSUPPORT_H
#define OX_TESTS_EMBED_CLIENT_VNTTEXTTESTSUPPORT_H

#include <fstream>
#include <string>

#include "editor/embedding/gtkOxTextEditor.h"
#include "editor/view/cOxScintilla.h"

namespace ox3::test {

// The text of the page the editor under id shows, read from its Scintilla
// control; "<no view>" when the editor or its page is missing.
inline std::string vntTextShownText(GtkWidget* id) {
  gtkOxTextEditor* editor = gtkOxTextEditorMemory().widgets.find(id);
  if (editor == nullptr) editor = gtkOxTextEditorMemory().windows.find(id);
  if (editor == nullptr || editor->getManagedWidgetPtr() == nullptr) return "<no view>";
  cOxScintilla* view = editor->getManagedWidgetPtr()->getCurrentScintillaPage();
  return view != nullptr ? view->GetTextStd() : "<no view>";
}

// The file name of the page the editor under id shows, or empty.
inline std::string vntTextShownFile(GtkWidget* id) {
  gtkOxTextEditor* editor = gtkOxTextEditorMemory().widgets.find(id);
  if (editor == nullptr || editor->getManagedWidgetPtr() == nullptr) return std::string();
  cOxScintilla* view = editor->getManagedWidgetPtr()->getCurrentScintillaPage();
  return view != nullptr ? view->getFileName() : std::string();
}

inline void vntTextWriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace ox3::test

#endif  // OX_TESTS_EMBED_CLIENT_VNTTEXTTESTSUPPORT_H
