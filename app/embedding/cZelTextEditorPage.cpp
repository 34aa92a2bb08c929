/*
 * Builds a notebook page around an embedded text editor and passes actions both ways. Actions
 * coming in go to the wrapper, except the status-flag help, which is first written to a file by a
 * short-lived description object and then opened through that same wrapper. Actions raised by the
 * editor come back through zelVirtualCallBack and reach the parent only once the started flag is
 * set.
 */
#include "app/embedding/cZelTextEditorPage.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/views/cZelTextDescription.h"

std::string zelEditorTemporaryFolder() {
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr ? std::string(folder) : std::string();
}

cZelTextEditorPage::cZelTextEditorPage(gtkOxWidget* notebook, cZelGuiMainData& data, cZelVirtual& parentCallBack)
    : gtkOxWidget(notebook, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mMainData(data),
      mParentCallBack(parentCallBack) {
  setWidgetLabel("cZelTextEditorPage");
  auto wrapper = std::make_unique<cZelVntTextWrapper>(mMainData, static_cast<cZelVirtual&>(*this));
  wrapper->createWidget(getGtkWidget(), 66);
  GtkWidget* editor = wrapper->getVnttextWidget();
  // GTK refuses to add a widget that already has a parent, so only an unparented editor is added.
  if (editor != nullptr && getGtkWidget() != nullptr) {
    // The editor's child constructor may have put itself into the page.
    if (gtk_widget_get_parent(editor) == nullptr) gtk_container_add(GTK_CONTAINER(getGtkWidget()), editor);
    gtk_widget_show_all(editor);
  }
  wrapper->setCallbackRegistered(false);
  wrapper->cmdStd("set_option tool_bar_style permanent_left");
  wrapper->cmdStd("set_option show_exit_button 1");
  wrapper->cmdStd("set_option bg_style_active 1");
  // Registered directly: the flag stays clear, so a later 74 or 75
  // registers once more and only then counts it.
  wrapper->registerCallbackFunctions();
  // Until this move mWrapper is null, so a size or hide event during the set-up above does
  // nothing.
  mWrapper = std::move(wrapper);
  registerEventHandlers(true, false, false, false, true, false);
}

// reset() clears the pointer before it deletes the wrapper, so handlers called during the deletion
// find null.
cZelTextEditorPage::~cZelTextEditorPage() { mWrapper.reset(); }

bool cZelTextEditorPage::executeAction(cZelAction& action) {
  if (action.type == zel::act_show_status_flag_help) return generateStatusFlagText();
  return mWrapper != nullptr && mWrapper->executeAction(action);
}

bool cZelTextEditorPage::generateStatusFlagText() {
  std::string path;
  {
    auto description = std::make_unique<ox3::cZelTextDescription>(this, mMainData);
    if (const std::string folder = zelEditorTemporaryFolder(); !folder.empty())
      description->setTemporaryFolder(folder);
    cZelAction write(zel::act_generate_status_flag_text);
    description->executeAction(write);
    // The path is copied out because both the action and the description end with this block,
    // before the editor opens the file.
    path = write.getStringReturnValue(0);
  }
  if (mWrapper == nullptr) return false;
  cZelAction open(zel::act_editor_open_file, path);
  return mWrapper->executeAction(open);
}

bool cZelTextEditorPage::zelVirtualCallBack(cZelAction& action) {
  if (!mMainData.mFlagStarted) return false;
  return mParentCallBack.zelVirtualCallBack(action);
}

void cZelTextEditorPage::on_size(int width, int height) {
  // A page of 800 by 600 gives the editor 0, 0, 800, 600.
  if (mWrapper != nullptr) mWrapper->resizeWidget(0, 0, width, height);
}

void cZelTextEditorPage::on_hide() {
  if (mWrapper != nullptr) mWrapper->cmdStd("vnttext_widget_is_hidden");
}

void cZelTextEditorPage::on_display() { zelDisplayBackground(*this); }
