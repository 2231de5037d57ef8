#pragma once

#include <memory>
#include <utility>

// Held by an object whose callbacks may run after it is gone (engine completions, timers, idle
// hops): a callback keeps a watch of the token and does nothing once the token has died with
// its owner. A copied owner is another object and gets a token of its own.
class LifeToken {
public:
    using Watch = std::weak_ptr<void>;

    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    Watch watch() const { return m_token; }

    // The work, made to do nothing once the token has died.
    template <typename Work> auto guard(Work work) const {
        return [watch = watch(), work = std::move(work)](auto&&... arguments) {
            if (!watch.expired())
                work(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>(0);
};
