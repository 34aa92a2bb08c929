/*
 * Fills a log view from the application data's message store for one selected level of the device:
 * everything, one crate, one module or one channel. Actions enter through executeAction and either
 * change the selection, which rebuilds the view from the store, or report that the store gained or
 * lost messages, which adds a line, rebuilds or empties the view. Requests travel the other way,
 * through zelVirtualCallBack to the host. The page deletes no stored message itself: it asks for
 * the deletion and changes its lines when the matching action comes back. mSelection is the state
 * that filtering, prefixes and requests depend on.
 */
#include "app/connections/cZelDeviceLogger.h"

#include <array>
#include <initializer_list>
#include <map>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

namespace {

// Receivers read the integers back by position, so the list order is part of each action's
// meaning: crate first, then slot, then channel, then whatever else the action takes.
cZelAction makeAction(unsigned type, std::initializer_list<long long> integers) {
  cZelAction action(type);
  for (long long value : integers) action.intArguments.push_back(value);
  return action;
}

cZelAction makeAction(unsigned type, std::initializer_list<long long> integers, const std::string& text) {
  cZelAction action = makeAction(type, integers);
  action.stringArguments.push_back(text);
  return action;
}

}  // namespace

// The page registers itself as the log view's callback, so the logWidgetVirtual functions below
// are called on this same object. With page_none selected no message belongs to the selection, so
// lines appear only after a show action.
cZelDeviceLogger::cZelDeviceLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host,
                                   unsigned styleFlags)
    : wxLogWidgetImpl(parent, static_cast<wxLogWidgetImplCallback*>(this), std::string(), false, kMaxLines,
                      styleFlags),
      mData(data),
      mHost(host) {
  mSelection.mPageType = zel::page_none;
  setFlagDelayLayout(false);
}

cZelDeviceLogger::~cZelDeviceLogger() = default;

// Names only what the selection leaves open: the overview gives crate, slot and channel, a crate
// page drops the crate, and a module page gives just the channel name. A channel page needs no
// prefix, since its lines all concern one channel. A message whose crate is not found has none at
// any level.
std::string cZelDeviceLogger::makePrefix(const zelGuiMainData::cMessage& message) const {
  constexpr uint32_t kNoIndex = zelGuiMainData::cMessage::kNone;
  ox3::cDevice* crate = mData.findCrate(message.mCrate);
  if (crate == nullptr) return std::string();
  switch (mSelection.mPageType) {
    case zel::page_system:
      // kNoIndex in place of the crate number asks for a prefix without it; with
      // mFlagUsedInQuarnZozZuzControl set, the overview therefore leads its lines as a crate page
      // does.
      return crate->generateDevicePrefix(mData.mFlagUsedInQuarnZozZuzControl ? kNoIndex : message.mCrate,
                                         message.mSlot, message.mChannel);
    case zel::page_crate:
      return crate->generateDevicePrefix(kNoIndex, message.mSlot, message.mChannel);
    case zel::page_module:
      // Channel numbers above 99999 stand for no channel, so a message about the module as a whole
      // is shown without a prefix.
      return message.mChannel <= 99999 ? crate->getChannelName(message.mSlot, message.mChannel) : std::string();
    default:
      return std::string();
  }
}

std::string cZelDeviceLogger::makeLine(const std::string& prefix, const zelGuiMainData::cMessage& message) {
  return prefix.empty() ? message.mText : prefix + ": " + message.mText;
}

// The selection holds signed indices and the messages unsigned ones, so the selection is converted
// before comparing; an index of -1 becomes 4294967295.
bool cZelDeviceLogger::checkBelongsToSelection(const zelGuiMainData::cMessage& message) const {
  const auto crate = static_cast<uint32_t>(mSelection.mCrate);
  const auto slot = static_cast<uint32_t>(mSelection.mSlot);
  const auto channel = static_cast<uint32_t>(mSelection.mChannel);
  switch (mSelection.mPageType) {
    case zel::page_system: return true;
    case zel::page_crate: return message.mCrate == crate;
    case zel::page_module: return message.mCrate == crate && message.mSlot == slot;
    case zel::page_channel:
      // The slot need not be equal when both sides hold a very large value. A selection slot of -1
      // reads as 4294967295, which is above 10000, so it matches a message slot of 200000,
      // provided crate and channel are equal.
      return message.mCrate == crate && message.mChannel == channel &&
             (message.mSlot == slot || (slot > 10000 && message.mSlot > 100000));
    default:
      return false;
  }
}

