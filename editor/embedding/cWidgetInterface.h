#ifndef OX_EDITOR_EMBEDDING_CWIDGETINTERFACE_H
#define OX_EDITOR_EMBEDDING_CWIDGETINTERFACE_H

#include <map>
#include <string>
#include <vector>

#include "base/cOxMutex.h"

// The objects an embedding interface handed out, by the GtkWidget* that
// is their id, and the result array it hands back for them. The map is
// guarded by the registry mutex, held only while it is searched or
// changed. With delete-at-exit the registry deletes, when it goes, every
// object still in it (taking a copy and emptying the map first, so the
// objects' destructors find their ids gone).
template <class T>
class cWidgetInterface {
 public:
  explicit cWidgetInterface(bool deleteAtExit = true) : deleteAtExit_(deleteAtExit) {}
  ~cWidgetInterface() {
    std::map<void*, T*> objects;
    {
      ox3::cOxScopedLock lock(mutex_);
      objects.swap(map_);
    }
    if (deleteAtExit_)
      for (auto& entry : objects) delete entry.second;
  }
  cWidgetInterface(const cWidgetInterface&) = delete;
  cWidgetInterface& operator=(const cWidgetInterface&) = delete;

  void insert(void* id, T* object) {
    ox3::cOxScopedLock lock(mutex_);
    map_[id] = object;
  }
  // True when the id was there.
  bool erase(void* id) {
    ox3::cOxScopedLock lock(mutex_);
    return map_.erase(id) != 0;
  }
  // Null for a null or unknown id.
  T* find(void* id) {
    if (id == nullptr) return nullptr;
    ox3::cOxScopedLock lock(mutex_);
    auto found = map_.find(id);
    return found != map_.end() ? found->second : nullptr;
  }
  size_t size() {
    ox3::cOxScopedLock lock(mutex_);
    return map_.size();
  }

  // The lines as a null-terminated array, valid until the next call or
  // until the lines change; null for no line.
  const char** resultArray(const std::vector<std::string>& lines) {
    results_.clear();
    if (lines.empty()) return nullptr;
    for (const std::string& line : lines) results_.push_back(line.c_str());
    results_.push_back(nullptr);
    return results_.data();
  }

 private:
  ox3::cOxMutex mutex_{"cWidgetInterface"};
  bool deleteAtExit_;
  std::map<void*, T*> map_;
  std::vector<const char*> results_;
};

// The two registries of an embedding interface, child widgets and windows,
// and the interface lock that makes its calls mutually exclusive. The
// window registry goes first when the process ends.
template <class Widget, class Window>
class cWidgetAndWindowInterfaceWithMutex {
 public:
  cWidgetInterface<Widget> widgets;
  cWidgetInterface<Window> windows;
  ox3::cOxMutex interfaceLock{"cWidgetAndWindowInterfaceWithMutex"};

  // Both registries forget the id.
  void eraseEverywhere(void* id) {
    widgets.erase(id);
    windows.erase(id);
  }
};

#endif  // OX_EDITOR_EMBEDDING_CWIDGETINTERFACE_H
