/*
 * Builds the annotation text dialog from its record and carries the user's edits back into that
 * record. The contents' constructor stacks just the rows the record asks for, and the command
 * handler acts on the ids given to the widgets there. Ok copies the widgets into the record,
 * reports the confirmation and closes; Cancel closes at once, and either way the destructor
 * reports the end. Record and call-back are kept as bare pointers, so both must stay alive until
 * that last report.
 */
#include "viewer/plots/cAnnotationDialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidgetWithLabel.h"
#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

using namespace zeruZarurereActionNumber;

namespace annotationDialog {
namespace {

// Drops each '\r' and keeps '\n', so "a\r\nb" becomes "a\nb". Applied to the initial text and to
// inserted values alike.
std::string annotationDialogWithoutReturns(const std::string& text) {
  std::string out = text;
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  return out;
}

}  // namespace

cTextEdit::cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereConfiguration&,
                     oxDialogBoxes::cAnnotationDialogData& record, wxZeruZarurereWidgetVirtualMinimum& owner)
    : cOxDialogMain(dialog), data(&record), callBack(&owner) {
  setWidgetLabel("cTextEdit");
  const std::vector<ox3::cOxString>& texts = record.texts;
  std::vector<gtkOxWidget*> rows;

  auto* frame = new gtkOxWidgetWithLabel(this, record.getEditLabel());
  // Offered pairs start at index 4, so four texts or fewer give no insertion list. Entry 0 is the
  // fixed prompt, which puts the name texts[4] at entry 1 and texts[6] at entry 2.
  if (texts.size() > 4) {
    insertChoice = new gtkOxChoice(frame, idInsert, false);
    insertChoice->pushText("Insert Text");
    for (size_t i = 4; i < texts.size(); i += 2) insertChoice->pushText(texts[i]);
    insertChoice->setChoice(0);
    frame->addManagedWidget(insertChoice, false);
  }
  textEdit = new gtkOxMultiLineEdit(frame, true);
  textEdit->setText(annotationDialogWithoutReturns(record.getOrgText()));
  textEdit->setMinMaxSize();
  frame->addManagedWidget(textEdit, true);
  rows.push_back(frame);

  if (!record.choices.empty()) {
    schemeChoice = new gtkOxChoice(this, idScheme, false);
    for (const std::string& choice : record.choices) schemeChoice->pushText(choice);
    // The sign is tested before the cast, because -1 as an unsigned number would be huge; an index
    // out of range is not passed to the widget.
    if (record.choiceIndex >= 0 && static_cast<size_t>(record.choiceIndex) < record.choices.size()) {
      schemeChoice->setChoice(static_cast<unsigned>(record.choiceIndex));
    }
    rows.push_back(schemeChoice);
  }
  const std::string boxLabel = record.getCheckBoxLabel();
  if (!boxLabel.empty()) {
    // Bit 0 ticks the box and a state above 1 lets the user change it: 1 is ticked but fixed, 2 is
    // clear and editable, 3 is ticked and editable.
    permanentCheckBox = new gtkOxCheckBox(this, boxLabel, (record.checkBoxState & 1) != 0, idPermanent);
    permanentCheckBox->enableWidget(record.checkBoxState > 1);
    rows.push_back(permanentCheckBox);
  }

  auto* bar = new gtkOxWidget(this, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0);
  bar->setFlagForwardCommandEvents(true);
  auto* barSizer = new cOxBoxSizer(1, 2);
  barSizer->flagUniformCells = true;
  barSizer->maxPaddingHor = 5;
  gtkOxButton* ok = nullptr;
  // The loop leaves ok at the last button made, so Ok must stay last in this list for the default
  // button to match defaultButtonId.
  for (const auto& [label, id] : std::vector<std::pair<const char*, long>>{{"Cancel", idCancel}, {"Ok", idOk}}) {
    auto* button = new gtkOxButton(bar, label, id);
    barSizer->addManagedWidget(button);
    ok = button;
  }
  bar->setBoxSizer(barSizer);
  int barWidth = 0, barHeight = 0;
  barSizer->computeMinimumSize(barWidth, barHeight, false);
  bar->setWidgetMinimumSize(barWidth, barHeight);
  rows.push_back(bar);
  defaultButtonId = idOk;
  setDefaultButton(ok);

  auto* sizer = new cOxBoxSizer(static_cast<unsigned>(rows.size()), 1);
  sizer->maxPaddingHor = sizer->maxPaddingVer = 2;
  for (gtkOxWidget* row : rows) sizer->addManagedWidget(row);
  // Spare height goes to row 0, the text frame; the other rows keep their own height.
  for (unsigned r = 0; r < rows.size(); ++r) sizer->setRowIsGrowable(r, r == 0);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // Each row adds 5 to the computed height: two rows needing 280 give 290, while anything below
  // 250 is raised to 250.
  setWidgetMinimumSize(std::max(width, 300), std::max(height + 5 * static_cast<int>(rows.size()), 250));
  resetTabTraversalIndex(0);
}

cTextEdit::~cTextEdit() { callBack->zeruZarurereVirtualCallBackAction(act_dialog_closed); }

// Without a check box flagChecked becomes true, and without a scheme list choiceIndex keeps its
// old value. The record is complete before the call-back is sent, so the receiver can read it
// there.
void cTextEdit::getData() {
  if (textEdit != nullptr) data->text = textEdit->getText();
  data->flagChecked = permanentCheckBox == nullptr || permanentCheckBox->isChecked();
  data->flagConfirmed = true;
  if (schemeChoice != nullptr) data->choiceIndex = static_cast<int>(schemeChoice->getChoice());
  callBack->zeruZarurereVirtualCallBackAction(act_annotation_dialog_confirmed);
}

void cTextEdit::on_commandEvent(long id) {
  switch (id) {
    case idOk:
      getData();
      closeDialog();
      break;
    case idCancel:
      closeDialog();
      break;
    case idInsert: {
      if (insertChoice == nullptr || textEdit == nullptr) break;
      const unsigned b = insertChoice->getChoice();
      // Entry b has its value at 2b + 3, so entry 1 reads texts[5] and entry 2 texts[7]. The
      // prompt inserts nothing, nor does a last name without a value: with five texts, 5 is not
      // below the size.
      const size_t value = 2 * static_cast<size_t>(b) + 3;
      if (b > 0 && value < data->texts.size()) textEdit->insertText(annotationDialogWithoutReturns(data->texts[value]));
      break;
    }
    default:
      break;
  }
}

}  // namespace annotationDialog

cAnnotationDialog::cAnnotationDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                     oxDialogBoxes::cAnnotationDialogData& data,
                                     wxZeruZarurereWidgetVirtualMinimum& callBack)
    : gtkGenericDialog(parent) {
  contents = new annotationDialog::cTextEdit(this, configuration, data, callBack);
  setContents(data.getWinLabel(), contents);
}
