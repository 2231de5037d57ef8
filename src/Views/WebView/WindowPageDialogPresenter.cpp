/*
 * Shows each page question in a sheet and passes its answer back. A sheet is filed in m_open under
 * a fresh number, and closing it leads to takeDown(), which moves it to m_leaving until a later
 * turn deletes it.
 */
#include "Views/WebView/WindowPageDialogPresenter.h"

#include "Views/Kit/Later.h"
#include "Views/Kit/RootWindow.h"
#include "Views/Kit/Sheet.h"
#include "Views/WebView/PageDialogView.h"

#include <gtkmm/button.h>

WindowPageDialogPresenter::WindowPageDialogPresenter() = default;

WindowPageDialogPresenter::~WindowPageDialogPresenter() {
    for (auto& [id, sheet] : m_open)
        sheet->destroy();
    for (auto& sheet : m_leaving)
        sheet->destroy();
}

PageDialogPresenter::Close
WindowPageDialogPresenter::present(const PageDialogRequest& request, GtkWidget* origin,
                                   std::function<void(const PageDialogAnswer&)> answer) {
    unsigned id = ++m_count;
    auto& sheet = *(m_open[id] = std::make_unique<Sheet>(
                        origin ? windowOf(*Glib::wrap(origin)) : nullptr,
                        Sheet::Style{"PageDialog", request.title, -1, -1, Sheet::Kind::dialog}));
    auto& view = sheet.setContent(*Gtk::make_managed<PageDialogView>(request));
    sheet.set_default_widget(view.defaultButton());
    // Answered once, as it goes.
    sheet.closeRequested.connect([this, id, &view, answer = std::move(answer)] {
        // Only the first close finds the number, so a repeated one gives no second answer. The
        // sheet is hidden but not yet deleted, so the view can still be read.
        if (takeDown(id))
            answer(view.answer());
    });
    sheet.present();
    view.firstFocus().grab_focus();
    // Holds the number, not the sheet: called after the question is answered, it finds nothing and
    // does nothing.
    return m_life.guard([this, id] {
        if (auto open = m_open.find(id); open != m_open.end())
            open->second->requestClose();
    });
}

bool WindowPageDialogPresenter::takeDown(unsigned id) {
    auto found = m_open.find(id);
    if (found == m_open.end())
        return false;
    found->second->set_visible(false);
    m_leaving.push_back(std::move(found->second));
    m_open.erase(found);
    // It may be one of its own handlers asking: it goes once that has returned.
    later(*this, [this] { m_leaving.clear(); });
    return true;
}
