/*
 * Holds the log entries behind a table in two lists: messages queue in a pending list and are
 * moved in one step to the stored list, where repeats may be folded into counting rows. That move
 * also rebuilds the visible rows as indices into the stored list, and the cell getters read
 * through them. Clearing and threshold changes go through the same move, so the indices fit the
 * stored list again afterwards.
 */
#include "gui/panels/wxLogWidgetMessageList.h"

#include "base/dateAndTime.h"

namespace logWidgetTreeGrid {

bool wxLogWidgetImplMessage::checkIfNewMessageMatches(unsigned otherSeverity, const std::string& otherText,
                                                      unsigned long long otherIdentifier) const {
  // Identifiers 7 and 7 match even if the texts differ; 7 and 0 fall through to severity and text.
  if (otherIdentifier != 0 && identifier != 0) return otherIdentifier == identifier;
  return otherSeverity == severity && otherText == text;
}

}  // namespace logWidgetTreeGrid

wxLogWidgetMessageList::wxLogWidgetMessageList(unsigned maximum)
    : maxNumberOfStoredMessages(maximum), startTime(ox3::get_time_stamp_ms_precision()) {}

void wxLogWidgetMessageList::addPendingMessage(unsigned long long timeStamp, unsigned level, const std::string& text,
                                               unsigned long long identifier) {
  // Trimming runs before the append, so the list can hold one message more than the maximum. The
  // oldest go first.
  if (pendingMessages.size() > maxNumberOfStoredMessages)
    pendingMessages.erase(pendingMessages.begin(),
                          pendingMessages.begin() + (pendingMessages.size() - maxNumberOfStoredMessages));
  if (timeStamp == 0) timeStamp = ox3::get_time_stamp_ms_precision();
  pendingMessages.emplace_back(level, timeStamp, text, identifier);
}

void wxLogWidgetMessageList::storeFolding(const message& m) {
  unsigned compared = 0;
  // Walks from newest to oldest, and suppression rows do not use up the limit. With a limit of 2
  // and A, B stored, a new A gives A, (1), B; another A raises the count to 2. The repeat's own
  // time is dropped.
  for (size_t k = storedMessages.size(); k-- > 0 && compared < nbOfComparedMessages;) {
    const message& e = storedMessages[k];
    if (e.isSuppressionRow()) continue;
    ++compared;
    if (!e.checkIfNewMessageMatches(m)) continue;
    if (k + 1 < storedMessages.size() && storedMessages[k + 1].isSuppressionRow())
      storedMessages[k + 1].incrementNbOfSupressedMessages();
    else
      storedMessages.insert(storedMessages.begin() + static_cast<long>(k + 1), message());
    return;
  }
  storedMessages.push_back(m);
}

void wxLogWidgetMessageList::writeStoredMessages() {
  // The cap applies before the pending messages are added, so the stored list can exceed it until
  // the next call.
  if (storedMessages.size() > maxNumberOfStoredMessages)
    storedMessages.erase(storedMessages.begin(),
                         storedMessages.begin() + static_cast<long>(storedMessages.size() - maxNumberOfStoredMessages));
  storedMessages.reserve(storedMessages.size() + pendingMessages.size());
  for (const message& m : pendingMessages) {
    if (nbOfComparedMessages == 0)
      storedMessages.push_back(m);
    else
      storeFolding(m);
  }
  pendingMessages.clear();
  rebuildShownMessages();
}

void wxLogWidgetMessageList::rebuildShownMessages() {
  shownMessages.clear();
  // Starts false so that a suppression row whose message was trimmed off the top stays hidden;
  // other suppression rows follow the message above them.
  bool lastShown = false;
  for (size_t i = 0; i < storedMessages.size(); ++i) {
    const message& e = storedMessages[i];
    if (!e.isSuppressionRow()) lastShown = e.severity <= severity;
    if (lastShown) shownMessages.push_back(static_cast<uint32_t>(i));
  }
}