void cZelDeviceLogger::logMessage(const zelGuiMainData::cMessage& message) {
  if (checkBelongsToSelection(message))
    printMessageFromThread(message.mTimeStamp, message.mSeverity, makeLine(makePrefix(message), message),
                           message.mId);
}

void cZelDeviceLogger::addMessage(unsigned identifier) {
  zelGuiMainData::cMessage message;
  // findMessage fills the local message, so the line is built from that and not from a reference
  // into the store.
  if (mData.findMessage(identifier, message)) logMessage(message);
}

void cZelDeviceLogger::addMessage(const zelGuiMainData::cMessage& message) { logMessage(message); }

void cZelDeviceLogger::showActiveMessages() {
  clear();
  // The view keeps only its newest kMaxLines lines, and every stored
  // message has its own identifier, so no older line could be shown.
  const auto& messages = mData.getMessages();
  // Collected newest first so that the walk can stop at kMaxLines matches, then printed in
  // reverse. With 1500 matching messages the newest 1000 are taken and the oldest of these is
  // printed first. The pointers refer into the store, so nothing in this function may change it
  // before the printing ends.
  std::vector<const zelGuiMainData::cMessage*> shown;
  for (auto it = messages.rbegin(); it != messages.rend() && shown.size() < kMaxLines; ++it)
    if (checkBelongsToSelection(*it)) shown.push_back(&*it);
  // A rebuild asks the crate once per part of it, not once per line.
  std::map<std::array<uint32_t, 3>, std::string> prefixes;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const zelGuiMainData::cMessage& message = **it;
    // The three indices are enough as a key because the prefix otherwise depends on the selection
    // level, and that stays the same during a rebuild.
    const std::array<uint32_t, 3> key = {message.mCrate, message.mSlot, message.mChannel};
    auto known = prefixes.find(key);
    if (known == prefixes.end()) known = prefixes.emplace(key, makePrefix(message)).first;
    printMessageFromThread(message.mTimeStamp, message.mSeverity, makeLine(known->second, message), message.mId);
  }
}

// Compares only as many indices as the caller gives, in the order crate, slot, channel, so a
// caller may pass three at most: both arrays have three entries. An empty list compares the level
// alone. Returning early for an unchanged selection spares a rebuild when the same page is
// announced twice.
bool cZelDeviceLogger::select(zel::zel_page_type level, std::initializer_list<long long> indices) {
  const int32_t current[3] = {mSelection.mCrate, mSelection.mSlot, mSelection.mChannel};
  bool same = mSelection.mPageType == level;
  unsigned i = 0;
  for (long long value : indices) {
    // An argument with upper bits set names no index the selection can hold.
    if ((static_cast<unsigned long long>(value) >> 32) != 0 || static_cast<int32_t>(value) != current[i]) same = false;
    ++i;
  }
  if (same) return false;
  // Starting from a fresh cPageContents resets the indices the new level does not use; going from
  // a channel to its crate leaves no old slot or channel behind.
  mSelection = zel::cPageContents();
  mSelection.mPageType = level;
  int32_t* fields[3] = {&mSelection.mCrate, &mSelection.mSlot, &mSelection.mChannel};
  i = 0;
  for (long long value : indices) *fields[i++] = static_cast<int32_t>(value);
  // Has to come after the new selection is complete, because both the filter and the prefixes read
  // mSelection.
  showActiveMessages();
  return true;
}

bool cZelDeviceLogger::showOverviewMessages() {
  select(4, {});
  return true;
}

bool cZelDeviceLogger::showCrateMessages(cZelAction& action) {
  select(5, {action.getIntArgument(0)});
  return true;
}

bool cZelDeviceLogger::showSlotMessages(cZelAction& action) {
  select(6, {action.getIntArgument(0), action.getIntArgument(1)});
  return true;
}

bool cZelDeviceLogger::showChannelMessages(cZelAction& action) {
  select(7, {action.getIntArgument(0), action.getIntArgument(1), action.getIntArgument(2)});
  return true;
}

// Needs no look at the selection: once the store has dropped all messages, none can belong to any
// page.
void cZelDeviceLogger::clearOverviewMessages() { clear(); }

// A crate page and the module and channel pages below it show only messages of that crate, so
// emptying the view is enough. The range test relies on page_crate, page_module and page_channel
// having ascending values with no other level between them.
void cZelDeviceLogger::clearCrateMessages(unsigned crate) {
  const unsigned level = mSelection.mPageType;
  if (level >= zel::page_crate && level <= zel::page_channel &&
      crate == static_cast<uint32_t>(mSelection.mCrate))
    clear();
}

