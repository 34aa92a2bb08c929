/*
 * Offers curves, tables and a file name to the clipboard and to drag and drop, and stores what
 * arrives from there. The constructor registers the custom formats; the setters add text, HTML or
 * file name formats and choose the source of the data. Nothing is exported until a target is
 * requested: oxDataObjectVirtualGetDataAll then builds the text in the configuration's or the
 * table's exportString and returns a pointer into its own copy, `served`. The configuration's
 * exportString is shared, so each new curve list replaces the previous one. Received data is
 * stored under a normalized format name, or as an identity when the target is a viewer's internal
 * one.
 */
#include "viewer/shell/wxCurveListDataObject.h"

#include <cstring>
#include <sstream>

#include "gui/framework/cOxClipboardTextObject.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/table/wxTreeGridData.h"

namespace {

using oxClipboardDataObject::cFormat;
using oxClipboardDataObject::clipboard_format_type;

// Used both to build the internal target name and to recognize it, so the two sides cannot drift
// apart.
const char wxCurveListDataObjectPrefix[] = "marnel/didIvov";

// "marnel/didIvov" and at least one hexadecimal digit: the internal target
// of some viewer, this one or another.
bool wxCurveListDataObjectIsInternalName(const std::string& name) {
  const size_t prefix = sizeof(wxCurveListDataObjectPrefix) - 1;
  // Subtracting one above leaves out the terminating zero. A name equal to the bare prefix is
  // refused, because at least one digit must follow.
  if (name.size() <= prefix || name.compare(0, prefix, wxCurveListDataObjectPrefix) != 0) return false;
  for (size_t i = prefix; i < name.size(); ++i) {
    const char c = name[i];
    // Lower case suffices because std::hex writes lower-case digits by default: identity 0x1f
    // gives the prefix followed by 1f. A name ending in 1F is not recognized.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

uint32_t wxCurveListDataObject::identityOf(const wxZeruZarurereConfiguration* viewer) {
  // Without a viewer the identity is 0, which still gives a well-formed internal name ending in a
  // single 0.
  return viewer == nullptr ? 0u : viewer->instanceIdentity();
}

bool wxCurveListDataObject::checkPayloadIsIdentityOf(const wxZeruZarurereConfiguration* viewer, const char* data,
                                                     unsigned length) {
  // The payload must be exactly four bytes. They are copied rather than read through a cast
  // pointer, since the buffer need not be aligned for uint32_t; the byte order is the machine's
  // own, as in the bytes served under the internal format.
  if (viewer == nullptr || data == nullptr || length != sizeof(uint32_t)) return false;
  uint32_t received = 0;
  std::memcpy(&received, data, sizeof received);
  return received == identityOf(viewer);
}

std::string wxCurveListDataObject::getInternalDndFormatStr(const wxZeruZarurereConfiguration* viewer) {
  std::ostringstream name;
  name << wxCurveListDataObjectPrefix << std::hex << identityOf(viewer) << std::dec;
  return name.str();
}

wxCurveListDataObject::wxCurveListDataObject(gtkApplicationRoot& root, wxZeruZarurereConfiguration* viewer,
                                             bool forDragAndDrop)
    : applicationRoot(&root),
      configuration(viewer),
      flagForDragAndDrop(forDragAndDrop),
      internalFormatName(getInternalDndFormatStr(viewer)),
      identity(identityOf(viewer)) {
  using oxClipboardDataObject::format_custom;
  registerCustomFormatImpl(internalFormatName, format_custom, false);
  registerCustomFormatImpl(getExternalDndFormatStrXml(), format_custom, false);
  registerCustomFormatImpl(getExternalDndFormatStrXmlSpice(), format_custom, false);
  // Strings left by an earlier copy or drag are dropped here. As they belong to the configuration,
  // creating a new object also empties them for any older object on the same viewer.
  if (configuration != nullptr) {
    configuration->exportString.clear();
    configuration->targetPlotName.clear();
  }
}

void wxCurveListDataObject::setTablePtr(wxTreeGridData* grid) {
  registerTextFormatImpl(oxSystemSettings::dnd_external);
  registerHtmlFormatImpl(oxSystemSettings::dnd_external);
  // Just the pointer is kept and the grid is read when data is requested, so it must live as long
  // as requests can come.
  table = grid;
}

void wxCurveListDataObject::setFlagEnableUseOfTmpTable(bool fromDragEntries) {
  // The entries listed are fixed here even without an export table, so a
  // copy never offers the curves of the last drag.
  flagEntriesGiven = true;
  flagTableFromDragEntries = fromDragEntries;
  // Without an export table no text or HTML format is added here, and the entries can still be
  // served as a curve list.
  if (configuration == nullptr || configuration->exportTable == nullptr) return;
  registerTextFormatImpl(oxSystemSettings::dnd_external);
  registerHtmlFormatImpl(oxSystemSettings::dnd_external);
  flagUseClipBoardTable = true;
  // The table is not filled here. generateTableExportString does that on request, as long as the
  // table's exportString is empty.
  configuration->exportTable->clear(false);
}

void wxCurveListDataObject::setFileName(const std::string& name) {
  fileName = name;
  // An empty name is stored but registers no format, so no file is offered for it.
  if (!name.empty()) registerFileNameFormat(oxSystemSettings::dnd_all);
}

wxCurveListDataObject::family wxCurveListDataObject::familyOf(const std::string& target, unsigned formatId) const {
  for (const cFormat& format : getFormats()) {
    // An empty target and an id of 0 mean "not given" and match nothing. If the registered format
    // found has none of the four types, the loop stops and the target name alone decides below.
    const bool same = (!target.empty() && format.name == target) || (formatId != 0 && format.id == formatId);
    if (!same) continue;
    if (checkIsStringFormat(format.type)) return family_text;
    if (checkIsWideStringFormat(format.type)) return family_wide_text;
    if (checkIsHtmlFormat(format.type)) return family_html;
    if (checkIsFileNameFormat(format.type)) return family_file_names;
    break;
  }
  if (checkIsStringFormat(target)) return family_text;
  if (checkIsWideStringFormat(target)) return family_wide_text;
  if (checkIsHtmlFormat(target)) return family_html;
  if (checkIsFileNameFormat(target)) return family_file_names;
  return family_other;
}

wxTreeGridData* wxCurveListDataObject::tableInUse() const {
  // The export table takes precedence: once flagUseClipBoardTable is set, a grid given to
  // setTablePtr is no longer used, even if the configuration has no export table.
  if (flagUseClipBoardTable) return configuration == nullptr ? nullptr : configuration->exportTable;
  return table;
}

const char* wxCurveListDataObject::curveListString() const {
  // The pointer refers to the shared string and becomes invalid when the next curve list is built.
  return configuration == nullptr ? "" : configuration->exportString.c_str();
}

const char* wxCurveListDataObject::getGeneratedExportString(unsigned& length) const {
  length = 0;
  // Nothing is generated here: the caller gets the table's last export, whatever its format, and
  // null only when there is no table.
  const wxTreeGridData* grid = tableInUse();
  if (grid == nullptr) return nullptr;
  length = unsigned(grid->exportString.size());
  return grid->exportString.c_str();
}

bool wxCurveListDataObject::createCurveListStringXml() {
  if (configuration == nullptr) return false;
  wxZeruZarurereConfiguration& clip = *configuration;
  // Cleared first, so a source that yields nothing gives false instead of an old list. The sources
  // are tried in a fixed order: entries fixed by setFlagEnableUseOfTmpTable, the selection of the
  // table, the curve list mode, and last the drag or clipboard entries.
  clip.exportString.clear();
  if (flagEntriesGiven) {
    clip.createDndXmlStringFromEntries(flagTableFromDragEntries ? clip.dragAndDropEntries : clip.clipBoardEntries,
                                       identity);
  } else if (table != nullptr) {
    // The table's selected curve columns, in the order shown.
    clip.listOfCurveDescriptions.clear();
    const unsigned sweeps = table->sweepCount();
    for (const unsigned total : table->effectiveToTotalCol) {
      // Sweep columns come first in the total numbering and are skipped. With 2 sweeps, columns 0
      // and 1 are passed over and column 5 is curve 3 of gridList.
      if (total < sweeps || !table->getTotalColIsSelected(total)) continue;
      const wxCurveDescription* curve = table->gridList.getDescPtrFromColIndex(total - sweeps);
      if (curve == nullptr) continue;
      const ox3::cPostProcessCurveDescription& d = curve->postProcessDescription;
      // A curve without sweep indices is added by section and index alone; otherwise its
      // permutation and indices go along, so that the receiver gets the same sweep point.
      if (d.sweepIndices.empty())
        clip.listOfCurveDescriptions.addCurve(d.section, d.curveIndex, clip.logger);
      else
        clip.listOfCurveDescriptions.addCurve(d.section, d.curveIndex, d.sweepPermutation, d.sweepIndices,
                                              clip.logger);
    }
    clip.listOfCurveDescriptions.createDndCurveListString(0, clip.exportString, clip.flagTextMode,
                                                          clip.indexOffsetInTextMode, &clip, identity);
  } else if (clip.flagCurveListMode) {
    clip.createDndCurveListString(0, identity);
  } else {
    clip.createDndXmlStringFromEntries(flagForDragAndDrop ? clip.dragAndDropEntries : clip.clipBoardEntries,
                                       identity);
  }
  return !clip.exportString.empty();
}

bool wxCurveListDataObject::createExportToCalculatorCurveListString() {
  // Outside text mode this fails before anything is generated, so the shared exportString stays as
  // it was.
  if (configuration == nullptr || !configuration->flagTextMode) return false;
  return createCurveListStringXml();
}

bool wxCurveListDataObject::generateTableExportString(TreeGridExportFormatType format, void* destination,
                                                      unsigned& length) {
  length = 0;
  wxTreeGridData* grid = tableInUse();
  if (grid == nullptr || configuration == nullptr) return false;
  if (flagUseClipBoardTable && grid->exportString.empty()) grid->initFromClipboard(flagTableFromDragEntries);
  // An export is reused while the format stays the same, so a size query followed by a copying
  // call exports once. Asking for HTML after separated text exports again and replaces the text in
  // the table.
  if (grid->exportString.empty() || grid->lastExportFormat != format)
    grid->exportColumns(!flagUseClipBoardTable, false, format, configuration->commaDecimalSeparatorForDragAndDrop);
  length = unsigned(grid->exportString.size());
  // The length passed in is not read as a capacity: the caller must provide enough room, which a
  // first call with a null destination tells.
  if (destination != nullptr && length != 0) std::memcpy(destination, grid->exportString.data(), length);
  return length != 0;
}

bool wxCurveListDataObject::plainText(bool insideApplication, std::string& text) {
  if (configuration == nullptr) return false;
  wxZeruZarurereConfiguration& clip = *configuration;
  // The order sets the priority: the curve list in text mode, then the string of the host program,
  // then the table's values, and finally the curve list as a fallback. On failure `text` is left
  // unchanged.
  if (clip.flagTextMode && createCurveListStringXml()) {
    text = clip.exportString;
    return true;
  }
  if (clip.hostDragStringFunction != nullptr && clip.generationExternalDragString(identity)) {
    text = clip.exportString;
    return true;
  }
  unsigned length = 0;
  // Inside the application, useCurveNamesForInternalDragAndDrop skips the table so that the
  // receiver gets curve names instead of numbers.
  if (!(insideApplication && clip.useCurveNamesForInternalDragAndDrop) && tableInUse() != nullptr &&
      generateTableExportString(export_separated_text, nullptr, length)) {
    text = tableInUse()->exportString;
    return true;
  }
  if (!createCurveListStringXml()) return false;
  text = clip.exportString;
  return true;
}

const void* wxCurveListDataObject::oxDataObjectVirtualGetDataAll(const std::string& target, unsigned formatId,
                                                                 oxSystemSettings::dnd_type kind,
                                                                 unsigned& length) {
  length = 0;
  // The pointer returned by the previous call ends here; a caller must copy the data before asking
  // for another target.
  served.clear();
  // A drag object serves no data to an internal request.
  if (flagForDragAndDrop && kind == oxSystemSettings::dnd_internal) return nullptr;
  if (target == internalFormatName) {
    served.assign(reinterpret_cast<const char*>(&identity), sizeof identity);
  } else if (target == getExternalDndFormatStrXml()) {
    if (createCurveListStringXml()) served = configuration->exportString;
  } else if (target == getExternalDndFormatStrXmlSpice()) {
    unsigned size = 0;
    if (generateTableExportString(export_spice_xml, nullptr, size)) served = tableInUse()->exportString;
  } else {
    switch (familyOf(target, formatId)) {
      case family_html: {
        unsigned size = 0;
        if (generateTableExportString(export_html_page, nullptr, size)) served = tableInUse()->exportString;
        break;
      }
      // Drag objects with an internal request have already returned, so insideApplication is true
      // here just for clipboard objects. A failed plainText leaves `served` empty, which becomes a
      // null result below.
      case family_text: plainText(kind == oxSystemSettings::dnd_internal, served); break;
      case family_file_names:
        // The request is recorded even when no file name is set.
        if (configuration != nullptr) configuration->flagFileNameRequested = true;
        served = fileName;
        break;
      // Wide text ends up here and yields nothing; oxDataObjectVirtualGetDataWideText serves it.
      default: break;
    }
  }
  length = unsigned(served.size());
  return length == 0 ? nullptr : served.data();
}

bool wxCurveListDataObject::oxDataObjectVirtualGetDataText(void* destination, unsigned& length,
                                                           oxSystemSettings::dnd_type kind) {
  // The kind is passed on, so a drag object refuses an internal request here too. With a null
  // destination the call just reports the length; no terminating zero is counted or written.
  const void* data = oxDataObjectVirtualGetDataAll(getTextDndFormatStr().front(), 0, kind, length);
  if (data == nullptr) return false;
  if (destination != nullptr) std::memcpy(destination, data, length);
  return true;
}

bool wxCurveListDataObject::oxDataObjectVirtualGetDataHtml(void* destination, unsigned& length) {
  const void* data =
      oxDataObjectVirtualGetDataAll(getHtmlDndFormatStr().front(), 0, oxSystemSettings::dnd_all, length);
  if (data == nullptr) return false;
  if (destination != nullptr) std::memcpy(destination, data, length);
  return true;
}

bool wxCurveListDataObject::oxDataObjectVirtualGetDataWideText(void* destination, unsigned& length) {
  length = 0;
  if (configuration == nullptr) return false;
  wxZeruZarurereConfiguration& clip = *configuration;
  std::string text;
  unsigned size = 0;
  // The same priority as in plainText, except that no request kind is known here, so the table is
  // never skipped in favour of curve names.
  if (clip.flagTextMode && createCurveListStringXml())
    text = clip.exportString;
  else if (clip.hostDragStringFunction != nullptr && clip.generationExternalDragString(identity))
    text = clip.exportString;
  else if (generateTableExportString(export_separated_text, nullptr, size))
    text = tableInUse()->exportString;
  else if (createCurveListStringXml())
    text = clip.exportString;
  else
    return false;
  servedWide = oxClipboardDataObject::decodeUtf8(text.data(), text.size());
  // The length is in bytes and leaves out the terminator, yet the terminator is written, so the
  // destination needs four bytes more than reported. Four characters give a length of 16 and 20
  // bytes written, even if one of them takes two bytes in UTF-8.
  length = unsigned(servedWide.size() * sizeof(char32_t));
  if (destination != nullptr) {
    std::memcpy(destination, servedWide.data(), length);
    std::memset(static_cast<char*>(destination) + length, 0, sizeof(char32_t));
  }
  return true;
}

bool wxCurveListDataObject::oxDataObjectVirtualSetDataAll(const std::string& target, unsigned formatId,
                                                          const char* data, unsigned length) {
  // A null pointer is accepted only with length 0 and then counts as empty data.
  if (data == nullptr && length != 0) return false;
  const std::string bytes = data == nullptr ? std::string() : std::string(data, length);
  // Any viewer's internal name is accepted, not just this object's, so the receiver can compare
  // identities later. The four-byte check also rules out a null pointer before the copy;
  // receivedData is not touched.
  if (wxCurveListDataObjectIsInternalName(target)) {
    if (length != sizeof(uint32_t)) return false;
    receivedFormatName = target;
    std::memcpy(&receivedIdentity, data, sizeof receivedIdentity);
    flagIdentityReceived = true;
    return true;
  }
  if (target == getExternalDndFormatStrXml() || target == getExternalDndFormatStrXmlSpice()) {
    receivedFormatName = target;
    receivedData = bytes;
    return true;
  }
  switch (familyOf(target, formatId)) {
    case family_text:
      // The name stored is the first one of the family, whichever alias the sender used, so
      // readers need to compare with a single name.
      receivedFormatName = getTextDndFormatStr().front();
      receivedData = bytes;
      return true;
    case family_html:
      receivedFormatName = getHtmlDndFormatStr().front();
      receivedData = bytes;
      return true;
    case family_file_names:
      receivedFormatName = getFileNameDndFormatStr().front();
      receivedData = bytes;
      return true;
    case family_wide_text: {
      // The division drops an incomplete last character: 10 bytes give 2 characters. The result is
      // stored as UTF-8 under the plain text name, so readers need not handle wide text
      // separately.
      std::u32string wide(length / sizeof(char32_t), U'\0');
      if (!wide.empty()) std::memcpy(wide.data(), data, wide.size() * sizeof(char32_t));
      receivedFormatName = getTextDndFormatStr().front();
      receivedData = oxClipboardDataObject::encodeUtf8(wide.data(), wide.size());
      return true;
    }
    // An unknown format is refused, and everything received earlier stays in place.
    default: return false;
  }
}
