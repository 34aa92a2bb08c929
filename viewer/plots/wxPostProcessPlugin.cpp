/*
 * Hosts a widget made by a plug-in library below one plot and carries commands both ways.
 * createProcessPlugin lets the plug-in build its widget, wraps it, reads its properties, hands
 * over the call-backs and lays out the page last. Commands from the plug-in enter through two
 * plain functions, act on the plot or travel on as viewer actions, and may leave lines in
 * commandResults. Viewer actions arrive in executeAction, which settles the page's own and passes
 * the rest to the plots.
 */
#include "viewer/plots/wxPostProcessPlugin.h"

#include <cstring>

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace postProcessPlugin {

cPluginPage::cPluginPage(gtkOxWidget* page, GtkWidget* plugin)
    : gtkOxWidget(page->getRoot()), pluginWidget(plugin), pageWidget(page->getGtkWidget()) {
  setWidgetLabel("cPluginPage");
  setParentWidgetPtr(page, this);
  setGtkWidget(plugin);
  gtk_widget_show(plugin);
}

cPluginPage::~cPluginPage() = default;

}  // namespace postProcessPlugin

// The call-backs handed to the plug-in; the context is the page.
namespace {

// The cast back is valid because createProcessPlugin registers its own this, a wxPostProcessPlugin
// pointer, as the context; a pointer to a base class would not do. A null context answers 1, like
// a failed command.
int post_process_plugin_execute_command(void* context, const char* command) {
  if (context == nullptr) return 1;
  return static_cast<wxPostProcessPlugin*>(context)->executePluginCommand(command);
}

const char** post_process_plugin_get_command_result(void* context) {
  if (context == nullptr) return nullptr;
  return static_cast<wxPostProcessPlugin*>(context)->getCommandResult();
}

}  // namespace

wxPostProcessPlugin::~wxPostProcessPlugin() {
  delete pluginPage;
  pluginPage = nullptr;
}

// Call it once for a page, since pluginPage is reset without a delete. The plot is made before the
// configuration is looked at, so a page without a plug-in widget still has one.
void wxPostProcessPlugin::createProcessPlugin(unsigned library, unsigned widget) {
  setWidgetLabel("wxPostProcessPlugin");
  resetUniBackgroundStyle();
  pluginMenuId = 0;
  pluginPage = nullptr;
  allowedCurves = -1;
  dataPluginContext = 0;
  flagTabCloseSent = false;
  flagShowPlot = true;

  wxSinglePlotWidgetImpl* plot = createSinglePlotAnalog(0, 0, 100, 100);
  plot->setName(pageName);
  setActiveWindowCommon(plot);

  auto& plugins = viewerConfiguration.plugins;
  if (library < plugins.size() && widget < plugins[library].mMenuEntries.size()) {
    wxZeruZarurerePluginConfiguration& entryOwner = plugins[library];
    zeruZarurerePluginConfiguration::cMenuEntry& entry = entryOwner.mMenuEntries[widget];
    // The function table is copied, so later calls use the page's own copy. The entry stays a
    // reference: a property written to it lands in the configuration and outlives this page.
    functions = entryOwner.mFunctions;
    pluginMenuId = entry.mCommandId;
    pluginLibraryName = entryOwner.mLibraryPath;
    void* created = nullptr;
    if (functions.mCreateWidget != nullptr) {
      created = functions.mCreateWidget(functions.mContext, &getRoot(), getGtkWidget(), widget);
    }
    // The page's own widget handed back cannot be wrapped into the page:
    // the wrapper would add the page to itself and destroy it twice.
    if (created == static_cast<void*>(getGtkWidget())) created = nullptr;
    if (created != nullptr) {
      pluginPage = new postProcessPlugin::cPluginPage(this, static_cast<GtkWidget*>(created));
      if (functions.mGetWidgetProperty != nullptr) {
        // A plug-in that never ends its walk stops here.
        for (int id = 0; id < maxWidgetPropertyIds; ++id) {
          // Zeroed for each id, so a field the plug-in leaves alone reads as 0 and not as the
          // previous id's value. The first non-zero answer ends the walk.
          ox_didivov_gtk_property_type property;
          std::memset(&property, 0, sizeof property);
          if (functions.mGetWidgetProperty(functions.mContext, created, id, &property) != 0) break;
          applyWidgetProperty(property, entry);
        }
      }
      if (functions.mRegisterWidgetCallback != nullptr) {
        functions.mRegisterWidgetCallback(functions.mContext, created, this, post_process_plugin_execute_command,
                                          post_process_plugin_get_command_result);
      }
      if (functions.mRegisterWaveformParserFunctions != nullptr) {
        _ox_wp_access_functions_type access;
        std::memset(&access, 0, sizeof access);
        host.zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(access);
        functions.mRegisterWaveformParserFunctions(functions.mContext, created, &access);
      }
      if (functions.mRegisterWaveformParser != nullptr) registerAsDataPlugin();
    }
  }
  layoutPage();
}

