#pragma once

#include <gtest/gtest.h>
#include <gtkmm/widget.h>

// Where the widget is drawn, in the points of another widget of its window. The two sharing no
// window fails the test case.
inline graphene_rect_t boundsIn(const Gtk::Widget& widget, const Gtk::Widget& in) {
    graphene_rect_t bounds{};
    // The toolkit changes neither widget but takes them as mutable.
    EXPECT_TRUE(gtk_widget_compute_bounds(const_cast<GtkWidget*>(widget.gobj()),
                                          const_cast<GtkWidget*>(in.gobj()), &bounds))
        << widget.get_name();
    return bounds;
}
