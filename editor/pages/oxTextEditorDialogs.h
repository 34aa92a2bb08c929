#ifndef OX_EDITOR_PAGES_OXTEXTEDITORDIALOGS_H
#define OX_EDITOR_PAGES_OXTEXTEDITORDIALOGS_H

#include <string>
#include <vector>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/treegrid/wxSimpleTreeGrid.h"
#include "gui/widgets/oxWidgetInstances.h"

// The four questions the editor asks about files: a warning icon, one line
// of text, the files concerned and a row of buttons, each of which closes
// the dialog and hands one answer action (without arguments) to the
// dialog's call-back.
//
// A file list is a sequence of pairs, page label then path; or a single
// bare path; or no string (or only empty ones) for a file without a name.
// The dialogs live as the contents of a gtkGenericDialog, which owns them.
namespace oxTextEditorDialogs {

// Button command events.
constexpr long cancelButton = 10112;
constexpr long overwriteButton = 10113;
constexpr long saveAsButton = 10114;
constexpr long reloadButton = 10115;
constexpr long saveButton = 10116;
constexpr long closeButton = 10117;

// The files, in columns "Page Label" and "File Path"; selecting a row does
// nothing. At least 20 x 100 pixels.
class cTextEditDialogFileList : public wxSimpleTreeGrid {
 public:
  explicit cTextEditDialogFileList(gtkOxWidget* parent);
  ~cTextEditDialogFileList() override = default;
  // One row per pair; a lone bare path shows under its file name, as its
  // page's tab would.
  void setFileList(const std::vector<std::string>& files);
  // The width that shows every header and cell whole.
  int getWholeWidth() const;
};

// Icon and text in the first row, the file list across the second.
class cTextEditDialogTextAndBitmap : public gtkOxWidget {
 public:
  explicit cTextEditDialogTextAndBitmap(gtkOxWidget* parent);
  ~cTextEditDialogTextAndBitmap() override = default;
  // The icon of a logger level (1 info ... 7 not on the command line; 0 and
  // above 7 keep the icon) and the text.
  void setLabel(unsigned level, const std::string& text);
  // Wide enough for the text and the list's cells whole (up to the
  // screen's width), a width below 200 widened to 350.
  void computeMinSize();

  oxBitmapWidget* icon = nullptr;
  oxTextWidget* text = nullptr;
  cTextEditDialogFileList* fileList = nullptr;
};

// A dialog that answers to a call-back, which must outlive it.
class cTextEditDialog : public cOxDialogMain {
 public:
  cTextEditDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack);
  ~cTextEditDialog() override = default;

 protected:
  // Closes the dialog, then hands the answer to the call-back.
  void answer(unsigned number);

  cOxTextEditorVirtual& callBack;
};

// The frame of the four questions: the panel over a right-aligned row of
// push buttons.
class cTextEditDialogTextAndButtons : public cTextEditDialog {
 public:
  cTextEditDialogTextAndButtons(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack);
  ~cTextEditDialogTextAndButtons() override = default;

  // Escape answers as the dialog's cancel button does, so that a question
  // put aside is taken as answered.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  // Closing the window by its frame answers as Escape.
  bool on_close() override;
  // The panel's, then the dialog's own minimum size.
  void computeMinSize();

  cTextEditDialogTextAndBitmap* panel = nullptr;

 protected:
  // Title, message at level 4, the list (hidden when asked), the buttons
  // in order of equal size, the default and the minimum sizes.
  void build(const std::string& title, const std::string& message, const std::vector<std::string>& files,
             bool showList, const std::vector<std::pair<std::string, long>>& buttons, long defaultId);

 private:
  // Once: the cancel button's answer, or a plain close without one.
  void answerCancel();

  bool answered_ = false;
};

// "File Has Not Be Saved": Save 146, Save As 148, Cancel 150, Close 152.
class cFileMustBeSavedDialog : public cTextEditDialogTextAndButtons {
 public:
  cFileMustBeSavedDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack,
                         const std::vector<std::string>& files);
  void on_commandEvent(long id) override;
};

// "Files Have Not Been Saved": Save 158, Close 160, Cancel 156.
class cSeveralFilesMustBeSavedDialog : public cTextEditDialogTextAndButtons {
 public:
  cSeveralFilesMustBeSavedDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack,
                                 const std::vector<std::string>& files);
  void on_commandEvent(long id) override;
};

// "File No Longer Exists": Save As 148, Cancel 164; no default of its own.
class cFileNoLongerExistsDialog : public cTextEditDialogTextAndButtons {
 public:
  cFileNoLongerExistsDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack,
                            const std::vector<std::string>& files);
  void on_commandEvent(long id) override;
};

// "File Changed": Overwrite 146, Save As 148, Reload 162, Close 154,
// Cancel 164. Reload is the default; over edits not saved the message says
// a reload loses them and Cancel, which keeps them, is the default.
class cFileChangedOnDiskDialog : public cTextEditDialogTextAndButtons {
 public:
  cFileChangedOnDiskDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& callBack,
                           const std::vector<std::string>& files, bool unsavedEdits = false);
  void on_commandEvent(long id) override;
};

}  // namespace oxTextEditorDialogs

#endif  // OX_EDITOR_PAGES_OXTEXTEDITORDIALOGS_H
