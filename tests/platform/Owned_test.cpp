// The platform's own owning pointers and stored calls: what they own is deleted once, by the last
// holder, and a copy behaves as the standard library's would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Callback.h"
#include "platform/Owned.h"
#include "platform/Platform.h"

namespace cr {
namespace {

// Counts how many of its kind are alive.
struct Counted {
  // The counter is held by reference, so it must outlive each object. A leak leaves it above the
  // expected count, and a second delete takes it below.
  explicit Counted(int& alive, int v = 0) : alive(alive), value(v) { ++alive; }
  virtual ~Counted() { --alive; }
  int& alive;
  int value;
};
struct Derived : Counted {
  using Counted::Counted;
};

TEST(Owned, DeletesItsObjectOnceWhereverItIsMoved) {
  int alive = 0;
  {
    // The virtual destructor of Counted is what makes deleting a Derived through Owned<Counted>
    // well defined.
    Owned<Counted> a = makeOwned<Derived>(alive, 3);  // deleted through the base
    EXPECT_EQ(alive, 1);
    Owned<Counted> b = std::move(a);
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->value, 3);
    std::vector<Owned<Counted>> v;
    v.push_back(std::move(b));
    v.push_back(makeOwned<Counted>(alive));
    EXPECT_EQ(alive, 2);
    // Assigning null deletes the object at once, taking the count from 2 to 1, while the vector
    // keeps its empty slot.
    v[1] = nullptr;
    EXPECT_EQ(alive, 1);
    // The new object is built before reset runs, so the count goes from 1 to 2 and must be back at
    // 1 once the old object is deleted.
    v[0].reset(new Counted(alive, 5));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(v[0]->value, 5);
  }
  EXPECT_EQ(alive, 0);
}

TEST(Shared, TheLastHolderDeletesTheObjectAndConstCopiesCount) {
  int alive = 0;
  Shared<const Counted> kept;
  {
    Shared<Counted> made = makeShared<Counted>(alive, 7);
    Shared<Counted> copy = made;
    kept = made;  // to const
    EXPECT_TRUE(kept == made);
    Shared<Counted> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(kept->value, 7);
  const Shared<const Counted>& same = kept;
  // Self-assignment through an alias: `kept` is the sole holder here, so letting go of the old
  // object before taking hold of the new one would delete it.
  kept = same;  // itself
  EXPECT_EQ(alive, 1);
  kept.reset();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(Shared<Counted>() == makeShared<Counted>(alive));
}

TEST(Shared, CopiesOnSeveralThreadsAtOnceKeepTheCountRight) {
  int alive = 0;
  Shared<Counted> one = makeShared<Counted>(alive);
  std::vector<std::thread> threads;
  // Four threads each make 200000 copies, all contending for one count. A lost update could delete
  // the object early or leave it alive after the last reset.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([one] {
      for (int i = 0; i < 100000; ++i) {
        Shared<Counted> copy = one;
        Shared<const Counted> again = copy;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(alive, 1);
  one.reset();
  EXPECT_EQ(alive, 0);
}

TEST(Callback, CopiesKeepTheirOwnStateAndEmptyOnesSaySo) {
  int calls = 0;
  Callback<int()> counter = [n = 0, &calls]() mutable {
    ++calls;
    return ++n;
  };
  EXPECT_EQ(counter(), 1);
  // The copy takes n by value, so the two count apart from here: 2 and 3 in the copy, 2 in the
  // original. `calls` is captured by reference, so it totals all 4.
  Callback<int()> copy = counter;  // with n at 1, as a copy of a std::function would be
  EXPECT_EQ(copy(), 2);
  EXPECT_EQ(copy(), 3);
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(calls, 4);

  Callback<int()> moved = std::move(copy);
  EXPECT_FALSE(copy);
  EXPECT_EQ(moved(), 4);

  // A typed null function pointer must give an empty Callback, just as nullptr does, and not one
  // that holds a null target.
  int (*none)() = nullptr;
  EXPECT_FALSE(Callback<int()>(none));
  EXPECT_FALSE(Callback<void()>(nullptr));
  Callback<std::string(const std::string&, int)> join = [](const std::string& s, int n) {
    return s + std::to_string(n);
  };
  EXPECT_EQ(join("a", 2), "a2");
}

TEST(Random, DrawsWhatTheStandardEngineAndDistributionsDraw) {
  Random r;
  // An unseeded Random must match an engine seeded with 1.
  std::mt19937_64 reference{1};
  for (int i = 0; i < 50; ++i) {
    // The integer upper bound is exclusive, hence 99 in the reference. Both engines advance in
    // step, so one draw too many would shift the comparisons after it.
    EXPECT_EQ(r.range(0, 100), std::uniform_int_distribution<int>(0, 99)(reference));
    EXPECT_EQ(r.range(-1.0f, 2.0f), std::uniform_real_distribution<float>(-1.0f, 2.0f)(reference));
  }
  r.seed(42);
  reference.seed(42);
  EXPECT_EQ(r.range(3, 9), std::uniform_int_distribution<int>(3, 8)(reference));
}

}  // namespace
}  // namespace cr
