#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Models/Farm/PhoneSlot.h"
#include "Views/Kit/ListReconciler.h"

#include <gtkmm/box.h>
#include <gtkmm/switch.h>

#include <memory>
#include <string>
#include <vector>

class FarmExtensionManager;

// One farm extension's switch for one phone: on while the phone has not switched it off.
class PhoneExtensionSwitch : public Gtk::Box {
public:
    explicit PhoneExtensionSwitch(const MivoExtension& extension);

    const std::string& extensionId() const { return m_id; }
    Gtk::Switch& toggle() { return m_switch; }
    // Shows the state without reporting it as the user's.
    void showOn(bool on);

    // The user turned the switch.
    sigc::signal<void(bool on)> toggled;

private:
    std::string m_id;
    Gtk::Switch m_switch;
    bool m_showing = false;
};

// The content of a phone's extensions popover: its title, a rule, and a switch for every farm
// extension enabled in the farm's panel, in list order. It follows the farm's list at once; a
// changed switch updates the phone's set and puts the phone's scripts in again.
class PhoneExtensionsList : public Gtk::Box {
public:
    static constexpr int listWidth = 200;

    PhoneExtensionsList(std::shared_ptr<PhoneSlot> slot, FarmExtensionManager& farmExtensions);

    std::vector<PhoneExtensionSwitch*> switches() const { return m_switches.rows(); }

private:
    void refresh();
    PhoneExtensionSwitch* makeSwitch(const MivoExtension& extension);

    std::shared_ptr<PhoneSlot> m_slot;
    FarmExtensionManager& m_farmExtensions;
    Gtk::Box m_rows;
    ListReconciler<MivoExtension, std::string, PhoneExtensionSwitch> m_switches;
};
