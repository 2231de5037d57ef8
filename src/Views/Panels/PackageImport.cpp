/*
 * Takes a package from the open dialog to the shelf in steps: chooseFile() gets a path,
 * importFile() decodes the file and turns away what cannot be installed, ask() puts the question,
 * and answered() installs the package or drops it. The decoded extension waits in m_pending while
 * the question is open. shownIn() has to come before any import that should reach the question.
 * Messages go to two banners, each taken away by a timer.
 */
#include "Views/Panels/PackageImport.h"

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/PackageSummary.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/MotionScope.h"
#include "Views/Kit/Sheet.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/FeedbackBanner.h"
#include "Views/Panels/PackageConfirmation.h"
#include "Views/Panels/PackageOpenPanel.h"
#include "Views/Panels/SectionHeader.h"

#include <glibmm/main.h>
#include <gtkmm/label.h>

namespace {
Gtk::Label* label(const char* text, const char* cssClass) {
    auto* line = Gtk::make_managed<Gtk::Label>(text);
    line->add_css_class(cssClass);
    line->set_xalign(0);
    line->set_ellipsize(Pango::EllipsizeMode::END);
    return line;
}

// The button's tile: the symbol of loading on a square of its own.
Gtk::Widget* tile() {
    auto* tile = Gtk::make_managed<Surface>();
    tile->setShape(Squircle(8));
    tile->setFills({white(0.05)});
    tile->set_size_request(36, 36);
    auto* symbol = Gtk::make_managed<SymbolView>("square.and.arrow.down.fill", 14, white(0.35));
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_valign(Gtk::Align::CENTER);
    tile->setChild(symbol);
    return tile;
}
} // namespace

PackageImport::PackageImport(ExtensionShelf shelf, Texts texts)
    : TransitionRowBox(Gtk::Orientation::VERTICAL, 10), m_shelf(shelf), m_texts(texts),
      m_openPanel(std::make_unique<FileChooserOpenPanel>()) {
    set_name("PackageImport");
    append(*Gtk::make_managed<SectionHeader>("IMPORT"));
    append(*makeButton());

    // Success above error; both can show at once.
    m_success = Gtk::make_managed<FeedbackBanner>(FeedbackBanner::Kind::success);
    m_error = Gtk::make_managed<FeedbackBanner>(FeedbackBanner::Kind::error);
    for (FeedbackBanner* line : {m_success, m_error}) {
        append(*line, TransitionBin::Kind::slideAndFade).setSlideEdge(TransitionBin::Edge::top);
        setShown(*line, false);
    }
}

// Defined here, where PackageOpenPanel is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
PackageImport::~PackageImport() = default;

Gtk::Widget* PackageImport::makeButton() {
    m_button = Gtk::make_managed<Gtk::Button>();
    m_button->set_name("ExtensionImport");
    m_button->add_css_class("mivo-borderless");
    m_button->add_css_class("mivo-ext-focusable");
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(12));
    face->setFills({white(0.03)});
    face->setHairline(Hairline{0.5, Gradient::solid(white(0.06))});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 12);
    row->set_margin(14);
    row->append(*tile());
    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    text->set_hexpand(true);
    text->set_valign(Gtk::Align::CENTER);
    text->append(*label("Load .mivoext file", "mivo-ext-import-title"));
    text->append(*label(m_texts.buttonSubtitle, "mivo-ext-import-subtitle"));
    row->append(*text);
    auto* chevron = Gtk::make_managed<SymbolView>("chevron.right", 10, white(0.18));
    chevron->set_valign(Gtk::Align::CENTER);
    row->append(*chevron);
    face->setChild(row);
    m_button->set_child(*face);
    m_button->signal_clicked().connect(sigc::mem_fun(*this, &PackageImport::chooseFile));
    return m_button;
}

// The panel before it is destroyed here. The new one must not be null, as chooseFile() calls it
// without a check.
void PackageImport::setOpenPanel(std::unique_ptr<PackageOpenPanel> panel) {
    m_openPanel = std::move(panel);
}

void PackageImport::chooseFile() {
    // The answer comes while the import is there: the dialog is its own and goes with it.
    m_openPanel->choose(m_sheet, [this](std::optional<std::string> path) {
        // No path means the dialog was cancelled or failed: nothing changes and no line shows.
        if (path)
            importFile(*path);
    });
}

