// Ties callbacks to the life of their owner: a timer, motion end or sound
// completion that arrives after the owner is gone does nothing.
#pragma once

#include <memory>
#include <utility>

namespace lullabo {

class Lifetime {
 public:
  template <class F>
  auto guard(F f) const {
    return [alive = std::weak_ptr<const char>(token_), f = std::move(f)](auto&&... args) {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace lullabo
