#ifndef OX_EMBED_CLIENT_VNTTEXTNOTIFICATIONTYPES_H
#define OX_EMBED_CLIENT_VNTTEXTNOTIFICATIONTYPES_H

// The types of the notifications an embedded text editor sends its host
// (the type word of its notification record). 5 and 6 have no operation
// in the client and are passed over, as is any type not named here.
enum vnttext_notification_type : unsigned {
  vnttext_notify_close_button_activated = 1,
  vnttext_notify_attach_button_activated = 2,
  vnttext_notify_detach_button_activated = 3,
  vnttext_notify_open_file_button_activated = 4,
  vnttext_notify_logger_message = 7,  // value: the severity
  vnttext_notify_status_bar_message = 8,
  vnttext_notify_file_opened = 9,
  vnttext_notify_file_closed = 10,
  vnttext_notify_all_files_closed = 11,
};

#endif  // OX_EMBED_CLIENT_VNTTEXTNOTIFICATIONTYPES_H
