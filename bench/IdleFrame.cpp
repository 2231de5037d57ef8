// How long the processor renderer takes to draw one frame of the idle main window (no space
// selected, the backdrop animating), as a whole and by layer: the layers are drawn on their own,
// each as often, into a window-sized picture.
#include "Models/Downloads/DownloadManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/State/WindowState.h"
#include "Views/Window/ContentView.h"
#include "support/FakeWindowOperations.h"
#include "support/MainLoop.h"
#include "support/Pause.h"
#include "support/TempHome.h"

#include <gtk/gtk.h>
#include <gtkmm/box.h>
#include <gtkmm/init.h>
#include <gtkmm/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int kDraws = 40;

// Returns the mean time of one draw: 80 ms for the 40 draws gives 2.0. The clearing between draws
// is counted too, alike for every node.
double drawMilliseconds(GskRenderNode* node, cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    // Once first, so glyphs and patterns are made before the drawing is timed.
    gsk_render_node_draw(node, cr);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kDraws; ++i) {
        // The saved state brings the normal operator back after the clear. Left on CLEAR, the
        // node's own drawing could erase instead of paint.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        gsk_render_node_draw(node, cr);
    }
    // Pending drawing must be finished before the clock is read.
    cairo_surface_flush(target);
    auto elapsed = std::chrono::steady_clock::now() - start;
    cairo_destroy(cr);
    return std::chrono::duration<double, std::milli>(elapsed).count() / kDraws;
}

// The type's number is the index, so the names must stay in the order of GskRenderNodeType,
// beginning with its zero value. A type past the end of the table gives "?" instead of reading
// beyond it.
const char* typeName(GskRenderNodeType type) {
    static const char* names[] = {"not a node",
                                  "container",
                                  "cairo",
                                  "color",
                                  "linear gradient",
                                  "repeating linear",
                                  "radial gradient",
                                  "repeating radial",
                                  "conic",
                                  "border",
                                  "texture",
                                  "inset shadow",
                                  "outset shadow",
                                  "transform",
                                  "opacity",
                                  "color matrix",
                                  "repeat",
                                  "clip",
                                  "rounded clip",
                                  "shadow",
                                  "blend",
                                  "cross fade",
                                  "text",
                                  "blur",
                                  "debug",
                                  "gl shader"};
    return type < sizeof names / sizeof *names ? names[type] : "?";
}

// The pointers are borrowed from the parent, so they hold only while the root node is kept. Types
// not listed give an empty list even where they have children, as repeat, blend and cross fade do;
// their time then shows only as a whole.
std::vector<GskRenderNode*> children(GskRenderNode* node) {
    switch (gsk_render_node_get_node_type(node)) {
    case GSK_CONTAINER_NODE: {
        std::vector<GskRenderNode*> list;
        for (guint i = 0; i < gsk_container_node_get_n_children(node); ++i)
            list.push_back(gsk_container_node_get_child(node, i));
        return list;
    }
    case GSK_TRANSFORM_NODE:
        return {gsk_transform_node_get_child(node)};
    case GSK_OPACITY_NODE:
        return {gsk_opacity_node_get_child(node)};
    case GSK_CLIP_NODE:
        return {gsk_clip_node_get_child(node)};
    case GSK_ROUNDED_CLIP_NODE:
        return {gsk_rounded_clip_node_get_child(node)};
    case GSK_DEBUG_NODE:
        return {gsk_debug_node_get_child(node)};
    case GSK_SHADOW_NODE:
        return {gsk_shadow_node_get_child(node)};
    case GSK_COLOR_MATRIX_NODE:
        return {gsk_color_matrix_node_get_child(node)};
    case GSK_BLUR_NODE:
        return {gsk_blur_node_get_child(node)};
    default:
        return {};
    }
}

// Draws the node, prints it, then goes down into its children. Each child is drawn without its
// parent's transform, clip or opacity, so the children's times need not add up to the parent's.
void report(GskRenderNode* node, cairo_surface_t* target, int depth, double threshold) {
    double ms = drawMilliseconds(node, target);
    // A cheap node ends its whole branch: at a threshold of 0.2, a layer of 0.15 ms is left out
    // and nothing beneath it is drawn or listed.
    if (ms < threshold)
        return;
    graphene_rect_t bounds;
    gsk_render_node_get_bounds(node, &bounds);
    // Depth sets the indent, two spaces a level. The bounds are in the node's own coordinates, so
    // beneath a transform they are not window positions.
    std::printf("%*s%-18s %7.3f ms  %5.0f x %-5.0f at %5.0f, %-5.0f\n", depth * 2, "",
                typeName(gsk_render_node_get_node_type(node)), ms, bounds.size.width, bounds.size.height,
                bounds.origin.x, bounds.origin.y);
    for (auto* child : children(node))
        report(child, target, depth + 1, threshold);
}

class NoCanvas : public Gtk::Box {};

} // namespace

int main() {
    // Must be set before the window gets its renderer, as GTK reads the variable when choosing
    // one.
    setenv("GSK_RENDERER", "cairo", 1);
    gtk_init();
    Gtk::init_gtkmm_internals();
    installApplicationStylesheet(Gdk::Display::get_default());
    // The objects below hold on to those before them, and locals are destroyed in reverse, so this
    // order keeps each one alive for its users.
    TempHome home;
    Preferences preferences(home.dirs());
    EngineDataStores stores(home.dirs());
    ProfileManager profiles(preferences, stores);
    AppState appState(preferences);
    DownloadManager downloads;
    WindowState state(profiles, appState, downloads);
    FakeWindowOperations operations;
    // The main window's root view, its canvases left out: the idle window as a new user first
    // sees it, no space picked.
    ContentView content(
        profiles, appState, state, operations,
        [](const Uuid&, std::shared_ptr<BrowserViewModel>) { return std::make_unique<NoCanvas>(); });
    Gtk::Window window;
    window.set_decorated(false);
    window.set_child(content);
    window.set_default_size(1270, 810);
    window.present();
    // A snapshot of an unmapped window would be empty, and its width and height size the picture
    // below.
    runUntil([&] { return window.get_mapped() && window.get_width() > 0; });
    runFor(1);
    int width = window.get_width(), height = window.get_height();
    auto paintable = gtk_widget_paintable_new(GTK_WIDGET(window.gobj()));
    GtkSnapshot* snapshot = gtk_snapshot_new();
    gdk_paintable_snapshot(paintable, snapshot, width, height);
    // Frees the snapshot and returns the recorded tree. The tree does not change afterwards, so
    // every draw repeats the same moment although the backdrop animates.
    GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const char* threshold = std::getenv("IDLE_FRAME_THRESHOLD");
    std::printf("one idle frame of the main window, %d x %d, processor renderer (mean of %d draws)\n", width,
                height, kDraws);
    // Unset, the threshold is 0.2 ms. Setting it to 0 lists every layer that children can reach,
    // and text that is no number counts as 0 too.
    report(node, target, 0, threshold ? std::atof(threshold) : 0.2);
    // IDLE_FRAME_PNG=path saves the frame, for a look at what is drawn.
    if (const char* png = std::getenv("IDLE_FRAME_PNG")) {
        // The target still holds the last layer report drew, so it is cleared first. A new context
        // then draws the frame with the default operator.
        cairo_t* cr = cairo_create(target);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        cr = cairo_create(target);
        gsk_render_node_draw(node, cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(target, png);
    }
    cairo_surface_destroy(target);
    gsk_render_node_unref(node);
    g_object_unref(paintable);
    // The content belongs to this stack frame, so it leaves the window before the window is
    // destroyed.
    window.unset_child();
    window.destroy();
    return 0;
}
