/*
 * Checks tab pills, and the toolbar button, against a view model of four tabs titled A to D. A
 * pill is made for one of the model's tabs and shown in the fixture's window; the test then
 * changes the tab or the model, or hovers, presses, drags and drops, and reads what the pill
 * shows, signals or changes in the model. Pills follow their tab and the model as these change, so
 * a test keeps looking at the same pill. Drag and drop runs through the controllers' signals
 * without a pointer, and the tab's id as text is what joins the two ends.
 */
#include "Views/Canvas/TabPill.h"
#include "Views/Kit/LoadIndicator.h"
#include "Views/Kit/ToolbarButton.h"
#include "Views/WebView/CanvasFixture.h"

#include <gtkmm/dragsource.h>
#include <gtkmm/droptarget.h>

namespace {
const Gdk::RGBA kTint(0.48, 0.36, 0.98, 1);

class TabPillTest : public CanvasFixture {
protected:
    TabPillTest() {
        Profile stored = makeSpace(false);
        for (const char* title : {"A", "B", "C", "D"})
            stored.savedTabs.push_back({Uuid::random(), "https://a.example/", title});
        // B starts as the active tab, so pills for the other three begin inactive.
        stored.activeTabId = stored.savedTabs[1].id;
        model = std::make_unique<BrowserViewModel>(stored);
    }
    // Runs before the members are destroyed: the shown pills were given a reference to the model
    // and have to go while it still exists.
    ~TabPillTest() override { removeShown(); }

    // The index counts in the order at the time of the call. The pill stays with its tab when the
    // tabs are moved later.
    TabPill& pill(std::size_t index) {
        auto* made = Gtk::make_managed<TabPill>(model->tabs()[index], *model, kTint);
        return show(*made);
    }

    // The titles in tab order run together, so the untouched model reads "ABCD".
    std::string order() const {
        std::string text;
        for (const auto& tab : model->tabs())
            text += tab->title();
        return text;
    }

    // Drops the text on the pill as the toolkit does; the result is whether it was accepted.
    static bool dropText(TabPill& target, const std::string& text) {
        auto* drop = controller<Gtk::DropTarget>(target);
        EXPECT_TRUE(drop);
        // The value holds its own copy of the text, which the unset after the emission frees.
        GValue value = G_VALUE_INIT;
        g_value_init(&value, G_TYPE_STRING);
        g_value_set_string(&value, text.c_str());
        gboolean accepted = FALSE;
        g_signal_emit_by_name(drop->gobj(), "drop", &value, 1.0, 1.0, &accepted);
        g_value_unset(&value);
        return accepted;
    }

    static std::string title(TabPill& pill) { return find<Gtk::Label>(pill, "TabPillTitle")->get_text(); }
    static Gtk::Widget& closeMark(TabPill& pill) { return *find(pill, "TabPillClose"); }

    std::unique_ptr<BrowserViewModel> model;
};
} // namespace

TEST_F(TabPillTest, ADisabledButtonIsDimAndIgnoresClicks) {
    int clicks = 0;
    auto& dim = show(*Gtk::make_managed<ToolbarButton>("chevron.left", false));
    dim.signal_clicked().connect([&] { ++clicks; });
    EXPECT_EQ(dim.symbol().color(), Gdk::RGBA(1, 1, 1, 0.1));
    hover(dim, true);
    // Hovering a disabled button must not light it up.
    EXPECT_TRUE(dim.face().fills().empty());
    // Pointer and keyboard never reach a widget that is not sensitive.
    EXPECT_FALSE(dim.is_sensitive());

    auto& coloured =
        show(*Gtk::make_managed<ToolbarButton>("arrow.down.circle", true, Gdk::RGBA(0.13, 0.72, 0.81)));
    coloured.signal_clicked().connect([&] { ++clicks; });
    EXPECT_EQ(coloured.symbol().color(), Gdk::RGBA(0.13, 0.72, 0.81));
    EXPECT_TRUE(press(coloured));
    EXPECT_EQ(clicks, 1);
    hover(coloured, true);
    // Hovering adds a single fill, and leaving takes it away again.
    ASSERT_EQ(coloured.face().fills().size(), 1u);
    hover(coloured, false);
    EXPECT_TRUE(coloured.face().fills().empty());

    coloured.setEnabled(false);
    EXPECT_FALSE(coloured.is_sensitive());
    // Being disabled overrides a colour of the button's own: the symbol turns the same faint white
    // as that of the button made disabled.
    EXPECT_EQ(coloured.symbol().color(), Gdk::RGBA(1, 1, 1, 0.1));
    auto& plain = show(*Gtk::make_managed<ToolbarButton>("plus"));
    EXPECT_EQ(plain.symbol().color(), Gdk::RGBA(1, 1, 1, 0.35));
    EXPECT_EQ(plain.get_width(), ToolbarButton::buttonSize);
}

TEST_F(TabPillTest, TitlesAreShortenedWithinTheFixedWidth) {
    model->tabs()[0]->setTitle("");
    model->tabs()[2]->setTitle(std::string(400, 'W'));
    auto& empty = pill(0);
    auto& longTitle = pill(2);
    drainMainLoop();
    EXPECT_EQ(title(empty), "New Tab");
    // The label keeps all 400 letters and only their drawing is cut off with an ellipsis, so the
    // pill keeps its fixed width.
    EXPECT_EQ(title(longTitle), std::string(400, 'W'));
    EXPECT_EQ(longTitle.get_width(), TabPill::pillWidth);
    EXPECT_EQ(find<Gtk::Label>(longTitle, "TabPillTitle")->get_ellipsize(), Pango::EllipsizeMode::END);
    // The placeholder stands only while the title is empty; a pill already shown takes up the new
    // title.
    model->tabs()[0]->setTitle("Later");
    EXPECT_EQ(title(empty), "Later");
}

