/*
 * Makes and arranges the small widgets that a sheet for naming something is built from. The
 * functions keep no state: each returns a managed widget for the caller to place, or adjusts one
 * it is given.
 */
#include "Views/Sidebar/SheetParts.h"

#include "Views/Kit/Color.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/Layout.h"

namespace SheetParts {

Gtk::Entry* makeNameField(const char* name, const char* placeholder, const sigc::slot<void()>& changed) {
    auto* field = Gtk::make_managed<Gtk::Entry>();
    field->set_name(name);
    field->add_css_class("mivo-sheet-field");
    field->set_placeholder_text(placeholder);
    field->signal_changed().connect(changed);
    return field;
}

FacedButton* makeTextButton(const char* name, const char* text, const char* cssClass, int horizontal,
                            int vertical, double corner) {
    auto* label = makeLabel(text, cssClass);
    label->set_xalign(0.5);
    setPadding(*label, horizontal, vertical);
    auto* button = Gtk::make_managed<FacedButton>(*label, corner);
    button->set_name(name);
    return button;
}

// A text button in all but its fill, so changes to makeTextButton() reach it too.
FacedButton* makeCancelButton(const char* name, const char* cssClass, int horizontal, int vertical,
                              double corner) {
    auto* cancel = makeTextButton(name, "Cancel", cssClass, horizontal, vertical, corner);
    cancel->face().setFills({white(0.04)});
    return cancel;
}

Gtk::Box* makeButtonRow(Gtk::Widget& cancel, Gtk::Widget& create) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 10);
    row->append(cancel);
    // The row's spacing of 10 falls on both sides of the spacer, so the buttons stay at least 20
    // apart.
    row->append(*makeSpacer());
    row->append(create);
    return row;
}

// Changes the opacity alone and leaves the button's sensitivity as it was.
void showNamed(FacedButton& create, bool named) {
    create.set_opacity(named ? 1.0 : 0.4);
}

void setFiveColumns(Gtk::Grid& grid) {
    grid.set_column_homogeneous(true);
    grid.set_column_spacing(8);
    grid.set_row_spacing(8);
}

// Cells fill row by row from index 0: index 7 lands in column 2 of row 1. Two cells given the same
// index would share a place.
void attachInFive(Gtk::Grid& grid, Gtk::Widget& cell, std::size_t index) {
    grid.attach(cell, static_cast<int>(index % 5), static_cast<int>(index / 5));
}

} // namespace SheetParts
