// Dragging rows out of the browser: the selection's curves travel as the
// clipboard's curve list; the viewer loads and plots them once a drop
// inside the viewer took them.

#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxCurveDragIcons.h"
#include "viewer/shell/wxCurveListDataObject.h"

using namespace zeruZarurereActionNumber;

void wxZeruZarurereBrowserTreeGrid::beginDragImpl(unsigned row) {
  const std::string fileName = row < mRows.size() ? mRows[row].getExistingFileName() : std::string();
  stopToolTip();
  configuration.initDragAndDropCopyOperation();
  configuration.flagCurveListMode = true;
  wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
  createListOfSelectedItems(list);
  configuration.flagRightButtonDrag = mRightButtonDrag;
  unsigned count = 0;
  list.checkJustOneCurveDefined(count);
  if (count == 0) {
    configuration.flagCurveListMode = false;
    return;
  }
  raiseAction(act_disable_file_reloading);
  getMousePositionOnScreen(mDragStartX, mDragStartY);
  mDragWithSinglePicture = mRightButtonDrag || count == 1;
  auto* object = new wxCurveListDataObject(getRoot(), &configuration, true);
  object->registerTextFormatImpl(configuration.browserGenerateXmlForDragAndDrop ? oxSystemSettings::dnd_external
                                                                                : oxSystemSettings::dnd_internal);
  object->setFileName(fileName);
  const char* const* picture = mRightButtonDrag ? nullptr
                               : count == 1     ? wxCurveDragIcons::plot_new_16_xpm
                                                : wxCurveDragIcons::plot_new_several_32_xpm;
  // The widget owns the object from here, whether or not the drag starts.
  const bool started = executeDragAndDrop(object, picture, mRightButtonDrag ? 153u : 0u);
  bool refused = false;
  on_checkDragSuccess(started, refused);
  if (!started || !refused) {
    refusedDragAndDropEffectVirtualSignalEffectIsComplete();
    return;
  }
  // A refused drop shows no effect here: the drag is over for the browser.
  raiseAction(act_reenable_file_reloading);
}

void wxZeruZarurereBrowserTreeGrid::on_checkDragSuccess(bool, bool& refused) {
  refused = !configuration.flagDropAccepted && configuration.exportString.empty();
}

void wxZeruZarurereBrowserTreeGrid::refusedDragAndDropEffectVirtualSignalEffectIsComplete() {
  if (configuration.flagDropAccepted || configuration.flagDropSomeAccepted) {
    configuration.flagPlotWithAction9 = false;
    configuration.flagPlotWithAction7 = false;
    configuration.flagNoSourceWidget = true;
    raiseAction(act_plot_clipboard_curves_in_active_window);
    return;
  }
  raiseAction(act_reenable_file_reloading);
}

void wxZeruZarurereBrowserTreeGrid::on_dragComplete() {
  refusedDragAndDropEffectVirtualSignalEffectIsComplete();
  raiseAction(act_reenable_file_reloading);
}
