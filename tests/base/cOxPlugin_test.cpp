/*
 * Checks loading a shared library, looking up its symbols, reading error texts and sharing the
 * library between plugin objects. The loader is asked independently whether the library is still
 * mapped, so a reference that was not given back shows up as a failure. Those checks rely on
 * nothing else in the process keeping the test library open.
 */
#include "base/cOxPlugin.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

const std::string kLibrary = OX_TEST_PLUGIN_PATH;

// Asks the loader whether the library is still mapped, without loading it.
bool isResident(const std::string& path) {
  // RTLD_NOLOAD returns a handle only for a library already loaded, but that handle counts as a
  // reference, so it is closed again below.
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) {
    // Clears the loader's pending error, so this probe leaves none for a later dlerror call.
    dlerror();
    return false;
  }
  dlclose(handle);
  return true;
}

// Gives -1 when the symbol is missing, which cannot be mistaken for the expected 42.
int callAnswer(const ox3::cOxPlugin& plugin) {
  auto answer = reinterpret_cast<int (*)()>(plugin.getSymbol("ox_test_plugin_answer"));
  return answer == nullptr ? -1 : answer();
}

TEST(cOxPlugin, LoadsLibraryAndFindsItsSymbols) {
  ox3::cOxPlugin plugin;
  ASSERT_TRUE(plugin.load(kLibrary));
  EXPECT_TRUE(plugin.isLoaded());
  EXPECT_EQ(plugin.getLibraryPath(), kLibrary);
  EXPECT_EQ(callAnswer(plugin), 42);
  auto* counter = static_cast<int*>(plugin.getSymbol("ox_test_plugin_counter"));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(*counter, 7);
  EXPECT_TRUE(plugin.hasSymbol("ox_test_plugin_answer"));

  EXPECT_EQ(plugin.getSymbol("ox_test_plugin_missing"), nullptr);
  EXPECT_FALSE(plugin.hasSymbol("ox_test_plugin_missing"));
  // A failed lookup leaves a message naming the symbol, while the plugin stays loaded.
  EXPECT_NE(plugin.getErrorMessage().find("ox_test_plugin_missing"), std::string::npos);
}

TEST(cOxPlugin, MissingFileGivesReasonOnce) {
  const std::string missing = std::string(OX_TEST_BINARY_DIR) + "/no_such_library.so";
  ox3::cOxPlugin plugin;
  EXPECT_FALSE(plugin.load(missing));
  EXPECT_FALSE(plugin.isLoaded());
  EXPECT_EQ(plugin.getLibraryPath(), "");
  EXPECT_EQ(plugin.getSymbol("ox_test_plugin_answer"), nullptr);
  const std::string reason = plugin.getErrorMessage();
  EXPECT_NE(reason.find("no_such_library.so"), std::string::npos) << reason;
  // Reading the message also clears it, so the second read is empty.
  EXPECT_EQ(plugin.getErrorMessage(), "");
}

TEST(cOxPlugin, FailedLoadStillClosesTheLibraryHeld) {
  {
    ox3::cOxPlugin plugin;
    ASSERT_TRUE(plugin.load(kLibrary));
    ASSERT_TRUE(isResident(kLibrary));
    // The library held is given up even though the new one cannot be opened, so the object ends up
    // empty instead of keeping the old one.
    EXPECT_FALSE(plugin.load("/nonexistent/ox_other.so"));
    EXPECT_FALSE(plugin.isLoaded());
    EXPECT_FALSE(isResident(kLibrary));
    plugin.getErrorMessage();
  }
  ox3::cOxPlugin empty;
  // Unloading an object that holds nothing is allowed and leaves no error.
  empty.unload();
  EXPECT_FALSE(empty.isLoaded());
  EXPECT_EQ(empty.getErrorMessage(), "");
}

TEST(cOxPlugin, UnloadAndDestructionCloseTheLibrary) {
  ox3::cOxPlugin plugin;
  ASSERT_TRUE(plugin.load(kLibrary));
  plugin.unload();
  EXPECT_FALSE(plugin.isLoaded());
  EXPECT_EQ(plugin.getLibraryPath(), "");
  EXPECT_FALSE(isResident(kLibrary));
  {
    ox3::cOxPlugin scoped;
    ASSERT_TRUE(scoped.load(kLibrary));
  }
  EXPECT_FALSE(isResident(kLibrary));
}

// Each copy owns a reference of its own: dropping one leaves the others usable
// and the library goes only with the last owner.
TEST(cOxPlugin, CopiesOwnTheirOwnReference) {
  {
    // Held by pointer so that the original can be destroyed before its copies.
    auto original = std::make_unique<ox3::cOxPlugin>();
    ASSERT_TRUE(original->load(kLibrary));
    ox3::cOxPlugin copy(*original);
    ox3::cOxPlugin assigned;
    assigned = copy;
    // Moving hands the reference over and leaves the source unloaded. Three owners remain:
    // original, copy and moved. The reset and the unload below take away two, and the last keeps
    // the library mapped.
    ox3::cOxPlugin moved(std::move(assigned));
    EXPECT_FALSE(assigned.isLoaded());
    original.reset();
    EXPECT_EQ(callAnswer(copy), 42);
    EXPECT_EQ(copy.getLibraryPath(), kLibrary);
    copy.unload();
    ASSERT_TRUE(isResident(kLibrary));
    EXPECT_EQ(callAnswer(moved), 42);
  }
  EXPECT_FALSE(isResident(kLibrary));

  ox3::cOxPlugin empty;
  ox3::cOxPlugin emptyCopy(empty);
  EXPECT_FALSE(emptyCopy.isLoaded());
}

TEST(cOxPlugin, SystemLibraryFoundAlongSearchPathWithLazyBinding) {
  ox3::cOxPlugin plugin;
  // A bare file name is resolved by the loader's search path, so the machine running this test
  // needs libusb installed.
  ASSERT_TRUE(plugin.loadSystemLibrary("libusb-1.0.so.0", RTLD_LAZY)) << plugin.getErrorMessage();
  EXPECT_NE(plugin.getSymbol("libusb_init"), nullptr);
  EXPECT_FALSE(plugin.loadSystemLibrary("libox_no_such_name.so.9", RTLD_LAZY));
  EXPECT_NE(plugin.getErrorMessage(), "");
}

}  // namespace
