#ifndef OX_GUI_FRAMEWORK_OXDIALOGBOXES_H
#define OX_GUI_FRAMEWORK_OXDIALOGBOXES_H

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "base/text/cOxString.h"

// Plain records that carry the input and the result of a standard dialog
// between the code that asks and the dialog that answers. They hold no
// widgets and do no input or output.
namespace oxDialogBoxes {

// Image formats of plot export.
enum image_file_type : unsigned { png = 0, gif = 1, jpeg = 2, bmp = 3, tiff = 4, svg = 5 };

// The file chooser's request and result. Modes: open file (flagOpen),
// save file (neither flag), choose directory (both), create directory
// (flagDirectory only).
struct cOpenMultipleFilesDialog {
  typedef std::pair<std::string, std::vector<std::string>> cFilter;

  bool flagOpen = true;
  bool flagMultiple = false;
  bool flagDirectory = false;
  std::string title;
  std::string directory;  // shown first
  std::string fileName;   // proposed (saving) or selected first (opening)
  std::vector<cFilter> filters;
  std::list<std::string> fileNames;  // the chosen paths, filled by the chooser

  // The create-directory mode titled "Open Directory".
  void initForNonexistingDirectory(const std::string& startDirectory);
  // Save mode with "All Files" and the filter of the type (only "All
  // Files" for an unknown type); title, directory and names stay.
  void initForImageExport(image_file_type type);
  // "CSV Files" with "*.csv" for "csv"; filters are never merged.
  void addExtension(const std::string& extension);
  void addAllFilesExtension();
};

// The viewer's annotation text dialog. texts: [0] window label, [1] label
// of the text field, [2] label of the check box (none when empty), [3] the
// text first shown, then pairs of snippet name and snippet text.
struct cAnnotationDialogData {
  std::vector<ox3::cOxString> texts;
  int checkBoxState = 0;  // bit 0 starts checked; above 1 the box can change
  std::string text;       // confirmed text
  bool flagChecked = false;
  bool flagConfirmed = false;
  int choiceIndex = 0;
  std::vector<std::string> choices;

  // Empty when texts is shorter; nothing is added.
  ox3::cOxString getWinLabel() const { return textAt(0); }
  ox3::cOxString getEditLabel() const { return textAt(1); }
  ox3::cOxString getCheckBoxLabel() const { return textAt(2); }
  ox3::cOxString getOrgText() const { return textAt(3); }
  // Grow texts to four entries first.
  void setWinLabel(const ox3::cOxString& label) { setTextAt(0, label); }
  void setEditLabel(const ox3::cOxString& label) { setTextAt(1, label); }
  void setOrgText(const ox3::cOxString& value) { setTextAt(3, value); }
  // Everything but the confirmed text.
  void clear();

 private:
  ox3::cOxString textAt(size_t index) const { return index < texts.size() ? texts[index] : ox3::cOxString(); }
  void setTextAt(size_t index, const ox3::cOxString& value);
};

struct cChoiceBoxData {
  std::string title;
  int selection = 0;
  std::vector<std::string> choices;

  void clear();
};

// What a message box warns of; any other kind is information.
enum message_box_kind : int { message_information = 0, message_warning = 1, message_error = 2 };

// A modal message box. Buttons: second flag off, OK only; both on, OK and
// Cancel; second on and first off, Cancel only.
struct cMessageBoxDialogData {
  std::string title;
  std::string text;
  int answer = 0;  // 0 when the box opens, 1 when the user answers OK or Yes
  bool flagFirstButton = true;
  bool flagSecondButton = false;
  int kind = message_information;  // a message_box_kind
};

}  // namespace oxDialogBoxes

#endif  // OX_GUI_FRAMEWORK_OXDIALOGBOXES_H