TEST_F(TabPillTest, TheCloseMarkShowsOnTheActivePillAndOnHover) {
    auto& active = pill(1);
    auto& other = pill(2);
    EXPECT_TRUE(active.active());
    EXPECT_TRUE(closeMark(active).get_visible());
    EXPECT_FALSE(closeMark(other).get_visible());
    hover(other, true);
    EXPECT_TRUE(closeMark(other).get_visible());
    hover(other, false);
    EXPECT_FALSE(closeMark(other).get_visible());
    // Its hit area is round: the corners of its square let clicks through to the pill.
    EXPECT_TRUE(closeMark(active).contains(7, 7));
    EXPECT_FALSE(closeMark(active).contains(0.5, 0.5));

    int selected = 0, closed = 0;
    other.selected.connect([&] { ++selected; });
    other.closeRequested.connect([&] { ++closed; });
    // The mark of an inactive pill is hidden until the pointer is over the pill, so the hover has
    // to come before the press.
    hover(other, true);
    EXPECT_TRUE(press(closeMark(other)));
    EXPECT_EQ(closed, 1);
    // The mark lies inside the pill, yet pressing it must not select the tab as well. The request
    // alone removes nothing from the model: C is still at index 2 when it is made active below.
    EXPECT_EQ(selected, 0);
    click(other);
    EXPECT_EQ(selected, 1);

    model->setActiveTabId(model->tabs()[2]->id());
    EXPECT_TRUE(other.active());
    EXPECT_FALSE(active.active());
    EXPECT_FALSE(closeMark(active).get_visible());
}

TEST_F(TabPillTest, ALoadingTabSpinsInItsThemeColourOrTheTint) {
    auto& shown = pill(2);
    LoadIndicator* indicator = nullptr;
    walk(shown, [&](Gtk::Widget& w) {
        if (auto* found = dynamic_cast<LoadIndicator*>(&w))
            indicator = found;
    });
    ASSERT_TRUE(indicator);
    auto& tab = *model->tabs()[2];
    tab.setIsLoading(true);
    EXPECT_TRUE(indicator->loading());
    // Until the page names a theme colour the indicator uses the pill's tint; it changes colour
    // while still spinning.
    EXPECT_EQ(indicator->color(), kTint);
    tab.setThemeColor(RgbaColor{1, 0, 0, 1});
    EXPECT_EQ(indicator->color(), Gdk::RGBA(1, 0, 0, 1));
    tab.setIsLoading(false);
    EXPECT_FALSE(indicator->loading());
    // Active is a state apart from loading: it follows whether the tab is the model's active one,
    // so it turns true below without any load.
    EXPECT_FALSE(indicator->active());
    model->setActiveTabId(tab.id());
    EXPECT_TRUE(indicator->active());
}

TEST_F(TabPillTest, DraggingOffersTheTabIdAndADropMovesTheTab) {
    auto& a = pill(0);
    auto& c = pill(2);
    auto* source = controller<Gtk::DragSource>(a);
    ASSERT_TRUE(source);
    GdkContentProvider* prepared = nullptr;
    g_signal_emit_by_name(source->gobj(), "prepare", 1.0, 1.0, &prepared);
    // The emission hands over a reference to the provider, which is adopted so that it is released
    // at the end of the test.
    auto provider = GObjectPtr<GdkContentProvider>::adopt(prepared);
    ASSERT_TRUE(provider);
    GValue value = G_VALUE_INIT;
    g_value_init(&value, G_TYPE_STRING);
    ASSERT_TRUE(gdk_content_provider_get_value(provider.get(), &value, nullptr));
    std::string offered = g_value_get_string(&value);
    g_value_unset(&value);
    EXPECT_EQ(offered, model->tabs()[0]->id().string());

    // B's id is copied before the move, to compare with afterwards.
    Uuid active = *model->activeTabId();
    EXPECT_TRUE(dropText(c, offered));
    // Pending work is run before the order is read, so a move that waits until the drop has been
    // answered counts too.
    drainMainLoop();
    // A takes the place C had: without A the order is BCD, and putting A at index 2 gives BCAD,
    // just behind C.
    EXPECT_EQ(order(), "BCAD");
    // B has moved from index 1 to 0 and is still active, since the active tab is known by its id
    // and not by its position.
    EXPECT_EQ(model->activeTabId(), active);

    // A pill dropped on itself is taken and changes nothing.
    EXPECT_TRUE(dropText(c, model->tabs()[1]->id().string()));
    drainMainLoop();
    EXPECT_EQ(order(), "BCAD");
}

TEST_F(TabPillTest, AnyOtherDroppedTextIsRefused) {
    auto& c = pill(2);
    std::string id = model->tabs()[0]->id().string();
    // Only the exact id of one of the model's tabs is taken: a line break after it, a blank before
    // it or markup around it spoils it, and so does a well-formed id that no tab has.
    for (const std::string& text : {std::string("hello"), std::string(""), id + "\n", " " + id,
                                    Uuid::random().string(), std::string("<b>") + id + "</b>"}) {
        EXPECT_FALSE(dropText(c, text)) << text;
        drainMainLoop();
        EXPECT_EQ(order(), "ABCD") << text;
        // The refused text must not turn up in any of the pill's texts either. An empty text would
        // be found in every string, so a control character is looked for in its place.
        for (const auto& shown : texts(c))
            EXPECT_EQ(shown.find(text.empty() ? "\x01" : text), std::string::npos);
    }
}
