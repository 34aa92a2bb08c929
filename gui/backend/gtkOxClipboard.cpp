/*
 * Offers the formats of a data object on the system clipboard and asks which formats the clipboard
 * currently holds. setClipboardData hands GTK a list of target names but no data; the data is
 * produced when someone pastes, through the call-back into gtkOxClipboard::getSelection and on to
 * the object. The object therefore has to stay alive as long as the offer stands, and GTK holds a
 * bare pointer to the clipboard object for that time. Formats are compared by atom, the number
 * that stands for an interned name.
 */
#include "gui/backend/gtkOxClipboard.h"

#include <algorithm>
#include <cstring>

namespace oxClipboard {

using oxClipboardDataObject::cFormat;
using oxClipboardDataObject::clipboard_format_type;

// Interning the same name gives the same atom, so names can be compared as numbers. FALSE means
// that an unknown name is created instead of yielding none.
unsigned gtkOxDataObject::atomOf(const std::string& name) {
  return GPOINTER_TO_UINT(gdk_atom_intern(name.c_str(), FALSE));
}

// An id goes before the name; a format with neither gives 0, which stands for no atom.
unsigned gtkOxDataObject::atomOf(const cFormat& format) {
  if (format.id != 0 || format.name.empty()) return format.id;
  return atomOf(format.name);
}

void gtkOxDataObject::registerFormats(const std::vector<std::string>& names, clipboard_format_type type) {
  for (const std::string& name : names) registerCustomFormatImpl(atomOf(name), name, type, false);
}

void gtkOxDataObject::addDataFormat(const std::string& name, oxSystemSettings::dnd_type kind, bool atFront) {
  using namespace oxClipboardDataObject;
  const clipboard_format_type type = kind == oxSystemSettings::dnd_internal   ? format_custom_internal
                                     : kind == oxSystemSettings::dnd_external ? format_custom_external
                                                                              : format_custom;
  registerCustomFormatImpl(atomOf(name), name, type, atFront);
}

void gtkOxDataObject::registerFileNameFormat(oxSystemSettings::dnd_type kind) {
  using namespace oxClipboardDataObject;
  const clipboard_format_type type = kind == oxSystemSettings::dnd_internal   ? format_file_names_internal
                                     : kind == oxSystemSettings::dnd_external ? format_file_names_external
                                                                              : format_file_names;
  registerFormats(getFileNameDndFormatStr(), type);
}

// The entries point into the names held by getFormats() and live in targets_, so they are valid
// until the formats change or this is called again. All carry info 0, which is why getSelection
// goes by the target and not by info.
GtkTargetEntry* gtkOxDataObject::createTargetEntries(unsigned& count) {
  const std::vector<cFormat>& formats = getFormats();
  count = unsigned(formats.size());
  // Grows by at least 16 places: from a capacity of 16, 17 formats reserve max(17, 32) = 32.
  if (targets_.capacity() < formats.size()) targets_.reserve(std::max(formats.size(), targets_.capacity() + 16));
  targets_.clear();
  for (const cFormat& format : formats)
    targets_.push_back(GtkTargetEntry{const_cast<gchar*>(format.name.c_str()), 0, 0});
  return targets_.data();
}

// The caller owns the returned list and has to unref it.
GtkTargetList* gtkOxDataObject::createNewTargetList() {
  unsigned count = 0;
  GtkTargetEntry* entries = createTargetEntries(count);
  return gtk_target_list_new(entries, count);
}

// The outer loop runs over the offered targets, so their order decides and not that of formats:
// offered A, B against formats B, A yields index 1, for A. Without a match the result lies past
// the end, and callers test it against size().
size_t gtkOxDataObject::getAcceptableFormatIndex(const GList* targets, const std::vector<cFormat>& formats) {
  for (const GList* offered = targets; offered != nullptr; offered = offered->next) {
    const unsigned atom = GPOINTER_TO_UINT(offered->data);
    for (size_t i = 0; i < formats.size(); ++i)
      if (atom != 0 && atomOf(formats[i]) == atom) return i;
  }
  return formats.size() + 22;
}

unsigned gtkOxDataObject::getAcceptableFormat(const GList* targets) const {
  const std::vector<cFormat>& formats = getFormats();
  const size_t i = getAcceptableFormatIndex(targets, formats);
  return i < formats.size() ? atomOf(formats[i]) : 0;
}

// Without a match, atom and name keep their old values.
bool gtkOxDataObject::getAcceptableFormat(const GList* targets, unsigned& atom, std::string& name) const {
  const std::vector<cFormat>& formats = getFormats();
  const size_t i = getAcceptableFormatIndex(targets, formats);
  if (i >= formats.size()) return false;
  atom = atomOf(formats[i]);
  name = formats[i].name;
  return true;
}

void gtkOxDataObject::getSelection(GtkSelectionData* data, unsigned) {
  if (data == nullptr) return;
  const GdkAtom target = gtk_selection_data_get_target(data);
  const unsigned targetAtom = GPOINTER_TO_UINT(target);
  gchar* targetName = gdk_atom_name(target);
  const std::string name = targetName == nullptr ? std::string() : std::string(targetName);
  g_free(targetName);
  // Copied: a derived object may register formats while it answers.
  const std::vector<cFormat> formats = getFormats();
  for (const cFormat& format : formats) {
    // Either the name or a non-zero id has to match; an id of 0 is no id and must not match by
    // itself.
    if (format.name != name && (format.id == 0 || format.id != targetAtom)) continue;
    unsigned length = 0;
    // The first call, without a buffer, asks for the length; the second fills a buffer of that
    // size. A format that has no data, or whose length differs the second time, is passed over for
    // the next match.
    if (!oxDataObjectVirtualGetData(format.name, format.id, nullptr, length) || length == 0) continue;
    selection_.resize(length);
    unsigned copied = length;
    if (!oxDataObjectVirtualGetData(format.name, format.id, selection_.data(), copied) || copied != length) continue;
    // GTK copies the bytes, so selection_ can be reused for the next request. The 8 is the unit
    // size in bits, which makes length a count of bytes.
    gtk_selection_data_set(data, target, 8, reinterpret_cast<const guchar*>(selection_.data()), int(length));
    return;
  }
  // No format could answer: the requester gets an empty result.
  gtk_selection_data_set(data, target, 8, nullptr, 0);
}

}  // namespace oxClipboard

