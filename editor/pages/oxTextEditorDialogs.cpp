/*
 * Builds the editor's questions about files and sends back the answers. Each question's
 * constructor chooses its message, buttons and default and passes them to build, which fills the
 * panel and the button bar and computes the sizes last. A pressed button arrives as an id in
 * on_commandEvent, dialogAnswerFor maps it to an answer number, and answer closes the dialog
 * before passing that number to the call-back. Escape and closing the window join the same path
 * through answerCancel, which acts once.
 */
#include "editor/pages/oxTextEditorDialogs.h"

#include <algorithm>
#include <utility>

#include "base/files/cOxFilePath.h"
#include "gui/framework/cOxBoxSizer.h"

namespace oxTextEditorDialogs {
namespace {

// The 24-pixel icon of each logger level 1 to 7.
constexpr unsigned kLevelIcons[] = {50, 52, 53, 54, 55, 56, 62};
// Selects kLevelIcons[3], icon 54.
constexpr unsigned kDialogLevel = 4;
// Room beside a cell's text (its margins and the column's border), beside
// the list (its frame and a scroll bar) and around the panel's text.
constexpr int kCellMargin = 16;
constexpr int kListMargin = 24;
constexpr int kTextMargin = 40;
// A dialog wider than this is cut by the screen it stands on.
constexpr int kWidestDialog = 1200;

// Also true for an empty vector, since all_of holds over nothing. The constructors test this
// first, so the later branches can read files[0] without checking for an empty list.
bool dialogFilesAllEmpty(const std::vector<std::string>& files) {
  return std::all_of(files.begin(), files.end(), [](const std::string& s) { return s.empty(); });
}

std::string dialogFileNameOf(const std::string& path) { return ox3::cOxFilePath(path).fileName(); }

// The answer of a button, 0 for ids the dialog does not have.
unsigned dialogAnswerFor(long id, const std::vector<std::pair<long, unsigned>>& answers) {
  for (const auto& [button, answer] : answers)
    if (button == id) return answer;
  // The callers treat 0 as "no such button" and stay open, so no real answer may have the number
  // 0.
  return 0;
}

}  // namespace

// --- the file list ---

cTextEditDialogFileList::cTextEditDialogFileList(gtkOxWidget* parent) : wxSimpleTreeGrid(parent) {
  setWidgetLabel("cTextEditDialogFileList");
  setWidgetMinimumSize(20, 100);
  setSize(0, 2);
  setColHeader(0, "Page Label");
  setColHeader(1, "File Path");
}

void cTextEditDialogFileList::setFileList(const std::vector<std::string>& files) {
  // A single path becomes a pair, so "/tmp/a.txt" fills one row with "a.txt" and "/tmp/a.txt".
  // Longer lists are taken as pairs already.
  cells = files.size() == 1 ? std::vector<std::string>{dialogFileNameOf(files.front()), files.front()} : files;
  // Rounds up, so an odd string at the end still gets a row: 4 strings make 2 rows, 3 also make 2,
  // and none makes 0.
  setSize(static_cast<unsigned>((cells.size() + 1) / 2), 2);
  dataChanged(false, false);
}

// Cells lie row by row, so stepping by the number of columns walks down one column. With widest
// texts of 80 and 200 pixels the result is 24 + (80 + 16) + (200 + 16) = 336.
int cTextEditDialogFileList::getWholeWidth() const {
  int total = kListMargin;
  for (unsigned column = 0; column < numberOfColumns; ++column) {
    int widest = 0, width = 0, height = 0;
    getWidgetTextExtent(treeGridVirtualGetColHeaderLabel(column), widest, height);
    for (std::size_t cell = column; cell < cells.size(); cell += numberOfColumns) {
      getWidgetTextExtent(cells[cell], width, height);
      widest = std::max(widest, width);
    }
    total += widest + kCellMargin;
  }
  return total;
}

// --- the panel ---

cTextEditDialogTextAndBitmap::cTextEditDialogTextAndBitmap(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cTextEditDialogTextAndBitmap");
  // Stands until setLabel gets a level from 1 to 7.
  icon = new oxBitmapWidget(this, kLevelIcons[0]);
  text = new oxTextWidget(this, ox3::cOxString());
  fileList = new cTextEditDialogFileList(this);
  auto* sizer = new cOxBoxSizer(2, 2);
  sizer->maxPaddingVer = 10;
  sizer->maxPaddingHor = 10;
  // The icon's column keeps its width, leaving extra room to the text beside it.
  sizer->setColIsGrowable(0, false);
  sizer->addManagedWidget(icon);
  sizer->addManagedWidget(text);
  // Both cells of the second row: the list spans the two columns.
  sizer->addManagedWidget(fileList);
  sizer->addManagedWidget(fileList);
  setBoxSizer(sizer);
}

void cTextEditDialogTextAndBitmap::setLabel(unsigned level, const std::string& message) {
  if (level >= 1 && level <= 7) icon->initBitmap(kLevelIcons[level - 1]);
  text->setLabel(message);
}

void cTextEditDialogTextAndBitmap::computeMinSize() {
  int width = 0, height = 0;
  // The sizer gives the height and a first width; the steps below can widen that to fit the text
  // and the list, whose own minimum is just 20 pixels wide.
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  int textWidth = 0, textHeight = 0;
  getWidgetTextExtent(text->getLabel(), textWidth, textHeight);
  int iconWidth = 0, iconHeight = 0;
  icon->getWidgetMinimumSize(iconWidth, iconHeight);
  width = std::max(width, iconWidth + textWidth + kTextMargin);
  // A hidden list must not widen the dialog, so build hides it before the sizes are computed.
  if (fileList->getFlagShown()) width = std::max(width, fileList->getWholeWidth());
  width = std::min(width, kWidestDialog);
  // An icon of 24 and a text of 100 pixels ask for 24 + 100 + 40 = 164, which becomes 350 if
  // nothing else is wider; a width of 250 stays 250.
  if (width < 200) width = 350;
  setWidgetMinimumSize(width, height);
}

// --- the frame ---

cTextEditDialog::cTextEditDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& answers)
    : cOxDialogMain(dialog), callBack(answers) {}

