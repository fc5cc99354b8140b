#pragma once

#include <memory>
#include <vector>

#include "Connection.h"

namespace tesslar {

// A subject's observers, each told until its connection ends. The list may change while it is
// being told: a pass tells the observers connected when it began, skips those whose connection
// ended meanwhile (told already or not), and leaves those connected meanwhile to the next pass.
template <typename Observer>
class Notifier {
public:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    [[nodiscard]] Connection Connect(Observer& observer)
    {
        // Ended connections leave their links here until the next observer connects; a pass skips them.
        std::erase_if(links_, [](const Link& link) { return link.expired(); });
        auto link = std::make_shared<Observer* const>(&observer);
        links_.push_back(link);
        return Connection(std::move(link));
    }

    template <typename Tell>
    void Notify(const Tell& tell) const
    {
        // A copy, so that an observer may connect or end connections while it is told.
        const std::vector<Link> pass = links_;
        for (const Link& weak : pass) {
            if (const auto link = weak.lock())
                tell(**link);
        }
    }

private:
    using Link = std::weak_ptr<Observer* const>;
    std::vector<Link> links_;
};

}  // namespace tesslar
