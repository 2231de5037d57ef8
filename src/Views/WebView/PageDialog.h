#pragma once

#include <functional>
#include <optional>
#include <string>

typedef struct _GtkWidget GtkWidget;

// A page's alert, confirm or prompt, as the user is asked it.
struct PageDialogRequest {
    enum class Kind { alert, confirm, prompt };
    Kind kind = Kind::alert;
    // The host of the page, or "Page" when it has none.
    std::string title;
    // The page's message or prompt text, shown as plain text.
    std::string message;
    // The prompt's starting text.
    std::string defaultText;
};

struct PageDialogAnswer {
    // "OK" was pressed.
    bool confirmed = false;
    // The prompt field's text when "OK" was pressed.
    std::optional<std::string> text;
};

// Shows page dialogs. The answer is given once, when the dialog closes; the page waits until then.
class PageDialogPresenter {
public:
    // Closes the dialog while it is open, answering as its Cancel would; afterwards it does nothing.
    using Close = std::function<void()>;

    virtual ~PageDialogPresenter() = default;
    // The origin is the web view that asks; a presenter may use its window as the parent. The
    // dialog holds nothing but its page: the rest of the application goes on while it is open.
    virtual Close present(const PageDialogRequest& request, GtkWidget* origin,
                          std::function<void(const PageDialogAnswer&)> answer) = 0;
};