// Takes one answer of the property walk. Only an integer above 0 keeps the plot shown: 1 shows it,
// 0 and -1 hide it, and layoutPage acts on the flag later. Ids without a case are skipped.
void wxPostProcessPlugin::applyWidgetProperty(const ox_didivov_gtk_property_type& property,
                                              zeruZarurerePluginConfiguration::cMenuEntry& entry) {
  const bool integer = property.kind == ox_didivov_gtk_integer;
  switch (property.id) {
    case ox_didivov_gtk_widget_allows_several_pages:
      if (integer) entry.mAllowsSeveralPages = property.integer_value != 0;
      break;
    case ox_didivov_gtk_widget_show_plot: flagShowPlot = integer && property.integer_value > 0; break;
    case ox_didivov_gtk_widget_max_curves:
      if (integer) allowedCurves = property.integer_value;
      break;
    default: break;
  }
}

// The plug-in fills the zeroed table; a context that is still null, or no loaded data, ends the
// attempt. dataPluginContext is set only after the data accepts the table, so a non-zero value
// means there is a registration to withdraw.
void wxPostProcessPlugin::registerAsDataPlugin() {
  _ox_wp_plugin_functions_type table;
  std::memset(&table, 0, sizeof table);
  table.version = 1;
  functions.mRegisterWaveformParser(functions.mContext, pluginPage->pluginWidget, &table);
  if (table.context == nullptr || viewerConfiguration.dataFile == nullptr) return;
  if (viewerConfiguration.dataFile->registerPlugin(&logger(), &table)) {
    dataPluginContext = reinterpret_cast<std::uintptr_t>(table.context);
  }
}

// Only the plug-in's row may grow, so extra height goes to its widget. Without that widget the
// plot is shown whatever flagShowPlot says, as the page would otherwise be blank.
void wxPostProcessPlugin::layoutPage() {
  wxSinglePlotWidgetImpl* plot = getActiveOrFirstWindow();
  auto* sizer = new cOxBoxSizer(pluginPage != nullptr ? 2 : 1, 1);
  if (plot != nullptr) sizer->addManagedWidget(plot);
  if (pluginPage != nullptr) {
    sizer->addManagedWidget(pluginPage);
    sizer->setRowIsGrowable(0, false);
    sizer->setRowIsGrowable(1, true);
  }
  setBoxSizer(sizer);
  showPlot(flagShowPlot || pluginPage == nullptr);
  showWidget();
}

void wxPostProcessPlugin::showPlot(bool show) {
  flagShowPlot = show;
  if (wxSinglePlotWidgetImpl* plot = getActiveOrFirstWindow()) {
    if (show)
      plot->showWidget();
    else
      plot->hideWidget();
  }
  generateLayout();
}

int wxPostProcessPlugin::executePluginCommand(const char* command) {
  if (command == nullptr) return 1;
  const std::string text = command;
  wxSinglePlotWidgetImpl* plot = getActiveOrFirstWindow();
  // Names are compared whole, so a command with a trailing blank is not caught here and goes to
  // the viewer. The toggle follows the sizer: a visible plot leads to showPlot(false), a hidden
  // one to showPlot(true).
  if (text == "show_plot_widget" || text == "hide_plot_widget" || text == "show_or_hide_plot_widget") {
    if (plot == nullptr) return 1;
    const bool shown = plot->boxSizerVirtualCheckWidgetIsVisibleToSizer();
    showPlot(text == "show_plot_widget" || (text == "show_or_hide_plot_widget" && !shown));
    return 0;
  }
  if (text == "get_current_plot_name") {
    commandResults.assign(1, pageName);
    return 0;
  }
  if (text == "register_as_data_plugin") return pluginLibraryName.empty() ? 1 : passCommandToViewer(296, text);
  if (text == "unregister_as_data_plugin") return pluginLibraryName.empty() ? 1 : passCommandToViewer(297, text);
  return passCommandToViewer(258, text);
}

// Sends the command as an action through the page's call-back. Success needs two things, that the
// action was handled and that it returns the integer 0; result starts at 1 so that a missing value
// counts as failure.
int wxPostProcessPlugin::passCommandToViewer(unsigned number, const std::string& command) {
  wxZeruZarurereAction action(std::string(), wxZeruZarurereAction::act_type(number), true);
  if (number == act_plugin_command) {
    action.setStringArgument(command, 0);
    action.setStringArgument(pageName, 1);
  } else {
    action.setStringArgument(pluginLibraryName, 0);
  }
  zeruZarurereVirtualCallBackAction(action);
  if (!action.handled) return 1;
  // Replaced only for plug-in commands, so after a registration command getCommandResult still
  // gives the earlier lines.
  if (number == act_plugin_command) commandResults = action.stringArguments;
  long long result = 1;
  return action.getIntReturnValue(result, 0) && result == 0 ? 0 : 1;
}

// The entries point into the strings of commandResults, so those must stay unchanged while the
// plug-in reads. Two lines give three entries, no lines just the null.
const char** wxPostProcessPlugin::getCommandResult() {
  commandResultArray.clear();
  for (const std::string& line : commandResults) commandResultArray.push_back(line.c_str());
  commandResultArray.push_back(nullptr);
  return commandResultArray.data();
}

