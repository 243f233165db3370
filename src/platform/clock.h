// Time sources. The app reads time only through a Clock, so that the same code
// runs on the real clock and on a virtual clock that tests move by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace lullabo {

using Micros = std::int64_t;  // microseconds since the clock's start

constexpr Micros from_ms(double ms) { return static_cast<Micros>(ms * 1000.0 + (ms >= 0 ? 0.5 : -0.5)); }
constexpr double to_ms(Micros us) { return static_cast<double>(us) / 1000.0; }
constexpr double to_seconds(Micros us) { return static_cast<double>(us) / 1e6; }

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Micros now() const = 0;
};

class RealClock final : public Clock {
 public:
  Micros now() const override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Stands still until moved; EventLoop::advance moves it from event to event.
class VirtualClock final : public Clock {
 public:
  Micros now() const override { return now_; }
  void set(Micros t) { now_ = t; }

 private:
  Micros now_ = 0;
};

}  // namespace lullabo
