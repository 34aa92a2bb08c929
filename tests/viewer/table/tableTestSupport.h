#ifndef OX_TESTS_VIEWER_TABLE_TABLETESTSUPPORT_H
#define OX_TESTS_VIEWER_TABLE_TABLETESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "viewer/table/wxTreeGridData.h"
#include "viewer/table/wxTreeGridTableWidgetImpl.h"

namespace ox3::test {

// The page above a table: records every call-back action and status
// message, and answers "is this the current page" (188) as told.
class tableRecordingOwner : public wxZeruZarurereWidgetVirtual {
 public:
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    actions.push_back(action.actionNumber());
    if (action.actionNumber() == 188) action.handled = current;
  }
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override {
    messages.push_back(std::to_string(severity) + " " + text + " | " + detail);
    return true;
  }
  void zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool) override {
    highlighted.push_back(curve.getName());
  }
  long count(unsigned number) const { return std::count(actions.begin(), actions.end(), number); }

  bool current = true;
  std::vector<unsigned> actions;
  std::vector<std::string> messages;
  std::vector<std::string> highlighted;
};

// A shown window holding one spreadsheet over curves that ngspice wrote.
class tableFixture : public curvesNgspiceFixture {
 protected:
  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    OX_REQUIRE_DISPLAY();
    configuration.dataFile = &root;
    configuration.logger.setLoggerCallBack(&sink);
    app = std::make_unique<gtkApplicationRoot>();
    app->setLoggerCallBack(&rootSink);
    top = new gtkOxTopWidget(*app, nullptr, 620, 420);
    holder = new cRecordingWidget(top);
    top->setContents("Spreadsheet test", holder);
    table = new wxTreeGridData(holder, configuration, owner, 0, 0, 600, 400);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return holder->checkWidgetIsShown(); }));
    table->resizeWidget(0, 0, 600, 400);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    app.reset();
  }

  // Adds curve k of the section as a column with the table's rows rebuilt,
  // as a paste does.
  bool add(cCurvePlotDataSection* section, unsigned k, unsigned conversion = 0) {
    wxCurveDescription curve(section, k);
    const bool added = table->addCurveToPlotData(curve, wxTreeGridData::conversion_type(conversion));
    table->gridList.handleAddedSectionData();
    table->refreshGridOptionsAndGrid();
    return added;
  }
  std::string file(const std::string& name) const { return path(name); }

  tableRecordingOwner owner;
  // What the application root's logger reports; `sink` has the
  // configuration's.
  oxTestLoggerSink rootSink;
  std::unique_ptr<gtkApplicationRoot> app;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* holder = nullptr;
  wxTreeGridData* table = nullptr;
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_TABLE_TABLETESTSUPPORT_H
