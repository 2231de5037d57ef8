#pragma once

#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/grid.h>
#include <sigc++/sigc++.h>

#include <cstddef>

class FacedButton;

// The parts the New Group and New Space sheets both place.
namespace SheetParts {
// The single-line field the name is typed in; `changed` runs at every change of its text.
Gtk::Entry* makeNameField(const char* name, const char* placeholder, const sigc::slot<void()>& changed);
// A button of a text on its own face of the corner, the text padded inside the face.
FacedButton* makeTextButton(const char* name, const char* text, const char* cssClass, int horizontal,
                            int vertical, double corner);
// "Cancel" on its faint face.
FacedButton* makeCancelButton(const char* name, const char* cssClass, int horizontal, int vertical,
                              double corner);
// The cancel button at the leading end of a row, the create button at its trailing end.
Gtk::Box* makeButtonRow(Gtk::Widget& cancel, Gtk::Widget& create);
// Shows whether the typed name would be taken: the create button whole, or faded to 0.4.
void showNamed(FacedButton& create, bool named);

// Five columns of one width, 8 apart, rows 8 apart: the sheets' grids of cells.
void setFiveColumns(Gtk::Grid& grid);
// Places the cell at its index, five to a row.
void attachInFive(Gtk::Grid& grid, Gtk::Widget& cell, std::size_t index);
} // namespace SheetParts
