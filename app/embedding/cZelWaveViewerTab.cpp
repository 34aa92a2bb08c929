#include "app/embedding/cZelWaveViewerTab.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelSettingsLock.h"

cZelWaveViewerTab::cZelWaveViewerTab(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& parentCallBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mMainData(data),
      mParentCallBack(parentCallBack) {
  setWidgetLabel("cZelWaveViewerTab");
  createWaveViewer();
}

// The viewer goes with the wrapper before the page's own widget.
cZelWaveViewerTab::~cZelWaveViewerTab() {
  mWrapper.reset();
  mEndedWrapper.reset();
}

void cZelWaveViewerTab::createWaveViewer() {
  mWrapper.reset();
  auto wrapper = std::make_unique<cZelDidIvovWrapper>(mMainData, static_cast<cZelVirtual&>(*this));
  wrapper->createWidget(39);
  // No export of the viewer writes over the file of the program's edition,
  // nor over its lock: a lock written over keeps no second copy out.
  wrapper->protectSettingsFile(mMainData.getConfigFileName());
  wrapper->protectSettingsFile(cZelSettingsLock::lockFileOf(mMainData.getConfigFileName()));
  GtkWidget* viewer = wrapper->getDidIvovWidget();
  if (viewer != nullptr && getGtkWidget() != nullptr) {
    gtk_container_add(GTK_CONTAINER(getGtkWidget()), viewer);
    gtk_widget_show_all(viewer);
  }
  wrapper->setFlags(false, false, true);
  // The local time zone and a white background are the program's choice
  // for a viewer that has no settings yet; after that they are the user's,
  // kept in the viewer's file like every option of its dialogs. They are
  // written at once: a copy started meanwhile (another edition on the same
  // home) then reads them as its start, and its end writes only what its
  // own user changed, never its first-start copy over this one's changes.
  // A file that does not read is left as it is until the end's save.
  if (!wrapper->readViewerSettings()) {
    const bool firstStart = !wrapper->viewerSettingsExist();
    wrapper->cmdStd("set_option time_zone Local_Time_Zone");
    wrapper->cmdSetOptionUseWhiteBackground(true);
    if (firstStart) wrapper->cmdStd("save_configuration_file");
  }
  mWrapper = std::move(wrapper);
  registerEventHandlers(false, false, false, false, true, false);
  setWidgetMinimumSize(200, 200);
  mWrapper->registerAllCallbackFunctions();
  cZelAction placedInNotebook(zel::act_page_in_notebook);
  executeAction(placedInNotebook);
  passProgramCommandLine();
  if (mWrapper != nullptr) mWrapper->sayUnreadableSettings();
}

void cZelWaveViewerTab::passProgramCommandLine() {
  const std::vector<std::string>& arguments = mMainData.mProgramArguments;
  if (arguments.empty() || mWrapper == nullptr) return;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  mWrapper->processCommandLine(static_cast<int>(arguments.size()), argv.data());
}

void cZelWaveViewerTab::placed(bool detached) {
  const bool reduced = detached || mMainData.checkIfReducedNotebookIsUsed();
  const unsigned colour =
      ox3::cOxGuiBase::inverseRGB(systemSettings().getSystemColor(oxSystemSettings::color_type(reduced ? 18 : 24)));
  char text[64];
  std::snprintf(text, sizeof text, "set_option default_background_color 0x%x", colour);
  mWrapper->sendProgramCommand(text);
  mWrapper->sendProgramCommand(detached ? "set_option show_menu_bar 1" : "set_option show_menu_bar 0");
  mWrapper->registerCallbackFunctions();
}

bool cZelWaveViewerTab::executeAction(cZelAction& action) {
  if (mWrapper == nullptr) return false;
  if (action.type == zel::act_page_in_notebook || action.type == zel::act_page_floating)
    placed(action.type == zel::act_page_floating);
  const bool result = mWrapper->executeAction(action);
  if (action.type == zel::act_closing) retireWrapper();
  return result;
}

// An end that comes from inside a nested main loop (the wait of a command
// file the viewer runs on the GUI thread, a dialog's loop) returns into
// code that still uses the viewer: the ended viewer then goes with the
// page, once that code has returned.
void cZelWaveViewerTab::retireWrapper() {
  if (g_main_depth() > 1)
    mEndedWrapper = std::move(mWrapper);
  else
    mWrapper.reset();
}

bool cZelWaveViewerTab::zelVirtualCallBack(cZelAction& action) { return mParentCallBack.zelVirtualCallBack(action); }

void cZelWaveViewerTab::on_size(int width, int height) {
  if (mWrapper != nullptr) mWrapper->resizeWidget(0, 0, width, height);
}
