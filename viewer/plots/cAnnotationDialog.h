#ifndef OX_VIEWER_PLOTS_CANNOTATIONDIALOG_H
#define OX_VIEWER_PLOTS_CANNOTATIONDIALOG_H

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/framework/oxDialogBoxes.h"

class gtkOxCheckBox;
class gtkOxChoice;
class gtkOxMultiLineEdit;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtualMinimum;

namespace annotationDialog {

// The contents of the annotation text dialog: the text of an annotation
// or axis label, offered texts to insert, an interpolation scheme and the
// "Make Permanent" box, as the record asks. Ok writes the record (text,
// flagChecked, flagConfirmed, choiceIndex) and sends act_annotation_dialog_confirmed; Cancel
// leaves it untouched. The contents send act_dialog_closed when destroyed. The
// record and the call-back are referred to and outlive the dialog.
//
// Record texts: [0] title, [1] frame label, [2] check-box label (empty:
// no box), [3] text, then (name, value) pairs offered for insertion.
class cTextEdit : public cOxDialogMain {
 public:
  static constexpr long idCancel = 10112, idOk = 10113, idInsert = 10115, idScheme = 10117, idPermanent = 10200;

  cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereConfiguration& configuration,
            oxDialogBoxes::cAnnotationDialogData& data, wxZeruZarurereWidgetVirtualMinimum& callBack);
  ~cTextEdit() override;

  void getData();
  void on_commandEvent(long id) override;

  oxDialogBoxes::cAnnotationDialogData* data;
  wxZeruZarurereWidgetVirtualMinimum* callBack;
  // Owned by the widget tree; null when the record asks for none.
  gtkOxChoice* insertChoice = nullptr;
  gtkOxMultiLineEdit* textEdit = nullptr;
  gtkOxChoice* schemeChoice = nullptr;
  gtkOxCheckBox* permanentCheckBox = nullptr;
};

}  // namespace annotationDialog

// The modal window around cTextEdit, titled texts[0]; show it with
// showDialogModal().
class cAnnotationDialog : public gtkGenericDialog {
 public:
  cAnnotationDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                    oxDialogBoxes::cAnnotationDialogData& data, wxZeruZarurereWidgetVirtualMinimum& callBack);
  ~cAnnotationDialog() override = default;

  annotationDialog::cTextEdit* contents;
};

#endif  // OX_VIEWER_PLOTS_CANNOTATIONDIALOG_H
