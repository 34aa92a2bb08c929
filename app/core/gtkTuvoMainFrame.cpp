#include "app/core/gtkTuvoMainFrame.h"

#include "app/core/zelWindowIcons.h"
#include "gui/backend/gtkApplicationRoot.h"

gtkTuvoMainFrame::gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent)
    : gtkTuvoMainFrame(root, parent, cZelProgramCommandLine()) {}

gtkTuvoMainFrame::gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent,
                                   const cZelProgramCommandLine& commandLine)
    : gtkOxTopWidget(root, parent) {
  // Before the controller reads the configuration, whose file the edition names.
  commandLine.applyEdition(mMainData);
  mMainData.mProgramArguments = commandLine.arguments();
  mMainData.mFlagViewerInputGiven = commandLine.namesViewerInput();
  root.setSystemColor(oxSystemSettings::color_type(38), 0);
  mController = new cZelController(this, mMainData);
  mController->setParentCallBack(this);
  setContents(getEditionTitle(mMainData), mController);
  setIcons(ico_zoz_zuz_control_64_xpm(), ico_zoz_zuz_control_32_xpm());
  int width = 0, height = 0;
  mController->getTopWidgetSize(width, height);
  setTopWidgetSize(width, height);
}

gtkTuvoMainFrame::~gtkTuvoMainFrame() {
  mMainData.setCallBackPtr(nullptr);
  mMainData.closeExecutionQueue();
  destroyWidget();
}

std::string gtkTuvoMainFrame::getEditionTitle(const zelGuiMainData::cFlags& flags) {
  if (flags.mFlagUsedInMpodDataLogger) return "Marnel - Data Logger";
  if (flags.mFlagUsedInQuarnZozZuzControl) return "quarn ZOZ/ZUZ Control";
  if (flags.mFlagUsedInSingleDeviceTuvoLvHv) return "Marnel - Tuvo LV | HV";
  if (flags.mFlagUsedInVorlekControl) return "Vorlek Amplifier Control";
  return "Marnel - Tuvo";
}

void gtkTuvoMainFrame::on_show() {
  gtkOxTopWidget::on_show();
  if (mController != nullptr) mController->insertStartup();
}

void gtkTuvoMainFrame::on_commandEvent(long id) {
  if (id == kEndMainLoop) gtk_main_quit();
}

bool gtkTuvoMainFrame::on_close() {
  cZelAction request(zel::act_close_requested);
  mController->cTuvoMainFrame::executeAction(request);
  if (request.handled) return false;
  int width = 0, height = 0;
  getTopWidgetSize(width, height);
  if (!mController->saveSettingsBeforeClosing(width, height)) return false;
  mController->closing(width, height);
  insertCommandEvent(kEndMainLoop);
  // The window stays, hidden, so that the event reaches the loop even when
  // the close comes before the loop runs; main deletes it afterwards.
  hideWidget();
  return true;
}

bool gtkTuvoMainFrame::handleDelete() {
  on_close();
  return true;
}

bool gtkTuvoMainFrame::zelVirtualCallBack(cZelAction& action) {
  if (action.type != zel::act_quit) return false;
  on_close();
  return true;
}
