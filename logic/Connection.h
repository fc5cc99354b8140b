#pragma once

#include <memory>
#include <utility>

namespace tesslar {

template <typename Observer>
class Notifier;

// An observer's place in a subject's list, held by the observer as its last member, so that it ends
// before anything the observer draws from goes. The observer is told while the connection lives and
// never after it has gone or been moved from. The subject holds it weakly, so either side may go
// first and nothing is left pointing at the other.
class Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() = default;

private:
    template <typename Observer>
    friend class Notifier;
    explicit Connection(std::shared_ptr<const void> link) : link_(std::move(link)) {}

    std::shared_ptr<const void> link_;
};

}  // namespace tesslar
