/*
 * Keeps a row for each enabled farm extension and sets its switch from the slot's disabled set. A
 * user's turn goes through toggled to the slot; changes of the slot or the farm manager come back
 * through refresh. Showing a state and reporting a turn are kept apart by a flag in the switch.
 */
#include "Views/Farm/PhoneExtensionsList.h"

#include "Models/Farm/FarmExtensionManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"

#include <gtkmm/label.h>
#include <gtkmm/separator.h>

PhoneExtensionSwitch::PhoneExtensionSwitch(const MivoExtension& extension)
    : Gtk::Box(Gtk::Orientation::HORIZONTAL, 8), m_id(extension.id) {
    set_name("PhoneExtensionSwitch");
    auto* label = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    label->set_hexpand(true);
    label->append(*Gtk::make_managed<SymbolView>(extension.icon, 10, white(0.85)));
    auto* name = makeTextLine("PhoneExtensionName", "mivo-phone-extension-name");
    name->set_text(extension.name);
    name->set_hexpand(true);
    label->append(*name);
    append(*label);
    m_switch.add_css_class("mivo-phone-switch");
    m_switch.set_valign(Gtk::Align::CENTER);
    // The property changes for a user's turn and for set_active alike; the flag tells them apart.
    m_switch.property_active().signal_changed().connect([this] {
        if (!m_showing)
            toggled.emit(m_switch.get_active());
    });
    append(m_switch);
}

void PhoneExtensionSwitch::showOn(bool on) {
    if (m_switch.get_active() == on)
        return;
    // The change is signalled inside set_active, so the flag need cover only that call.
    m_showing = true;
    m_switch.set_active(on);
    m_showing = false;
}

PhoneExtensionsList::PhoneExtensionsList(std::shared_ptr<PhoneSlot> slot,
                                         FarmExtensionManager& farmExtensions)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 10), m_slot(std::move(slot)), m_farmExtensions(farmExtensions),
      m_rows(Gtk::Orientation::VERTICAL, 10),
      m_switches(m_rows, {.key = [](const MivoExtension& extension) { return extension.id; },
                          .make = [this](const MivoExtension& extension) { return makeSwitch(extension); },
                          .wanted = [](const MivoExtension& extension) { return extension.isEnabled; }}) {
    set_name("PhoneExtensionsList");
    set_size_request(listWidth, -1);
    set_margin(12);
    auto* title = Gtk::make_managed<Gtk::Label>("Phone Extensions");
    title->add_css_class("mivo-phone-extensions-title");
    title->set_halign(Gtk::Align::START);
    append(*title);
    auto* rule = Gtk::make_managed<Gtk::Separator>();
    rule->add_css_class("mivo-phone-rule");
    append(*rule);
    append(m_rows);
    // Connections made by mem_fun on a widget end with the widget, so the slot and the manager may
    // outlive this list.
    m_farmExtensions.changed.connect(sigc::mem_fun(*this, &PhoneExtensionsList::refresh));
    m_slot->changed.connect(sigc::mem_fun(*this, &PhoneExtensionsList::refresh));
    refresh();
}

PhoneExtensionSwitch* PhoneExtensionsList::makeSwitch(const MivoExtension& extension) {
    auto* row = Gtk::make_managed<PhoneExtensionSwitch>(extension);
    // The handler copies the id because it runs after the extension reference has gone. The choice
    // is stored before applyExtensions so that the new set is the one applied.
    row->toggled.connect([this, id = extension.id](bool on) {
        m_slot->setExtensionEnabled(id, on);
        m_slot->applyExtensions();
    });
    return row;
}

// Rows are reconciled first so that new ones also get their state. With A and B enabled and B in
// the disabled set, A shows on and B off.
void PhoneExtensionsList::refresh() {
    m_switches.reconcile(m_farmExtensions.extensions());
    const auto& disabled = m_slot->disabledExtensions();
    for (auto* row : m_switches.rows())
        row->showOn(!disabled.contains(row->extensionId()));
}
