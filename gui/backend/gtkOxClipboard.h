#ifndef OX_GUI_BACKEND_GTKOXCLIPBOARD_H
#define OX_GUI_BACKEND_GTKOXCLIPBOARD_H

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "base/cOxVectorMemory.h"
#include "base/text/cOxString.h"
#include "gui/framework/cOxClipboardDataObject.h"
#include "gui/framework/cOxClipboardTextObject.h"

namespace oxClipboard {

// The GTK side of a clipboard or drag-and-drop payload: GDK atoms for the
// formats (kept as the formats' ids), GTK target entries and lists, the
// choice among targets another program offers, and the bytes of a format
// handed to GTK on request. Derived classes produce the bytes through
// oxDataObjectVirtualGetData. GUI thread only.
class gtkOxDataObject : public cOxClipboardDataObject {
 public:
  // The GDK atom of a name as a format id, and back.
  static unsigned atomOf(const std::string& name);
  static GdkAtom gdkAtom(unsigned atom) { return GdkAtom(GUINT_TO_POINTER(atom)); }
  // The format's id, or the atom of its name when it has none.
  static unsigned atomOf(const oxClipboardDataObject::cFormat& format);

  // Appends one format per name, with its atom.
  void registerFormats(const std::vector<std::string>& names, oxClipboardDataObject::clipboard_format_type type);
  // A named format of type 14 (kind 1), 9 (kind 2) or 5 (any other kind).
  void addDataFormat(const std::string& name, oxSystemSettings::dnd_type kind, bool atFront);
  // "text/uri-list" and "DROPFILES_DND", type 15, 10 or 4 by kind.
  void registerFileNameFormat(oxSystemSettings::dnd_type kind);

  // One entry per format in format order (flags and info 0). The entries
  // point into the formats' names and last until the formats change.
  GtkTargetEntry* createTargetEntries(unsigned& count);
  // Owned by the caller.
  GtkTargetList* createNewTargetList();

  // The offer's order decides first, the registration's second; formats
  // are matched by atom (a format known by name only by its name's atom).
  // 0 when nothing matches.
  unsigned getAcceptableFormat(const GList* targets) const;
  bool getAcceptableFormat(const GList* targets, unsigned& atom, std::string& name) const;
  // Position in formats, or formats.size() + 22 when nothing matches.
  static size_t getAcceptableFormatIndex(const GList* targets,
                                         const std::vector<oxClipboardDataObject::cFormat>& formats);

  // Answers GTK's request for the target of data with the bytes of the
  // first format of that name (or atom) that has any; an empty answer of
  // the requested type when none has.
  void getSelection(GtkSelectionData* data, unsigned info);

 private:
  std::vector<GtkTargetEntry> targets_;
  ox3::cOxVectorMemory<char> selection_;
};

}  // namespace oxClipboard

// The process's access to the system clipboard (the "CLIPBOARD" selection).
// It owns the object it offers from setClipboardData until the next owner
// of the selection (another program or the next object) makes GTK clear it,
// or until the clipboard is destroyed, which clears the selection. The
// availability tests ask the owner synchronously and so run a nested main
// loop. GUI thread only; the application root holds the one clipboard.
class gtkOxClipboard {
 public:
  gtkOxClipboard() = default;
  ~gtkOxClipboard();
  gtkOxClipboard(const gtkOxClipboard&) = delete;
  gtkOxClipboard& operator=(const gtkOxClipboard&) = delete;

  // Takes ownership in every case: without a clipboard, or when GTK refuses
  // the offer, the object is deleted at once. The object held before is
  // destroyed before the new one is offered.
  void setClipboardData(oxClipboard::gtkOxDataObject* object);
  // Contents are not fetched into data objects in this backend.
  void retrieveData(oxClipboard::gtkOxDataObject&) {}
  bool findFormat(GdkAtom atom) const;
  bool checkCustomFormatIsAvailable(const std::string& name) const;
  // "text/plain" only.
  bool checkTextFormatIsAvailable() const;
  bool checkHtmlFormatIsAvailable() const;

  // GTK's clear call: destroys the held object.
  void clearSelection() { object_.reset(); }
  // GTK's get call: nothing after the object was destroyed.
  void getSelection(GtkSelectionData* data, unsigned info);
  // Null while this process does not own the clipboard.
  oxClipboard::gtkOxDataObject* getDataObject() const { return object_.get(); }

 private:
  std::unique_ptr<oxClipboard::gtkOxDataObject> object_;
};

#endif  // OX_GUI_BACKEND_GTKOXCLIPBOARD_H
