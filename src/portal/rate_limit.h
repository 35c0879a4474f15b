#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace portal {

// Counts failed attempts (a wrong token, a wrong password) per client address in the current
// minute; a client over the limit is turned away until the minute is over. The clock is given,
// so that tests need not wait.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimit(int attemptsPerMinute);

    bool blocked(const std::string& client, Clock::time_point now = Clock::now());
    void failed(const std::string& client, Clock::time_point now = Clock::now());

private:
    struct Window {
        Clock::time_point start;
        int failures = 0;
    };
    Window& window(const std::string& client, Clock::time_point now);

    int limit_;
    std::mutex mutex_;
    std::map<std::string, Window> windows_;
};

}  // namespace portal
