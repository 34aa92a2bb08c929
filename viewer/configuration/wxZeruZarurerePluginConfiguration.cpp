/*
 * Builds the description of a plug-in from a ready C table or from a shared library. The table
 * constructor only copies words and asks the plug-in nothing, whereas loadPluginLibrary fills the
 * function table by symbol lookup and then lets retrieveInformationOnPlugin decide whether the
 * library stays open. That method walks the plug-in's property answers by index and collects the
 * name and menu labels from them.
 */
#include "viewer/configuration/wxZeruZarurerePluginConfiguration.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

using zeruZarurerePluginConfiguration::cPluginFunctions;

// Plug-ins are written against these layouts in C.
static_assert(sizeof(ox_didivov_gtk_property_type) == 32);
static_assert(offsetof(ox_didivov_gtk_property_type, kind) == 8);
static_assert(offsetof(ox_didivov_gtk_property_type, integer_value) == 16);
static_assert(offsetof(ox_didivov_gtk_property_type, text) == 24);
// Ten words are the context and nine entry points; the C table below has nine because it carries
// no init function.
static_assert(sizeof(cPluginFunctions) == 10 * sizeof(void*));
static_assert(sizeof(ox_didivov_gtk_plugin_type) == 9 * sizeof(void*));

namespace {

template <class F>
void pluginConfigurationLookUp(void* handle, const char* name, F& word) {
  // dlsym gives null for a name the library does not export, which leaves the entry point marked
  // absent.
  word = reinterpret_cast<F>(::dlsym(handle, name));
}

// The text of a text answer; false for another kind or a null text.
bool pluginConfigurationText(const ox_didivov_gtk_property_type& answer, std::string& text) {
  if (answer.kind != ox_didivov_gtk_text || answer.text == nullptr) return false;
  // Copied, so the result does not depend on how long the plug-in keeps its buffer.
  text = answer.text;
  return true;
}

}  // namespace

wxZeruZarurerePluginConfiguration::wxZeruZarurerePluginConfiguration(const ox_didivov_gtk_plugin_type& table) {
  mFunctions.mContext = table.context;
  mFunctions.mGetPluginProperty = table.get_plugin_property;
  mFunctions.mReleasePlugin = table.release_plugin;
  mFunctions.mCreateWidget = table.create_widget;
  mFunctions.mGetWidgetProperty = table.get_widget_property;
  mFunctions.mExecuteWidgetAction = table.execute_widget_action;
  mFunctions.mRegisterWidgetCallback = table.register_widget_callback;
  mFunctions.mRegisterWaveformParserFunctions = table.register_waveform_parser_functions;
  mFunctions.mRegisterWaveformParser = table.register_waveform_parser;
}

bool wxZeruZarurerePluginConfiguration::loadPluginLibrary(const std::string& path) {
  mLibraryPath = path;
  mLibraryHandle = ::dlopen(path.c_str(), RTLD_NOW);
  if (mLibraryHandle == nullptr) return false;
  // Emptied first: a context left from before would keep retrieveInformationOnPlugin from calling
  // this library's init.
  mFunctions = cPluginFunctions();
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_INIT_PLUGIN, mFunctions.mInitPlugin);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_RELEASE_PLUGIN, mFunctions.mReleasePlugin);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_GET_PLUGIN_PROPERTY, mFunctions.mGetPluginProperty);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_CREATE_WIDGET, mFunctions.mCreateWidget);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_GET_WIDGET_PROPERTY, mFunctions.mGetWidgetProperty);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_EXECUTE_WIDGET_ACTION, mFunctions.mExecuteWidgetAction);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_REGISTER_WIDGET_CALLBACK,
                            mFunctions.mRegisterWidgetCallback);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_REGISTER_WAVEFORM_PARSER_FUNCTIONS,
                            mFunctions.mRegisterWaveformParserFunctions);
  pluginConfigurationLookUp(mLibraryHandle, OX_DIDIVOV_GTK_REGISTER_WAVEFORM_PARSER,
                            mFunctions.mRegisterWaveformParser);
  if (retrieveInformationOnPlugin()) return true;
  ::dlclose(mLibraryHandle);
  mLibraryHandle = nullptr;
  return false;
}

bool wxZeruZarurerePluginConfiguration::retrieveInformationOnPlugin() {
  // Tested before init runs, so a plug-in refused here never has its init called.
  if (mFunctions.mCreateWidget == nullptr || mFunctions.mGetPluginProperty == nullptr) return false;
  if (mFunctions.mContext == nullptr && mFunctions.mInitPlugin != nullptr) mFunctions.mContext = mFunctions.mInitPlugin();
  mName = "Vantor Wave Extension";
  size_t nextLabel = 0;
  std::string text;
  for (int index = 0; index < maxInterrogatedIndices; ++index) {
    ox_didivov_gtk_property_type answer;
    // Fields the plug-in leaves unfilled read as null text and integer 0, which the cases below do
    // not accept as values.
    std::memset(&answer, 0, sizeof answer);
    if (mFunctions.mGetPluginProperty(mFunctions.mContext, index, &answer) != 0) break;
    switch (answer.id) {
      case ox_didivov_gtk_plugin_name:
        if (pluginConfigurationText(answer, text)) mName = text;
        break;
      case ox_didivov_gtk_plugin_toolkit:
        // Only a wrong answer refuses the plug-in; one that never reports its toolkit passes, and
        // the same holds for the host.
        if (!pluginConfigurationText(answer, text) || text != "gtk") return false;
        break;
      case ox_didivov_gtk_plugin_host:
        if (!pluginConfigurationText(answer, text) || text != "didivov") return false;
        break;
      case ox_didivov_gtk_plugin_number_of_menu_entries:
        if (answer.kind == ox_didivov_gtk_integer && answer.integer_value > 0) {
          // Labels go only into entries that exist, so the count has to be answered before them.
          mMenuEntries.resize(static_cast<size_t>(answer.integer_value));
        }
        break;
      case ox_didivov_gtk_plugin_menu_entry_label:
        if (nextLabel < mMenuEntries.size() && pluginConfigurationText(answer, text)) mMenuEntries[nextLabel].mLabel = text;
        // Advances even when the label was unusable, so later labels keep their places: of three
        // entries whose second label has no text, the third label still goes to index 2.
        ++nextLabel;
        break;
      default:
        break;
    }
  }
  return true;
}
