#pragma once

#include <memory>
#include <utility>

// Held by an object whose callbacks may run after it is gone (engine completions, timers, idle
// hops): a callback keeps a watch of the token and does nothing once the token has died with
// its owner. A copied owner is another object and gets a token of its own.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    // The work, made to do nothing once the token has died; the one way a callback watches it.
    template <typename Work> auto guard(Work work) const {
        return [watch = std::weak_ptr<void>(m_token), work = std::move(work)](auto&&... arguments) {
            if (!watch.expired())
                work(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>(0);
};
