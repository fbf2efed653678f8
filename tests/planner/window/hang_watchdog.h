#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace skarvel::test {

// Ends the test program with a message when the scope it guards has not
// finished within a generous bound: a hang fails the test instead of
// stopping the whole run. It measures nothing and asserts no timing.
class HangWatchdog {
  public:
    HangWatchdog(std::chrono::seconds bound, std::string what)
        : thread_([this, bound, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (!finished_.wait_for(lock, bound, [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not finish within %lld s: it hangs\n", what.c_str(),
                               static_cast<long long>(bound.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;
    ~HangWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace skarvel::test
