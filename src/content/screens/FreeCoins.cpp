// The free-coins panel: a row of cards, each paid by a video.
#include <fmt/core.h>

#include <array>

#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/ui/Refresher.h"
#include "game/KorvelGameplayKit/Scripts/UI/CoinsAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeADSManagement.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeReward.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeRewardAsset.h"
#include "game/KorvelGameplayKit/Scripts/UI/TimeManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/time/TweenAnimation.h"

namespace content {
namespace {

constexpr std::array kAmounts{50, 75, 100, 150};
constexpr Vec2 kCardSize{196, 310};

/// Where the shower's coins fly to, and what they are drawn under.
struct ShowerStage {
  SceneObject& counter;
  SceneObject& layer;
};

void AddShower(SceneObject& card, const ShowerStage& stage) {
  auto& shower = card.Add<CoinsAnimationManager>();
  shower.coinPrefab = {"Flying coin", [](SceneObject& coin) {
                         AddIcon(coin, Icon::Coin, {kCentre, {0, 0}, {48, 48}});
                       }};
  shower.coinParent = stage.layer;
  shower.coinStartPoint = card;
  shower.coinEndPoint = stage.counter;
  shower.coinsAmmount = 12;
  shower.coinsSpread = {60, 60};
  shower.moveDuration = 0.7f;
  shower.moveEase = Ease::InBack;
  shower.totalDelay = 0.8f;
}

/// A sunk strip in place of the card's button, with an icon and a word.
SceneObject& AddPlaque(SceneObject& card, std::string name, Icon icon, Color iconColor, const Place& place) {
  SceneObject& plaque = AddPanel(card, name, place, PanelStyle::Well);
  AddIcon(plaque, icon, {kMidLeft, {16, 0}, {30, 30}}, iconColor);
  AddLabel(plaque, std::move(name), {kMidLeft, {52, 0}, {100, 32}}, theme::kStrong, TextAlign::Left);
  return plaque;
}

FreeReward& AddCard(SceneObject& panel, const FreeADSManagement& manager, int index,
                    const ShowerStage& stage) {
  const float x = (static_cast<float>(index) - (kAmounts.size() - 1) / 2.0f) * (kCardSize.x + theme::kGap);
  SceneObject& card = AddPanel(panel, fmt::format("Card {}", index + 1),
                               {kBottom, {x, theme::kMargin}, kCardSize}, PanelStyle::Tile);
  const float heap = 84 + 12 * static_cast<float>(index);
  AddGlow(card, {kCentre, {0, 66}, {180, 180}});
  AddIcon(card, index == 0 ? Icon::Coin : Icon::Coins, {kCentre, {0, 66}, {heap, heap}});

  auto& reward = card.Add<FreeReward>();
  reward.freeRewardData = std::make_shared<FreeRewardAsset>(kAmounts.at(index));
  reward.rewardText = AddLabel(card, "", {kCentre, {0, -32}, {170, 52}}, {Font::Title, 44, theme::kAmber});
  const Place foot{kBottom, {0, theme::kGap}, {164, 64}};
  reward.watchButton = AddButton(card, "Watch", foot, ButtonStyle::Video);
  reward.watchButton->Object().SetName(fmt::format("Watch {}", index + 1));
  AddShower(card, stage);

  SceneObject& claimed = AddPlaque(card, "Claimed", Icon::Check, theme::kLeaf, foot);
  // A video pays the next card whichever button started it, so only that card offers one.
  SceneObject& waiting = AddPlaque(card, "Waiting", Icon::Clock, theme::kSage, foot);
  card.Add<Refresher>([&manager, index, &reward, &claimed, &waiting] {
    const bool isClaimed = reward.freeRewardData->status == RewardClaimedStatus::CLAIMED;
    const bool isNext = index == manager.currentAD;
    claimed.SetActive(isClaimed);
    waiting.SetActive(!isClaimed && !isNext);
    reward.watchButton->Object().SetActive(!isClaimed && isNext);
  });
  return reward;
}

}  // namespace

void BuildFreeCoins(SceneObject& canvas, Korvel::UIManager& ui) {
  // The manager pays for every video while it is enabled, so it comes and goes with the panel. It and the
  // timer stand above the cards, and so both look at the clock before any card looks at its status.
  SceneObject& screen = AddScreen(canvas, "FreeCoinsUI");
  auto& manager = screen.Add<FreeADSManagement>();
  screen.Add<TimeManager>();
  manager.freeADSPanal = screen;

  SceneObject& panel =
      Pops(AddPopup(screen, "Free coins", {888, 486}, [&manager] { manager.ToggleFreeADS_Panal(false); }));
  AddLabel(panel, "Each video pays the next card. They come back after 24 hours.",
           {kTop, {0, -theme::kPopupHeader - 14}, {800, 36}}, {Font::Body, 22, theme::kSage});
  manager.coinsText = AddCoinPill(panel, {kTopLeft, {theme::kGap, -14}, {180, 56}});
  SceneObject& counter = *manager.coinsText->Object().Parent();
  auto& pulse = counter.Add<TweenAnimation>();
  pulse.scale = {1.1f, 1.1f, 1};

  const ShowerStage stage{counter, AddGroup(screen, "Shower")};
  for (int i = 0; i < std::ssize(kAmounts); ++i)
    manager.freeRewards.push_back(AddCard(panel, manager, i, stage));
  ui.freeADSManagement = manager;
  ui.coinsContainer = pulse;
}

}  // namespace content
