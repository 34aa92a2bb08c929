#ifndef OX_GUI_WIDGETS_GTKDIALOGS_H
#define OX_GUI_WIDGETS_GTKDIALOGS_H

#include <string>

#include "gui/framework/oxDialogBoxes.h"

// The GTK functions linked into the program; defined by the backend.
class gtkLinkedFunctions;

namespace oxDialogsGtk {

// The three standard GTK dialogs, each created, run modally on the GUI
// thread and destroyed within one call. Cancelling is not a failure: the
// operations answer true and leave the output unchanged (or the result list
// empty); false means GTK gave no dialog.
class gtkDialogsImpl {
 public:
  // Open one or several files, save a file, choose or create a directory
  // (by the record's flags), with its named filters. The result list is
  // emptied first and receives the chosen paths.
  bool openMultipleExistingFilesDialog(oxDialogBoxes::cOpenMultipleFilesDialog& request);
  // One existing file; name is left unchanged unless one was chosen.
  bool openFileDialog(const std::string& start, std::string& name);
  // "Choose colour"; colour words 0x00BBGGRR.
  bool openColourDialog(unsigned initial, unsigned& colour);
  // "Select Font"; Apply counts like OK.
  bool openFontDialog(const std::string& initial, std::string& name);

  // The filter that was current when a chooser of this object was last
  // accepted; it is made current again when offered.
  const std::string& rememberedFilterName() const { return filterName_; }

 private:
  std::string filterName_;
};

}  // namespace oxDialogsGtk

template <typename Linked>
class gtkDialogs : public oxDialogsGtk::gtkDialogsImpl {};

#endif  // OX_GUI_WIDGETS_GTKDIALOGS_H
