#include "gui/widgets/gtkDialogs.h"

#include <gtk/gtk.h>

#include <map>

#include "base/files/cOxFilePath.h"
#include "gui/framework/cOxGuiBase.h"

namespace oxDialogsGtk {

namespace {

GtkFileChooserAction actionOf(const oxDialogBoxes::cOpenMultipleFilesDialog& request) {
  if (request.flagDirectory)
    return request.flagOpen ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_CREATE_FOLDER;
  return request.flagOpen ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE;
}

std::string takeString(gchar* text) {
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}

}  // namespace

bool gtkDialogsImpl::openMultipleExistingFilesDialog(oxDialogBoxes::cOpenMultipleFilesDialog& request) {
  const GtkFileChooserAction action = actionOf(request);
  // A chooser that names a file or folder to make says so on its button.
  const bool saving = action == GTK_FILE_CHOOSER_ACTION_SAVE || action == GTK_FILE_CHOOSER_ACTION_CREATE_FOLDER;
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(request.title.c_str(), nullptr, action, "gtk-cancel", GTK_RESPONSE_CANCEL,
                                  saving ? "gtk-save" : "gtk-open", GTK_RESPONSE_ACCEPT, nullptr);
  if (dialog == nullptr) return false;
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  request.fileNames.clear();
  if (request.flagMultiple) gtk_file_chooser_set_select_multiple(chooser, TRUE);

  std::map<GtkFileFilter*, std::string> filterNames;
  for (const auto& [name, patterns] : request.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name.c_str());
    for (const auto& pattern : patterns) gtk_file_filter_add_pattern(filter, pattern.c_str());
    gtk_file_chooser_add_filter(chooser, filter);
    filterNames[filter] = name;
    if (name == filterName_) gtk_file_chooser_set_filter(chooser, filter);
  }

  std::string directory = request.directory;
  std::string fileName = request.fileName;
  if (!fileName.empty()) {
    ox3::cOxFilePath path(fileName);
    if (path.isAbsolutePath()) {
      if (request.flagDirectory) {
        fileName.clear();
        if (path.isFile()) path.directoryUp();
        directory = path.name();
      } else {
        fileName = path.name();
        directory.clear();
      }
    }
  }
  // Without a folder GTK opens its "Recently Used" list, where no location
  // can be typed: a chooser without a start stands in the working folder.
  if (directory.empty() && (fileName.empty() || !ox3::cOxFilePath(fileName).isAbsolutePath())) {
    gchar* working = g_get_current_dir();
    directory = working != nullptr ? working : "";
    g_free(working);
  }
  if (!directory.empty()) gtk_file_chooser_set_current_folder(chooser, directory.c_str());
  if (!request.flagDirectory && !fileName.empty()) {
    if (action == GTK_FILE_CHOOSER_ACTION_OPEN) {
      gtk_file_chooser_set_filename(chooser, fileName.c_str());
    } else if (ox3::cOxFilePath(fileName).isAbsolutePath()) {
      ox3::cOxFilePath folder(fileName);
      folder.directoryUp();
      gtk_file_chooser_set_current_folder(chooser, folder.name().c_str());
      gtk_file_chooser_set_current_name(chooser, ox3::cOxFilePath(fileName).fileName().c_str());
    } else {
      gtk_file_chooser_set_current_name(chooser, fileName.c_str());
    }
  }

  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    if (request.flagMultiple) {
      GSList* names = gtk_file_chooser_get_filenames(chooser);
      for (GSList* item = names; item != nullptr; item = item->next)
        request.fileNames.push_back(takeString(static_cast<gchar*>(item->data)));
      g_slist_free(names);
    } else if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
      request.fileNames.push_back(takeString(name));
    }
    if (!filterNames.empty()) {
      if (GtkFileFilter* current = gtk_file_chooser_get_filter(chooser)) {
        auto found = filterNames.find(current);
        filterName_ = found != filterNames.end() ? found->second : std::string();
      }
    }
  }
  gtk_widget_hide(dialog);
  gtk_widget_destroy(dialog);
  return true;
}

bool gtkDialogsImpl::openFileDialog(const std::string& start, std::string& name) {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = true;
  request.flagMultiple = false;
  request.flagDirectory = false;
  request.fileName = start;
  const bool answered = openMultipleExistingFilesDialog(request);
  if (answered && !request.fileNames.empty()) name = request.fileNames.front();
  return answered;
}

bool gtkDialogsImpl::openColourDialog(unsigned initial, unsigned& colour) {
  GtkWidget* dialog = gtk_color_selection_dialog_new("Choose colour");
  if (dialog == nullptr) return false;
  GtkWidget* selection = gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog));
  if (selection == nullptr) {
    gtk_widget_destroy(dialog);
    return false;
  }
  colour = initial;
  GdkColor start{};
  ox3::cOxGuiBase::initGtkCol(start, initial);
  gtk_color_selection_set_current_color(GTK_COLOR_SELECTION(selection), &start);
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
    GdkColor chosen{};
    gtk_color_selection_get_current_color(GTK_COLOR_SELECTION(selection), &chosen);
    colour = ox3::cOxGuiBase::get32col(chosen);
  }
  gtk_widget_hide(dialog);
  gtk_widget_destroy(dialog);
  return true;
}

bool gtkDialogsImpl::openFontDialog(const std::string& initial, std::string& name) {
  name = initial;
  GtkWidget* dialog = gtk_font_selection_dialog_new("Select Font");
  if (dialog == nullptr) return false;
  gtk_font_selection_dialog_set_font_name(GTK_FONT_SELECTION_DIALOG(dialog), initial.c_str());
  const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  if (response == GTK_RESPONSE_OK || response == GTK_RESPONSE_APPLY)
    name = takeString(gtk_font_selection_dialog_get_font_name(GTK_FONT_SELECTION_DIALOG(dialog)));
  gtk_widget_hide(dialog);
  gtk_widget_destroy(dialog);
  return true;
}

}  // namespace oxDialogsGtk