// The call-back runs after the close, so whatever it does next, such as asking another question,
// does not meet this dialog still open. Since callBack is a member read after closeDialog, the
// dialog object must survive that call. The action lives on the stack and is valid only during the
// call.
void cTextEditDialog::answer(unsigned number) {
  closeDialog();
  cOxTextEditorAction action(number);
  callBack.textEditorVirtualExecuteCallBackAction(action);
}

cTextEditDialogTextAndButtons::cTextEditDialogTextAndButtons(gtkGenericDialog* dialog, cOxTextEditorVirtual& answers)
    : cTextEditDialog(dialog, answers) {
  panel = new cTextEditDialogTextAndBitmap(this);
  buttonBar = new cButtonBar(this, true, true);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->setOffset(0, 0, 0, 0);
  sizer->maxPaddingVer = 10;
  sizer->maxPaddingHor = 10;
  // The button row keeps its height; the panel above takes what is left over.
  sizer->setRowIsGrowable(1, false);
  sizer->addManagedWidget(panel);
  sizer->addManagedWidget(buttonBar);
  setBoxSizer(sizer);
}

// Escape is consumed here and does not reach the base class; other keys go on to it.
bool cTextEditDialogTextAndButtons::on_keyDown(oxSystemSettings::key_code_type key, const std::string& keyText) {
  if (key != oxSystemSettings::key_escape) return cOxDialogMain::on_keyDown(key, keyText);
  answerCancel();
  return true;
}

bool cTextEditDialogTextAndButtons::on_close() {
  answerCancel();
  return true;
}

void cTextEditDialogTextAndButtons::answerCancel() {
  if (answered_) return;
  // Set before the dispatch, because closing the dialog may bring on_close back here; that second
  // entry then returns at once and no second answer is sent.
  answered_ = true;
  // Going through on_commandEvent lets each question give its own cancel answer: 150, 156 or 164.
  // The plain close serves a dialog built without a cancel button.
  if (buttonBar->findButton(cancelButton) != nullptr)
    on_commandEvent(cancelButton);
  else
    closeDialog();
}

void cTextEditDialogTextAndButtons::computeMinSize() {
  // Must come first: the sizer below reads the panel's minimum size, which would otherwise still
  // be the old one.
  panel->computeMinSize();
  int width = 0, height = 0;
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height);
}

void cTextEditDialogTextAndButtons::build(const std::string& title, const std::string& message,
                                          const std::vector<std::string>& files, bool showList,
                                          const std::vector<std::pair<std::string, long>>& buttons, long defaultId) {
  setWidgetLabel(title);
  panel->setLabel(kDialogLevel, message);
  panel->fileList->setFileList(files);
  if (!showList) panel->fileList->hideWidget();
  for (const auto& [label, id] : buttons) buttonBar->pushButton(label, id);
  // Needs all buttons in place, since the common size depends on every label.
  buttonBar->makeSureButtonsHaveIdenticalSize();
  defaultButtonId = defaultId;
  // Last, because the message, the files, the hidden list and the buttons all enter into the size.
  computeMinSize();
}

// --- the four questions ---

