/*
 * Keeps one fixed window of a minute per client: blocked() and failed() both take the mutex and go
 * through window(), which starts a new count once the old minute has run out.
 */
#include "rate_limit.h"

namespace portal {

namespace {
constexpr auto kMinute = std::chrono::minutes(1);
constexpr std::size_t kForgetAbove = 10000;  // clients remembered before old windows are dropped
}  // namespace

RateLimit::RateLimit(int attemptsPerMinute)
    : limit_(attemptsPerMinute)
{
}

// Call with mutex_ held, and finish with the reference before releasing it, since a later call may
// erase the entry.
RateLimit::Window& RateLimit::window(const std::string& client, Clock::time_point now)
{
    if (windows_.size() > kForgetAbove)
        std::erase_if(windows_, [now](const auto& entry) { return now - entry.second.start >= kMinute; });
    Window& w = windows_[client];
    if (now - w.start >= kMinute)
        w = Window{now, 0};
    return w;
}

bool RateLimit::blocked(const std::string& client, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    return window(client, now).failures >= limit_;
}

void RateLimit::failed(const std::string& client, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    ++window(client, now).failures;
}

}  // namespace portal
