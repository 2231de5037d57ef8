#pragma once

namespace Gtk {
class Widget;
}

// Runs the main loop until the widget's frame clock has drawn `count` frames, so every change so
// far is laid out and drawn. False when the frames never came (the widget is not shown).
bool drawFrames(Gtk::Widget& widget, int count = 3);
