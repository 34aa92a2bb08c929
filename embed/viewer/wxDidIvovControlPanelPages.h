#ifndef OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELPAGES_H
#define OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELPAGES_H

#include <string>

#include "embed/viewer/didIvovControlPanelVirtual.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

class cOxBoxSizer;

namespace didIvovControlPanel {

// One page of the control panel. Its commands go through the panel's own
// interface side, never straight to the viewer, so that every command of
// every page is logged on the page "Communication". The panel is referred
// to and outlives the page.
class cPanelBase : public gtkOxWidget {
 public:
  static constexpr long clearEvent = 20001;

  cPanelBase(gtkOxWidget* notebook, cControlPanelVirtual& panel);
  virtual void create() = 0;
  void on_display() override;
  // The page's push button that sends id, or null.
  gtkOxButton* findButton(long id) const;

 protected:
  // The grid of every page but "Communication": nothing grows, spare room
  // at most 10 pixels on each side of a cell.
  cOxBoxSizer* createPageGrid(unsigned rows, unsigned cols);
  static std::string quoted(const std::string& text) { return "\"" + text + "\""; }

  cControlPanelVirtual& panel_;
};

// Every command and its outcome as the panel runs them. Commands are
// checked against maxTextLength before they are added, outcomes are not,
// so the text may pass the limit until the next command.
class cPanelCommunication : public cPanelBase {
 public:
  static constexpr unsigned maxTextLength = 10000;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  void addCommand(const std::string& command);
  void addCommandresult(const std::string& line);
  gtkOxMultiLineEdit* getTextView() const { return textView_; }

 private:
  gtkOxMultiLineEdit* textView_ = nullptr;  // children of the page
  gtkOxButton* clearButton_ = nullptr;
};

// Buttons for the viewer's general commands and an entry for any command
// line; results show on the page "Communication" only.
class cPanelCommands : public cPanelBase {
 public:
  static constexpr long helpEvent = 20040;
  static constexpr long getStatusEvent = 20004;
  static constexpr long readConfigurationEvent = 20005;
  static constexpr long saveConfigurationEvent = 20006;
  static constexpr long configurationFileNameEvent = 20007;
  static constexpr long openFileEvent = 20008;
  static constexpr long closeAllEvent = 20009;
  static constexpr long commandFileEvent = 20010;
  static constexpr long textCommandEvent = 20041;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  gtkOxSingleLineEdit* getCommandEntry() const { return commandEntry_; }

 private:
  // The verb with the first chosen file in double quotes; nothing when
  // the dialog is cancelled.
  void sendWithChosenFile(const std::string& title, const std::string& verb);

  gtkOxSingleLineEdit* commandEntry_ = nullptr;
};

// The viewer's bar options; each change sends one "set_option" line.
class cPanelGuiOptions : public cPanelBase {
 public:
  static constexpr long toolBarStyleEvent = 20025;
  static constexpr long sideBarStyleEvent = 20026;
  static constexpr long notebookWithTabsEvent = 20027;
  static constexpr long menuBarEvent = 20038;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  // Only the box changes: nothing is sent to the viewer.
  void checkMenuBarCheckBox(bool checked);
  void enableMenuBarCheckBox(bool enabled);
  gtkOxChoice* getToolBarStyleChoice() const { return toolBarStyle_; }
  gtkOxChoice* getSideBarStyleChoice() const { return sideBarStyle_; }
  gtkOxCheckBox* getNotebookWithTabsBox() const { return notebookWithTabs_; }
  gtkOxCheckBox* getMenuBarBox() const { return menuBar_; }

 private:
  gtkOxCheckBox* notebookWithTabs_ = nullptr;
  gtkOxCheckBox* menuBar_ = nullptr;
  gtkOxChoice* toolBarStyle_ = nullptr;
  gtkOxChoice* sideBarStyle_ = nullptr;
  // Choices report their own programmatic selection; the box state is
  // set without a line while this is set.
  bool muted_ = false;
};

}  // namespace didIvovControlPanel

#endif  // OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELPAGES_H
