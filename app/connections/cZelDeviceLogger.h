#ifndef OX_APP_CONNECTIONS_CZELDEVICELOGGER_H
#define OX_APP_CONNECTIONS_CZELDEVICELOGGER_H

#include <initializer_list>
#include <string>

#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/panels/wxLogWidgetImpl.h"
#include "gui/panels/wxLogWidgetImplCallback.h"

class cZelGuiMainData;
namespace zelGuiMainData {
struct cMessage;
}

// The message log page: shows the stored messages of the application data
// that belong to its selection (every message at the overview, or those of
// one crate, module or channel), each led by a prefix naming the part of
// the device. A fresh page is at level 0 and shows nothing until the host
// passes a show-details action. Selecting a line asks for its annotation on
// the live plot; removing messages asks the controller to delete the
// selection's messages. The messages belong to the application data.
// GUI thread only; the host outlives the page.
class cZelDeviceLogger : public wxLogWidgetImpl, public cZelVirtual, public wxLogWidgetImplCallback {
 public:
  static constexpr unsigned kMaxLines = 1000;

  // styleFlags are the log view's (4 hides its own button bar).
  cZelDeviceLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host, unsigned styleFlags);
  ~cZelDeviceLogger() override;

  // Shows the message when it belongs to the selection.
  void logMessage(const zelGuiMainData::cMessage& message);
  // An identifier the store no longer holds shows nothing.
  void addMessage(unsigned identifier);
  void addMessage(const zelGuiMainData::cMessage& message);
  // Empties the view and shows every stored message of the selection.
  void showActiveMessages();

  // Each changes the selection and rebuilds the view unless it is already
  // the selection; always true.
  bool showOverviewMessages();
  bool showCrateMessages(cZelAction& action);
  bool showSlotMessages(cZelAction& action);
  bool showChannelMessages(cZelAction& action);

  // Follow the store after it dropped messages.
  void clearOverviewMessages();
  void clearCrateMessages(unsigned crate);
  void clearSlotMessages(unsigned crate, unsigned slot);
  void clearChannelMessages(unsigned crate, unsigned slot, unsigned channel);
  // Asks the controller to delete the selection's messages, then logs
  // "Log Cleared." for the selection.
  void clearLogger();
  void showAnnotationImpl(unsigned severity, unsigned long long timeStamp, const std::string& text,
                          unsigned identifier, bool replace);

  // Always 0.
  int executeAction(cZelAction& action);
  using cZelVirtual::zelVirtualCallBack;
  // Passed unchanged to the host.
  bool zelVirtualCallBack(cZelAction& action) override;

  void logWidgetVirtualSetSeverity(unsigned level) override;
  void logWidgetVirtualClearLog() override;
  void logWidgetVirtualDefineLogFile(const std::string& fileName) override;
  void logWidgetVirtualItemActivated(unsigned severity, unsigned long long timeStamp, std::string text,
                                     unsigned identifier) override;
  void logWidgetVirtualItemSelected(unsigned severity, unsigned long long timeStamp, std::string text,
                                    unsigned identifier, bool replace) override;

  const zel::cPageContents& getSelection() const { return mSelection; }

  // New lines come in here: a view that shows the newest line keeps it in
  // view, one the user scrolled up stays where it is.
  void on_commandEvent(long id) override;
  void on_threadEvent(long id) override;
  // The view's end is in view (or everything fits).
  bool showsNewestLine() const;

 private:
  // The event brings new lines to a view that shows its newest one.
  bool bringsLinesToFollow(long id) const;
  void showNewestLine();
  // True when the selection changed (and the view was rebuilt).
  // indices: crate, slot, channel as far as the level uses them.
  bool select(zel::zel_page_type level, std::initializer_list<long long> indices);
  bool checkBelongsToSelection(const zelGuiMainData::cMessage& message) const;
  // What leads the message's line at the selection's level; empty for none.
  std::string makePrefix(const zelGuiMainData::cMessage& message) const;
  static std::string makeLine(const std::string& prefix, const zelGuiMainData::cMessage& message);

  cZelGuiMainData& mData;
  cZelVirtual& mHost;
  zel::cPageContents mSelection;
};

#endif  // OX_APP_CONNECTIONS_CZELDEVICELOGGER_H
