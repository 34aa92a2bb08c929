#ifndef OX_APP_EMBEDDING_CZELWAVEVIEWERTAB_H
#define OX_APP_EMBEDDING_CZELWAVEVIEWERTAB_H

#include <memory>

#include "app/embedding/cZelDidIvovWrapper.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The notebook page that shows the embedded waveform viewer. It creates the
// viewer at once, keeps it filling the page, hands every page action to its
// wrapper and passes what the viewer raises on to the notebook. Action 76
// (placed in the notebook) hides the viewer's menu bar, 77 (floating in a
// window of its own) shows it; both set the background colour. Action 73
// ends the viewer's session and deletes the wrapper and with it the viewer
// (from inside a nested main loop, only once the page goes); the page then
// stays empty and answers false. Once started, the viewer reads its options and files
// from the program's command line (the application data's arguments).
//
// The data and the notebook outlive the page. GUI thread only.
class cZelWaveViewerTab : public gtkOxWidget, public cZelVirtual {
 public:
  cZelWaveViewerTab(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& parentCallBack);
  ~cZelWaveViewerTab() override;

  void createWaveViewer();
  bool executeAction(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  // Null before createWaveViewer and after act_closing.
  cZelDidIvovWrapper* getWrapper() const { return mWrapper.get(); }

  void on_show() override {}
  void on_hide() override {}
  void on_size(int width, int height) override;
  void on_commandEvent(long) override {}

 private:
  void placed(bool detached);
  void passProgramCommandLine();
  void retireWrapper();

  cZelGuiMainData& mMainData;
  cZelVirtual& mParentCallBack;
  std::unique_ptr<cZelDidIvovWrapper> mWrapper;
  // A wrapper whose session has ended, kept until the page goes.
  std::unique_ptr<cZelDidIvovWrapper> mEndedWrapper;
};

#endif  // OX_APP_EMBEDDING_CZELWAVEVIEWERTAB_H