// A crate page loses only part of its lines, so it is rebuilt from the store; this gives the right
// result only if the store has already dropped the slot's messages. A module or channel page of
// the same slot loses everything and is just emptied.
void cZelDeviceLogger::clearSlotMessages(unsigned crate, unsigned slot) {
  if (crate != static_cast<uint32_t>(mSelection.mCrate)) return;
  const bool sameSlot = slot == static_cast<uint32_t>(mSelection.mSlot);
  if (mSelection.mPageType == zel::page_crate)
    showActiveMessages();
  else if ((mSelection.mPageType == zel::page_module ||
            mSelection.mPageType == zel::page_channel) &&
           sameSlot)
    clear();
}

// Works one level deeper than clearSlotMessages: crate and module pages may still hold lines of
// other channels and are rebuilt, while only the page of this very channel is emptied.
void cZelDeviceLogger::clearChannelMessages(unsigned crate, unsigned slot, unsigned channel) {
  if (crate != static_cast<uint32_t>(mSelection.mCrate)) return;
  const bool sameSlot = slot == static_cast<uint32_t>(mSelection.mSlot);
  if (mSelection.mPageType == zel::page_crate)
    showActiveMessages();
  else if (mSelection.mPageType == zel::page_module && sameSlot)
    showActiveMessages();
  else if (mSelection.mPageType == zel::page_channel && sameSlot &&
           channel == static_cast<uint32_t>(mSelection.mChannel))
    clear();
}

// Changes no line itself. The view follows when the resulting clear and stored actions reach
// executeAction.
void cZelDeviceLogger::clearLogger() {
  const char* text = "Log Cleared.";
  const long long crate = mSelection.mCrate, slot = mSelection.mSlot, channel = mSelection.mChannel;
  const unsigned level = mSelection.mPageType;
  if (level == zel::page_system) {
    // The removal goes out before the note; in the other order the note would be among the
    // messages to be deleted. The same order holds for the other levels below.
    cZelAction remove = makeAction(zel::act_clear_all_messages_request, {});
    zelVirtualCallBack(remove);
    cZelAction note = makeAction(zel::act_log_message_request, {1}, text);
    zelVirtualCallBack(note);
    return;
  }
  // Leaves the function when nothing is selected or the crate is gone. The sign is tested before
  // the index is converted to unsigned for findCrate, so a negative one is never looked up.
  if (level < zel::page_crate || level > zel::page_channel || mSelection.mCrate < 0 ||
      mData.findCrate(static_cast<unsigned>(crate)) == nullptr)
    return;
  cZelAction remove, note;
  if (level == zel::page_crate) {
    remove = makeAction(zel::act_clear_crate_messages_request, {crate});
    note = makeAction(zel::act_crate_message_request, {crate, 1}, text);
  } else if (level == zel::page_module) {
    remove = makeAction(zel::act_clear_slot_messages_request, {crate, slot});
    note = makeAction(zel::act_slot_message_request, {crate, slot, 1}, text);
  } else {
    remove = makeAction(zel::act_clear_channel_messages_request, {crate, slot, channel});
    note = makeAction(zel::act_channel_message_request, {crate, slot, channel, 1}, text);
  }
  zelVirtualCallBack(remove);
  zelVirtualCallBack(note);
}

// Turns a selected line into an annotation request. The identifier leads back to the stored
// message, which supplies crate, slot and channel; time and text come from the line itself. With
// replace set, the request variant that starts anew is sent.
void cZelDeviceLogger::showAnnotationImpl(unsigned, unsigned long long timeStamp, const std::string& text,
                                          unsigned identifier, bool replace) {
  zelGuiMainData::cMessage message;
  cZelAction request;
  // The line's message may have left the store. A replacing selection then still clears the
  // existing annotations, while an adding one has nothing to add and sends nothing.
  if (!mData.findMessage(identifier, message)) {
    if (!replace) return;
    request = makeAction(zel::act_clear_annotations_request, {});
  } else if (message.mCrate <= 99999) {
    // A crate number up to 99999 ties the annotation to a part of the device. Messages with a
    // larger number belong to no crate and use the request that carries only time and text.
    request = makeAction(replace ? zel::act_annotate_message_anew_request : zel::act_annotate_message_request,
                         {message.mCrate, message.mSlot, message.mChannel, static_cast<long long>(timeStamp)}, text);
  } else {
    request = makeAction(replace ? zel::act_annotate_other_message_anew_request
                                 : zel::act_annotate_other_message_request, {static_cast<long long>(timeStamp)}, text);
  }
  zelVirtualCallBack(request);
}

