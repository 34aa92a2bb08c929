// Drag and drop of gtkOxWidget: the widget as drag source and drop target.
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxWidget.h"

namespace {

// Dropped data comes in bytes: GTK's format of 8 bits a unit.
constexpr gint bitsPerUnit = 8;

// The handlers below get their widget as the last argument of g_signal_connect. The cast is right
// only because every connection here passes this of type gtkOxWidget*: the class has several
// bases, so a pointer to one of them could come back with a wrong address.
gtkOxWidget* dndWidget(gpointer data) { return static_cast<gtkOxWidget*>(data); }

void onDragDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info, guint, gpointer widget) {
  dndWidget(widget)->handleDragDataGet(data, info);
}
void onDragEnd(GtkWidget*, GdkDragContext*, gpointer widget) { dndWidget(widget)->handleDragEnd(); }
// TRUE tells GTK that the pointer is over a place that takes the drop.
gboolean onDragMotion(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer widget) {
  return dndWidget(widget)->handleDragMotion(context, time) ? TRUE : FALSE;
}
void onDragLeave(GtkWidget*, GdkDragContext*, guint, gpointer widget) {
  dndWidget(widget)->handleDragLeave();
}
gboolean onDragDrop(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer widget) {
  return dndWidget(widget)->handleDragDrop(context, time) ? TRUE : FALSE;
}
void onDragDataReceived(GtkWidget*, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint,
                        guint time, gpointer widget) {
  dndWidget(widget)->handleDragDataReceived(context, x, y, data, time);
}

}  // namespace

// --- source ---

bool gtkOxWidget::executeDragAndDrop(oxClipboard::gtkOxDataObject* payload, const char* const* xpm,
                                     unsigned bitmapId) {
  // Ownership is taken before any check, so an early return deletes the payload.
  std::unique_ptr<oxClipboard::gtkOxDataObject> owned(payload);
  GdkEvent* event = root_->getCurrentPointerEvent();
  const int button = root_->getLastMouseButton();
  if (!owned || event == nullptr || button == 0 || widget_ == nullptr) return false;
  // From here the payload lives in the member, because GTK asks for the data long after this call
  // has returned. A payload left from an earlier drag is deleted by the assignment.
  dragPayload_ = std::move(owned);
  GtkTargetList* targets = dragPayload_->createNewTargetList();
  // Connected before the drag begins, so that no request for data and no end of the drag can be
  // missed.
  connectDragCallBacks();
  GdkDragContext* context =
      gtk_drag_begin(widget_, targets, GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE), button, event);
  // The drag holds its own reference to the list, so the one made for this call is given back.
  gtk_target_list_unref(targets);
  if (context == nullptr) return false;
  // XPM data wins when both sources are given; without it a bitmapId of 0 means that no bitmap is
  // loaded.
  gtkOxBitmap icon;
  if (xpm != nullptr)
    icon.createFromXpmData(*root_, xpm, false, 0xFFFFFF);
  else if (bitmapId != 0)
    icon.createFromBitmapId(*root_, bitmapId, false, 0xFFFFFF);
  // The offsets 0, 0 put the top left corner of the icon at the pointer. When the root makes no
  // icon widget, GTK keeps its default icon.
  if (GtkWidget* window = root_->createDragIconWidget(icon.getPixbuf())) gtk_drag_set_icon_widget(context, window, 0, 0);
  return true;
}

void gtkOxWidget::connectDragCallBacks() {
  // g_signal_connect adds a handler at each call. Without the flag a second drag would run
  // handleDragDataGet and handleDragEnd twice.
  if (dragSourceConnected_ || widget_ == nullptr) return;
  dragSourceConnected_ = true;
  g_signal_connect(widget_, "drag_data_get", G_CALLBACK(onDragDataGet), this);
  g_signal_connect(widget_, "drag_end", G_CALLBACK(onDragEnd), this);
}

void gtkOxWidget::disconnectDragCallBacks() {
  if (!dragSourceConnected_ || widget_ == nullptr) return;
  dragSourceConnected_ = false;
  // Matches on both function and widget pointer, so handlers connected by others to the same
  // native widget stay.
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragDataGet), this);
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragEnd), this);
}

// Runs when the target asks for the data, possibly more than once in a drag, so the payload must
// not be given up here. Without a payload the selection stays unfilled.
void gtkOxWidget::handleDragDataGet(GtkSelectionData* data, unsigned info) {
  if (dragPayload_) dragPayload_->getSelection(data, info);
}

void gtkOxWidget::handleDragEnd() {
  // The payload goes first: on_dragComplete finds getDragObject() null, and a payload stored from
  // there would not be wiped afterwards.
  dragPayload_.reset();
  on_dragComplete();
}

// --- target ---

