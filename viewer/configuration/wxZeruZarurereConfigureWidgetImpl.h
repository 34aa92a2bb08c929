#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGUREWIDGETIMPL_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGUREWIDGETIMPL_H

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxZeruZarurereConfigureTreeGrid;

// The viewer's "Configure" page: a bar of buttons above the preferences
// tree, which edits a working copy of the main record. "Accept Changes"
// commits the copy to the live record and lets the viewer apply it (action
// 208), "Cancel Changes" drops the edits (207), "Set to Default" loads the
// defaults into the copy, "Attach To Tabs" (shown only while the page is
// detached) asks the notebook to take the page back (280).
//
// The live configuration and the call-back are referred to and outlive the
// page; the tree and the bar are children. GUI thread only; the
// notifications after cancel and accept are posted as command events.
class wxZeruZarurereConfigureWidgetImpl : public gtkOxWidget {
 public:
  static constexpr long commandAttachToTabs = 11036;
  static constexpr long commandCancelChanges = 11037;
  static constexpr long commandSetToDefault = 11038;
  static constexpr long commandAcceptChanges = 11039;
  static constexpr long commandCloseEditor = 11045;
  static constexpr long commandNotifyCancelled = 11046;
  static constexpr long commandNotifyAccepted = 11047;

  wxZeruZarurereConfigureWidgetImpl(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                    wxZeruZarurereWidgetVirtual& callback);
  ~wxZeruZarurereConfigureWidgetImpl() override = default;
  wxZeruZarurereConfigureWidgetImpl(const wxZeruZarurereConfigureWidgetImpl&) = delete;
  wxZeruZarurereConfigureWidgetImpl& operator=(const wxZeruZarurereConfigureWidgetImpl&) = delete;

  void create();
  void on_show() override;
  void on_hide() override;
  void on_display() override;
  void on_commandEvent(long id) override;

  // The tree's values into the copy and the rebuild decision (GUI options
  // or tool-bar button style changed; the new button style is put in
  // force); nothing is committed.
  bool acceptModifications();
  // The copy becomes the live record again and the tree shows it.
  void cancelModification();
  // The copy becomes the live record again (pending edits are lost); the
  // tree refreshes only its customer specialisation.
  void configurationChanged();
  // The tree rebuilt from the copy as it is.
  void reCreateGrid();
  void setFlagHasBeenDetachedFromNotebook(bool detached);

  zeruZarurereConfiguration::cConfigData& getWorkingCopy() { return mWorkingCopy; }
  wxZeruZarurereConfigureTreeGrid* getTree() const { return mTree; }
  oxBitmapButtonBar* getButtonBar() const { return mButtons; }

 private:
  void resetWorkingCopy();
  void sendAction(unsigned number);

  wxZeruZarurereConfiguration& mConfiguration;
  wxZeruZarurereWidgetVirtual& mCallback;
  zeruZarurereConfiguration::cConfigData mWorkingCopy;
  wxZeruZarurereConfigureTreeGrid* mTree = nullptr;
  oxBitmapButtonBar* mButtons = nullptr;
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGUREWIDGETIMPL_H
