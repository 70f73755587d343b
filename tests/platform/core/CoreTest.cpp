/*
 * Checks the engine's base layer: rotations, number formatting, random draws, rosters, events,
 * refs and the state that a restart resets. The plain tests work on values or objects of their
 * own. Those on the Core fixture create scene objects and step frames, and after Destroy() they
 * call Frames() before they look at what is left.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <array>
#include <memory>
#include <set>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Roster.h"
#include "platform/core/Strings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace {

using testing::ElementsAre;

// With all three angles at 90, the roll takes right to up, the pitch takes up to forward and the
// yaw takes forward back to right. Another order would end elsewhere.
TEST(Math, RotationsFollowTheLeftHandedConventions) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Roll comes first, then pitch, then yaw.
  EXPECT_LT(Distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
  EXPECT_LT(Distance(LookRotation({1, 2, 3}) * kForward, Normalized({1, 2, 3})), 1e-5f);
  // Opposite vectors have a zero cross product, so the axis of this half turn cannot come from
  // them.
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(Math, EulerAnglesReadBackWithinATurnAndZeroStaysZero) {
  for (float yaw = -720; yaw <= 720; yaw += 7.5f) {
    // The two pitches cancel and leave the yaw with rounding errors. An error just below zero must
    // not read back as nearly 360, which the upper bounds on x and z would reject.
    const Quat thereAndBack = FromEuler({-20, yaw, 0}) * FromEuler({20, 0, 0});
    const Vec3 angles = ToEuler(thereAndBack);
    EXPECT_LT(angles.x, 0.01f) << yaw;
    EXPECT_LT(angles.z, 0.01f) << yaw;
    // Adding 720 keeps the remainder from going negative: a yaw of -90 becomes 630 and then 270.
    EXPECT_NEAR(angles.y, std::fmod(yaw + 720, 360.0f), 0.01f);
  }
  EXPECT_LT(Distance(ToEuler(FromEuler({-30, 200, -10})), {330, 200, 350}), 0.01f);
}

TEST(Strings, NumbersRoundHalfToEvenAndPrintShort) {
  EXPECT_EQ(ShortestText(RoundHalfEven(2.5)), "2");
  EXPECT_EQ(ShortestText(RoundHalfEven(3.5)), "4");
  // Rounding -0.2 must not print as a negative zero.
  EXPECT_EQ(ShortestText(RoundHalfEven(-0.2)), "0");
  // 47.125 is exact in binary, so this is a true tie and goes to the even digit 2.
  EXPECT_EQ(ShortestText(RoundHalfEven(47.125, 2)), "47.12");
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(FixedText(50, 2), "50.00");
  EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("", "|"), ElementsAre(""));
}

TEST(Rng, IntegerRangesLeaveOutTheirUpperBound) {
  Rng rng(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(rng.Range(-1, 3));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(rng.Range(4, 4), 4);
}

/// A member of a roster of its own.
struct Seated {
  explicit Seated(int n) : number(n) {}
  int number;
  // The test relies on the seat being given up when its owner is destroyed, without a call to
  // Leave().
  Roster<Seated>::Seat seat;
};

TEST(Roster, MembersThatComeAndGoDuringAVisitKeepTheirSeatsInOrder) {
  std::vector<std::unique_ptr<Seated>> members;
  for (int i = 0; i < 8; ++i) {
    members.push_back(std::make_unique<Seated>(i));
    members.back()->seat.Take(*members.back());
  }
  // Most leave, so that the next visit closes the gaps; one comes and one goes halfway through it.
  for (int i : {0, 2, 3, 5, 6}) members[i]->seat.Leave();
  EXPECT_EQ(Roster<Seated>::FindBrokenSeat(), std::nullopt);
  std::vector<int> visited;
  // Members 1, 4 and 7 are seated here. During the visit to 1, member 2 sits down at the end and 7
  // leaves before its turn, which gives 1, 4, 2.
  Roster<Seated>::ForEach([&](Seated& member) {
    visited.push_back(member.number);
    if (member.number == 1) {
      members[2]->seat.Take(*members[2]);
      members[7]->seat.Leave();
    }
  });
  EXPECT_THAT(visited, ElementsAre(1, 4, 2));
  EXPECT_EQ(Roster<Seated>::FindBrokenSeat(), std::nullopt);
  members[4].reset();
  visited.clear();
  Roster<Seated>::ForEach([&](Seated& member) { visited.push_back(member.number); });
  EXPECT_THAT(visited, ElementsAre(1, 2));
  EXPECT_EQ(Roster<Seated>::Count(), 2u);
  EXPECT_EQ(Roster<Seated>::FindBrokenSeat(), std::nullopt);
}

using Core = EngineTest;

TEST(Memory, PlainNewTakesFromTheGeneralAllocator) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for the general one";
#endif
  // The program leaves `new` to the library; only the scene's parts have memory of their own.
  constexpr int kBlocks = 1000;
  using Block = std::array<char, 48>;
  const size_t before = mallinfo2().uordblks;
  std::vector<std::unique_ptr<Block>> blocks;
  for (int i = 0; i < kBlocks; ++i) blocks.push_back(std::make_unique<Block>());
  // Only a lower bound, 48000 bytes, because the growing vector takes memory too.
  EXPECT_GE(mallinfo2().uordblks - before, kBlocks * sizeof(Block));
}

TEST_F(Core, ListenersMayComeAndGoWhileTheirEventIsRaised) {
  SceneObject& second = SceneObject::Create("second");
  SceneObject& mortal = SceneObject::Create("mortal");
  std::string calls;
  Event<> event;
  event.Add([&] {
    calls += 'a';
    event.Remove(&second);
    event.Add([&] { calls += 'n'; });
  });
  event.Add(&second, [&] { calls += 'b'; });
  event.Add(&mortal, [&] { calls += 'm'; });

  // The first listener removes b before its turn and adds n too late for this round, hence "am".
  // The next round runs a and the first n, while the n added during it waits again.
  event.Raise();
  EXPECT_EQ(calls, "am");
  mortal.Destroy();
  Frames();
  event.Raise();
  EXPECT_EQ(calls, "aman");
}

TEST_F(Core, ADeadRefAbandonsOneCallbackAndNamesTheComponent) {
  const Ref<SceneObject> prey = SceneObject::Create("prey");
  prey->Destroy();
  Frames();
  // The newcomer takes over the dead object's counter, and perhaps its memory.
  SceneObject& hunter = SceneObject::Create("hunter");
  EXPECT_FALSE(prey);

  int laterFrames = 0;
  // The ref is copied into the callback. Using it after the prey's death must end this callback
  // alone, so the second probe still counts its frame.
  hunter.Add<Probe>().onFrame = [=] { prey->SetActive(false); };
  hunter.Add<Probe>().onFrame = [&] { ++laterFrames; };
  Frames();
  EXPECT_EQ(laterFrames, 1);
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::StartsWith("Probe on hunter: OnFrame")));
}

TEST_F(Core, ARestartResetsClassWideStateAndTheRandomStream) {
  static ClassWide<int> counter{5};
  ++*counter;
  // This has to be the first draw of the test, since it is compared with the first draw after the
  // restart.
  const float first = Random::Value();
  Restart();
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
