/*
 * Keeps numbers left to right in two ways: by widget direction for entries and labels, and for
 * combo cells by a per-row function that puts an invisible mark before texts without a strong
 * letter.
 */
#include "gui/backend/gtkLeftToRightNumbers.h"

#include <fribidi.h>

#include <string>

namespace {

// U+200E LEFT-TO-RIGHT MARK: a strong left-to-right character that shows
// nothing and takes no width.
constexpr const char* kLeftToRightMark = "\xE2\x80\x8E";

// For valid UTF-8.
bool holdsAStrongLetter(const char* text) {
  for (const char* at = text; *at != '\0'; at = g_utf8_next_char(at))
    if (FRIBIDI_IS_LETTER(fribidi_get_bidi_type(g_utf8_get_char(at)))) return true;
  return false;
}

void showWithNumbersLeftToRight(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row,
                                gpointer columnData) {
  gchar* text = nullptr;
  gtk_tree_model_get(model, row, GPOINTER_TO_INT(columnData), &text, -1);
  // Validation must precede the scan, which steps by UTF-8 lead bytes and could run past the end
  // of malformed text. "240." gets the mark, "Version 2" does not.
  if (text != nullptr && g_utf8_validate(text, -1, nullptr) && !holdsAStrongLetter(text)) {
    const std::string marked = std::string(kLeftToRightMark) + text;
    g_object_set(cell, "text", marked.c_str(), nullptr);
  } else {
    // One renderer draws row after row, so the text is set here too, even when null; otherwise the
    // previous row's text would stay.
    g_object_set(cell, "text", text, nullptr);
  }
  // gtk_tree_model_get returned a copy of the string, owned by this function.
  g_free(text);
}

}  // namespace

void oxLayNumbersLeftToRight(GtkWidget* entryOrLabel) {
  if (entryOrLabel != nullptr) gtk_widget_set_direction(entryOrLabel, GTK_TEXT_DIR_LTR);
}

void oxShowColumnWithNumbersLeftToRight(GtkCellLayout* layout, GtkCellRenderer* text, int column) {
  gtk_cell_layout_set_cell_data_func(layout, text, showWithNumbersLeftToRight, GINT_TO_POINTER(column), nullptr);
}
