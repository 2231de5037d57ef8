#include "Views/Sidebar/SpaceMenu.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/ChildHost.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Sidebar/SpaceActions.h"
#include "Views/State/WindowState.h"

namespace {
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
    const Profile* space = profiles.profile(id);
    if (!space)
        return nullptr;
    auto menu = Gio::Menu::create();

    auto first = Gio::Menu::create();
    first->append_item(ContextMenu::item("Open", "space.open", "arrow.right.circle"));
    auto groups = Gio::Menu::create();
    groups->append_item(ContextMenu::item("None", "space.move", {}, Glib::ustring()));
    for (const auto& group : profiles.groups())
        groups->append_item(ContextMenu::item(menuLabel(group.name), "space.move", {}, group.id.string()));
    first->append_submenu("Move to Group", groups);
    menu->append_section(first);

    auto sleep = Gio::Menu::create();
    sleep->append_item(space->isSleeping ? ContextMenu::item("Wake", "space.sleep", "bolt.fill")
                                         : ContextMenu::item("Sleep", "space.sleep", "moon.fill"));
    menu->append_section(sleep);

    auto last = Gio::Menu::create();
    last->append_item(ContextMenu::destructive(ContextMenu::item("Delete", "space.delete", "trash")));
    menu->append_section(last);
    return menu;
}

void SpaceMenu::popup(double x, double y) {
    auto menu = build(m_profiles, m_id);
    if (!menu)
        return;
    if (!m_popover) {
        m_popover = Gtk::make_managed<ContextMenu>();
        m_popover->set_name("SpaceMenu");
        m_popover->set_parent(m_row);
    }
    m_popover->setMenu(menu);
    m_popover->popupAt(x, y);
}
