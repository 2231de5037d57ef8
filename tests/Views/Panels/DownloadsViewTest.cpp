#include "Views/WebView/CanvasFixture.h"

#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/DownloadFigures.h"
#include "Views/Panels/DownloadRow.h"
#include "Views/Panels/DownloadRowLook.h"
#include "Views/Panels/DownloadsView.h"
#include "Views/Panels/FileReveal.h"
#include "Views/WebView/SavedDownload.h"
#include "support/RenderedWidget.h"
#include "support/ServedFile.h"

#include <giomm/dbusconnection.h>
#include <giomm/dbuserror.h>
#include <giomm/dbusownname.h>
#include <glibmm/convert.h>
#include <gtkmm/listview.h>
#include <gtkmm/progressbar.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace {
using Action = DownloadRowLook::Action;
// The desktop's figures keep their unit on the same line.
const std::string kB = "\u00A0kB";

// Makes a body whose bytes depend on their position, so a transfer resumed at the wrong place
// gives a different file. With seed 'a' (97) the bytes run 97, 104, 111 and so on; at index 23 the
// sum 258 wraps to 5. As 7 and 253 share no factor, the pattern repeats only after 253 bytes, and
// different letters give different bodies.
std::string pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) % 253);
    return text;
}

// The real download layer under the panel: files from the loopback server, downloaded by a tab's
// web view into a folder of the temporary home.
class DownloadsViewTest : public CanvasFixture {
protected:
    DownloadsViewTest() {
        folder = home.root() + "/Downloads";
        AppDirs::ensureDir(folder);
        loader = open(makeSpace(), makeTab(std::nullopt));
    }
    ~DownloadsViewTest() override { removeShown(); }

    DownloadsView& openPanel() { return show(*Gtk::make_managed<DownloadsView>(downloadList)); }

    // Starts the file's download and answers the save panel with a file in the folder.
    std::shared_ptr<DownloadItem> download(ServedFile& file, const std::string& name) {
        return downloadTo(loader->webView(), file.url(), savePanel, downloadList, folder + "/" + name);
    }

    // The row showing the item, once the list has laid it out.
    static DownloadRow* rowOf(DownloadsView& panel, const std::shared_ptr<DownloadItem>& item) {
        // Runs the main loop while it searches, since a list view makes its rows at layout. Only a
        // mapped row counts, because the list may keep row widgets that are not on show. The
        // result is null if no such row appears in time, so callers check it before use.
        DownloadRow* found = nullptr;
        runUntil([&] {
            walk(panel, [&](Gtk::Widget& widget) {
                auto* row = dynamic_cast<DownloadRow*>(&widget);
                if (row && row->item() == item && row->get_mapped())
                    found = row;
            });
            return found != nullptr;
        });
        return found;
    }
    // The row's buttons that can be clicked, left to right.
    static std::vector<std::string> shownButtons(DownloadRow& row) {
        std::vector<std::string> names;
        walk(row, [&](Gtk::Widget& widget) {
            // Drawable means both visible and mapped, so a button that is hidden itself or lies in
            // a hidden container is left out.
            if (dynamic_cast<Gtk::Button*>(&widget) && widget.is_drawable())
                names.push_back(widget.get_name());
        });
        return names;
    }
    // The most opaque pixel the widget draws.
    static RenderedWidget::Pixel strongestPixel(Gtk::Widget& widget) {
        // Edge pixels of a symbol are blended and only partly opaque, so the most opaque one gives
        // its true colour. Among equals the first one wins, from the top left; a widget that draws
        // nothing yields the clear pixel.
        RenderedWidget picture(widget);
        RenderedWidget::Pixel strongest{0, 0, 0, 0};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.at(x, y).alpha > strongest.alpha)
                    strongest = picture.at(x, y);
        return strongest;
    }
    // Joins the texts under the named widget with "|", so one comparison covers both their content
    // and their order, as in "3.0 kB|Completed". The widget must exist, as the result of find is
    // used unchecked.
    static std::string textOf(Gtk::Widget& root, const std::string& name) {
        std::string joined;
        for (const auto& text : texts(*find(root, name)))
            joined += (joined.empty() ? "" : "|") + text;
        return joined;
    }

    std::string folder;
    std::unique_ptr<BrowserWebView> loader;
};