void wxLogWidgetMessageList::clearMessages() {
  storedMessages.clear();
  pendingMessages.clear();
  writeStoredMessages();
}

bool wxLogWidgetMessageList::setSeverity(unsigned threshold) {
  if (threshold == severity) return false;
  severity = threshold;
  // This moves the pending messages in too, besides rebuilding the visible rows.
  writeStoredMessages();
  return true;
}

std::string wxLogWidgetMessageList::getColHeaderLabel(unsigned column) const {
  if (columnHeaders.size() != 3) return " ";
  if (column == 0) return columnHeaders[0];
  // Without the time column, column 1 shows the message, hence slot 2.
  if (column == 1) return flagShowTimeColumn ? columnHeaders[1] : columnHeaders[2];
  if (column == 2) return columnHeaders[2];
  return " ";
}

const wxLogWidgetMessageList::message* wxLogWidgetMessageList::shownMessage(unsigned row) const {
  if (row >= shownMessages.size() || shownMessages[row] >= storedMessages.size()) return nullptr;
  // The pointer leads into the vector, so it holds only until the stored list changes.
  return &storedMessages[shownMessages[row]];
}

std::string wxLogWidgetMessageList::suppressionText(uint64_t count) {
  if (count == 1) return "( 1 identical message was supressed )";
  return "( " + std::to_string(count) + " identical messages were supressed )";
}

std::string wxLogWidgetMessageList::getValue(unsigned column, unsigned row) const {
  const message* e = shownMessage(row);
  if (!e) return std::string();
  if (e->isSuppressionRow()) {
    if (column == 2 || (column == 1 && !flagShowTimeColumn)) return suppressionText(e->timeStamp);
    return std::string();
  }
  if (column == 0) return std::to_string(e->severity);
  if (column == 1 && flagShowTimeColumn)
    return flagUseElapsedTime ? ox3::get_elapsed_time_ms_precision_as_string(e->timeStamp - startTime)
                              : ox3::get_time_stamp_ms_precision_as_string(e->timeStamp);
  if (column == 1 || column == 2) return e->text;
  return std::string();
}

double wxLogWidgetMessageList::getDoubleValue(unsigned column, unsigned row) const {
  // With folding on the column is ignored: the keys are those built by the last
  // prepareColumnSorting call.
  if (nbOfComparedMessages > 0) return row < sortKeys.size() ? sortKeys[row] : 0.0;
  const message* e = shownMessage(row);
  if (!e) return 0.0;
  if (column == 0) return e->severity;
  if (column == 1) return static_cast<double>(e->timeStamp);
  return 0.0;
}

bool wxLogWidgetMessageList::prepareColumnSorting(unsigned column, bool ascending) {
  if (nbOfComparedMessages == 0) return false;
  const size_t n = shownMessages.size();
  if (column == 0) {
    sortKeys.assign(n, 0.0);
    double s = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const message& e = storedMessages[shownMessages[i]];
      if (!e.isSuppressionRow()) s = e.severity;
      // With n = 4, a message of severity 2 in row 0 gets key 8 and its suppression row 9. In a
      // descending sort the latter becomes 7.5, below 8 but above the next possible key 7, so it
      // follows its message either way.
      double key = static_cast<double>(i) + s * static_cast<double>(n);
      if (e.isSuppressionRow() && !ascending) key -= 1.5;
      sortKeys[i] = key;
    }
  } else if (column == 1 && flagShowTimeColumn) {
    sortKeys.assign(n, 0.0);
    double t = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const message& e = storedMessages[shownMessages[i]];
      if (!e.isSuppressionRow()) {
        t = static_cast<double>(e.timeStamp);
        sortKeys[i] = t;
      } else {
        // Message times are whole milliseconds, so half a step cannot reach the next distinct
        // time.
        sortKeys[i] = t + (ascending ? 0.5 : -0.5);
      }
    }
  }
  return true;
}