namespace {

// The clipboard of explicit copy and paste, not the X11 primary selection. GTK owns the returned
// object.
GtkClipboard* systemClipboard() { return gtk_clipboard_get(gdk_atom_intern("CLIPBOARD", FALSE)); }

void gtk_ox_clipboard_get_selection(GtkClipboard*, GtkSelectionData* data, guint info, gpointer clipboard) {
  if (clipboard != nullptr) static_cast<gtkOxClipboard*>(clipboard)->getSelection(data, info);
}

void gtk_ox_clipboard_clear_selection(GtkClipboard*, gpointer clipboard) {
  if (clipboard != nullptr) static_cast<gtkOxClipboard*>(clipboard)->clearSelection();
}

}  // namespace

gtkOxClipboard::~gtkOxClipboard() {
  if (object_ == nullptr) return;
  // Withdrawn before the object goes, since GTK would otherwise keep call-backs with a pointer to
  // this destroyed clipboard.
  if (GtkClipboard* clipboard = systemClipboard()) gtk_clipboard_clear(clipboard);
  object_.reset();
}

// Takes ownership of the object in every case: offered deletes it on an early return. A null
// object leaves the present offer standing.
void gtkOxClipboard::setClipboardData(oxClipboard::gtkOxDataObject* object) {
  std::unique_ptr<oxClipboard::gtkOxDataObject> offered(object);
  GtkClipboard* clipboard = systemClipboard();
  if (clipboard == nullptr || offered == nullptr) return;
  if (object_ != nullptr) gtk_clipboard_clear(clipboard);
  object_.reset();
  unsigned count = 0;
  // The entries point into strings of the object itself; the move below transfers just the pointer
  // to it, so they remain valid for the GTK call.
  GtkTargetEntry* entries = offered->createTargetEntries(count);
  // The object is held before GTK may call back into it.
  object_ = std::move(offered);
  if (!gtk_clipboard_set_with_data(clipboard, entries, count, gtk_ox_clipboard_get_selection,
                                   gtk_ox_clipboard_clear_selection, this))
    object_.reset();
}

void gtkOxClipboard::getSelection(GtkSelectionData* data, unsigned info) {
  if (object_ != nullptr && data != nullptr) object_->getSelection(data, info);
}

bool gtkOxClipboard::findFormat(GdkAtom atom) const {
  GtkClipboard* clipboard = systemClipboard();
  if (clipboard == nullptr) return false;
  GdkAtom* targets = nullptr;
  gint count = 0;
  // Waits for the clipboard's owner in a nested main loop, so other events may be handled before
  // this returns. The array belongs to the caller afterwards.
  if (!gtk_clipboard_wait_for_targets(clipboard, &targets, &count)) return false;
  bool found = false;
  for (gint i = 0; i < count && !found; ++i) found = targets[i] == atom;
  g_free(targets);
  return found;
}

bool gtkOxClipboard::checkCustomFormatIsAvailable(const std::string& name) const {
  return findFormat(gdk_atom_intern(name.c_str(), FALSE));
}

bool gtkOxClipboard::checkTextFormatIsAvailable() const {
  // Looks for the first text name alone, and front() needs that list to be non-empty.
  return findFormat(gdk_atom_intern(cOxClipboardDataObject::getTextDndFormatStr().front().c_str(), FALSE));
}

bool gtkOxClipboard::checkHtmlFormatIsAvailable() const {
  return findFormat(gdk_atom_intern("text/html", FALSE));
}
