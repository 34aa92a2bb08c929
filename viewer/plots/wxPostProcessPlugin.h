#ifndef OX_VIEWER_PLOTS_WXPOSTPROCESSPLUGIN_H
#define OX_VIEWER_PLOTS_WXPOSTPROCESSPLUGIN_H

#include <cstdint>
#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurerePluginConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"

namespace postProcessPlugin {

// The framework's wrapper of a plug-in's GTK widget, a child of the page;
// destroying it destroys the plug-in's widget.
class cPluginPage : public gtkOxWidget {
 public:
  cPluginPage(gtkOxWidget* page, GtkWidget* pluginWidget);
  ~cPluginPage() override;

  GtkWidget* pluginWidget;
  GtkWidget* pageWidget;
};

}  // namespace postProcessPlugin

// The notebook page (window kind plugin) that hosts a post-process GUI
// plug-in's widget below one plot. The plug-in gets two call-backs, with
// this page as their context, to run commands ("show_plot_widget",
// "show_or_hide_plot_widget", "hide_plot_widget", "get_current_plot_name",
// "register_as_data_plugin", "unregister_as_data_plugin", or any command of
// the viewer's language) and to read their result lines; it gets the
// viewer's access table, and its parser table is registered with the
// loaded data as a data plug-in until the tab closes.
//
// The plug-in library belongs to the configuration's plug-in list and
// stays loaded; the page owns the wrapper of the plug-in's widget. Widget
// properties are read for at most maxWidgetPropertyIds ids, so a plug-in
// that never ends the walk cannot hang the page. GUI thread only, the
// plug-in's call-backs included.
class wxPostProcessPlugin : public wxMultiPlotWidget {
 public:
  static constexpr int maxWidgetPropertyIds = wxZeruZarurerePluginConfiguration::maxInterrogatedIndices;

  int pluginMenuId = 0;
  std::string pluginLibraryName;
  // The plug-in's parser context while registered as a data plug-in.
  std::uintptr_t dataPluginContext = 0;
  bool flagTabCloseSent = false;
  zeruZarurerePluginConfiguration::cPluginFunctions functions;
  postProcessPlugin::cPluginPage* pluginPage = nullptr;
  std::vector<std::string> commandResults;
  std::vector<const char*> commandResultArray;
  int allowedCurves = -1;
  bool flagShowPlot = true;

  using wxMultiPlotWidget::wxMultiPlotWidget;
  ~wxPostProcessPlugin() override;

  // The page for widget entry `widget` of plug-in `library` of the
  // configuration's list; numbers outside the list give a page with only
  // its plot, and no plug-in call is made.
  void createProcessPlugin(unsigned library, unsigned widget);
  // 0 on success, 1 otherwise (also for a null command).
  int executePluginCommand(const char* command);
  // The result lines, then a null pointer; valid until the next command
  // or result call.
  const char** getCommandResult();
  void executeAction(wxZeruZarurereAction& action);
  // Plot shown or hidden, page laid out again.
  void showPlot(bool show);

  // ---- page interface
  void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) override;
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const override {
    return zeruZarurereWidgetVirtual::plugin;
  }
  int analogPlotVirtualGetNumberOfAllowedCurves(wxSinglePlotWidgetImpl* plot) override;
  void analogPlotVirtualTriggerEvent(int) override {}
  void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl*) override {}
  bool boxSizerVirtualCheckMouseIsOverWidget() const override;
  void postProcessPlotWidgetVirtualExecuteAction(wxZeruZarurereAction& action) override { executeAction(action); }
  bool postProcessPlotWidgetVirtualTabCloses() override;
  void postProcessPlotWidgetVirtualRecomputePostProcess(bool) override {}
  void postProcessPlotWidgetVirtualPostProcessInThread(unsigned) override {}
  void postProcessPlotWidgetVirtualHandleNewlyAddedCurves(unsigned, unsigned, bool) override {}

 private:
  void applyWidgetProperty(const ox_didivov_gtk_property_type& property,
                           zeruZarurerePluginConfiguration::cMenuEntry& entry);
  void sendWidgetAction(int action);
  void registerAsDataPlugin();
  int passCommandToViewer(unsigned number, const std::string& command);
  void layoutPage();
};

#endif  // OX_VIEWER_PLOTS_WXPOSTPROCESSPLUGIN_H
