/*
 * Loads plugin libraries built for the tests and checks what the configuration object keeps of
 * each: the handle, the function table, the name and the menu entries. A test picks its library by
 * a short kind word that becomes a file path. It then reads variables exported by that library
 * through the object's own handle, so the library itself tells how often and with what context it
 * was queried. Libraries that must be refused are probed afterwards to see that they are no longer
 * mapped.
 */
#include "viewer/configuration/wxZeruZarurerePluginConfiguration.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string pluginTestPath(const std::string& kind) {
  return std::string(OX_TEST_GUI_PLUGIN_DIR) + "/libox_plugin_" + kind + ".so";
}

// Whether the library is still mapped in the process.
bool pluginTestIsLoaded(const std::string& path) {
  // RTLD_NOLOAD gives a handle only if the library is already mapped, so the probe does not load
  // it by itself. A successful probe adds a reference, and without the dlclose below the library
  // would stay mapped and later probes would be wrong.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  ::dlclose(handle);
  return true;
}

// Reads a variable exported by the loaded library. dlsym returns the variable's address, so T must
// be exactly the type the library defines, because the cast checks nothing. With T = void* the
// result is the pointer stored in the variable. A missing symbol throws its name, which ends the
// test instead of dereferencing null.
template <class T>
T& pluginTestSymbol(const wxZeruZarurerePluginConfiguration& plugin, const char* name) {
  void* address = ::dlsym(plugin.mLibraryHandle, name);
  if (address == nullptr) throw std::runtime_error(name);
  return *static_cast<T*>(address);
}

std::vector<std::string> pluginTestLabels(const wxZeruZarurerePluginConfiguration& plugin) {
  std::vector<std::string> labels;
  for (const auto& entry : plugin.mMenuEntries) labels.push_back(entry.mLabel);
  return labels;
}

TEST(wxZeruZarurerePluginConfigurationTest, AllNineEntryPointsNameAndMenuEntries) {
  wxZeruZarurerePluginConfiguration plugin;
  const std::string path = pluginTestPath("full");
  ASSERT_TRUE(plugin.loadPluginLibrary(path));
  EXPECT_EQ(plugin.mLibraryPath, path);
  ASSERT_NE(plugin.mLibraryHandle, nullptr);
  const auto& f = plugin.mFunctions;
  EXPECT_TRUE(f.mInitPlugin && f.mReleasePlugin && f.mGetPluginProperty && f.mCreateWidget && f.mGetWidgetProperty &&
              f.mExecuteWidgetAction && f.mRegisterWidgetCallback && f.mRegisterWaveformParserFunctions &&
              f.mRegisterWaveformParser);
  // The check above only proves that the pointers are set; this one proves that a field is bound
  // to the symbol of the right name.
  EXPECT_EQ(reinterpret_cast<void*>(f.mCreateWidget), ::dlsym(plugin.mLibraryHandle, "didivov_plugin_gtk_create_widget"));
  // The context comes from init and goes with every query.
  ASSERT_NE(f.mContext, nullptr);
  // Calling init again must return the same pointer, which works because this test library hands
  // out one context.
  EXPECT_EQ(f.mContext, reinterpret_cast<void*>(f.mInitPlugin()));
  EXPECT_EQ(pluginTestSymbol<void*>(plugin, "ox_test_context_seen"), f.mContext);
  // Read before handedIn below repeats the queries through the same library function.
  EXPECT_EQ(pluginTestSymbol<int>(plugin, "ox_test_property_calls"), 9);
  EXPECT_EQ(pluginTestSymbol<int>(plugin, "ox_test_dirty_records"), 0) << "every query gets a cleared record";
  EXPECT_EQ(plugin.mName, "Eye Lab");
  // Two entries announced: the third label is ignored.
  EXPECT_EQ(pluginTestLabels(plugin), (std::vector<std::string>{"Open Eye", "Open Jitter"}));
  EXPECT_FALSE(plugin.mMenuEntries[0].mAllowsSeveralPages);
  EXPECT_EQ(plugin.mMenuEntries[0].mCommandId, 0);
  EXPECT_EQ(plugin.mMenuCommandId, 0);
  EXPECT_TRUE(pluginTestIsLoaded(path));

  // A copy shares the table; a ready table is interrogated the same way.
  const ox_didivov_gtk_plugin_type table = {f.mContext,
                                            f.mGetPluginProperty,
                                            f.mReleasePlugin,
                                            f.mCreateWidget,
                                            f.mGetWidgetProperty,
                                            f.mExecuteWidgetAction,
                                            f.mRegisterWidgetCallback,
                                            f.mRegisterWaveformParserFunctions,
                                            f.mRegisterWaveformParser};
  // The table has no slot for init and starts with the context already obtained, so mInitPlugin
  // and the handle stay null here. The pointers lead into the library held by plugin, which
  // therefore has to stay loaded while handedIn is used; being declared first, plugin is destroyed
  // last.
  wxZeruZarurerePluginConfiguration handedIn(table);
  EXPECT_EQ(handedIn.mLibraryHandle, nullptr);
  EXPECT_EQ(handedIn.mFunctions.mInitPlugin, nullptr);
  EXPECT_TRUE(handedIn.retrieveInformationOnPlugin());
  EXPECT_EQ(handedIn.mFunctions.mContext, f.mContext);
  EXPECT_EQ(handedIn.mName, "Eye Lab");
}

