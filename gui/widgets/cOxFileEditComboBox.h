#ifndef OX_GUI_WIDGETS_COXFILEEDITCOMBOBOX_H
#define OX_GUI_WIDGETS_COXFILEEDITCOMBOBOX_H

#include <list>
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/oxDialogBoxes.h"
#include "gui/widgets/cOxButtonCommon.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

// The file-name field: a native one-line edit, or an editable combo box
// whose choices are the recently used names (newest first, at most
// maxRecentFiles, no duplicates; letter case counts), followed by a
// light-weight browse button. Browsing opens the standard file dialog in
// one of four modes (open or save a file, open or create a directory),
// puts the chosen name into the field and tells the owner through the
// command ids it set (0 sends nothing). A cancelled dialog changes nothing.
//
// The edit control and the button are children of the widget and exist
// only after createLineEdit (meant to run once). The history and the
// recent-files command are adjusted later in the main loop, after the
// dialog's own command has gone to the owner.
template <typename Widget, typename LineEdit, typename Combo, typename Button, typename DrawContext>
class cOxFileEditComboBox : public cOxButtonCommon<Widget, Widget, DrawContext>, public cOxButtonCommonFunctions {
  using Base = cOxButtonCommon<Widget, Widget, DrawContext>;

 public:
  static constexpr long browseCommand = 15404;
  static constexpr long adjustHistoryCommand = 15406;

  explicit cOxFileEditComboBox(Widget* parent) : Base(parent) { init(); }
  // An empty tool tip becomes "Browse", bitmap id 0 the built-in icon 6.
  cOxFileEditComboBox(Widget* parent, bool comboMode, bool open, bool directory, unsigned bitmapId,
                      const std::string& toolTip)
      : Base(parent) {
    init();
    createLineEdit(comboMode, open, directory, bitmapId == 0 ? 6u : bitmapId,
                   toolTip.empty() ? std::string("Browse") : toolTip);
  }
  ~cOxFileEditComboBox() override = default;

  void init() {
    open_ = directory_ = false;
    lineEdit_ = nullptr;
    combo_ = nullptr;
    button_ = nullptr;
    eventIdFileChanged_ = eventIdMultipleFilesOpened_ = eventIdRecentFilesChanged_ = 0;
    handleRecentFile_ = true;
    maxRecentFiles_ = 10;
    this->registerEventHandlers(true, false, false, false, false, false);
  }
  // The children's commands come to this widget's on_commandEvent.
  void createLineEdit(bool comboMode, bool open, bool directory, unsigned bitmapId, const std::string& toolTip) {
    this->setFlagForwardCommandEvents(false);
    this->setWidgetLabel("cOxFileEditComboBox");
    open_ = open;
    directory_ = directory;
    Widget* control;
    if (comboMode)
      control = combo_ = new Combo(this, 0);
    else
      control = lineEdit_ = new LineEdit(this, 0);
    if (lineEdit_ != nullptr) lineEdit_->setFlagHoldsFileName(true);
    if (combo_ != nullptr) combo_->setFlagHoldsFileName(true);
    button_ = new Button(this, bitmapId, toolTip, browseCommand);
    cOxBoxSizer* sizer = this->getBoxSizer();
    if (sizer == nullptr) {
      sizer = new cOxBoxSizer(1, 2);
      this->setBoxSizer(sizer);
    }
    sizer->setColIsGrowable(1, false);
    sizer->addManagedWidget(control);
    sizer->addManagedWidget(button_);
    int w, h;
    sizer->computeMinimumSize(w, h, false);
    this->setWidgetMinimumSize(w, h);
  }

  // --- the name ---
  std::string getFileName() const {
    if (lineEdit_ != nullptr) return lineEdit_->getText();
    if (combo_ != nullptr) return combo_->getText();
    return std::string();
  }
  // An existing file or directory also becomes the default directory (a
  // file's directory).
  void setFileName(const std::string& name) {
    if (lineEdit_ != nullptr) lineEdit_->setText(name);
    if (combo_ != nullptr) combo_->setText(name);
    fileList_.clear();
    if (name.empty()) return;
    ox3::cOxFilePath path(name);
    if (!path.exists()) return;
    if (path.isFile()) path.directoryUp();
    defaultDirectory_ = path.name();
  }
  void setPlaceholderText(const std::string& text) {
    if (lineEdit_ != nullptr) lineEdit_->setPlaceholderText(text);
  }
  void setDefaultDirectory(const std::string& directory) { defaultDirectory_ = directory; }
  const std::string& defaultDirectory() const { return defaultDirectory_; }
  const std::list<std::string>& fileList() const { return fileList_; }
  Button* button() const { return button_; }
  LineEdit* lineEdit() const { return lineEdit_; }
  Combo* combo() const { return combo_; }
  long getBrowseFileEventId() const { return browseCommand; }
  bool getFlagOpen() const { return open_; }
  bool getFlagDirectory() const { return directory_; }

