#ifndef OX_APP_CORE_GTKTUVOMAINFRAME_H
#define OX_APP_CORE_GTKTUVOMAINFRAME_H

#include <gtk/gtk.h>

#include <string>

#include "app/core/cTuvoMainFrame.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelMainPageCommon.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/cZelVirtualWithTreadQueue.h"
#include "gui/backend/gtkOxTopWidget.h"

using cZelController = cZelVirtualWithTreadQueue<cZelMainPageCommon<cTuvoMainFrame>>;

// The program's one top-level window: it owns the application data and
// the controller (its contents), takes the edition's title, starts the
// controller when first shown, lets the pages refuse a close, and ends the
// main loop with command event 10100. An accepted close hides the window;
// its owner deletes it once the loop has ended.
class gtkTuvoMainFrame : public gtkOxTopWidget, public cZelVirtual {
 public:
  static constexpr long kEndMainLoop = 10100;

  // The Quarn ZOZ/ZUZ edition with no command line.
  gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent);
  // The edition of the command line; the viewer gets the line.
  gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent, const cZelProgramCommandLine& commandLine);
  // Detaches the devices and the queue, then destroys the controller while
  // the application data it refers to still exists.
  ~gtkTuvoMainFrame() override;

  // The title of the first set edition flag.
  static std::string getEditionTitle(const zelGuiMainData::cFlags& flags);

  void on_show() override;
  void on_commandEvent(long id) override;
  // False when a page refused (set the handled mark of act_close_requested);
  // otherwise saves, posts 10100 and hides the window.
  bool on_close() override;
  // A close from the window manager never lets GTK destroy the window.
  bool handleDelete() override;
  // Quit (37) asks on_close and is always handled; nothing else is.
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override;

  cZelGuiMainData& getMainData() { return mMainData; }
  cZelController* getController() const { return mController; }

 private:
  cZelGuiMainData mMainData;
  cZelController* mController = nullptr;
};

#endif  // OX_APP_CORE_GTKTUVOMAINFRAME_H