TEST_F(DownloadsViewTest, AnEmptyListShowsItsEmptyStateAndNoClearButton) {
    DownloadsView& panel = openPanel();
    EXPECT_EQ(panel.property_width_request().get_value(), 350);
    EXPECT_EQ(panel.property_height_request().get_value(), 400);
    EXPECT_EQ(find<Gtk::Label>(panel, "DownloadsTitle")->get_text(), "Downloads");
    EXPECT_FALSE(find(panel, "DownloadsClearCompleted")->is_drawable());
    EXPECT_TRUE(find(panel, "DownloadsEmptyState")->is_drawable());
    EXPECT_EQ(textOf(panel, "DownloadsEmptyState"), "No Recent Downloads");
    EXPECT_EQ(find<SymbolView>(panel, "DownloadsEmptySymbol")->symbol(), "arrow.down.circle");
    EXPECT_FALSE(panel.list().is_drawable());
}

TEST_F(DownloadsViewTest, EachStateShowsItsSymbolColoursLineAndButtons) {
    struct Case {
        DownloadStatus status;
        const char* symbol;
        bool redName;
        bool progressLine;
        std::string figures;
        std::vector<std::string> buttons;
    };
    ServedFile running(server, "/running", pattern(5000, 'a')), paused(server, "/paused", pattern(5000, 'b')),
        completed(server, "/completed", pattern(3000, 'c')), failed(server, "/failed", pattern(5000, 'd')),
        cancelled(server, "/cancelled", pattern(5000, 'e'));
    // The completed file is left out because it has to arrive whole. The others stop at 1500 of
    // 5000 bytes, which gives the "1.5 kB / 5.0 kB" expected below.
    for (ServedFile* held : {&running, &paused, &failed, &cancelled})
        held->holdAt(1500);
    std::map<DownloadStatus, std::shared_ptr<DownloadItem>> items;
    const std::string longName = "a-very-long-file-name-that-cannot-fit-on-one-line-of-the-panel-at-all.bin";
    items[DownloadStatus::downloading] = download(running, longName);
    items[DownloadStatus::paused] = download(paused, "paused.bin");
    items[DownloadStatus::completed] = download(completed, "completed.bin");
    items[DownloadStatus::failed] = download(failed, "failed.bin");
    items[DownloadStatus::cancelled] = download(cancelled, "cancelled.bin");
    for (auto& [status, item] : items)
        ASSERT_TRUE(item);
    // Each held transfer must have its 1500 bytes before it is paused, dropped or cancelled;
    // otherwise the figures would depend on timing.
    for (auto status : {DownloadStatus::downloading, DownloadStatus::paused, DownloadStatus::failed,
                        DownloadStatus::cancelled})
        ASSERT_TRUE(runUntil([&] { return items[status]->receivedBytes() == 1500; }));
    items[DownloadStatus::paused]->pause();
    // Ends the response the server is holding, which the download must take as a failure. The
    // cancel below comes from the item's own side instead.
    failed.dropWaiting();
    items[DownloadStatus::cancelled]->cancel();
    // All five states are settled before the panel opens, so its rows are built from existing
    // items and not from changes they watched.
    for (auto& [status, item] : items)
        ASSERT_TRUE(settlesAs(item, status)) << rawValue(status);

    DownloadsView& panel = openPanel();
    EXPECT_TRUE(find(panel, "DownloadsClearCompleted")->is_drawable());
    EXPECT_FALSE(find(panel, "DownloadsEmptyState")->is_drawable());
    const Case cases[] = {
        {DownloadStatus::downloading,
         "arrow.down.doc.fill",
         false,
         true,
         "1.5" + kB + " / 5.0" + kB + "|Downloading",
         {"DownloadPause", "DownloadCancel"}},
        {DownloadStatus::paused,
         "arrow.down.doc.fill",
         false,
         true,
         "1.5" + kB + " / 5.0" + kB + "|Paused",
         {"DownloadResume", "DownloadCancel"}},
        {DownloadStatus::completed,
         "doc.text.fill",
         false,
         false,
         "3.0" + kB + "|Completed",
         {"DownloadReveal"}},
        {DownloadStatus::failed, "exclamationmark.triangle.fill", true, false, "5.0" + kB + "|Failed", {}},
        {DownloadStatus::cancelled, "xmark.doc.fill", false, false, "5.0" + kB + "|Cancelled", {}},
    };
    // Each state's tile looks like no other's: its symbol or its colour tells them apart.
    std::set<std::pair<std::string, std::string>> tiles;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.status)));
        const auto& item = items[c.status];
        DownloadRow* row = rowOf(panel, item);
        ASSERT_NE(row, nullptr);
        SymbolView* symbol = nullptr;
        walk(*find(*row, "DownloadTile"), [&](Gtk::Widget& widget) {
            if (auto* view = dynamic_cast<SymbolView*>(&widget))
                symbol = view;
        });
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->symbol(), c.symbol);
        // The tile draws the state's colour, one of the standard status colours.
        Gdk::RGBA colour = DownloadRowLook::of(c.status).symbolColor;
        EXPECT_TRUE(std::any_of(Palette::systemColours.begin(), Palette::systemColours.end(),
                                [&](const PaletteColor& standard) { return standard.rgba() == colour; }))
            << colour.to_string();
        auto drawn = strongestPixel(*symbol);
        // Full opacity is needed for the comparison below: in a blended pixel the channels would
        // not be the state's colour alone.
        EXPECT_EQ(drawn.alpha, 255);
        EXPECT_NEAR(drawn.red, colour.get_red() * 255, 2);
        EXPECT_NEAR(drawn.green, colour.get_green() * 255, 2);
        EXPECT_NEAR(drawn.blue, colour.get_blue() * 255, 2);
        // Downloading and paused share the symbol "arrow.down.doc.fill", so the set reaches five
        // entries only if their colours differ.
        tiles.emplace(c.symbol, colour.to_string());
        auto* name = find<Gtk::Label>(*row, "DownloadName");
        EXPECT_EQ(name->get_text().raw(), item->filename());
        EXPECT_EQ(row->get_tooltip_text().raw(), item->filename());
        EXPECT_EQ(name->get_ellipsize(), Pango::EllipsizeMode::MIDDLE);
        EXPECT_EQ(name->has_css_class("alert"), c.redName);
        auto* progress = find<Gtk::ProgressBar>(*row, "DownloadProgress");
        EXPECT_EQ(progress->is_drawable(), c.progressLine);
        if (c.progressLine) {
            EXPECT_DOUBLE_EQ(progress->get_fraction(), item->progress());
        }
        // Unfinished transfers show received and total bytes, ended ones a single size. The failed
        // and cancelled files stopped at 1500 bytes yet show "5.0 kB", the full length of the file
        // and not what arrived.
        EXPECT_EQ(textOf(*row, c.progressLine ? "DownloadByteLine" : "DownloadSizeLine"), c.figures);
        EXPECT_FALSE(find(*row, c.progressLine ? "DownloadSizeLine" : "DownloadByteLine")->is_drawable());

        // The buttons are there only while the pointer is.
        EXPECT_TRUE(shownButtons(*row).empty());
        hover(*row, true);
        EXPECT_EQ(shownButtons(*row), c.buttons);
        hover(*row, false);
        EXPECT_TRUE(shownButtons(*row).empty());
    }
    EXPECT_EQ(tiles.size(), std::size(cases));
    // A long name stays on one line.
    DownloadRow* longRow = rowOf(panel, items[DownloadStatus::downloading]);
    // 350 is the width the panel asks for, so the long name must be shortened and not widen the
    // row.
    EXPECT_LE(longRow->get_width(), 350);
    running.release();
    paused.release();
    cancelled.release();
}