  // --- ids and options ---
  // The control reports changes of the name with this id.
  void setEventIdFileChanged(long id) {
    eventIdFileChanged_ = id;
    applyComboIds(id);
  }
  void setEventRecentFilesChanged(long id) { eventIdRecentFilesChanged_ = id; }
  void setEventIdMultipleFilesOpened(long id) { eventIdMultipleFilesOpened_ = id; }
  void setFlagHandleRecentFileInComboBox(bool flag) { handleRecentFile_ = flag; }
  void setMaxRecentFiles(unsigned n) { maxRecentFiles_ = n; }

  // --- history (combo-box mode) ---
  // The text stays; the default directory becomes the first name's parent.
  void setRecentFiles(const std::vector<std::string>& names) {
    if (combo_ == nullptr) return;
    const std::string kept = combo_->getText();
    combo_->clear();
    for (const std::string& name : names) combo_->pushText(name);
    combo_->setText(kept);
    if (!names.empty()) {
      ox3::cOxFilePath path(names.front());
      path.directoryUp();
      defaultDirectory_ = path.name();
    }
  }
  void getRecentFiles(std::vector<std::string>& names) const {
    names.clear();
    if (combo_ == nullptr) return;
    for (unsigned i = 0; i < combo_->getNumberOfChoices(); ++i) names.push_back(combo_->getText(i));
  }
  void addCurrentToRecentFiles() { this->insertCommandEvent(adjustHistoryCommand); }
  // The current name first, without duplicates, at most maxRecentFiles.
  void adjustRecentFiles() {
    if (combo_ == nullptr) return;
    applyComboIds(0);
    const std::string name = getFileName();
    unsigned n = combo_->getNumberOfChoices();
    while (n > 0 && n >= maxRecentFiles_) combo_->removeChoice(--n);
    for (unsigned i = n; i-- > 0;)
      if (combo_->getText(i) == name) combo_->removeChoice(i);
    combo_->insertChoice(0, name);
    combo_->setText(name);
    applyComboIds(eventIdFileChanged_);
    if (eventIdRecentFilesChanged_ != 0) this->insertCommandEvent(eventIdRecentFilesChanged_);
  }

  void enableWidget(bool enable) {
    Widget::enableWidget(enable);
    this->redrawRequired(true, true);
  }
  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    const bool copy = this->checkIfBgHasToBeCopied(this);
    DrawContext dc(this, copy);
    if (copy) dc.estimateBgColour(this);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    this->drawAlienWidgets(dc, 0, 0);
  }
  void on_commandEvent(long id) override {
    if (id == browseCommand)
      browse();
    else if (id == adjustHistoryCommand)
      adjustRecentFiles();
    else
      this->commandEventFromChild(id);
  }

 private:
  void applyComboIds(long id) {
    if (lineEdit_ != nullptr) lineEdit_->setEventIdForChange(id);
    if (combo_ != nullptr) {
      combo_->setEventIdForChange(id);
      combo_->setEventIdForTextChanged(id);
    }
  }
  void browse() {
    oxDialogBoxes::cOpenMultipleFilesDialog dialog;
    createOpenMultipleFilesDialogData(dialog, getFileName(), open_, directory_, defaultDirectory_);
    dialog.flagMultiple = eventIdMultipleFilesOpened_ != 0;
    fileList_.clear();
    this->openMultipleExistingFilesDialog(dialog);
    if (dialog.fileNames.empty()) return;
    setFileName(dialog.fileNames.front());
    if (eventIdFileChanged_ != 0) {
      this->commandEventFromChild(eventIdFileChanged_);
      if (handleRecentFile_) this->insertCommandEvent(adjustHistoryCommand);
    }
    if (eventIdMultipleFilesOpened_ != 0) {
      fileList_ = dialog.fileNames;
      this->commandEventFromChild(eventIdMultipleFilesOpened_);
    }
  }

  bool open_ = false;
  bool directory_ = false;
  LineEdit* lineEdit_ = nullptr;  // a child
  Combo* combo_ = nullptr;        // a child
  Button* button_ = nullptr;      // a light-weight child
  std::string defaultDirectory_;
  long eventIdFileChanged_ = 0;
  long eventIdMultipleFilesOpened_ = 0;
  long eventIdRecentFilesChanged_ = 0;
  bool handleRecentFile_ = true;
  unsigned maxRecentFiles_ = 10;
  std::list<std::string> fileList_;
};

#endif  // OX_GUI_WIDGETS_COXFILEEDITCOMBOBOX_H
