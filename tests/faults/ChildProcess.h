#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace tesslar::test {

// What the child runs under. Tests run as root in CI, and root writes through any mode bits,
// so "read-only" only means something for a child that has given root up.
struct ChildLimits {
    bool unprivileged = false;          // as uid/gid 65534 when started as root
    std::optional<rlim_t> maxFileSize;  // writes past it fail with EFBIG, as on a full disk
};

inline constexpr unsigned NobodyId = 65534;

// Runs body in a forked child and returns what it reported: empty when every check held.
// A child that crashes or cannot take on its limits reports that instead.
std::string RunInChild(const ChildLimits& limits, const std::function<std::string()>& body);

// Gives a path to the user an unprivileged child runs as (nothing to do when not root).
void HandToChild(const std::string& path);

}  // namespace tesslar::test
