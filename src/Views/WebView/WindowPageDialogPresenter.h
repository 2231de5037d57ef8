#pragma once

#include "Views/WebView/PageDialog.h"

// Page dialogs as small windows over the web view's window. They hold no grab: the window can be
// closed, and other tabs used, while one is open.
class WindowPageDialogPresenter final : public PageDialogPresenter {
public:
    Close present(const PageDialogRequest& request, GtkWidget* origin,
                  std::function<void(const PageDialogAnswer&)> answer) override;
};
