// Key bindings of the viewer configuration record.
#include <cctype>
#include <iterator>
#include <set>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace zeruZarurereConfiguration {

namespace {

// One row per command: the text shown for it and its default shortcut, where an empty shortcut
// means the command starts without one.
struct keyBindingsCommand {
  const char* label;
  const char* shortcut;
};

// The row position is the key_binding_type value, so a new command needs its row at the same place
// as its enumerator. The assertion below compares only the counts; two swapped rows would still
// compile and give both commands the wrong label and shortcut.
const keyBindingsCommand keyBindingsTable[] = {
    {"Reload All Files", ""},
    {"New Analog Plot Page", "P"},
    {"New Connected Analog Plots Page", ""},
    {"New Spreadsheet Page", "T"},
    {"New Calculator Page", ""},
    {"Split Page Vertically", "V"},
    {"Split Page Horizontally", "H"},
    {"Page Layout", ""},
    {"Close Current Plot", ""},
    {"Maximize Current Plot", ""},
    {"Minimize Current Plot", ""},
    {"Show Legend", "L"},
    {"Logarithmic X Axis", ""},
    {"Logarithmic Y Axis", ""},
    {"Zoom In", "+"},
    {"Zoom Out", "-"},
    {"Zoom X", "X"},
    {"Zoom Y", "Y"},
    {"Zoom Fit", ""},
    {"Unzoom", "1"},
    {"Previous View Port", ""},
    {"Next View Port", ""},
    {"Auto Scroll Mode", ""},
    {"Activate Cursor Mode", "C"},
    {"Show Browser", ""},
    {"Properties", ""},
    {"Toolbox", ""},
    {"Show Message Logger", ""},
    {"Show Configuration", ""},
};
static_assert(std::size(keyBindingsTable) == key_nb_of_bindings);

std::string keyBindingsCased(std::string text, bool upper) {
  for (char& c : text) {
    // The character functions are undefined for negative values, which a plain char above 127 can
    // have.
    const auto byte = static_cast<unsigned char>(c);
    c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
  }
  return text;
}

}  // namespace

std::string cConfigData::getString(key_binding_type kind) {
  return unsigned(kind) < key_nb_of_bindings ? keyBindingsTable[kind].label : "";
}

// A vector shorter than the command list is grown to full size, with empty bindings, on first
// access past its end, which invalidates references handed out earlier. An index that is no
// command gets the spare string, emptied each time, so nothing written there lasts.
std::string& cConfigData::keyBinding(unsigned index) {
  if (index < keyBindings.size()) return keyBindings[index];
  if (index >= key_nb_of_bindings) {
    spareKeyBinding.clear();
    return spareKeyBinding;
  }
  keyBindings.resize(key_nb_of_bindings);
  return keyBindings[index];
}

void cConfigData::setDefaultKeyBindings(bool) {
  spareKeyBinding.clear();
  keyBindings.clear();
  keyBindings.resize(key_nb_of_bindings);
  for (unsigned i = 0; i < key_nb_of_bindings; ++i) keyBindings[i] = keyBindingsTable[i].shortcut;
}

// Only the stored side is lowered, so the text has to arrive in lower case: "p" finds a binding
// stored as "P". An empty text finds the first command without a shortcut, and 1000 means no
// match.
unsigned cConfigData::findKeyBinding(const std::string& text) const {
  for (unsigned i = 0; i < keyBindings.size(); ++i)
    if (keyBindingsCased(keyBindings[i], false) == text) return i;
  return 1000;
}

std::string cConfigData::getStringWithKeyBinding(key_binding_type kind, bool showShortcut) const {
  std::string label = getString(kind);
  if (keyBindingsEnabled && showShortcut && unsigned(kind) < keyBindings.size() && !keyBindings[kind].empty())
    label += "\t" + keyBindings[kind];
  return label;
}

// Rewrites the bindings in upper case while looking for clashes, so "p" and "P" count as the same
// key. The later command of a clashing pair is the one reported, and it keeps its binding. Empty
// bindings never clash.
bool cConfigData::verifyKeyBindings(std::ostream& report) {
  std::set<std::string> used;
  bool ok = true;
  for (unsigned i = 0; i < key_nb_of_bindings; ++i) {
    std::string& binding = keyBinding(i);
    std::string upper = keyBindingsCased(binding, true);
    if (!upper.empty() && used.count(upper) != 0) {
      report << "configuration : the key binding for \"" << getString(key_binding_type(i)) << "\" is already in use.\n";
      ok = false;
    }
    used.insert(upper);
    // The set holds its own copy by now, so the text can be moved.
    binding = std::move(upper);
  }
  return ok;
}

}  // namespace zeruZarurereConfiguration
