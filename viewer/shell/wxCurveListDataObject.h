#ifndef OX_VIEWER_SHELL_WXCURVELISTDATAOBJECT_H
#define OX_VIEWER_SHELL_WXCURVELISTDATAOBJECT_H

#include <cstdint>
#include <string>

#include "gui/backend/gtkOxClipboard.h"
#include "gui/treegrid/wxTreeGridExport.h"

class gtkApplicationRoot;
class wxTreeGridData;
class wxZeruZarurereConfiguration;

// The payload of one copy, cut, drag or paste of curves. It offers the
// curves of a viewer's curve clipboard under several targets at once and
// makes each target's bytes only when a receiver asks, from the clipboard
// as it is at that moment:
//
//   "marnel/didIvov<identity in hex>"  the source viewer's 4-byte identity
//   "marnel/didIvovXml"                the XML curve list
//   "marnel/didIvovXmlSpice"           the curves' table as SPICE in XML
//   plain text, HTML                   only with a table (see setTablePtr,
//                                      setFlagEnableUseOfTmpTable)
//   file names                         only after setFileName
//
// The identity is the configuration's 32-bit instance identity (0 without
// a configuration), the same number in the target name, the XML's
// instance_id and the internal payload. A received identity is only kept
// as a number and compared: it never stands for an address.
//
// On the receiving side the object records the bytes and the target name
// they came under (plain-text, HTML and file-list names normalised to the
// framework's first name of their family). Failures give no data and
// report nothing. The configuration and the table must outlive the
// object; GUI thread only.
class wxCurveListDataObject : public oxClipboard::gtkOxDataObject {
 public:
  wxCurveListDataObject(gtkApplicationRoot& root, wxZeruZarurereConfiguration* configuration, bool forDragAndDrop);
  wxCurveListDataObject(const wxCurveListDataObject&) = delete;
  wxCurveListDataObject& operator=(const wxCurveListDataObject&) = delete;

  // "marnel/didIvov" and the identity in lower-case hexadecimal.
  static std::string getInternalDndFormatStr(const wxZeruZarurereConfiguration* configuration);
  static std::string getExternalDndFormatStrXml() { return "marnel/didIvovXml"; }
  static std::string getExternalDndFormatStrXmlSpice() { return "marnel/didIvovXmlSpice"; }
  // 0 without a configuration.
  static uint32_t identityOf(const wxZeruZarurereConfiguration* configuration);
  // The payload of an internal target is exactly this viewer's identity:
  // 4 bytes, compared as a number.
  static bool checkPayloadIsIdentityOf(const wxZeruZarurereConfiguration* viewer, const char* data, unsigned length);

  // --- set-up by the source
  // A spreadsheet whose selected columns are copied or dragged; offers
  // plain text and HTML to other programs.
  void setTablePtr(wxTreeGridData* table);
  // Only with the clipboard's export table: offers plain text and HTML to
  // other programs, made from the drag entries (true) or the copied
  // entries (false); empties the table so the first request refills it.
  void setFlagEnableUseOfTmpTable(bool fromDragEntries);
  // A non-empty name offers the file-list targets; asking for them marks
  // the clipboard's flagFileNameRequested.
  void setFileName(const std::string& name);

  // --- serving (the bytes stay valid until the next request)
  const void* oxDataObjectVirtualGetDataAll(const std::string& target, unsigned formatId,
                                            oxSystemSettings::dnd_type kind, unsigned& length) override;
  bool oxDataObjectVirtualGetDataText(void* destination, unsigned& length, oxSystemSettings::dnd_type kind);
  bool oxDataObjectVirtualGetDataHtml(void* destination, unsigned& length);
  // The plain-text content as 4-byte characters; a destination must hold
  // length + 4 bytes, the last four a zero character.
  bool oxDataObjectVirtualGetDataWideText(void* destination, unsigned& length);

  // --- receiving: an internal payload of any length but 4 is refused
  bool oxDataObjectVirtualSetDataAll(const std::string& target, unsigned formatId, const char* data,
                                     unsigned length) override;

  // --- texts
  // The clipboard's export text; "" without a configuration.
  const char* curveListString() const;
  // The export text of the table in use; null when there is none.
  const char* getGeneratedExportString(unsigned& length) const;
  // The curve list into the clipboard's export text; false when empty.
  bool createCurveListStringXml();
  // The same, only in the clipboard's text mode.
  bool createExportToCalculatorCurveListString();
  // Format 1 separated text, 2 SPICE in XML, 3 HTML; true when not empty.
  bool generateTableExportString(TreeGridExportFormatType format, void* destination, unsigned& length);

  // --- what arrived
  const std::string& getReceivedData() const { return receivedData; }
  const std::string& getReceivedFormatName() const { return receivedFormatName; }
  bool checkReceivedInternalIdentity() const { return flagIdentityReceived; }
  uint32_t getReceivedIdentity() const { return receivedIdentity; }
  // An internal payload arrived and names this very viewer.
  bool checkReceivedFrom(const wxZeruZarurereConfiguration* viewer) const {
    return flagIdentityReceived && viewer != nullptr && receivedIdentity == identityOf(viewer);
  }

  const std::string& getInternalFormatName() const { return internalFormatName; }
  bool checkForDragAndDrop() const { return flagForDragAndDrop; }

 private:
  enum family { family_other, family_text, family_wide_text, family_html, family_file_names };
  // By the registered format of that name (or id), else by the name.
  family familyOf(const std::string& target, unsigned formatId) const;
  wxTreeGridData* tableInUse() const;
  // The plain-text content by the rules of a text request; false when none.
  bool plainText(bool insideApplication, std::string& text);

  gtkApplicationRoot* applicationRoot;
  wxZeruZarurereConfiguration* configuration;
  bool flagForDragAndDrop;
  std::string fileName;
  std::string receivedData;
  std::string receivedFormatName;
  bool flagUseClipBoardTable = false;
  // setFlagEnableUseOfTmpTable named the entries to list.
  bool flagEntriesGiven = false;
  bool flagTableFromDragEntries = false;
  wxTreeGridData* table = nullptr;
  std::string internalFormatName;
  uint32_t identity;
  bool flagIdentityReceived = false;
  uint32_t receivedIdentity = 0;
  // The bytes of the last request.
  std::string served;
  std::u32string servedWide;
};

#endif  // OX_VIEWER_SHELL_WXCURVELISTDATAOBJECT_H
