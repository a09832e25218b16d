// A stored call: any callable with the signature `R(Args...)`, kept by value and copied with its
// holder, as listeners and handlers are kept. It is what <functional>'s std::function would be
// here, at a small part of the compile-time cost (that header brings some 15,000 lines into every
// source that sees a scene or the platform). Calling an empty one is a fault: callers test it.
//
//   Callback<void(int)> onValue = [this](int v) { chosen(v); };
//   if (onValue) onValue(3);
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace cr {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  // A null function pointer makes an empty callback.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  Callback(F&& f) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<F>>)
      if (!f) return;
    held_ = new Holder<std::decay_t<F>>(std::forward<F>(f));
  }
  Callback(const Callback& other) : held_(other.held_ ? other.held_->clone() : nullptr) {}
  Callback(Callback&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
  Callback& operator=(Callback other) noexcept {
    std::swap(held_, other.held_);
    return *this;
  }
  ~Callback() { delete held_; }

  explicit operator bool() const { return held_ != nullptr; }
  R operator()(Args... args) const { return held_->call(std::forward<Args>(args)...); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual R call(Args&&... args) = 0;
    virtual Base* clone() const = 0;
  };
  template <class F>
  struct Holder final : Base {
    template <class G>
    explicit Holder(G&& g) : f(std::forward<G>(g)) {}
    R call(Args&&... args) override { return static_cast<R>(f(std::forward<Args>(args)...)); }
    Base* clone() const override { return new Holder(f); }
    F f;
  };
  Base* held_ = nullptr;
};

}  // namespace cr
