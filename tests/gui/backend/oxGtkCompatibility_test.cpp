/*
 * Checks the ox_gtk_ selection data getters and adjustment setters on real GTK structs, with good
 * arguments and with bad ones. Good calls are judged by the struct fields and by a counter raised
 * from the notify signal. Bad calls are judged by the critical messages GLib logs, gathered by a
 * handler that is installed only after the good calls, so its count starts at the first bad one.
 */
#include "gui/backend/oxGtkCompatibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Collects the GLib critical warnings of the default domain while alive.
class cCriticals {
 public:
  cCriticals() {
    // GLib keeps this address until the destructor removes the handler, so the object has to stay
    // where it was built.
    id_ = g_log_set_handler(nullptr, G_LOG_LEVEL_CRITICAL, record, this);
  }
  ~cCriticals() { g_log_remove_handler(nullptr, id_); }
  std::vector<std::string> messages;

 private:
  static void record(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
    static_cast<cCriticals*>(self)->messages.push_back(message);
  }
  guint id_;
};

void countNotify(GObject*, GParamSpec*, gpointer count) { ++*static_cast<int*>(count); }

TEST(oxGtkCompatibility, SelectionAccessorsReadTheFieldsAndWarnOnNull) {
  const guchar bytes[] = {'a', 'b', 'c'};  // no terminating 0: the length says where it ends
  GtkSelectionData data{};
  data.selection = GDK_SELECTION_CLIPBOARD;
  data.type = GDK_SELECTION_TYPE_STRING;
  data.data = const_cast<guchar*>(bytes);
  data.length = 3;
  // Compares addresses, not text: the getter has to hand out the buffer itself.
  EXPECT_EQ(ox_gtk_selection_data_get_data(&data), bytes);
  EXPECT_EQ(ox_gtk_selection_data_get_length(&data), 3);
  EXPECT_EQ(ox_gtk_selection_data_get_data_type(&data), GDK_SELECTION_TYPE_STRING);
  EXPECT_EQ(ox_gtk_selection_data_get_selection(&data), GDK_SELECTION_CLIPBOARD);

  cCriticals criticals;
  // -1 keeps a missing selection apart from an empty one of length 0.
  EXPECT_EQ(ox_gtk_selection_data_get_length(nullptr), -1);
  ASSERT_EQ(criticals.messages.size(), 1u);
  EXPECT_NE(criticals.messages[0].find("gint ox_gtk_selection_data_get_length(GtkSelectionData*)"), std::string::npos);
  EXPECT_NE(criticals.messages[0].find("selection_data != NULL"), std::string::npos);
  EXPECT_EQ(ox_gtk_selection_data_get_data(nullptr), nullptr);
  EXPECT_EQ(ox_gtk_selection_data_get_data_type(nullptr), nullptr);
  EXPECT_EQ(ox_gtk_selection_data_get_selection(nullptr), nullptr);
  EXPECT_EQ(criticals.messages.size(), 4u);
}

TEST(oxGtkCompatibility, AdjustmentSettersNotifyOnRealChangesOnly) {
  GtkObject* object = gtk_adjustment_new(0, 0, 100, 1, 10, 20);
  // A new adjustment starts with a floating reference; sinking it makes the test the owner, and
  // the unref at the end gives it up.
  g_object_ref_sink(object);
  GtkAdjustment* adjustment = GTK_ADJUSTMENT(object);
  int notifications = 0;
  g_signal_connect(object, "notify", G_CALLBACK(countNotify), &notifications);

  // 20 is the page size given at creation, so nothing may be notified.
  ox_gtk_adjustment_set_page_size(adjustment, 20);
  EXPECT_EQ(notifications, 0);
  ox_gtk_adjustment_set_page_size(adjustment, 25);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(adjustment->page_size, 25);
  ox_gtk_adjustment_set_step_increment(adjustment, 1);
  ox_gtk_adjustment_set_page_increment(adjustment, 10);
  ox_gtk_adjustment_set_upper(adjustment, 100);
  EXPECT_EQ(notifications, 1);
  // Three real changes, one notification each: 1 + 3 = 4.
  ox_gtk_adjustment_set_step_increment(adjustment, 2);
  ox_gtk_adjustment_set_page_increment(adjustment, 12);
  ox_gtk_adjustment_set_upper(adjustment, 200);
  EXPECT_EQ(notifications, 4);
  EXPECT_EQ(adjustment->upper, 200);
  adjustment->upper = NAN;  // NaN differs from everything, itself included
  ox_gtk_adjustment_set_upper(adjustment, 200);
  EXPECT_EQ(notifications, 5);
  EXPECT_EQ(adjustment->upper, 200);

  cCriticals criticals;
  // Not null but of the wrong type, and smaller than an adjustment, so the setter has to refuse it
  // before touching a field.
  GObject* other = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
  ox_gtk_adjustment_set_upper(reinterpret_cast<GtkAdjustment*>(other), 5);
  ox_gtk_adjustment_set_page_size(nullptr, 5);
  ASSERT_EQ(criticals.messages.size(), 2u);
  EXPECT_NE(criticals.messages[0].find("void ox_gtk_adjustment_set_upper(GtkAdjustment*, gdouble)"),
            std::string::npos);
  EXPECT_NE(criticals.messages[0].find("GTK_IS_ADJUSTMENT (adjustment)"), std::string::npos);
  g_object_unref(other);
  g_object_unref(object);
}

}  // namespace
