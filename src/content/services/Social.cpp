/*
 * Builds the social managers on one scene object and fills them from the tables here. Each row of
 * `kAchievements` is turned into two things in the same pass: an `Achievement` for the
 * `SocialManager` and a listing for the games service. The two are tied together by a shared id.
 */
#include "content/services/Social.h"

#include <optional>

#include "game/KorvelGameplayKit/Scripts/Social/AchievementManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/ShareManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "platform/core/Backend.h"
#include "platform/services/GamesService.h"

namespace content {
namespace {

using namespace Korvel;

// What unlocks a row is read from the fields it fills: `kills` above 0 makes it a hunting
// achievement, and a weapon in `weapons` makes it one for using that weapon.
struct AchievementRow {
  /// Saved with the player's progress: never rename one.
  const char* name;
  const char* title;
  const char* description;
  int kills = 0;
  // Left empty where there is no prize, because 0 would look like the index of a weapon.
  std::optional<int> prizeWeapon;
  std::vector<std::string> weapons;
};

const AchievementRow kAchievements[] = {
    {"Kills25", "Tracker", "Hunt 25 animals.", 25},
    {"Kills50", "Woodsman", "Hunt 50 animals and win a weapon.", 50, 3},
    {"Kills100", "Ranger", "Hunt 100 animals.", 100},
    {"Kills250", "Master of the hunt", "Hunt 250 animals and win a weapon.", 250, 6},
    {"Kills500", "Legend of the valley", "Hunt 500 animals.", 500},
    {.name = "Crossbow",
     .title = "Without a sound",
     .description = "Start a hunt with the crossbow.",
     .weapons = {"crossbow"}},
    {.name = "Carbine",
     .title = "Quick on the trigger",
     .description = "Start a hunt with a scoped carbine.",
     .weapons = {"CQ16", "m64C"}},
    {.name = "BigBore",
     .title = "Big bore",
     .description = "Start a hunt with the heaviest rifle.",
     .weapons = {"AMrifle"}},
};

std::shared_ptr<const GameSettings> MakeGameSettings() {
  return std::make_shared<GameSettings>(GameSettings{
      .targetPlatform = TargetPlatform::GooglePlay,
      .leaderboardIDAndroid = "sample-android-animals-hunted",
      .leaderboardIDIOS = "sample-ios-animals-hunted",
      .rateusURLIOS = "https://example.com/ios/korvel-hunt",
      .rateusURLAndroid = "https://example.com/android/korvel-hunt",
      .rateusURLAmazon = "https://example.com/amazon/korvel-hunt",
      .toEmailAddress = "feedback@example.com",
      // These two go into a link as they are.
      .emailSubject = "Korvel%20Hunt%20feedback",
      .emailBody = "Hello,",
      .shareText = "I am out on the trail in Korvel Hunt. Can you beat my tally?",
      .samePackageName = true,
      .googleAppIdentifier = "com.example.korvelhunt",
      .amazonAppIdentifier = "com.example.korvelhunt",
      .iosAppIdentifier = "com.example.korvelhunt",
  });
}

}  // namespace

void AddSocial(SceneObject& root) {
  SceneObject& object = root.AddChild("SocialManager");
  auto& social = object.Add<SocialManager>();
  object.Add<AchievementManager>();
  object.Add<ShareManager>();
  social.settings = MakeGameSettings();

  std::vector<GamesService::Listing> listings;
  for (const AchievementRow& row : kAchievements) {
    // The id is built from `name`, not `title`, so a title can be reworded without changing it. It
    // has to be the same in the listing and in the achievement.
    const std::string id = std::string("sample-") + row.name;
    listings.push_back({id, row.title, row.description});
    // Kills50, for example, becomes a hunting achievement that unlocks at 50 and gives weapon 3.
    // Crossbow has no kills and no prize, so only its weapon flag is set, and its `weaponIndex` of
    // 0 means nothing unless `freeWeaponOnComplete` is true.
    social.achievements.push_back(std::make_shared<Achievement>(Achievement{
        .name = row.name,
        .achievementID = id,
        .birdHuntAchievement = row.kills > 0,
        .unlockOnBirdsHunt = row.kills,
        .weaponUseAchievement = !row.weapons.empty(),
        .weaponsName = row.weapons,
        .freeWeaponOnComplete = row.prizeWeapon.has_value(),
        .weaponIndex = row.prizeWeapon.value_or(0),
    }));
  }
  // Sent once, after the loop, so that the service receives the whole list in table order.
  Backend<GamesService>::Get().ListAchievements(std::move(listings));
}

}  // namespace content
