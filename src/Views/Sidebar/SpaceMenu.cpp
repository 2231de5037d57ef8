/*
 * Builds a space's context menu and carries out what is picked in it. The constructor puts an
 * action group with the prefix "space" on the row, and the items from build() name those actions,
 * so the popover, a child of the row, finds them through its parent. popup() makes a new menu
 * model each time but keeps one popover. The actions hold only the space's id, never a record, so
 * a change between opening and picking does no harm to them.
 */
#include "Views/Sidebar/SpaceMenu.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/SymbolIcons.h"
#include "Views/Sidebar/SpaceActions.h"
#include "Views/State/WindowState.h"

#include <giomm/themedicon.h>

namespace {
Glib::RefPtr<Gio::MenuItem> item(const std::string& label, const std::string& action, const char* symbol,
                                 const Glib::ustring* target = nullptr) {
    auto made = Gio::MenuItem::create(label, "");
    // The target is the string sent along with the action. "space.move" is declared with a string
    // parameter, so its items need one; the other actions take none.
    if (target)
        made->set_action_and_target(action, Glib::Variant<Glib::ustring>::create(*target));
    else
        made->set_action(action);
    if (symbol)
        made->set_icon(Gio::ThemedIcon::create(SymbolIcons::iconName(symbol)));
    return made;
}

std::string stringOf(const Glib::VariantBase& value) {
    return Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(value).get().raw();
}
} // namespace

SpaceMenu::SpaceMenu(ChildHost& row, ProfileManager& profiles, WindowState& window, const Uuid& id)
    : m_row(row), m_profiles(profiles), m_window(window), m_id(id) {
    // The lambdas hold this object, so it has to live for as long as the row can run its actions.
    auto actions = Gio::SimpleActionGroup::create();
    actions->add_action("open", [this] { m_window.switchTo(m_id); });
    actions->add_action_with_parameter("move", Glib::VARIANT_TYPE_STRING,
                                       [this](const Glib::VariantBase& value) {
                                           std::string target = stringOf(value);
                                           std::optional<Uuid> group;
                                           if (!target.empty()) {
                                               group = Uuid::parse(target);
                                               // Text that is no id stops here. Passed on as an
                                               // empty optional it would mean "None" and take the
                                               // space out of its group.
                                               if (!group)
                                                   return;
                                           }
                                           SpaceActions::regroup(m_profiles, m_id, group);
                                       });
    actions->add_action("sleep", [this] { m_profiles.toggleSleep(m_id); });
    actions->add_action("delete", [this] { SpaceActions::remove(m_profiles, m_id); });
    m_row.insert_action_group("space", actions);
}

std::string SpaceMenu::menuLabel(const std::string& text) {
    std::string label;
    for (char c : text) {
        // "a_b" becomes "a__b", which the menu shows as "a_b". Going byte by byte is fine for
        // UTF-8, where "_" never occurs inside a longer character.
        label += c;
        if (c == '_')
            label += '_';
    }
    return label;
}

Glib::RefPtr<Gio::Menu> SpaceMenu::build(const ProfileManager& profiles, const Uuid& id) {
    const Profile* space = SpaceActions::current(profiles, id);
    if (!space)
        return nullptr;
    auto menu = Gio::Menu::create();

    auto first = Gio::Menu::create();
    first->append_item(item("Open", "space.open", "arrow.right.circle"));
    auto groups = Gio::Menu::create();
    Glib::ustring none;
    // An empty target differs from a null one: the item still carries a parameter, which the
    // "move" action reads as no group.
    groups->append_item(item("None", "space.move", nullptr, &none));
    for (const auto& group : profiles.groups()) {
        Glib::ustring target(group.id.string());
        // The id is the target, so two groups of the same name stay distinct.
        groups->append_item(item(menuLabel(group.name), "space.move", nullptr, &target));
    }
    first->append_submenu("Move to Group", groups);
    menu->append_section(first);

    auto sleep = Gio::Menu::create();
    // Both items run the same toggle; only the label and symbol depend on the state.
    sleep->append_item(space->isSleeping ? item("Wake", "space.sleep", "bolt.fill")
                                         : item("Sleep", "space.sleep", "moon.fill"));
    menu->append_section(sleep);

    auto last = Gio::Menu::create();
    last->append_item(item("Delete", "space.delete", "trash"));
    menu->append_section(last);
    return menu;
}

void SpaceMenu::popup(double x, double y) {
    auto menu = build(m_profiles, m_id);
    if (!menu)
        return;
    if (!m_popover) {
        m_popover = Gtk::make_managed<Gtk::PopoverMenu>();
        m_popover->set_name("SpaceMenu");
        m_popover->set_has_arrow(false);
        // The popover hangs on the row itself, so the point below is in the row's coordinates.
        m_popover->set_parent(m_row);
    }
    m_popover->set_menu_model(menu);
    Gdk::Rectangle at(static_cast<int>(x), static_cast<int>(y), 1, 1);
    m_popover->set_pointing_to(at);
    m_popover->popup();
}

void SpaceMenu::present() {
    if (m_popover && m_popover->get_visible())
        m_popover->present();
}
