// What an animal's one audio source plays as it runs, attacks, flinches and dies.
#include <gmock/gmock.h>

#include "content/Layers.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "tests/game/hunt/HuntTest.h"

namespace Korvel {
namespace {

using enum AnimalState;
using testing::ElementsAre;

class AnimalSoundsTest : public HuntTest {
 protected:
  // At 0 a sound is heard alike from everywhere and at 1 wholly from its place, so a cry keeps
  // only a quarter of its direction.
  static constexpr float kCryBlend = 0.25f;
  static constexpr int kLowestPriority = 256;
  static constexpr float kStepSeconds = 0.3f;
  /// What an animal waits after one footstep before the next.
  static constexpr float kStepGap = 0.125f;

  static AudioClipPtr Clip(std::string name, float seconds = kClipSeconds) {
    return std::make_shared<AudioClip>(std::move(name), seconds, AudioClip::Channels::Mono, nullptr);
  }
  /// An animal with every sound but those `change` takes away.
  GenericAnimal& AddVoicedAnimal(const std::vector<Vec3>& route,
                                 std::function<void(GenericAnimal&)> change = nullptr) {
    // `change` runs after the sounds are filled in, so it can replace or remove any of them. The
    // third footstep is there to show that a runner never gets to it.
    return AddAnimal(route, [&](GenericAnimal& animal) {
      animal.attackSound = Clip("growl");
      animal.gethitSound = Clip("yelp");
      animal.deathSound = Clip("last cry");
      animal.runSounds = {Clip("step 0", kStepSeconds), Clip("step 1", kStepSeconds),
                          Clip("step 2", kStepSeconds)};
      if (change) change(animal);
    });
  }
  AudioSource& Source() const { return *animals[0]->Object().Get<AudioSource>(); }
  /// Makes the first animal run for its escape zone.
  void Startle() {
    // The shot is placed on the animal itself, so its distance can't be what keeps it from taking
    // fright.
    Hub().NazdeekWalaAnimalFararKraDo(animals[0]->Object().Position());
    ASSERT_TRUE(RunUntil([this] { return animals[0]->myState == RUN; }, 5));
  }
  // Fleeing needs a level from kSkittishLevel on, the animal's own flag and a "Finish" volume to
  // run to. The second animal stands far off at 180, so the level doesn't end when the runner
  // dies.
  void PlayWithRunner(std::function<void(GenericAnimal&)> change = nullptr) {
    Play(kSkittishLevel, [&] {
      AddVoicedAnimal({OnGround(0, 30), OnGround(0, 60)}, [&](GenericAnimal& animal) {
        animal.fararHoSktaHai = true;
        if (change) change(animal);
      });
      AddAnimal({OnGround(0, 180)});
      AddVolume("Finish", OnGround(-60, 30));
    });
  }
};

TEST_F(AnimalSoundsTest, ARunnerAlternatesItsFirstTwoFootsteps) {
  PlayWithRunner();
  Startle();
  std::vector<std::string> steps;
  AudioClipPtr last;
  constexpr int kSteps = 7;
  // Seven steps of 0.3 seconds with a gap of 0.125 after each take 2.975 seconds.
  const float enough = kSteps * (kStepSeconds + kStepGap);
  for (float elapsed = 0; elapsed < enough; elapsed += frameSeconds) {
    // A step is noted when the clip differs from the last one noted. The same clip twice running
    // would count once, so the list would come out shorter than the seven expected.
    if (Source().clip != last && Source().IsPlaying()) steps.push_back((last = Source().clip)->Name());
    Frames();
  }
  EXPECT_THAT(steps, ElementsAre("step 0", "step 1", "step 0", "step 1", "step 0", "step 1", "step 0"));
  EXPECT_FALSE(Source().loop);
}

TEST_F(AnimalSoundsTest, CriesAreMostlyHeardFromEverywhereAndADeathWhollySo) {
  PlayWithRunner();
  // Blend and loop are first set to the opposite of what is expected, so the checks prove that the
  // cry itself sets them. The same is done with volume and loop before the fatal shot.
  Source().spatialBlend = 1;
  Source().loop = true;
  Shoot(animals[0], 10);
  ASSERT_EQ(animals[0]->myState, GETHIT);
  EXPECT_EQ(Source().clip, animals[0]->gethitSound);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().spatialBlend, kCryBlend);
  EXPECT_FALSE(Source().loop);

  Source().volume = 0.3f;
  Source().loop = true;
  // 100 is enough to kill, where the 10 above only made it flinch.
  Shoot(animals[0], 100);
  ASSERT_EQ(animals[0]->myState, DEAD);
  EXPECT_EQ(Source().clip, animals[0]->deathSound);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().spatialBlend, 0);
  EXPECT_FLOAT_EQ(Source().volume, 1);
  EXPECT_EQ(Source().priority, kLowestPriority);
  EXPECT_FALSE(Source().loop);
}

TEST_F(AnimalSoundsTest, AnAttackerGrowlsAsItStrikes) {
  Goals(0).aiAdjustable = true;
  Play(0, [this] {
    GenericAnimal& wolf = AddVoicedAnimal({OnGround(0, 12)});
    wolf.canAttack = true;
    // The player is on the searched layer, but detectTags names only "Hare", so the attack doesn't
    // depend on the player's tag being listed.
    wolf.detectionLayers = MaskOf(content::kPlayerLayer);
    wolf.detectTags = {"Hare"};
  });
  Hub().playerController->Object().SetTag("Player");
  // Starts fully directional, so the quarter blend below can only come from the growl.
  Source().spatialBlend = 1;
  animals[0]->DoSniffing();
  ASSERT_TRUE(RunUntil([this] { return animals[0]->myState == ATTACK; }, 5));
  EXPECT_EQ(Source().clip, animals[0]->attackSound);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().spatialBlend, kCryBlend);
}

TEST_F(AnimalSoundsTest, AMissingCrySilencesTheStepsInsteadOfKeepingThem) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "death" : "hit");
    PlayWithRunner([](GenericAnimal& animal) { animal.gethitSound = animal.deathSound = nullptr; });
    Startle();
    // A footstep must be sounding before the shot, or the silence afterwards would prove nothing.
    ASSERT_TRUE(RunUntil([this] { return Source().IsPlaying(); }, 1));
    // A looping step would go on for ever unless the hit stops it, even though there is no cry to
    // take its place.
    Source().loop = true;
    Shoot(animals[0], dies ? 100 : 10);
    ASSERT_EQ(animals[0]->myState, dies ? DEAD : GETHIT);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_FALSE(Source().loop);
  }
}

}  // namespace
}  // namespace Korvel
