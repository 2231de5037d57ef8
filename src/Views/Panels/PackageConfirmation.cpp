/*
 * Builds the question as a vertical box, from the question line down to the buttons, and turns
 * whatever the user does into one yes or no. Both buttons and the class's cancel() end in
 * answer(), which passes on the first reply and drops later ones. The summary is read during
 * construction only, so a later change to it does not show here.
 */
#include "Views/Panels/PackageConfirmation.h"

#include "Views/Kit/TextLine.h"

#include <gtkmm/label.h>

namespace {
Gtk::Label* line(const char* name, const char* cssClass, const std::string& text) {
    auto* label = makeTextLine(name, cssClass);
    label->set_text(text);
    label->set_max_width_chars(44);
    return label;
}

// The question holds the package's own names: it wraps, and a very long name is cut.
Gtk::Label* question(const std::string& text) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_name("PackageConfirmationQuestion");
    label->add_css_class("mivo-ext-confirm-question");
    // Plain text, not markup: a name holding "<b>" or "&" shows with those characters.
    label->set_text(text);
    label->set_xalign(0);
    label->set_wrap(true);
    label->set_wrap_mode(Pango::WrapMode::WORD_CHAR);
    // The limit of three lines works only together with the wrapping above and the ellipsis below.
    label->set_lines(3);
    label->set_ellipsize(Pango::EllipsizeMode::END);
    label->set_max_width_chars(44);
    return label;
}

// With nothing to carry, the box is still added, empty but for its top margin.
Gtk::Widget* carries(const std::vector<std::string>& what) {
    auto* list = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    list->set_name("PackageConfirmationCarries");
    list->set_margin_top(8);
    for (const auto& each : what)
        list->append(*line("PackageConfirmationCarry", "mivo-ext-confirm-carry", "\u2022 " + each));
    return list;
}
} // namespace

PackageConfirmation::PackageConfirmation(const PackageSummary& summary)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 6) {
    set_name("PackageConfirmation");
    add_css_class("mivo-ext-confirm");
    set_margin(20);
    append(*question(summary.question));
    append(*line("PackageConfirmationAuthor", "mivo-ext-confirm-detail", summary.author));
    append(*line("PackageConfirmationIdentity", "mivo-ext-confirm-detail", summary.identity));
    append(*carries(summary.carries));
    append(*makeButtons(summary));
}

Gtk::Widget* PackageConfirmation::makeButtons(const PackageSummary& summary) {
    auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    buttons->set_halign(Gtk::Align::END);
    buttons->set_margin_top(14);
    m_cancel = Gtk::make_managed<Gtk::Button>("Cancel");
    m_cancel->set_name("PackageConfirmationCancel");
    m_cancel->add_css_class("mivo-vault-cancel");
    m_cancel->signal_clicked().connect([this] { answer(false); });
    buttons->append(*m_cancel);
    m_install = Gtk::make_managed<Gtk::Button>(summary.confirm);
    m_install->set_name("PackageConfirmationInstall");
    m_install->add_css_class("mivo-vault-save");
    m_install->signal_clicked().connect([this] { answer(true); });
    buttons->append(*m_install);
    return buttons;
}

void PackageConfirmation::answer(bool install) {
    if (m_answered)
        return;
    // Set before the signal goes out: a handler that closes the sheet can lead back here through
    // cancel(), and that second call must find the question answered.
    m_answered = true;
    answered.emit(install);
}
