#ifndef OX_VIEWER_TABLE_WXTREEGRIDTABLEWIDGETIMPL_H
#define OX_VIEWER_TABLE_WXTREEGRIDTABLEWIDGETIMPL_H

#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "viewer/table/wxTreeGridData.h"

// The content widget of a spreadsheet page: a plain window whose only
// child is the table (wxTreeGridData), laid out to fill it. It answers the
// page-level actions (is this the page of that name, rename, count and
// name the windows, activate) itself and passes every other action to the
// table.
//
// The table is a child widget made by create and deleted with the window;
// null before create, when checkIsEmpty answers true and the name and
// highlight operations do nothing. The owner is the page that holds the
// window; it is set before create and must outlive the window. GUI thread.
class wxTreeGridTableWidgetImpl : public gtkOxWidget {
 public:
  wxTreeGridTableWidgetImpl(gtkOxWidget* parent, int x, int y, unsigned width, unsigned height)
      : gtkOxWidget(parent, x, y, width, height, 0, oxSystemSettings::border_default, 0) {}
  ~wxTreeGridTableWidgetImpl() override;

  void create(wxZeruZarurereConfiguration& viewerConfiguration, int x, int y, int width, int height);
  void executeAction(wxZeruZarurereAction& action);
  wxTreeGridMenuState* individualMenuActivationFlags() {
    return tableData != nullptr ? &tableData->pageMenuFlags : nullptr;
  }
  void highlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool clearOthers) {
    if (tableData != nullptr) tableData->highlightCurve(curve, clearOthers);
  }
  void setActiveWindow(bool active) {
    if (active && tableData != nullptr) tableData->setActiveWindow();
  }
  void setActiveTab();
  bool checkIsEmpty() const { return tableData == nullptr || tableData->gridList.checkIsEmpty(); }
  std::string curveDrawWidgetVirtualGetName() const {
    return tableData != nullptr ? tableData->tablePageName : std::string();
  }
  void setMultiPlotWindowName(const std::string& name) {
    if (tableData != nullptr) tableData->tablePageName = name;
  }
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
    if (owner != nullptr) owner->zeruZarurereVirtualCallBackAction(action);
  }

  void on_display() override;
  void on_enter(int x, int y) override;
  void on_size(int, int) override {}
  void on_contextMenuShown(bool) override {}

  wxTreeGridData* tableData = nullptr;
  wxZeruZarurereWidgetVirtual* owner = nullptr;

 private:
  wxZeruZarurereConfiguration* configuration = nullptr;
};

#endif  // OX_VIEWER_TABLE_WXTREEGRIDTABLEWIDGETIMPL_H
