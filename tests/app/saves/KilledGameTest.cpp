/*
 * Kills a game at random moments while it is buying weapons and checks that coins and weapons
 * still add up on the next start. Each round prepares a fresh save, forks a child that shops,
 * kills it, and then starts the game in the parent on what the child left behind.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "content/Content.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameTest.h"

namespace {

using Korvel::GameplayManager;

constexpr int kFortune = 1'000'000;
constexpr int kRounds = 200;

class KilledGame : public GameTest {
 protected:
  /// Opens the store, says so by stopping, and then buys weapon after weapon.
  [[noreturn]] void GoShopping() {
    try {
      Relaunch();
      Press("Store");
      // Tells the parent that the store is open, so that the random delay is spent on purchases
      // and not on loading.
      raise(SIGSTOP);
      while (true) {
        Press("Next weapon");
        if (CanPress("Buy")) Press("Buy");
      }
    } catch (...) {
      // The child must never return into the test runner, and `_exit` also skips the exit handlers
      // copied from the parent.
      _exit(EXIT_FAILURE);
    }
  }

  void StartRich() {
    Stop();
    std::filesystem::remove_all(settings.dataFolder);
    Restart();
    Prefs::SetInt(GameplayManager::TOTALCOINS_PREFS, kFortune);
    // No game may be running in the parent when it forks; the child launches its own.
    Stop();
  }

  /// Starts the game on what was left, and returns the price of the weapons that it owns.
  int WorthOfWeapons() {
    Restart();
    Scenes::Load(content::kFirstScene);
    Frames();
    int worth = 0;
    for (const auto& weapon : Hub().weaponsData)
      worth += !weapon->isFree && weapon->IsUnlocked() ? weapon->coinsPrice : 0;
    return worth;
  }
};

TEST_F(KilledGame, AlwaysRestartsWithAWholeSaveAndWithEveryWeaponThatWasPaidFor) {
  Rng rng(1);
  std::set<int> outcomes;
  for (int round = 0; round < kRounds; ++round) {
    StartRich();
    const pid_t shopper = fork();
    ASSERT_GE(shopper, 0);
    if (shopper == 0) GoShopping();

    int status = 0;
    // `WUNTRACED` makes the wait return for a stopped child as well as for one that has ended.
    waitpid(shopper, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the store never opened";
    kill(shopper, SIGCONT);
    usleep(rng.Range(0, 30'000));
    kill(shopper, SIGKILL);
    // Collects the dead child, so that it is surely gone before the parent opens its folder.
    waitpid(shopper, &status, 0);

    const int worth = WorthOfWeapons();
    // A purchase moves value from coins to weapons: after spending 300,000, the save must show
    // 700,000 coins and weapons worth 300,000. A save caught halfway would break the sum.
    ASSERT_EQ(Hub().totalCoins + worth, kFortune) << "round " << round;
    ASSERT_TRUE(Hub().GetCurrentPlayerWeaponData()->IsUnlocked());
    outcomes.insert(worth);
  }
  // Different sums show that the kills fell at different points of the shopping; otherwise the
  // rounds would prove little.
  EXPECT_GT(outcomes.size(), 1u) << "the kills all fell on the same moment";
  EXPECT_EQ(Logged("prefs.json"), 0);
}

}  // namespace