TEST_F(DownloadsViewTest, ByteFiguresOfKnownAndUnknownLengths) {
    struct Case {
        std::int64_t bytes;
        std::string text;
    };
    // Units are decimal, so 1500 bytes read as 1.5 kB. One byte takes the singular, and -1 stands
    // for a length that is not known.
    const Case cases[] = {{0, "0 bytes"}, {1, "1 byte"}, {1500, "1.5" + kB}, {-1, "unknown size"}};
    for (const auto& c : cases)
        EXPECT_EQ(DownloadFigures::byteCount(c.bytes), c.text) << c.bytes;

    // A response that announces no length.
    ServedFile::Options options;
    options.announcesLength = false;
    ServedFile file(server, "/unknown", pattern(3000, 'f'), options);
    file.holdAt(1500);
    // Opened before the download starts, so the row has to follow the item as it changes.
    DownloadsView& panel = openPanel();
    auto item = download(file, "unknown.bin");
    ASSERT_TRUE(item);
    ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 1500; }));
    DownloadRow* row = rowOf(panel, item);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(*row, "DownloadByteLine"), "1.5" + kB + " / unknown size|Downloading");
    file.release();
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    // Read from the same row as before. The response never gave a length, but once all 3000 bytes
    // are in, the size can be shown.
    EXPECT_EQ(textOf(*row, "DownloadSizeLine"), "3.0" + kB + "|Completed");
}