cFileMustBeSavedDialog::cFileMustBeSavedDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& answers,
                                               const std::vector<std::string>& files)
    : cTextEditDialogTextAndButtons(dialog, answers) {
  const size_t n = files.size();
  std::string message = "The following files have not been saved.";
  bool showList = true;
  // The order of the tests matters: once the all-empty case is gone, a pair with an empty label
  // must have a path, so {"", "/tmp/a.txt"} can name a.txt in the message.
  if (dialogFilesAllEmpty(files)) {
    message = "The current file has not been saved.";
    showList = false;
  } else if (n == 1) {
    message = "The file " + dialogFileNameOf(files[0]) + " has not been saved.";
    showList = false;
  } else if (n == 2 && files[0].empty()) {
    message = "The file " + dialogFileNameOf(files[1]) + " has not been saved.";
    showList = false;
  }
  // A pair whose path is not on disk offers "Save As" in place of "Save"; the chosen id also
  // becomes the default button, so label, answer and default always agree.
  const bool saveAs = n == 2 && !ox3::cOxFilePath(files[1]).exists();
  const long save = saveAs ? saveAsButton : saveButton;
  build("File Has Not Be Saved", message, files, showList,
        {{"Close", closeButton}, {"Cancel", cancelButton}, {saveAs ? "Save As" : "Save", save}}, save);
}

void cFileMustBeSavedDialog::on_commandEvent(long id) {
  if (unsigned a = dialogAnswerFor(id, {{saveButton, textEditorAction::cb_answer_save},
                                        {saveAsButton, textEditorAction::cb_answer_save_as},
                                        {cancelButton, textEditorAction::cb_answer_cancel},
                                        {closeButton, textEditorAction::cb_answer_discard}}))
    answer(a);
}

cSeveralFilesMustBeSavedDialog::cSeveralFilesMustBeSavedDialog(gtkGenericDialog* dialog,
                                                               cOxTextEditorVirtual& answers,
                                                               const std::vector<std::string>& files)
    : cTextEditDialogTextAndButtons(dialog, answers) {
  // The list holds label and path for each file, so 2 strings are still one file and the plural
  // starts above 2.
  build("Files Have Not Been Saved",
        files.size() > 2 ? "The following files have not been saved." : "The following file has not been saved.",
        files, true, {{"Close", closeButton}, {"Cancel", cancelButton}, {"Save", saveButton}}, saveButton);
}

// The same button ids as in the single-file question lead to other answers here: saveButton gives
// 158 instead of 146.
void cSeveralFilesMustBeSavedDialog::on_commandEvent(long id) {
  if (unsigned a = dialogAnswerFor(id, {{saveButton, textEditorAction::cb_answer_save_all},
                                        {closeButton, textEditorAction::cb_answer_discard_all},
                                        {cancelButton, textEditorAction::cb_answer_cancel_all}}))
    answer(a);
}

cFileNoLongerExistsDialog::cFileNoLongerExistsDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& answers,
                                                     const std::vector<std::string>& files)
    : cTextEditDialogTextAndButtons(dialog, answers) {
  // The default id 0 matches neither button.
  build("File No Longer Exists",
        files.size() > 2 ? "The following files do no longer exist." : "The following file does no longer exist.",
        files, true, {{"Save As", saveAsButton}, {"Cancel", cancelButton}}, 0);
}

void cFileNoLongerExistsDialog::on_commandEvent(long id) {
  if (unsigned a = dialogAnswerFor(
          id, {{saveAsButton, textEditorAction::cb_answer_save_as}, {cancelButton, textEditorAction::cb_answer_keep}}))
    answer(a);
}

cFileChangedOnDiskDialog::cFileChangedOnDiskDialog(gtkGenericDialog* dialog, cOxTextEditorVirtual& answers,
                                                   const std::vector<std::string>& files, bool unsavedEdits)
    : cTextEditDialogTextAndButtons(dialog, answers) {
  std::string message = "The following files changed on disk.";
  bool showList = true;
  if (dialogFilesAllEmpty(files)) {
    message = "The current file changed on disk.";
    // The list is hidden when the message already says everything; a label and path pair, being 2
    // strings, keeps it shown.
    showList = false;
  } else if (files.size() == 1) {
    message = "The file " + dialogFileNameOf(files[0]) + " changed on disk.";
    showList = false;
  }
  // Appended to whichever message was chosen, for example "The file a.txt changed on disk.
  // Reloading loses the changes not saved."
  if (unsavedEdits) message += " Reloading loses the changes not saved.";
  build("File Changed", message, files, showList,
        {{"Overwrite", overwriteButton},
         {"Save As", saveAsButton},
         {"Reload", reloadButton},
         {"Close", closeButton},
         {"Cancel", cancelButton}},
        unsavedEdits ? cancelButton : reloadButton);
}

// Overwrite sends the same answer as Save in the question about an unsaved file, so the receiver
// handles both as a save. Cancel gives the keep answer, as it does for a file that no longer
// exists.
void cFileChangedOnDiskDialog::on_commandEvent(long id) {
  if (unsigned a = dialogAnswerFor(id, {{overwriteButton, textEditorAction::cb_answer_save},
                                        {saveAsButton, textEditorAction::cb_answer_save_as},
                                        {reloadButton, textEditorAction::cb_answer_reload},
                                        {closeButton, textEditorAction::cb_answer_close_pages},
                                        {cancelButton, textEditorAction::cb_answer_keep}}))
    answer(a);
}

}  // namespace oxTextEditorDialogs
