// The motions of the canvas's views, sampled on their way. With animations on each runs its own
// curve from its start to its end (a spring swings past the end as its damping says, an ease never
// does) and leaves nothing ticking once it rests; off, it jumps. Motion needs a window in use,
// which the keyboard focus decides: these tests hand the focus to their own windows, so they run
// where nothing else takes it. Time is the test's own (FakeFrameTime).
#include "BrowsingCanvasFixture.h"

#include "Views/Canvas/CommandBarOverlay.h"
#include "Views/Canvas/CredentialBanner.h"
#include "Views/Canvas/TabPill.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/MovingRow.h"
#include "Views/Kit/PictureLayer.h"
#include "Views/Kit/ToolbarButton.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Panels/AboutView.h"
#include "support/FakeFrameTime.h"
#include "support/SpringSwing.h"
#include "support/WidgetBounds.h"
#include "support/XDisplay.h"

#include <gtkmm/droptarget.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
class CanvasMotionKeyboardTest : public BrowsingCanvasFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(XDisplay::waitForWindowManager());
        server.page("/quiet", "<title>Quiet</title><body style='background:#101018'></body>");
        window->set_default_size(1200, 800);
        canvas = &openCanvas({server.url("/quiet"), server.url("/quiet"), server.url("/quiet")});
        windowState.switchTo(canvas->spaceID());
        ASSERT_TRUE(runUntil([&] { return canvas->isSelected(); }));
        ASSERT_TRUE(runUntil([&] { return canvas->get_width() > 1000; }));
        setAnimations(true);
        ASSERT_TRUE(XDisplay::activate(*window));
    }
    void TearDown() override { setAnimations(false); }

    static void setAnimations(bool on) {
        Gtk::Settings::get_default()->property_gtk_enable_animations() = on;
    }

    // The value drawn at the moment of the run that set off at the time's mark, once a frame has
    // stepped it there.
    double at(const Animator& animator, double seconds) {
        EXPECT_TRUE(time.reach(animator, seconds)) << seconds;
        return animator.value();
    }
    // Lets frames be drawn, the time moving on a little at each, for a tenth of a second.
    void drawFrames() {
        gint64 until = time.microseconds + 100'000;
        auto id = window->add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>&) {
            time.advance(0.01);
            return true;
        });
        EXPECT_TRUE(runUntil([&] { return time.microseconds > until; }));
        window->remove_tick_callback(id);
        drainMainLoop();
    }
    // Lets every motion run to its end. The picture layer takes its picture of a drawing once it
    // has stayed the same for its rest time, and counts a change as the start of a motion only
    // that long after the last one (the pages' own drawing may have come meanwhile).
    void rest() {
        const double layerRest = static_cast<double>(PictureLayer::restTime) / 1e6;
        time.advance(10);
        drawFrames();
        time.advance(layerRest);
        drawFrames();
        time.advance(layerRest);
    }

    TabPill& pill(std::size_t index) {
        return *canvas->tabStrip().pillOf(*canvas->viewModel()->tabs()[index]);
    }
    // Drops a tab's id on a pill as the toolkit does.
    static void dropOn(TabPill& target, const BrowserTab& dragged) {
        auto* drop = controller<Gtk::DropTarget>(target);
        ASSERT_TRUE(drop);
        GValue value = G_VALUE_INIT;
        g_value_init(&value, G_TYPE_STRING);
        g_value_set_string(&value, dragged.id().string().c_str());
        gboolean accepted = FALSE;
        g_signal_emit_by_name(drop->gobj(), "drop", &value, 1.0, 1.0, &accepted);
        g_value_unset(&value);
        EXPECT_TRUE(accepted);
    }
    // The run of a layer's transition; none once the layer has gone.
    static const Animator* runOf(const TransitionBin* layer) { return layer ? &layer->animator() : nullptr; }
    TransitionBin* binOf(const char* name) {
        Gtk::Widget* widget = find(*canvas, name);
        return widget ? dynamic_cast<TransitionBin*>(widget->get_parent()) : nullptr;
    }
    // Where the widget is drawn in the canvas now.
    graphene_rect_t drawn(Gtk::Widget& widget) { return boundsIn(widget, *canvas); }

    FakeFrameTime time;
    FloatingWebCanvas* canvas = nullptr;
};

// One motion of a view: how to bring the view to where it starts, what starts it, the run that
// carries it (found once it set off) and the curve it must follow from one end to the other.
struct MotionCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> begin;
    std::function<const Animator*()> run;
    Motion motion;
    double from, to;
    // Looks at the view half way.
    std::function<void()> halfway = {};
};

