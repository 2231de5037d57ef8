#pragma once

#include "Views/Kit/ChildHost.h"

#include <memory>

// Holds one space's browsing canvas in the content area. Hidden, the canvas stays mapped (its
// pages keep running) but is transparent, 15,000 points aside, takes no clicks and can take no
// keyboard focus.
class CanvasHost : public ChildHost {
public:
    static constexpr int hiddenOffset = 15000;

    explicit CanvasHost(std::unique_ptr<Gtk::Widget> canvas);
    ~CanvasHost() override;

    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // Puts the keyboard focus where a user expects it in the shown canvas: a browsing canvas's
    // open command bar or page, any other canvas's first control. False when nothing took it.
    bool focusContent();
    Gtk::Widget& canvas() { return *m_canvas; }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    // Only lays its canvas out: a press where the canvas shows a gap reaches the window's
    // background.
    bool contains_vfunc(double, double) const override { return false; }

private:
    std::unique_ptr<Gtk::Widget> m_canvas;
    bool m_shown = true;
};
