// The recounts of a build with checks must catch a count that is off either way. Each case puts a count
// off on purpose, through a door that only such a build has, and looks for the fault.
#include <gmock/gmock.h>

#include <array>

#include "platform/core/Checks.h"
#include "platform/core/Roster.h"
#include "platform/scene/SceneGraph.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

#ifdef KORVEL_CHECKS
/// An overcount only costs time, and an undercount leaves a pose or a member behind: both must show.
constexpr int kMiscounts[] = {+1, -1};
#endif

class Checks : public EngineTest {
 protected:
  void SetUp() override {
    if (!kChecks) GTEST_SKIP() << "this build keeps no checks: only one with KORVEL_CHECKS recounts";
    EngineTest::SetUp();
  }

#ifdef KORVEL_CHECKS
  /// A member of a roster that no other case sits in.
  template <class Purpose>
  struct Member {
    typename Roster<Member, Purpose>::Seat seat;
  };

  /// Visits a roster of three, one of whom has left, with its count of empty places off by `by`; returns
  /// whom the visit met.
  template <class Purpose>
  static int VisitMiscounted(int by) {
    using Seating = Roster<Member<Purpose>, Purpose>;
    std::array<Member<Purpose>, 3> members;
    for (auto& member : members) member.seat.Take(member);
    members[1].seat.Leave();
    Seating::MiscountEmptyPlaces(by);
    int met = 0;
    Seating::ForEach([&](Member<Purpose>&) { ++met; });
    return met;
  }
#endif
};

TEST_F(Checks, ACountOfFreshChildrenOffEitherWayIsLoggedAtTheEndOfTheFrame) {
#ifdef KORVEL_CHECKS
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = parent.AddChild("child");
  child.WorldPose();
  Frames();
  ASSERT_THAT(TakeFaults(), IsEmpty());
  for (const int by : kMiscounts) {
    SCOPED_TRACE(by);
    SceneGraph::MiscountFreshChildren(parent, by);
    Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("parent counts")));
    SceneGraph::MiscountFreshChildren(parent, -by);
    Frames();
    EXPECT_THAT(TakeFaults(), IsEmpty());
  }
#endif
}

TEST_F(Checks, ARosterWhoseCountOfEmptyPlacesIsOffEitherWayIsLoggedBeforeItsVisit) {
#ifdef KORVEL_CHECKS
  struct Over;
  struct Under;
  EXPECT_EQ(VisitMiscounted<Over>(kMiscounts[0]), 2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("roster is out of order")));
  EXPECT_EQ(VisitMiscounted<Under>(kMiscounts[1]), 2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("roster is out of order")));
#endif
}

}  // namespace