TEST_F(DownloadsViewTest, PauseResumeAndCancelFromARowDriveTheDownloadToTheServedBytes) {
    ServedFile file(server, "/file", pattern(400000, 'g'));
    file.holdAt(100000);
    DownloadsView& panel = openPanel();
    auto item = download(file, "file.bin");
    ASSERT_TRUE(item);
    ASSERT_TRUE(runUntil([&] { return item->receivedBytes() == 100000; }));
    DownloadRow* row = rowOf(panel, item);
    ASSERT_NE(row, nullptr);
    // The pointer has to be on the row first, as its buttons are drawn only then. It stays there,
    // so the later checks see the buttons change with the state.
    hover(*row, true);
    ASSERT_TRUE(press(row->button(Action::pause)));
    ASSERT_TRUE(settlesAs(item, DownloadStatus::paused));
    EXPECT_EQ(shownButtons(*row), (std::vector<std::string>{"DownloadResume", "DownloadCancel"}));
    EXPECT_EQ(textOf(*row, "DownloadByteLine"), "100.0" + kB + " / 400.0" + kB + "|Paused");

    // Released before the resume, so that the rest of the file can be sent once it is asked for.
    file.release();
    ASSERT_TRUE(press(row->button(Action::resume)));
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    EXPECT_EQ(TempHome::readFile(folder + "/file.bin"), file.body());
    // The first 100000 bytes are positions 0 to 99999, so the resumed request has to start at
    // 100000. This shows that the download went on and did not start again, which the finished
    // file alone could not tell.
    EXPECT_EQ(file.ranges().back(), "bytes=100000-");
    EXPECT_EQ(shownButtons(*row), std::vector<std::string>{"DownloadReveal"});

    ServedFile other(server, "/other", pattern(200000, 'h'));
    other.holdAt(50000);
    auto cancelled = download(other, "other.bin");
    ASSERT_TRUE(cancelled);
    ASSERT_TRUE(runUntil([&] { return cancelled->receivedBytes() == 50000; }));
    DownloadRow* otherRow = rowOf(panel, cancelled);
    ASSERT_NE(otherRow, nullptr);
    hover(*otherRow, true);
    ASSERT_TRUE(press(otherRow->button(Action::cancel)));
    ASSERT_TRUE(settlesAs(cancelled, DownloadStatus::cancelled));
    EXPECT_TRUE(shownButtons(*otherRow).empty());
    // The engine deletes a cancelled transfer's file on a later turn of its own.
    EXPECT_TRUE(runUntil([&] { return !std::filesystem::exists(folder + "/other.bin"); }, 10));
    other.release();
}

TEST_F(DownloadsViewTest, ClearCompletedRemovesTheFinishedRowsAndKeepsTheOthersRows) {
    ServedFile running(server, "/running", pattern(5000, 'i')), done(server, "/done", pattern(2000, 'j'));
    running.holdAt(1000);
    DownloadsView& panel = openPanel();
    auto active = download(running, "running.bin");
    ASSERT_TRUE(active);
    // The widget's address is kept to show later that the same row survives both an insertion and
    // a removal. A list rebuilt from scratch could give the item another row.
    DownloadRow* row = rowOf(panel, active);
    ASSERT_NE(row, nullptr);
    // With nothing finished the button stays and removes nothing.
    ASSERT_TRUE(press(*find(panel, "DownloadsClearCompleted")));
    EXPECT_EQ(panel.entries()->get_n_items(), 1u);

    auto finished = download(done, "done.bin");
    ASSERT_TRUE(finished);
    ASSERT_TRUE(settlesAs(finished, DownloadStatus::completed));
    ASSERT_EQ(panel.entries()->get_n_items(), 2u);
    // The newest download comes first: this one was started second and stands at index 0.
    EXPECT_EQ(panel.entries()->get_item(0)->item(), finished);
    EXPECT_EQ(rowOf(panel, active), row);

    ASSERT_TRUE(press(*find(panel, "DownloadsClearCompleted")));
    ASSERT_EQ(panel.entries()->get_n_items(), 1u);
    EXPECT_EQ(panel.entries()->get_item(0)->item(), active);
    EXPECT_EQ(rowOf(panel, active), row);
    running.release();
}

