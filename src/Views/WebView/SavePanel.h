#pragma once

#include <functional>
#include <optional>
#include <string>

// Asks the user where a download goes. The answer comes later, on the main loop: the chosen
// path, or none when the user cancelled. A chosen file that exists was confirmed for overwriting.
class SavePanel {
public:
    using Answer = std::function<void(std::optional<std::string> path)>;
    virtual ~SavePanel() = default;
    virtual void chooseDestination(const std::string& suggestedName, Answer answer) = 0;
    // Where a download is written while the user is asked: the folder the panel opens in, so that
    // putting it in the place chosen is most often a rename. Empty when there is none.
    virtual std::string waitingFolder() const = 0;
};