TEST_F(CanvasMotionKeyboardTest, EachViewRunsItsOwnCurveOnItsWayAndJumpsWithoutAnimations) {
    const PendingCredential login{canvas->spaceID(), "login.example", "ana", "secret"};
    // The pills as they were before a drop moved the first onto the third.
    double firstWasAt = 0, firstGoesTo = 0;
    const MotionCase cases[] = {
        {"the downloads panel comes in from the trailing edge",
         [&] { windowState.dismiss(Presentation::downloads); },
         [&] { windowState.present(Presentation::downloads); },
         [&] { return runOf(find<TransitionBin>(*canvas, "DownloadsLayer")); }, Motion::easeInOut(0.35), 0, 1,
         [&] {
             double x = drawn(*find(*canvas, "DownloadsView")).origin.x;
             double rest = canvas->get_width() - 12 - 350;
             EXPECT_GT(x, rest + 1) << "it is on its way in";
             EXPECT_LT(x, rest + canvas->get_width() - 1);
         }},
        {"the downloads panel leaves as it was drawn", [&] { windowState.present(Presentation::downloads); },
         [&] { windowState.dismiss(Presentation::downloads); },
         [&] { return runOf(find<TransitionBin>(*canvas, "DownloadsLayer")); }, Motion::easeInOut(0.35), 1, 0,
         [&] {
             EXPECT_EQ(find(*canvas, "DownloadsView"), nullptr) << "the panel itself is gone";
             auto* layer = find<TransitionBin>(*canvas, "DownloadsLayer");
             auto* slot = find<SharedPanel::Slot>(*layer, "DownloadsSlot");
             ASSERT_TRUE(slot);
             EXPECT_TRUE(slot->drawsLastDrawing());
             EXPECT_FALSE(layer->get_can_target()) << "a leaving layer takes no clicks";
         }},
        {"a captured login's banner comes in from the top", [&] { vault.setPendingCredential(std::nullopt); },
         [&] { vault.setPendingCredential(login); }, [&] { return runOf(binOf("CredentialBanner")); },
         Motion::spring(0.3, 0.8), 0, 1,
         [&] {
             auto* bin = binOf("CredentialBanner");
             Gtk::Widget& banner = *find(*bin, "CredentialBanner");
             int room = banner.get_height() + banner.get_margin_top() + banner.get_margin_bottom();
             EXPECT_GT(bin->get_height(), 0) << "the column makes room as it comes";
             EXPECT_LT(bin->get_height(), room);
             double y = drawn(banner).origin.y - drawn(*bin).origin.y;
             EXPECT_LT(y, banner.get_margin_top() - 1) << "it slides down from above its place";
             EXPECT_GT(y, banner.get_margin_top() - room);
         }},
        {"the banner leaves when the login is settled", [&] { vault.setPendingCredential(login); },
         [&] { vault.setPendingCredential(std::nullopt); }, [&] { return runOf(binOf("CredentialBanner")); },
         Motion::spring(0.3, 0.8), 1, 0},
        {"the command bar grows in", [&] { canvas->setShowCommandBar(false); },
         [&] { canvas->setShowCommandBar(true); },
         [&] { return runOf(find<TransitionBin>(*canvas, "CommandBarLayer")); }, Motion::easeInOut(0.15), 0,
         1},
        {"the command bar shrinks away", [&] { canvas->setShowCommandBar(true); },
         [&] { canvas->setShowCommandBar(false); },
         [&] { return runOf(find<TransitionBin>(*canvas, "CommandBarLayer")); }, Motion::easeInOut(0.15), 1,
         0},
        {"a pill's hover fades in", [&] { hover(pill(2), false); }, [&] { hover(pill(2), true); },
         [&] { return &pill(2).hover(); }, Motion::easeOut(0.06), 0, 1,
         [&] {
             double shown = find(pill(2), "TabPillClose")->get_opacity();
             EXPECT_GT(shown, 0) << "the close mark fades in";
             EXPECT_LT(shown, 1);
         }},
        {"a pill's hover fades out", [&] { hover(pill(2), true); }, [&] { hover(pill(2), false); },
         [&] { return &pill(2).hover(); }, Motion::easeOut(0.06), 1, 0},
        {"a dropped tab glides to its place",
         [&] {
             firstWasAt = drawn(pill(0)).origin.x;
             firstGoesTo = drawn(pill(2)).origin.x;
         },
         [&] { dropOn(pill(2), *canvas->viewModel()->tabs()[0]); },
         [&] { return &canvas->tabStrip().tabRow().animator(); }, Motion::spring(0.25, 0.8), 0, 1,
         [&] {
             // The first tab is the third now, on its way there.
             double x = drawn(pill(2)).origin.x;
             EXPECT_GT(x, firstWasAt + 1);
             EXPECT_LT(x, firstGoesTo - 1);
         }},
    };

    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.prepare();
        rest();
        time.markStart();
        row.begin();
        // It sets off once the view is laid out again, the time standing still.
        ASSERT_TRUE(runUntil([&] { return row.run() && row.run()->moving(); }));
        const Animator& run = *row.run();
        MotionRun curve(row.from, row.to, 0, row.motion);
        double span = row.motion.seconds;
        // Before a leaving spring first reaches its end (where it is gone), and through an ease.
        for (double part : {0.15, 0.3, 0.5}) {
            double value = at(run, span * part);
            EXPECT_NEAR(value, curve.valueAt(span * part), 2e-3) << part;
            EXPECT_GT(std::abs(value - row.from), 1e-3) << part << ": it set off";
            EXPECT_GT(std::abs(row.to - value), 1e-3) << part << ": it has not arrived";
        }
        if (row.halfway)
            row.halfway();
        if (row.motion.kind == Motion::Kind::spring && row.to > row.from) {
            // Swinging past its end most, half a damped swing in.
            SpringSwing swing = springSwing(row.motion);
            EXPECT_NEAR(at(run, swing.peak), row.to + (row.to - row.from) * swing.past, 2e-3);
        } else if (row.motion.kind == Motion::Kind::ease) {
            for (double part : {0.7, 0.9}) {
                double value = at(run, span * part);
                EXPECT_NEAR(value, curve.valueAt(span * part), 2e-3) << part;
                EXPECT_TRUE(value >= std::min(row.from, row.to) && value <= std::max(row.from, row.to))
                    << part << ": an ease never swings past its end";
            }
        }
        // At its end; a view that left goes on a later turn, and with it its run.
        at(run, 5);
        drawFrames();
        if (const Animator* rested = row.run()) {
            EXPECT_FALSE(rested->moving());
            EXPECT_EQ(rested->value(), row.to) << "it comes to rest exactly at its end";
            drawFrames();
            rested = row.run();
            ASSERT_TRUE(rested);
            EXPECT_FALSE(rested->moving()) << "nothing ticks once it rests";
            EXPECT_EQ(rested->value(), row.to);
        }
    }

    setAnimations(false);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.name) + ", without animations");
        row.prepare();
        drainMainLoop();
        row.begin();
        drainMainLoop();
        if (const Animator* run = row.run()) {
            EXPECT_FALSE(run->moving());
            EXPECT_EQ(run->value(), row.to);
        }
    }
}

