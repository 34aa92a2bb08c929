/*
 * Joins an embedded editor's page to its host program. Command lines go through
 * lockAndExecuteCommand into command_ and on to the page, whose answer becomes the host's result
 * code; what the page reports comes back through executeCallBackFunctionCommon and leaves through
 * notifyHost as a close or status notification. cOxTextEditorImpl builds the page's notebook and
 * passes log lines to it. The wrapper owns the settings the page is built with, so the page has to
 * go before the wrapper. Calls into the host are counted in hostCallDepth_, which decides whether
 * the editor may be deleted yet.
 */
#include "editor/embedding/cOxTextEditorWrapper.h"

#include <exception>

#include "base/cBaseData.h"
#include "base/cBaseInfoCommon.h"
#include "base/cCommandLineParser.h"
#include "base/cExceptions.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkShownText.h"

namespace {

// The results of the C interface (gtkOxTextEditorInterface.h) for a command.
constexpr int kInterfaceDone = 0;
constexpr int kInterfaceFailed = 1;
constexpr int kInterfaceQueued = 11;

// The types of the notifications to the host (gtkOxTextEditorInterface.h).
constexpr unsigned kNotifyClose = 1;
constexpr unsigned kNotifyStatusMessage = 8;
// The severity of a status message that tells a failure, as the page's own
// "Failed to open file" gives it.
constexpr unsigned kStatusFailure = 2;

// A status format with the text in place of its "%%".
std::string wrapperStatusText(const cOxTextEditorAction& action) {
  // Argument 0 is the format, argument 1 its text. Only the first "%%" is replaced: "Failed to
  // open %%" with "a.txt" gives "Failed to open a.txt", and a format without "%%" goes out
  // unchanged.
  std::string message = action.getStringArgument(0);
  if (const size_t at = message.find("%%"); at != std::string::npos) message.replace(at, 2, action.getStringArgument(1));
  return message;
}

}  // namespace

