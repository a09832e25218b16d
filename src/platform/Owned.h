// Two small owning pointers for the platform's face, standing in for <memory>'s unique_ptr and
// shared_ptr, whose header brings some 20,000 lines into every source that sees a scene:
//
//   Owned<T>   one owner; moved, never copied; deletes its object when it goes (a node's
//              components, an animator's hooks).
//   Shared<T>  shared by copies, the object deleted with the last of them; the count is atomic,
//              so copies may live on other threads (pictures and clips). Shared<T> converts to
//              Shared<const T>, as a picture made for a cache is handed out read-only.
//
// Both compare by address and test as false when empty. Make them with makeOwned<T>(...) and
// makeShared<T>(...), which construct T from the arguments.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace cr {

template <class T>
class Shared;
template <class T, class... Args>
Shared<T> makeShared(Args&&... args);

template <class T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  explicit Owned(T* p) : p_(p) {}
  Owned(Owned&& other) noexcept : p_(other.release()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Owned(Owned<U>&& other) noexcept : p_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Owned& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const Owned& a, std::nullptr_t) { return a.p_ == nullptr; }
  T* release() { return std::exchange(p_, nullptr); }
  void reset(T* p = nullptr) {
    static_assert(sizeof(T) > 0, "an Owned object is deleted where its type is complete");
    delete std::exchange(p_, p);
  }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

// The count and the object of a Shared, in one allocation.
class SharedCount {
 public:
  virtual ~SharedCount() = default;
  void hold() { __atomic_add_fetch(&count_, 1, __ATOMIC_RELAXED); }
  // Drops one holder; the last deletes the block and with it the object.
  void drop() {
    if (__atomic_sub_fetch(&count_, 1, __ATOMIC_ACQ_REL) == 0) delete this;
  }

 private:
  long count_ = 1;
};

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(const Shared& other) : p_(other.p_), count_(other.count_) {
    if (count_) count_->hold();
  }
  Shared(Shared&& other) noexcept
      : p_(std::exchange(other.p_, nullptr)), count_(std::exchange(other.count_, nullptr)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(const Shared<U>& other) : p_(other.p_), count_(other.count_) {
    if (count_) count_->hold();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(Shared<U>&& other) noexcept
      : p_(std::exchange(other.p_, nullptr)), count_(std::exchange(other.count_, nullptr)) {}
  Shared& operator=(Shared other) noexcept {
    std::swap(p_, other.p_);
    std::swap(count_, other.count_);
    return *this;
  }
  ~Shared() {
    if (count_) count_->drop();
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { *this = Shared(); }

  template <class U>
  friend bool operator==(const Shared& a, const Shared<U>& b) {
    return a.get() == b.get();
  }
  friend bool operator==(const Shared& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Shared;
  template <class U, class... Args>
  friend Shared<U> makeShared(Args&&... args);
  Shared(T* p, SharedCount* count) : p_(p), count_(count) {}

  T* p_ = nullptr;
  SharedCount* count_ = nullptr;
};

template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
  struct Block final : SharedCount {
    explicit Block(Args&&... a) : value(std::forward<Args>(a)...) {}
    T value;
  };
  auto* block = new Block(std::forward<Args>(args)...);
  return Shared<T>(&block->value, block);
}

}  // namespace cr