TEST_F(CanvasMotionKeyboardTest, AnotherLoginReplacingThePendingOneShowsInItsPlaceAtOnce) {
    vault.setPendingCredential(PendingCredential{canvas->spaceID(), "one.example", "ana", "a"});
    rest();
    vault.setPendingCredential(PendingCredential{canvas->spaceID(), "two.example", "bea", "b"});
    drainMainLoop();
    auto banners = all<CredentialBanner>(*canvas);
    ASSERT_EQ(banners.size(), 1u);
    auto* bin = dynamic_cast<TransitionBin*>(banners.front()->get_parent());
    ASSERT_TRUE(bin);
    EXPECT_FALSE(bin->moving());
    EXPECT_EQ(bin->progress(), 1);
    EXPECT_EQ(std::string(find<Gtk::Label>(*bin, "CredentialBannerDomain")->get_text()), "two.example");
}

TEST_F(CanvasMotionKeyboardTest, TheDownloadsButtonMovesThePanelAndAClickBesideItOrAPickedTabCloseItAtOnce) {
    auto* layer = find<TransitionBin>(*canvas, "DownloadsLayer");
    ASSERT_TRUE(layer);
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"the catcher", [&] { click(*find(*canvas, "DownloadsClickCatcher")); }},
        {"a picked tab", [&] { click(pill(1)); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        clickButton(&canvas->tabStrip().downloadsButton());
        EXPECT_TRUE(layer->moving()) << "it comes in";
        rest();
        close();
        EXPECT_FALSE(downloadList.showPanel());
        EXPECT_FALSE(layer->moving());
        EXPECT_EQ(layer->progress(), 0);
        ASSERT_TRUE(runUntil([&] { return !layer->get_visible(); }));
    }
    clickButton(&canvas->tabStrip().downloadsButton());
    rest();
    clickButton(&canvas->tabStrip().downloadsButton());
    EXPECT_TRUE(layer->moving()) << "the button lets it leave with its motion";
}