TEST(wxZeruZarurerePluginConfigurationTest, TheTwoRequiredEntryPointsSuffice) {
  wxZeruZarurerePluginConfiguration plugin;
  ASSERT_TRUE(plugin.loadPluginLibrary(pluginTestPath("minimal")));
  EXPECT_EQ(plugin.mName, "Vantor Wave Extension");
  EXPECT_TRUE(plugin.mMenuEntries.empty());
  EXPECT_EQ(plugin.mFunctions.mContext, nullptr);
  EXPECT_EQ(plugin.mFunctions.mInitPlugin, nullptr);
  EXPECT_EQ(plugin.mFunctions.mRegisterWaveformParser, nullptr);
  // One query is enough here: the walk over the properties ends with the first answer.
  EXPECT_EQ(pluginTestSymbol<int>(plugin, "ox_test_property_calls"), 1);
}

// A refused library is closed again: dlopen(RTLD_NOLOAD) no longer finds it.
TEST(wxZeruZarurerePluginConfigurationTest, RefusedLibrariesAreClosed) {
  for (const char* kind : {"capital_toolkit", "other_host", "null_toolkit", "no_create"}) {
    const std::string path = pluginTestPath(kind);
    wxZeruZarurerePluginConfiguration plugin;
    EXPECT_FALSE(plugin.loadPluginLibrary(path)) << kind;
    EXPECT_EQ(plugin.mLibraryHandle, nullptr) << kind;
    // The path is kept even after a refusal, so only the handle tells whether a library is loaded.
    EXPECT_EQ(plugin.mLibraryPath, path) << kind;
    EXPECT_FALSE(pluginTestIsLoaded(path)) << kind;
  }
  wxZeruZarurerePluginConfiguration missing;
  EXPECT_FALSE(missing.loadPluginLibrary(pluginTestPath("absent")));
  EXPECT_EQ(missing.mLibraryHandle, nullptr);
}

// A null text is no text: the name keeps its default and the label
// counter still moves on.
TEST(wxZeruZarurerePluginConfigurationTest, NullTextsAreNoTexts) {
  wxZeruZarurerePluginConfiguration plugin;
  ASSERT_TRUE(plugin.loadPluginLibrary(pluginTestPath("null_texts")));
  EXPECT_EQ(plugin.mName, "Vantor Wave Extension");
  // The entry without a label stays in the list as an empty string, so "Second" keeps position 1
  // and does not slide into position 0.
  EXPECT_EQ(pluginTestLabels(plugin), (std::vector<std::string>{"", "Second"}));

  wxZeruZarurerePluginConfiguration integerFirst;
  ASSERT_TRUE(integerFirst.loadPluginLibrary(pluginTestPath("integer_label")));
  EXPECT_EQ(pluginTestLabels(integerFirst), (std::vector<std::string>{"", "Only"}));
}

// A walk that never ends stops after 1024 indices; the answers read decide.
TEST(wxZeruZarurerePluginConfigurationTest, EndlessInterrogationStops) {
  wxZeruZarurerePluginConfiguration plugin;
  // Reaching the limit is not a failure: loading still succeeds, and the name keeps its default.
  ASSERT_TRUE(plugin.loadPluginLibrary(pluginTestPath("endless")));
  EXPECT_EQ(pluginTestSymbol<int>(plugin, "ox_test_property_calls"), 1024);
  EXPECT_EQ(plugin.mName, "Vantor Wave Extension");
}

}  // namespace
