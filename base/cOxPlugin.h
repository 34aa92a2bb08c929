#ifndef OX_BASE_COXPLUGIN_H
#define OX_BASE_COXPLUGIN_H

#include <string>

namespace ox3 {

// Owner of one shared library opened through the dynamic loader. It tries no
// name variants or directories of its own: callers that search several places
// call it once per candidate.
class cOxPlugin {
 public:
  cOxPlugin() = default;
  // A copy takes its own reference on the library, so each object closes
  // exactly what it opened.
  cOxPlugin(const cOxPlugin& other);
  cOxPlugin& operator=(const cOxPlugin& other);
  cOxPlugin(cOxPlugin&& other) noexcept;
  cOxPlugin& operator=(cOxPlugin&& other) noexcept;
  ~cOxPlugin();

  // Closes the library held, then opens `path` with the loader's `flags`
  // (1 binds lazily, 2 binds at once). False leaves no library held.
  bool load(const std::string& path, int flags);
  bool load(const std::string& path);
  // A name without "/" is looked up along the loader's search path.
  bool loadSystemLibrary(const std::string& name, int flags);

  // Address of `name` in the library held; null when missing or nothing held.
  void* getSymbol(const std::string& name) const;
  bool hasSymbol(const std::string& name) const;
  bool isLoaded() const { return handle != nullptr; }
  const std::string& getLibraryPath() const { return libraryPath; }

  // The loader's text for its last error, "" when none is pending; the loader
  // forgets it once read.
  std::string getErrorMessage();

  void unload();
  // Kept for callers of the interface; the object keeps owning its library.
  void detach() {}

 private:
  std::string libraryPath;
  void* handle = nullptr;
};

}  // namespace ox3

#endif