// Both the request to show a page and the report that it was shown lead to the same function;
// whichever comes second finds the selection unchanged and does nothing.
int cZelDeviceLogger::executeAction(cZelAction& action) {
  auto argument = [&](unsigned index) { return static_cast<unsigned>(action.getIntArgument(index)); };
  switch (action.type) {
    case zel::act_show_system_details:
    case zel::act_system_shown: showOverviewMessages(); break;
    case zel::act_show_crate_details:
    case zel::act_crate_shown: showCrateMessages(action); break;
    case zel::act_show_module_details:
    case zel::act_module_shown: showSlotMessages(action); break;
    case zel::act_show_channel_details:
    case zel::act_channel_shown: showChannelMessages(action); break;
    case zel::act_message_severity_filter: setSeverity(argument(0)); break;
    case zel::act_clear_message_logger: clearLogger(); break;
    case zel::act_message_stored:
    case zel::act_crate_message_stored:
    case zel::act_slot_message_stored:
    case zel::act_channel_message_stored: addMessage(argument(0)); break;
    case zel::act_clear_all_messages: clearOverviewMessages(); break;
    case zel::act_clear_crate_messages:
    // A removed device is handled like a crate whose messages were cleared.
    case zel::act_device_removed: clearCrateMessages(argument(0)); break;
    case zel::act_clear_slot_messages: clearSlotMessages(argument(0), argument(1)); break;
    case zel::act_clear_channel_messages:
      clearChannelMessages(argument(0), argument(1), argument(2));
      break;
    default:
      break;
  }
  return 0;
}

bool cZelDeviceLogger::zelVirtualCallBack(cZelAction& action) { return mHost.zelVirtualCallBack(action); }

// Compares the bottom edge of the visible part with the full height. With rows of 20, a client
// height of 200 and a virtual height of 1000, the answer is true from y = 780 on. Without a grid
// or its data window it is false, which is also what lets showNewestLine use grid unchecked.
bool cZelDeviceLogger::showsNewestLine() const {
  const wxTreeGridDataWindowImpl* window = grid != nullptr ? grid->dataWindow : nullptr;
  if (window == nullptr) return false;
  int x = 0, y = 0, clientWidth = 0, clientHeight = 0, virtualWidth = 0, virtualHeight = 0;
  window->getWidgetViewStart(x, y);
  window->getWidgetClientSize(clientWidth, clientHeight);
  window->getWidgetVirtualSize(virtualWidth, virtualHeight);
  // Within a line of the end counts: the last line may show in part.
  return y + clientHeight + grid->rowHeight >= virtualHeight;
}

bool cZelDeviceLogger::bringsLinesToFollow(long id) const { return id == transferEvent && showsNewestLine(); }

void cZelDeviceLogger::showNewestLine() { grid->scrollPage(wxTreeGridDataWindowImpl::pagesToEnd); }

void cZelDeviceLogger::on_commandEvent(long id) {
  // Has to be asked before the base class handles the event: the new lines raise the virtual
  // height, and a view that stood at the end would no longer seem to.
  const bool follow = bringsLinesToFollow(id);
  wxLogWidgetImpl::on_commandEvent(id);
  if (follow) showNewestLine();
}

void cZelDeviceLogger::on_threadEvent(long id) {
  // Sampled ahead of the base handler for the same reason as in on_commandEvent.
  const bool follow = bringsLinesToFollow(id);
  wxLogWidgetImpl::on_threadEvent(id);
  if (follow) showNewestLine();
}

void cZelDeviceLogger::logWidgetVirtualSetSeverity(unsigned) {}

// The view's own clear button takes the same path as act_clear_message_logger, so it removes the
// stored messages of the selection and not just the lines on screen.
void cZelDeviceLogger::logWidgetVirtualClearLog() { clearLogger(); }

void cZelDeviceLogger::logWidgetVirtualDefineLogFile(const std::string&) {}

void cZelDeviceLogger::logWidgetVirtualItemActivated(unsigned, unsigned long long, std::string, unsigned) {}

void cZelDeviceLogger::logWidgetVirtualItemSelected(unsigned severity, unsigned long long timeStamp, std::string text,
                                                    unsigned identifier, bool replace) {
  showAnnotationImpl(severity, timeStamp, text, identifier, replace);
}