void gtkOxWidget::setAcceptDrops(bool accept) {
  // Without a native widget the flag stays as it was, so a later call with the same value can
  // still connect the signals.
  if (accept == acceptsDrops_ || widget_ == nullptr) return;
  acceptsDrops_ = accept;
  if (accept) {
    // No default behaviour, targets or actions are given to GTK. The handlers therefore have to
    // report the drag status, request the data and finish the drop themselves, and a format added
    // to dropFormats_ later counts at once without another gtk_drag_dest_set.
    gtk_drag_dest_set(widget_, GtkDestDefaults(0), nullptr, 0, GdkDragAction(0));
    g_signal_connect(widget_, "drag_leave", G_CALLBACK(onDragLeave), this);
    g_signal_connect(widget_, "drag_motion", G_CALLBACK(onDragMotion), this);
    g_signal_connect(widget_, "drag_drop", G_CALLBACK(onDragDrop), this);
    g_signal_connect(widget_, "drag_data_received", G_CALLBACK(onDragDataReceived), this);
    return;
  }
  gtk_drag_dest_unset(widget_);
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragLeave), this);
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragMotion), this);
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragDrop), this);
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onDragDataReceived), this);
}

// Formats add up over calls of this and its sister methods: setAcceptDrops does nothing when drops
// are accepted already.
void gtkOxWidget::setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_type kind) {
  setAcceptDrops(true);
  dropFormats_->registerFileNameFormat(kind);
}

void gtkOxWidget::setWidgetAcceptsStringDrops(oxSystemSettings::dnd_type kind) {
  setAcceptDrops(true);
  dropFormats_->registerTextFormatImpl(kind);
}

void gtkOxWidget::setWidgetAcceptsHtmlDrops(oxSystemSettings::dnd_type kind) {
  setAcceptDrops(true);
  dropFormats_->registerHtmlFormatImpl(kind);
}

bool gtkOxWidget::setWidgetAcceptsDrops(const std::string& format, oxSystemSettings::dnd_type kind, bool atFront) {
  setAcceptDrops(true);
  dropFormats_->addDataFormat(format, kind, atFront);
  return true;
}

void gtkOxWidget::clearWidgetDropFormats() {
  setAcceptDrops(false);
  // The object is replaced, not emptied, so a reference taken earlier from getDropFormats is no
  // longer valid.
  dropFormats_ = std::make_unique<oxClipboard::gtkOxDataObject>();
}

void gtkOxWidget::enteringWidgetDropAsTarget() { root_->setDropTargetWidget(this); }

void gtkOxWidget::leavingWidgetDropAsTarget() {
  // Another widget may have registered itself as target before this one hears of the leave; its
  // entry must survive.
  if (root_->getDropTargetWidget() == this) root_->setDropTargetWidget(nullptr);
}

bool gtkOxWidget::handleDragMotion(GdkDragContext* context, unsigned time) {
  enteringWidgetDropAsTarget();
  // 0 means that the source offers none of the registered formats.
  if (dropFormats_->getAcceptableFormat(context->targets) == 0) return false;
  GdkDragAction action;
  // Copy is preferred: a source offering copy and move, as executeDragAndDrop does, gets copy, one
  // offering only move gets move, and one offering only links is refused.
  if ((context->actions & GDK_ACTION_COPY) != 0)
    action = GDK_ACTION_COPY;
  else if ((context->actions & GDK_ACTION_MOVE) != 0)
    action = GDK_ACTION_MOVE;
  else
    return false;
  gdk_drag_status(context, action, time);
  return true;
}

void gtkOxWidget::handleDragLeave() { leavingWidgetDropAsTarget(); }

bool gtkOxWidget::handleDragDrop(GdkDragContext* context, unsigned time) {
  const unsigned atom = dropFormats_->getAcceptableFormat(context->targets);
  if (atom == 0 || widget_ == nullptr) {
    gtk_drag_finish(context, FALSE, FALSE, time);
    return false;
  }
  // Only requests the data. GTK delivers it through "drag_data_received", and
  // handleDragDataReceived then finishes the drop, so it must not be finished here.
  gtk_drag_get_data(widget_, context, oxClipboard::gtkOxDataObject::gdkAtom(atom), time);
  return true;
}

void gtkOxWidget::handleDragDataReceived(GdkDragContext* context, int x, int y, GtkSelectionData* data,
                                         unsigned time) {
  unsigned atom = 0;
  std::string name;
  // GTK reports a failed transfer with a negative length. Three bytes of text arrive as format 8
  // and length 3 and pass; data in units of 16 or 32 bits is refused. The format is looked up
  // again because its name was not kept since the drop.
  if (data == nullptr || data->length <= 0 || data->format != bitsPerUnit ||
      !dropFormats_->getAcceptableFormat(context->targets, atom, name)) {
    gtk_drag_finish(context, FALSE, FALSE, time);
    return;
  }
  // The bytes as another program sent them: no terminating 0 is assumed.
  const bool taken = on_drop(x, y, name, reinterpret_cast<const char*>(data->data), static_cast<unsigned>(data->length));
  // Every path of this method has to end in gtk_drag_finish, as the source waits for it. The
  // second flag is FALSE, so the source is not asked to delete its data, even after a move.
  gtk_drag_finish(context, taken ? TRUE : FALSE, FALSE, time);
}
