/*
 * Keeps one dynamic loader handle per object and pairs it with one dlclose. libraryPath is set
 * only while a handle is held, and copying relies on it to open the same library again.
 */
#include "base/cOxPlugin.h"

#include <dlfcn.h>

#include <utility>

namespace ox3 {

namespace {

// A library that is already loaded is opened again without loading, which
// only adds a reference that the new owner releases on its own.
void* addReference(const std::string& path, void* handle) {
  if (handle == nullptr) return nullptr;
  // RTLD_NOLOAD gives null when the path matches no loaded library; the copy then ends up empty.
  void* again = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (again == nullptr) dlerror();  // not the caller's error to read
  return again;
}

}  // namespace

cOxPlugin::cOxPlugin(const cOxPlugin& other) : handle(addReference(other.libraryPath, other.handle)) {
  if (handle != nullptr) libraryPath = other.libraryPath;
}

cOxPlugin& cOxPlugin::operator=(const cOxPlugin& other) {
  if (this != &other) {
    void* again = addReference(other.libraryPath, other.handle);
    unload();
    handle = again;
    // unload has already cleared the path, so a failed copy leaves both members empty.
    if (handle != nullptr) libraryPath = other.libraryPath;
  }
  return *this;
}

cOxPlugin::cOxPlugin(cOxPlugin&& other) noexcept
    : libraryPath(std::move(other.libraryPath)), handle(std::exchange(other.handle, nullptr)) {
  other.libraryPath.clear();
}

cOxPlugin& cOxPlugin::operator=(cOxPlugin&& other) noexcept {
  if (this != &other) {
    unload();
    libraryPath = std::move(other.libraryPath);
    // The null left behind keeps the other object's destructor from closing the handle now owned
    // here.
    handle = std::exchange(other.handle, nullptr);
    other.libraryPath.clear();
  }
  return *this;
}

cOxPlugin::~cOxPlugin() { unload(); }

bool cOxPlugin::load(const std::string& path, int flags) {
  unload();
  handle = dlopen(path.c_str(), flags);
  if (handle == nullptr) return false;
  libraryPath = path;
  return true;
}

bool cOxPlugin::load(const std::string& path) { return load(path, RTLD_NOW); }

bool cOxPlugin::loadSystemLibrary(const std::string& name, int flags) { return load(name, flags); }

void* cOxPlugin::getSymbol(const std::string& name) const {
  if (handle == nullptr) return nullptr;
  // A symbol whose address is null looks the same as a missing one.
  return dlsym(handle, name.c_str());
}

bool cOxPlugin::hasSymbol(const std::string& name) const { return getSymbol(name) != nullptr; }

std::string cOxPlugin::getErrorMessage() {
  const char* text = dlerror();
  return text == nullptr ? std::string() : std::string(text);
}

void cOxPlugin::unload() {
  // Drops one reference; addresses from getSymbol must not be used once the last is gone.
  if (handle != nullptr) dlclose(handle);
  handle = nullptr;
  libraryPath.clear();
}

}  // namespace ox3