namespace oxTextEditorWrapper {

// The settings are kept by reference because each notebook page made later builds its view from
// them; they have to outlive this page.
cOxTextEditorImpl::cOxTextEditorImpl(gtkOxWidget* parent, cOxScintillaConfiguration& settings,
                                     cOxTextEditorVirtual& owner, int flags)
    : cOxTextEditor(parent, settings, owner, flags), settingsOfImpl_(settings) {
  createTextEditorImpl(settings, flags);
}

cOxTextEditorImpl::~cOxTextEditorImpl() {
  // Another object may have taken over the root's logger since, and its registration must stay.
  // Left in place, this one would point to a destroyed page.
  if (getRoot().getLoggerCallBack() == this) getRoot().setLoggerCallBack(nullptr);
  // The notebook and its pages go while this page still answers them.
  destroyChildrenFirst();
  notebook_ = nullptr;
}

void cOxTextEditorImpl::createTextEditorImpl(cOxScintillaConfiguration& settings, int flags) {
  notebook_ = nullptr;
  holder_ = nullptr;
  // Registered before the flag is tested, so a page without notebook also receives its root's log
  // lines, and drops them.
  getRoot().setLoggerCallBack(this);
  if ((flags & cOxTextEditor::flag_notebook) == 0) return;
  holder_ = new gtkOxWidget(this, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
  // The notebook is a child of the holder, and the sizer is given to the holder once it manages
  // the notebook. The base page gets both pointers last, when they are complete.
  notebook_ = new notebook_type(holder_, settings, *this);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(notebook_);
  holder_->setBoxSizer(sizer);
  setNotenbookPtr(notebook_, holder_);
}

cOxScintillaDetached* cOxTextEditorImpl::oxTextEditorVirtualCreateNotebookPage(const ox3::cOxString& name, bool flag) {
  if (notebook_ == nullptr) return nullptr;
  cOxScintillaDetached* page = notebook_->createNotebookPage(name, flag);
  if (page == nullptr) return nullptr;
  // The view is made on top of the page and its Scintilla created before the page learns of it, so
  // the page is never handed a half-built view.
  auto* view = new cOxScintilla(page, *page, settingsOfImpl_);
  view->createScintilla();
  page->setScintilla(view);
  return page;
}

cOxScintillaDetached* cOxTextEditorImpl::oxTextEditorVirtualGetCurrentEditorPage() {
  return notebook_ != nullptr ? notebook_->getCurrentEditorPage() : nullptr;
}

void cOxTextEditorImpl::oxTextEditorVirtualExecuteAction(cOxTextEditorAction& action) {
  if (notebook_ != nullptr) notebook_->executeAction(action);
}

void cOxTextEditorImpl::oxTextEditorVirtualSetCodeCompletionPtr(int viewId, const cOxScintillaCodeCompletion* tree) {
  int index = -1;
  if (notebook_ == nullptr) return;
  // The lookup also fills index, which is of no use here. An id that belongs to no page changes
  // nothing.
  if (cOxScintillaDetached* page = notebook_->getEditorPageFromId(viewId, index)) page->setCodeCompletion(tree);
}

void cOxTextEditorImpl::loggerCallBackVirtualLogMessage(unsigned severity, const std::string& text) {
  if (notebook_ == nullptr) return;
  cOxTextEditorAction log(textEditorAction::req_log_message, text, static_cast<long long>(severity));
  notebook_->executeAction(log);
}

// A library writes nothing to its host's standard output: such a line goes
// to the log page as information.
void cOxTextEditorImpl::loggerCallBackVirtualCout(const std::string& text) {
  loggerCallBackVirtualLogMessage(ox3::oxLogLevel::log_info, text);
}

}  // namespace oxTextEditorWrapper

template <class Managed, class Settings>
cOxTextEditorWrapperCommon<Managed, Settings>::cOxTextEditorWrapperCommon() {
  // Without a library path the executable's path takes its place. This runs before
  // createWrapperCommon, so the path is set by the time the settings are loaded.
  std::string path = ox3::cBaseData::getLibaryPath();
  if (path.empty()) path = ox3::cBaseInfoCommon::getExecutablePath();
  settings_.libraryPath = path;
}

template <class Managed, class Settings>
cOxTextEditorWrapperCommon<Managed, Settings>::~cOxTextEditorWrapperCommon() {
  // Settings that were not loaded are not written, so an editor without the persistent flag leaves
  // the stored ones as they are.
  if (settingsLoaded_) settings_.saveToConfig(nullptr);
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::createWrapperCommon(int flags) {
  managed_ = nullptr;
  user_ = nullptr;
  notify_ = nullptr;
  widgetDestroyed_ = nullptr;
  settingsLoaded_ = false;
  if ((flags & cOxTextEditor::flag_persistent_settings) == 0) return;
  settings_.loadFromConfig(nullptr);
  settingsLoaded_ = true;
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::registerCallbackImpl(const ox_vnttext_callback_type* record) {
  // The record's members are copied, so the host may discard the record after the call. What user
  // points to has to stay valid for as long as call-backs can come.
  user_ = record != nullptr ? record->user : nullptr;
  widgetDestroyed_ = record != nullptr ? record->widget_destroyed : nullptr;
  notify_ = record != nullptr ? record->notify : nullptr;
}

template <class Managed, class Settings>
int cOxTextEditorWrapperCommon<Managed, Settings>::lockAndExecuteCommand(const std::string& line) {
  if (line.empty()) return commandFailure(line, "it is empty");
  const std::string copy = line;
  // The empty line and the missing page are turned away before the parse, so after them command_
  // is still as the previous line left it.
  if (managed_ == nullptr) return commandFailure(line, "the editor has no page");
  // Parsed into the member, not a local, because commandResults hands out this object's return
  // values after the call has ended.
  if (!command_.parseCommand(copy)) return commandFailure(line, "the editor knows no such command or its arguments");
  switch (managed_->executeInteractiveCommandFromThread(command_)) {
    case ox3::rc_ok: return kInterfaceDone;
    // A queued command is no failure: the host gets 11 and no status message.
    case ox3::rc_queued: return kInterfaceQueued;
    default: return commandFailure(line, "the editor could not carry it out");
  }
}

template <class Managed, class Settings>
int cOxTextEditorWrapperCommon<Managed, Settings>::commandFailure(const std::string& line, const std::string& reason) {
  const std::string text = "The command \"" + line + "\" failed: " + reason + ".";
  // The page's log needs a page, the host's notification does not: a command sent to an editor
  // without a page is still reported to the host.
  if (managed_ != nullptr) managed_->logger().errorMsg(text);
  notifyHost(kNotifyStatusMessage, text.c_str(), kStatusFailure);
  return kInterfaceFailed;
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::notifyHost(unsigned type, const char* text, unsigned value) {
  if (notify_ == nullptr) return;
  // The notification lives on the stack and its text belongs to the caller, so a host that wants
  // either after its function returns has to copy it. The function's return value is ignored.
  const ox_vnttext_callback_notification_type notification = {type, text, value};
  // A count and not a flag: if the host causes a second notification from inside the first, the
  // depth goes from 1 to 2 and back to 1, and the outer call still counts as running.
  ++hostCallDepth_;
  notify_(user_, &notification);
  --hostCallDepth_;
}

template <class Managed, class Settings>
int cOxTextEditorWrapperCommon<Managed, Settings>::processCommandLineArguments(int argc, const char* const* argv) {
  ox3::cCommandLineParser parser;
  try {
    parser.parseCommandLine(argc, argv);
  } catch (const std::exception&) {
    // The whole line is parsed before a file is opened, so a line the parser rejects opens
    // nothing.
    return 1;
  }
  return processCommandLineArguments(parser);
}

template <class Managed, class Settings>
int cOxTextEditorWrapperCommon<Managed, Settings>::processCommandLineArguments(ox3::cCommandLineParser& parser) {
  if (managed_ == nullptr) return 1;
  int result = 0;
  // A failed file does not stop the rest: of three names with a bad second one, the first and
  // third are opened and the result is 1. No names give 0.
  for (const std::string& name : parser.stringArguments)
    if (!managed_->openFile(name, false, false, -1)) result = 1;
  return result;
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::executeCallBackFunctionCommon(cOxTextEditorAction& action) {
  if (action.type == textEditorAction::cb_close_editor || action.type == textEditorAction::cb_quit_key)
    closeButtonWasHit();
  // The embedded page has no status bar of its own: what it says there
  // (a Replace All's count, a refusal) is the host's to show.
  if (action.type == textEditorAction::cb_status_message) statusMessageWasGiven(action);
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::statusMessageWasGiven(const cOxTextEditorAction& action) {
  long long severity = 0;
  // The severity is the action's first integer argument; a message without one is not passed on.
  if (notify_ == nullptr || !action.getIntArgument(severity, 0)) return;
  // A file name may be no UTF-8, which the host's widgets do not take: it
  // goes as the editor draws it.
  const std::string text = oxShownText::text(wrapperStatusText(action));
  notifyHost(kNotifyStatusMessage, text.c_str(), static_cast<unsigned>(severity));
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::closeButtonWasHit() {
  notifyHost(kNotifyClose, nullptr, 0);
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::triggerWidgetDestroyed() {
  // The function is taken out and both pointers cleared before the call, so a nested or second
  // call finds nothing to do and no notification follows the host's last word. user_ stays, as the
  // call still needs it.
  destroyed_function destroyed = widgetDestroyed_;
  widgetDestroyed_ = nullptr;
  notify_ = nullptr;
  if (destroyed == nullptr) return;
  ++hostCallDepth_;
  destroyed(user_);
  --hostCallDepth_;
}

template <class Managed, class Settings>
void cOxTextEditorWrapperCommon<Managed, Settings>::setManagedWidgetPtr(Managed* page) {
  // The first page stays; a later one is ignored and not deleted here.
  if (managed_ != nullptr) return;
  managed_ = page;
  if (managed_ != nullptr) managed_->createRecentFiles();
}

// The template's members are defined in this source file, so other files can link only against the
// types instantiated here. Another pair of types needs its own line.
template class cOxTextEditorWrapperCommon<oxTextEditorWrapper::cOxTextEditorImpl, cOxScintillaConfiguration>;

cOxTextEditorWrapper::cOxTextEditorWrapper(int flags) { createWrapperCommon(flags); }

// Null is accepted too: it clears the registration and also answers 0.
int cOxTextEditorWrapper::registerCallback(const ox_vnttext_callback_type* record) {
  registerCallbackImpl(record);
  return 0;
}

void cOxTextEditorWrapper::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  executeCallBackFunctionCommon(action);
}
