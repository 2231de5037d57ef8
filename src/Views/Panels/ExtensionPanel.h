#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/TransitionRowBox.h"
#include "Views/Panels/ExtensionShelf.h"
#include "Views/Panels/PackageImport.h"

#include <gdkmm/rgba.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <sigc++/sigc++.h>

#include <functional>
#include <optional>
#include <string>

class ExtensionGalleryCard;
class ExtensionRow;
class SectionHeader;
class Sheet;
class Surface;

// An extensions panel over its dark backdrop: the header with the count of active extensions,
// the installed extensions (switch, pin, remove), the catalogue extensions not installed yet
// (install), the package import and a footer. It keeps nothing of the list: it shows its
// shelf's list as it is now and acts on it. The browser's panel and the farm's are two looks of
// this one panel, each on its own list.
class ExtensionPanel : public Gtk::Overlay {
public:
    static constexpr int panelWidth = 520;
    static constexpr int panelHeight = 640;

    struct Glow {
        double diameter;
        Gdk::RGBA colour;
        double dx, dy;
    };
    struct Look {
        const char* name;
        // A style class of the panel, for what its texts do differently.
        const char* styleClass;
        const char* title;
        // A badge after the title, when there is one.
        const char* badge;
        const char* subtitle;
        Gdk::RGBA tileFrom, tileTo;
        Gdk::RGBA backdropFrom, backdropTo;
        Glow glows[2];
        double edgeOpacity;
        Gdk::RGBA pillFill;
        // Rows of a switched-off extension.
        double restingRowFill;
        // How a row's tint follows its switch, and its trash the hover.
        Motion rowEnabledMotion;
        Motion rowHoverMotion;
        PackageImport::Texts import;
        // A note over the sections; none when null.
        std::function<Gtk::Widget*()> note;
        std::function<Gtk::Widget*()> footer;
    };

    // A card's install moves the rows, the cards and the sections inside this spring.
    static constexpr Motion installSpring = Motion::spring(0.3, 0.8);

    ExtensionPanel(ExtensionShelf shelf, Look look);

    // The sheet it is shown in, which the import asks its questions over.
    void shownIn(Sheet& sheet) { m_import->shownIn(sheet); }
    PackageImport& packageImport() { return *m_import; }
    ExtensionRow* row(const std::string& id) const { return m_rows.rowOf(id); }
    ExtensionGalleryCard* card(const std::string& id) const { return m_cards.rowOf(id); }
    std::vector<ExtensionRow*> rows() const { return m_rows.rows(); }
    std::vector<ExtensionGalleryCard*> cards() const { return m_cards.rows(); }
    const std::optional<std::string>& hoveredID() const { return m_hoveredID; }

    // Its close button.
    sigc::signal<void()> closeRequested;

private:
    void refresh();
    Surface* makeFrame();
    Gtk::Widget* makeColumn();
    Gtk::Widget* makeHeader();
    Gtk::Widget* makeContent();
    Gtk::Widget* makeActivePill();
    ExtensionRow* makeRow(const MivoExtension& extension);
    ExtensionGalleryCard* makeCard(const MivoExtension& extension);
    void hoverChanged(const std::string& id, bool inside);

    ExtensionShelf m_shelf;
    Look m_look;
    std::optional<std::string> m_hoveredID;
    Gtk::Widget* m_pill = nullptr;
    Gtk::Label* m_pillText = nullptr;
    TransitionRowBox* m_sections = nullptr;
    Gtk::Box* m_installed = nullptr;
    SectionHeader* m_installedHeader = nullptr;
    TransitionRowBox* m_installedRows = Gtk::make_managed<TransitionRowBox>(Gtk::Orientation::VERTICAL, 10);
    Gtk::Box* m_available = nullptr;
    SectionHeader* m_availableHeader = nullptr;
    TransitionRowBox* m_availableCards = Gtk::make_managed<TransitionRowBox>(Gtk::Orientation::VERTICAL, 10);
    PackageImport* m_import = nullptr;
    ListReconciler<MivoExtension, std::string, ExtensionRow> m_rows;
    ListReconciler<MivoExtension, std::string, ExtensionGalleryCard> m_cards;
};
