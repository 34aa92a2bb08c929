#ifndef OX_APP_VIEWS_CZELTEXTDESCRIPTION_H
#define OX_APP_VIEWS_CZELTEXTDESCRIPTION_H

#include <string>

#include "devices/zel/cZelAction.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;

namespace ox3 {

// The help panel beside the flag tables: the help text of the selected
// flag, or a general text about flags (one for module and crate devices,
// one for SNMP crates). It can also write the help texts of all status and
// event flags into one text file for the text editor page.
//
// The shown marker is the whole state (-1 nothing, 0 general text, 1 SNMP
// general text, else the property type shown), so a repeated request costs
// nothing. GUI thread only; the main data outlives the panel.
class cZelTextDescription : public oxTextWidget {
 public:
  cZelTextDescription(gtkOxWidget* parent, cZelGuiMainData& data);

  // act_flag_description (int 0 the type), act_clear_flag_description (the
  // general text), act_clear_snmp_flag_description (the SNMP one): true;
  // act_generate_status_flag_text writes the text file; any other false.
  bool executeAction(cZelAction& action);
  void showFlagDescription(int type);
  void clearFlagDescription();
  void clearFlagDescriptionSnmp();
  // Writes the file into the temporary folder as "ox_status_flag_text.txt",
  // or with "_<n>" before ".txt" when that name is taken. The file is always
  // new (never an existing file or a link planted under the name) and
  // readable by its owner only. True and the path as string result 0 when
  // written.
  bool generateStatusFlagText(cZelAction& action);
  // Shows a text; the minimum height only ever shrinks to fit it.
  void setLabel(const std::string& text);

  // "/tmp" unless set.
  void setTemporaryFolder(const std::string& folder) { folder_ = folder; }
  int getShownMarker() const { return shown_; }
  // The help text of a type, as showFlagDescription shows it.
  static std::string getFlagText(int type);

 private:
  cZelGuiMainData& data_;
  int shown_ = -1;
  std::string folder_ = "/tmp";
};

}  // namespace ox3

#endif  // OX_APP_VIEWS_CZELTEXTDESCRIPTION_H
