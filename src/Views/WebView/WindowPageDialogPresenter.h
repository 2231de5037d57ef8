#pragma once

#include "Platform/LifeToken.h"
#include "Views/WebView/PageDialog.h"

#include <sigc++/trackable.h>

#include <map>
#include <memory>
#include <vector>

class Sheet;

// Page dialogs as kit dialogs over the asking web view's window, one for each question, kept for
// the tab that asked until it is answered or closes it. They hold no grab: the window can be
// closed, and other tabs used, while one is open.
class WindowPageDialogPresenter final : public PageDialogPresenter, public sigc::trackable {
public:
    WindowPageDialogPresenter();
    ~WindowPageDialogPresenter() override;
    WindowPageDialogPresenter(const WindowPageDialogPresenter&) = delete;
    WindowPageDialogPresenter& operator=(const WindowPageDialogPresenter&) = delete;

    Close present(const PageDialogRequest& request, GtkWidget* origin,
                  std::function<void(const PageDialogAnswer&)> answer) override;

private:
    // Hides an open dialog and takes it down on a later turn; false when it is not open.
    bool takeDown(unsigned id);

    // The open dialogs, each by the number it was shown under.
    std::map<unsigned, std::unique_ptr<Sheet>> m_open;
    unsigned m_count = 0;
    std::vector<std::unique_ptr<Sheet>> m_leaving;
    LifeToken m_life;
};