// The file is decoded first, because the id to look up on the shelf is known only from its
// content. Refusals that have a message come before the question, so the user is not asked about a
// package that is sure to be turned away.
void PackageImport::importFile(const std::string& path) {
    auto package = ExtensionCoding::readPackageFile(path);
    if (auto* error = std::get_if<ExtensionCoding::PackageError>(&package)) {
        showError(error->description);
        return;
    }
    auto& extension = std::get<MivoExtension>(package);
    const MivoExtension* installed = m_shelf.installed(extension.id);
    // An id already on a shelf that does not replace stops here, under the installed extension's
    // name rather than the file's. On a shelf that replaces, it goes on, and the summary below is
    // given the installed one as well.
    if (installed && !m_shelf.replacesInstalled) {
        showError("\u201C" + installed->name + "\u201D is already installed.");
        return;
    }
    // Its script would run in pages where logins are filled: nothing is installed unasked.
    if (!m_sheet)
        return;
    // Made before the move below, which leaves the extension without its content.
    auto summary = PackageSummary::of(extension, installed, !m_shelf.pinsOnDemand);
    // A package still waiting on an open question is replaced here, and ask() replaces its
    // question right after, so question and package stay paired.
    m_pending = std::move(extension);
    ask(summary);
}

void PackageImport::ask(const PackageSummary& summary) {
    // A question still open is taken down unanswered.
    Sheet& sheet = m_sheet->stack({"PackageConfirmationSheet", PackageConfirmation::windowTitle(summary),
                                   PackageConfirmation::sheetWidth, -1});
    // Kept only while the question is open; answered() sets it back to null.
    m_confirmation = &sheet.setContent(*Gtk::make_managed<PackageConfirmation>(summary));
    m_confirmation->answered.connect(sigc::mem_fun(*this, &PackageImport::answered));
    // Closing the sheet counts as a refusal: cancel() emits false, and answered() then takes the
    // sheet down as it does for a button.
    sheet.closeRequested.connect(sigc::mem_fun(*m_confirmation, &PackageConfirmation::cancel));
    // Return takes the default, which is Cancel.
    sheet.set_default_widget(m_confirmation->cancelButton());
    sheet.set_focus(m_confirmation->cancelButton());
    sheet.present();
}

// Ends every question, whichever way it was answered. If the shelf refuses the package after a
// yes, the id is looked up anew, since the lookup in importFile() was made before the question
// opened.
void PackageImport::answered(bool install) {
    auto pending = std::move(m_pending);
    // Moving from an optional leaves it engaged, holding a moved-from value; the reset is what
    // empties it.
    m_pending.reset();
    // Cleared before the sheet goes, so confirmation() does not hand out a widget that is being
    // taken down.
    m_confirmation = nullptr;
    m_sheet->unstack();
    if (!install || !pending)
        return;
    // As decoded: its own switch and pin come with it.
    if (m_shelf.install(*pending))
        showSuccess(m_texts.installed);
    else if (const MivoExtension* installed = m_shelf.installed(pending->id))
        showError("\u201C" + installed->name + "\u201D is already installed.");
}

// Each call starts a timer and none is stopped. With 2500 ms, a second success 1000 ms after the
// first is hidden by the first one's timer, 1500 ms after it appeared.
void PackageImport::showSuccess(const std::string& text) {
    m_success->setText(text);
    withMotion(lineMotion, [this] { setShown(*m_success, true); });
    // Each message clears whatever shows when its time is up; the timers are the import's.
    Glib::signal_timeout().connect(sigc::mem_fun(*this, &PackageImport::clearSuccess), successMilliseconds);
}

void PackageImport::showError(const std::string& text) {
    m_error->setText(text);
    withMotion(lineMotion, [this] { setShown(*m_error, true); });
    Glib::signal_timeout().connect(sigc::mem_fun(*this, &PackageImport::clearError), errorMilliseconds);
}

bool PackageImport::clearSuccess() {
    withMotion(lineMotion, [this] { setShown(*m_success, false); });
    // False ends the timeout; true would run it again at each interval.
    return false;
}

bool PackageImport::clearError() {
    withMotion(lineMotion, [this] { setShown(*m_error, false); });
    return false;
}

// Visibility decides, not the text: hiding the banner leaves its last text in place.
std::optional<std::string> PackageImport::importSuccess() const {
    return shows(*m_success) ? std::optional(m_success->text()) : std::nullopt;
}

std::optional<std::string> PackageImport::importError() const {
    return shows(*m_error) ? std::optional(m_error->text()) : std::nullopt;
}