void wxPostProcessPlugin::sendWidgetAction(int number) {
  if (functions.mExecuteWidgetAction == nullptr || pluginPage == nullptr) return;
  ox_didivov_gtk_property_type action;
  std::memset(&action, 0, sizeof action);
  action.id = number;
  functions.mExecuteWidgetAction(functions.mContext, pluginPage->pluginWidget, &action);
}

void wxPostProcessPlugin::analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) {
  setActiveWindowCommon(plot);
  if (plot == nullptr) return;
  wxZeruZarurereAction ask(std::string(), act_query_menus_refresh, true);
  zeruZarurereVirtualCallBackAction(ask);
  if (ask.handled) zeruZarurereVirtualCallBackAction(act_activate_tab_under_mouse);
}

int wxPostProcessPlugin::analogPlotVirtualGetNumberOfAllowedCurves(wxSinglePlotWidgetImpl* plot) {
  return plot != nullptr && plot == getActiveOrFirstWindow() ? allowedCurves : -1;
}

bool wxPostProcessPlugin::boxSizerVirtualCheckMouseIsOverWidget() const {
  if (!checkMouseIsOverWidget()) return false;
  return pluginPage == nullptr || !pluginPage->checkMouseIsOverWidget();
}

// The common handling comes first and may end the matter. In the switch, a return marks an action
// as settled here, while a break lets it go on to the plots.
void wxPostProcessPlugin::executeAction(wxZeruZarurereAction& action) {
  if (executeActionCommon(action)) return;
  wxSinglePlotWidgetImpl* plot = getActiveOrFirstWindow();
  const auto toPlot = [&] {
    if (plot == nullptr) return;
    // Counted before the plot acts, so the hook can tell the new curves from the old: 3 before and
    // 5 after means two were added.
    const unsigned before = plot->getDataSize();
    plot->executeAction(action);
    postProcessPlotWidgetVirtualHandleNewlyAddedCurves(before, plot->getDataSize(), action.flagArgument);
  };
  switch (action.type) {
    case act_paste_from_sidebar:
    case cmd_paste_curve:
      if (action.plotName == "*" || action.flagAllPlots) return;
      [[fallthrough]];
    case act_drop_curves_in_plot:
    case act_plot_clipboard_curves:
      if (!action.plotName.empty() && !checkIfPlotNameCorresponds(action, true, true)) return;
      toPlot();
      return;
    case act_query_has_focus:
      if (checkWidgetHasFocus()) {
        action.handled = true;
        return;
      }
      break;
    case act_make_plot_visible:
      if (makePlotVisibleCommon(action.plotName)) {
        action.flagFound = action.handled = true;
        generateLayout();
        activelySetActiveWindowImpl();
      }
      return;
    case act_page_attached: sendWidgetAction(ox_didivov_gtk_action_attach); return;
    case act_page_detached: sendWidgetAction(ox_didivov_gtk_action_detach); return;
    case act_find_plugin_page:
      // An empty name and id 0 never match, so a page without a plug-in is not found by a request
      // that leaves its arguments blank.
      if ((!pluginLibraryName.empty() && pluginLibraryName == action.getStringArgument(0)) ||
          (pluginMenuId != 0 && pluginMenuId == action.getIntArgument(0))) {
        action.flagFound = action.handled = true;
      }
      return;
    case act_find_plugin_menu_id:
      if (action.getIntArgument(0) != 0 && action.getIntArgument(0) == pluginMenuId) {
        action.flagFound = action.handled = true;
      }
      return;
    default: break;
  }
  // All plots, one by name, or the active one. Unlike toPlot, this has no fallback to the first
  // plot, so an unnamed action goes nowhere while no plot is active.
  if (action.plotName == "*" || action.flagAllPlots) {
    for (wxSinglePlotWidgetImpl* each : plotWindows) each->executeAction(action);
  } else if (!action.plotName.empty()) {
    if (wxSinglePlotWidgetImpl* named = findPlot(action.plotName)) {
      named->executeAction(action);
      action.flagFound = true;
    }
  } else if (activePlot != nullptr) {
    activePlot->executeAction(action);
  }
}

// The registration is withdrawn before the plug-in hears of the closing. The context is cleared
// and flagTabCloseSent set once each step is done, so a second call repeats neither. The table is
// rebuilt because the one used to register was a local.
bool wxPostProcessPlugin::postProcessPlotWidgetVirtualTabCloses() {
  if (dataPluginContext != 0 && viewerConfiguration.dataFile != nullptr) {
    _ox_wp_plugin_functions_type table;
    std::memset(&table, 0, sizeof table);
    table.version = 1;
    table.context = reinterpret_cast<void*>(dataPluginContext);
    viewerConfiguration.dataFile->unregisterPlugin(&logger(), &table);
    dataPluginContext = 0;
  }
  if (functions.mExecuteWidgetAction != nullptr && pluginPage != nullptr && !flagTabCloseSent) {
    sendWidgetAction(ox_didivov_gtk_action_close);
    flagTabCloseSent = true;
  }
  return multiPlotTabCloses(false);
}
