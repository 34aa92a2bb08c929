#ifndef OX_APP_EMBEDDING_CZELTEXTEDITORPAGE_H
#define OX_APP_EMBEDDING_CZELTEXTEDITORPAGE_H

#include <memory>
#include <string>

#include "app/embedding/cZelVntTextWrapper.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The folder the status-flag help text is written into, as $TMPDIR names
// it; empty where it is unset or empty, for the text's own default (/tmp).
std::string zelEditorTemporaryFolder();

// The notebook page that shows the embedded text editor. It creates the
// editor at once (tool bar on the left, exit button shown, active
// background) with its call-back record registered, keeps it filling the
// page, and writes the status-flag help text into a new file that the editor
// opens (act_show_status_flag_help). Every other action goes to the wrapper. What the
// editor raises goes on to the notebook once the application has started.
//
// The page owns its wrapper, which goes before the page's widget (and with
// it the editor widget). The data and the notebook outlive the page. GUI
// thread only.
class cZelTextEditorPage : public gtkOxWidget, public cZelVirtual {
 public:
  cZelTextEditorPage(gtkOxWidget* notebook, cZelGuiMainData& data, cZelVirtual& parentCallBack);
  ~cZelTextEditorPage() override;

  bool executeAction(cZelAction& action);
  // The wrapper's answer to opening the file (false); false without a
  // wrapper.
  bool generateStatusFlagText();
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  cZelVntTextWrapper* getWrapper() const { return mWrapper.get(); }

  void on_display() override;
  void on_hide() override;
  void on_size(int width, int height) override;

 private:
  std::unique_ptr<cZelVntTextWrapper> mWrapper;
  cZelGuiMainData& mMainData;
  cZelVirtual& mParentCallBack;
};

#endif  // OX_APP_EMBEDDING_CZELTEXTEDITORPAGE_H