TEST_F(CanvasMotionKeyboardTest, AHiddenCanvasChangesWithoutMotion) {
    FloatingWebCanvas& hidden = openCanvas({server.url("/quiet")}, "Hidden");
    ASSERT_FALSE(hidden.isSelected());
    windowState.present(Presentation::downloads);
    hidden.setShowCommandBar(true);
    for (const char* name : {"DownloadsLayer", "CommandBarLayer"}) {
        auto* layer = find<TransitionBin>(hidden, name);
        ASSERT_TRUE(layer) << name;
        EXPECT_FALSE(layer->moving()) << name;
        EXPECT_EQ(layer->progress(), 1) << name;
    }
    EXPECT_TRUE(find<TransitionBin>(*canvas, "DownloadsLayer")->moving()) << "the shown one moves";
}

TEST_F(CanvasMotionKeyboardTest, TheAboutSheetsContentLeavesWithItsSpringBeforeItCloses) {
    appState.setShowAbout(true);
    Sheet* sheet = presenter.sheet(Presentation::about);
    ASSERT_TRUE(sheet);
    auto* content = find<TransitionBin>(*sheet, "AboutContent");
    ASSERT_TRUE(content);
    ASSERT_TRUE(runUntil([&] { return content->get_mapped(); }));
    ASSERT_TRUE(XDisplay::activate(*sheet));
    time.markStart();
    clickButton(find(*sheet, "AboutClose"));
    ASSERT_TRUE(content->moving());
    EXPECT_TRUE(appState.showAbout()) << "the sheet stays while its content leaves";
    MotionRun curve(1, 0, 0, Motion::spring(0.3, 0.8));
    for (double seconds : {0.03, 0.08, 0.15}) {
        double value = at(content->animator(), seconds);
        EXPECT_NEAR(value, curve.valueAt(seconds), 2e-3) << seconds;
        EXPECT_TRUE(value > 0 && value < 1) << seconds;
    }
    graphene_rect_t bounds;
    ASSERT_TRUE(gtk_widget_compute_bounds(content->child()->gobj(), content->gobj(), &bounds));
    EXPECT_LT(bounds.origin.y, -1) << "it goes up and out through the top";
    // A second click on the way changes nothing: the content takes none.
    EXPECT_FALSE(content->get_can_target());
    at(content->animator(), 0.5);
    ASSERT_TRUE(runUntil([&] { return !appState.showAbout(); }));
    drainMainLoop();
    EXPECT_EQ(presenter.sheet(Presentation::about), nullptr);
    ASSERT_TRUE(XDisplay::activate(*window));
}

// The toolkit reads its renderer once, for the first window of the process; each test runs in a
// process of its own.
struct ProcessorRenderer {
    ProcessorRenderer() { setenv("GSK_RENDERER", "cairo", 1); }
};

// Drawn by the toolkit's processor renderer, where the strip and the panel are one picture. The
// renderer is chosen before the fixture makes its window.
class CanvasPictureKeyboardTest : private ProcessorRenderer, public CanvasMotionKeyboardTest {};

TEST_F(CanvasPictureKeyboardTest, OnceAMotionRestsTheStripAndPanelAreNotDrawnAgain) {
    auto layers = all<PictureLayer>(*canvas);
    ASSERT_FALSE(layers.empty());
    PictureLayer& layer = *layers.front();
    ASSERT_TRUE(layer.lifts()) << "drawn from a picture on this renderer";
    rest();
    // What moves inside the strip makes the picture again on its way; what moves over it does not.
    struct Moving {
        const char* name;
        bool inside;
        std::function<void()> begin;
    };
    const Moving motions[] = {
        {"a hover", true, [&] { hover(pill(1), true); }},
        {"the hover ending", true, [&] { hover(pill(1), false); }},
        {"a drop", true, [&] { dropOn(pill(2), *canvas->viewModel()->tabs()[0]); }},
        {"the downloads panel", false, [&] { windowState.present(Presentation::downloads); }},
        {"a banner", false,
         [&] {
             vault.setPendingCredential(PendingCredential{canvas->spaceID(), "a.example", "", "p"});
         }},
        {"the command bar", false, [&] { canvas->setShowCommandBar(true); }},
    };
    for (const auto& [name, inside, begin] : motions) {
        SCOPED_TRACE(name);
        int before = layer.pictures();
        begin();
        drawFrames();
        if (inside)
            EXPECT_GT(layer.pictures(), before) << "the motion shows";
        else
            EXPECT_EQ(layer.pictures(), before) << "it moves over the picture";
        rest();
        int rested = layer.pictures();
        drawFrames();
        drawFrames();
        EXPECT_EQ(layer.pictures(), rested) << "frames drawn at rest make no new picture";
        EXPECT_FALSE(canvas->tabStrip().tabRow().animator().moving());
        for (auto* pill : all<TabPill>(canvas->tabStrip()))
            EXPECT_FALSE(pill->hover().moving());
    }
}
} // namespace