// Answers the file manager's ShowItems on the session bus, as a desktop's file manager does.
class FakeFileManager {
public:
    explicit FakeFileManager(bool fails) : m_fails(fails) {
        auto introspection = Gio::DBus::NodeInfo::create_for_xml(R"(<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems"><arg type="as" direction="in"/><arg type="s" direction="in"/></method>
  </interface></node>)");
        // Taking the name is asynchronous and both callbacks run from the main loop. The bus
        // callback comes before the one for the name, so the object is already registered when
        // m_owned turns true. The introspection data is captured by value to last until then.
        m_owner = Gio::DBus::own_name(
            Gio::DBus::BusType::SESSION, "org.freedesktop.FileManager1",
            [this, introspection](const Glib::RefPtr<Gio::DBus::Connection>& bus, const Glib::ustring&) {
                m_object = bus->register_object("/org/freedesktop/FileManager1",
                                                introspection->lookup_interface(), m_vtable);
                m_bus = bus;
            },
            [this](const Glib::RefPtr<Gio::DBus::Connection>&, const Glib::ustring&) { m_owned = true; });
    }
    ~FakeFileManager() {
        // The bus is null if the connection never came, and then no object was registered. The
        // object goes before the name is given up and before the members its handler uses are
        // destroyed.
        if (m_bus)
            m_bus->unregister_object(m_object);
        Gio::DBus::unown_name(m_owner);
    }
    bool waitOwned() {
        return runUntil([&] { return m_owned; });
    }
    // One entry for each ShowItems call, holding the URIs it was given.
    std::vector<std::vector<Glib::ustring>> shown;

private:
    void call(const Glib::RefPtr<Gio::DBus::Connection>&, const Glib::ustring&, const Glib::ustring&,
              const Glib::ustring&, const Glib::ustring&, const Glib::VariantContainerBase& parameters,
              const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation) {
        Glib::Variant<std::vector<Glib::ustring>> items;
        // The arguments are a list of URIs and a string; only the list, at index 0, matters here.
        parameters.get_child(items, 0);
        shown.push_back(items.get());
        // Either way the caller gets an answer. The error is what should send the reveal on to
        // opening the folder, while the empty value fits a method that returns nothing.
        if (m_fails)
            invocation->return_error(Gio::DBus::Error(Gio::DBus::Error::FAILED, "no window"));
        else
            invocation->return_value(Glib::VariantContainerBase());
    }

    bool m_fails;
    bool m_owned = false;
    guint m_owner = 0;
    guint m_object = 0;
    Glib::RefPtr<Gio::DBus::Connection> m_bus;
    // Kept as a member so that it lasts as long as the registration, which the destructor ends.
    Gio::DBus::InterfaceVTable m_vtable{sigc::mem_fun(*this, &FakeFileManager::call)};
};

TEST_F(DownloadsViewTest, RevealShowsTheFileInTheFileManagerOrElseOpensItsFolder) {
    ServedFile file(server, "/shown", pattern(2000, 'k'));
    DownloadsView& panel = openPanel();
    auto item = download(file, "shown file.txt");
    ASSERT_TRUE(item);
    ASSERT_TRUE(settlesAs(item, DownloadStatus::completed));
    std::string fileUri = Glib::filename_to_uri(folder + "/shown file.txt");
    {
        // The inner block ends this manager and gives up its bus name before the failing one below
        // asks for the same name.
        FakeFileManager manager(false);
        ASSERT_TRUE(manager.waitOwned());
        DownloadRow* row = rowOf(panel, item);
        ASSERT_NE(row, nullptr);
        hover(*row, true);
        ASSERT_TRUE(press(row->button(Action::reveal)));
        ASSERT_TRUE(runUntil([&] { return !manager.shown.empty(); }));
        EXPECT_EQ(manager.shown[0], std::vector<Glib::ustring>{fileUri});
    }
    // A file manager that cannot show it: the folder is opened instead.
    FakeFileManager failing(true);
    ASSERT_TRUE(failing.waitOwned());
    std::vector<std::string> opened;
    // Called directly and not through a row, so that the test can pass its own opener and record
    // the folder's URI.
    FileReveal::reveal(folder + "/shown file.txt",
                       [&](const std::string& folderUri) { opened.push_back(folderUri); });
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }));
    // The file manager must have been asked once before the folder was opened, so the fallback
    // does not replace the first attempt.
    EXPECT_EQ(failing.shown.size(), 1u);
    EXPECT_EQ(opened, std::vector<std::string>{Glib::filename_to_uri(folder)});
}
} // namespace
