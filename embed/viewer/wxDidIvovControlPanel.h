#ifndef OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANEL_H
#define OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANEL_H

#include <gtk/gtk.h>

#include <string>

#include "embed/viewer/didIvovControlPanelVirtual.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxNotebookExtensions.h"

namespace didIvovControlPanel {
class cPanelCommunication;
class cPanelCommands;
class cPanelData;
class cPanelNewPlot;
class cPanelExistingPlot;
class cPanelGuiOptions;
class cPanelCallbacks;
class cPanelDnd;
}  // namespace didIvovControlPanel

// The window of pages below an embedded viewer with which a person tries
// the viewer's embedding interface by hand. It stands in front of the
// viewer's own control-panel side (the target, referred to, outliving the
// panel) as a logging relay: every page sends through the panel, which
// writes each command and its outcome on the page "Communication".
//
// The notebook and the pages are framework children; the panel destroys
// them first thing in its destructor, while the pages can still reach it.
// GUI thread only.
class wxDidIvovControlPanel : public gtkOxWidget, public didIvovControlPanel::cControlPanelVirtual {
 public:
  // A child of parent; create is called.
  wxDidIvovControlPanel(gtkOxWidget* parent, didIvovControlPanel::cControlPanelVirtual& target);
  // Inside a bare GTK container on root, as the viewer builds it; the
  // caller calls create.
  wxDidIvovControlPanel(gtkApplicationRoot& root, GtkWidget* container,
                        didIvovControlPanel::cControlPanelVirtual& target);
  ~wxDidIvovControlPanel() override;
  wxDidIvovControlPanel(const wxDidIvovControlPanel&) = delete;
  wxDidIvovControlPanel& operator=(const wxDidIvovControlPanel&) = delete;

  // The notebook and its eight pages; once.
  void create();
  void checkMenuBarCheckBox(bool checked);
  void enableMenuBarCheckBox(bool enabled);

  // ---- the interface side the pages use
  // Logged; the target's code.
  int controlPanelVirtualExecuteCommand(const std::string& command) override;
  // The first result line as a number or a text; 0 when it was set, 1 for
  // any failure with the output untouched.
  int controlPanelVirtualExecuteCommand(const std::string& command, int& result) override;
  int controlPanelVirtualExecuteCommand(const std::string& command, std::string& result) override;
  const char** controlPanelVirtualGetCommandResults() override;
  int controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type* record) override;
  void controlPanelVirtualNewPlotCreated(const std::string& name) override;
  // Drops of this one format are accepted from now on, and no other.
  void controlPanelVirtualSetDropFormat(const std::string& format) override;

  // Handed to the page "Drag And Drop" only while it is the current page.
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;
  void on_display() override;

  // The word the page "Communication" shows for a failing code; empty
  // for a code without one.
  static std::string outcomeWord(int code);

  cOxNotebookExtensions<ox3::gtkOxNotebook>* getNotebook() const { return notebook_; }
  didIvovControlPanel::cPanelCommunication* getCommunicationPage() const { return communication_; }
  didIvovControlPanel::cPanelCommands* getCommandsPage() const { return commands_; }
  didIvovControlPanel::cPanelData* getDataPage() const { return data_; }
  didIvovControlPanel::cPanelNewPlot* getNewPlotPage() const { return newPlot_; }
  didIvovControlPanel::cPanelExistingPlot* getExistingPlotPage() const { return existingPlot_; }
  didIvovControlPanel::cPanelGuiOptions* getGuiOptionsPage() const { return guiOptions_; }
  didIvovControlPanel::cPanelCallbacks* getCallbacksPage() const { return callbacks_; }
  didIvovControlPanel::cPanelDnd* getDndPage() const { return dnd_; }
  int getDropPageIndex() const { return dropPageIndex_; }

 private:
  template <typename Page>
  Page* addPage(const char* label, bool current);
  const char* firstResultLine();

  didIvovControlPanel::cControlPanelVirtual& target_;
  cOxNotebookExtensions<ox3::gtkOxNotebook>* notebook_ = nullptr;  // framework children
  didIvovControlPanel::cPanelCommunication* communication_ = nullptr;
  didIvovControlPanel::cPanelCommands* commands_ = nullptr;
  didIvovControlPanel::cPanelData* data_ = nullptr;
  didIvovControlPanel::cPanelNewPlot* newPlot_ = nullptr;
  didIvovControlPanel::cPanelExistingPlot* existingPlot_ = nullptr;
  didIvovControlPanel::cPanelGuiOptions* guiOptions_ = nullptr;
  didIvovControlPanel::cPanelCallbacks* callbacks_ = nullptr;
  didIvovControlPanel::cPanelDnd* dnd_ = nullptr;
  int dropPageIndex_ = -1;
};

#endif  // OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANEL_H
