#pragma once

#include "Views/WebView/PageDialog.h"

// Page dialogs as small modal windows over the web view's window.
class ModalPageDialogPresenter final : public PageDialogPresenter {
public:
    void present(const PageDialogRequest& request, GtkWidget* origin,
                 std::function<void(const PageDialogAnswer&)> answer) override;
};
