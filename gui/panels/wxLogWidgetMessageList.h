#ifndef OX_GUI_PANELS_WXLOGWIDGETMESSAGELIST_H
#define OX_GUI_PANELS_WXLOGWIDGETMESSAGELIST_H

#include <cstdint>
#include <string>
#include <vector>

namespace logWidgetTreeGrid {

// One entry of a log table: a message (severity 0..6, the logger level
// minus one) or a suppression row (severity 1000) counting the repeats
// folded into the message above it.
struct wxLogWidgetImplMessage {
  static constexpr uint32_t suppressionSeverity = 1000;

  // A suppression row with a count of 1.
  wxLogWidgetImplMessage() = default;
  wxLogWidgetImplMessage(unsigned severity, unsigned long long timeStamp, const std::string& text,
                         unsigned long long identifier)
      : severity(severity), timeStamp(timeStamp), text(text), identifier(identifier) {}

  bool isSuppressionRow() const { return severity == suppressionSeverity; }
  void incrementNbOfSupressedMessages() { ++timeStamp; }
  // Two non-zero identifiers decide alone; otherwise severity and text.
  bool checkIfNewMessageMatches(const wxLogWidgetImplMessage& other) const {
    return checkIfNewMessageMatches(other.severity, other.text, other.identifier);
  }
  bool checkIfNewMessageMatches(unsigned otherSeverity, const std::string& otherText,
                                unsigned long long otherIdentifier) const;

  uint32_t severity = suppressionSeverity;
  // Milliseconds since the epoch; in a suppression row the count.
  uint64_t timeStamp = 1;
  std::string text;
  uint64_t identifier = 0;
};

}  // namespace logWidgetTreeGrid

// The message model of a log table without its widget: a pending list that
// other threads fill (under the owning widget's mutex), the stored list the
// table shows, repeats folded into suppression rows, the severity threshold
// and the sort keys that keep each suppression row under its message.
// Visible rows index the stored list, so a threshold change copies nothing.
class wxLogWidgetMessageList {
 public:
  using message = logWidgetTreeGrid::wxLogWidgetImplMessage;

  explicit wxLogWidgetMessageList(unsigned maxNumberOfStoredMessages);

  // Caps the pending list, stamps a 0 time with now and appends.
  void addPendingMessage(unsigned long long timeStamp, unsigned severity, const std::string& text,
                         unsigned long long identifier);
  // Caps the stored list, moves the pending messages in (folding repeats
  // among the last nbOfComparedMessages messages) and rebuilds the visible
  // rows. The caller refreshes its table afterwards.
  void writeStoredMessages();
  void clearMessages();
  // False (nothing done) when the threshold is unchanged.
  bool setSeverity(unsigned threshold);
  // 0 switches folding off.
  void supressIdenticalMessages(unsigned n) { nbOfComparedMessages = n; }

  // --- what the table shows ---
  unsigned getNumberOfColumns() const { return flagShowTimeColumn ? 3 : 2; }
  unsigned getNumberOfRows() const { return static_cast<unsigned>(shownMessages.size()); }
  std::string getColHeaderLabel(unsigned column) const;
  // Null for a row out of range.
  const message* shownMessage(unsigned row) const;
  std::string getValue(unsigned column, unsigned row) const;
  double getDoubleValue(unsigned column, unsigned row) const;
  // Builds the sort keys of a severity or time sort; false when folding is
  // off (the raw values sort then).
  bool prepareColumnSorting(unsigned column, bool ascending);
  static std::string suppressionText(uint64_t count);

  unsigned maxNumberOfStoredMessages;
  std::vector<message> storedMessages;
  std::vector<double> sortKeys;
  // Guarded by the owning widget's mutex.
  std::vector<message> pendingMessages;
  // Visible when severity <= threshold.
  unsigned severity = 3;
  std::vector<uint32_t> shownMessages;
  // Slots: severity, time, message.
  std::vector<std::string> columnHeaders{" ", "Time", "Message"};
  bool flagUseElapsedTime = false;
  bool flagShowTimeColumn = true;
  unsigned nbOfComparedMessages = 0;
  uint64_t startTime;

 private:
  void rebuildShownMessages();
  void storeFolding(const message& m);
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETMESSAGELIST_H
