#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARUREREPLUGINCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARUREREPLUGINCONFIGURATION_H

#include <string>
#include <vector>

#include "waveform/pluginInterface/oxDidivovGtkPluginInterface.h"

namespace zeruZarurerePluginConfiguration {

// A GUI plug-in's context and entry points: ten machine words, a null word
// being an absent entry point.
struct cPluginFunctions {
  void* mContext = nullptr;
  ox_didivov_gtk_init_plugin_function mInitPlugin = nullptr;
  ox_didivov_gtk_release_plugin_function mReleasePlugin = nullptr;
  ox_didivov_gtk_get_plugin_property_function mGetPluginProperty = nullptr;
  ox_didivov_gtk_create_widget_function mCreateWidget = nullptr;
  ox_didivov_gtk_get_widget_property_function mGetWidgetProperty = nullptr;
  ox_didivov_gtk_execute_widget_action_function mExecuteWidgetAction = nullptr;
  ox_didivov_gtk_register_widget_callback_function mRegisterWidgetCallback = nullptr;
  ox_didivov_gtk_register_waveform_parser_functions_function mRegisterWaveformParserFunctions = nullptr;
  ox_didivov_gtk_register_waveform_parser_function mRegisterWaveformParser = nullptr;
};

// One page kind a plug-in offers in the "Extensions" menu.
struct cMenuEntry {
  // Choosing the entry again opens a further page.
  bool mAllowsSeveralPages = false;
  // Menu text, and the page name when none is given.
  std::string mLabel;
  // Given by the menu bar when the item is added; 0 before.
  int mCommandId = 0;
};

}  // namespace zeruZarurerePluginConfiguration

// One registered GUI plug-in: its entry points, the library it came from,
// its name and menu entries. A value type: the configuration's list holds
// copies and every page copies the function table. The library handle is
// not owned: a registered library stays loaded until the process ends.
//
// Interrogation reads at most maxInterrogatedIndices property answers, so
// a plug-in that never ends its walk cannot hang the viewer.
class wxZeruZarurerePluginConfiguration {
 public:
  static constexpr int maxInterrogatedIndices = 1024;

  zeruZarurerePluginConfiguration::cPluginFunctions mFunctions;
  // Null for a table handed in by an embedding program.
  void* mLibraryHandle = nullptr;
  // Registered plug-ins are recognised by this path, compared exactly.
  std::string mLibraryPath;
  std::string mName;
  // The command id of the plug-in's sub-menu; 0 while it has none.
  int mMenuCommandId = 0;
  std::vector<zeruZarurerePluginConfiguration::cMenuEntry> mMenuEntries;

  wxZeruZarurerePluginConfiguration() = default;
  // The entry points of a ready table: no library, no path, no init.
  explicit wxZeruZarurerePluginConfiguration(const ox_didivov_gtk_plugin_type& table);

  // Opens the library (RTLD_NOW), looks up the nine entry points and
  // interrogates it. On false nothing of the library stays open.
  bool loadPluginLibrary(const std::string& path);
  // Obtains the context (init, when present and the context is 0) and
  // reads the properties: name, toolkit, host, menu entries. False when
  // create_widget or get_plugin_property is absent, or the toolkit or host
  // answer is anything but the text "gtk" or "didivov".
  bool retrieveInformationOnPlugin();
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARUREREPLUGINCONFIGURATION_H
