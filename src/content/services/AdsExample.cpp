// The developer's scene for the ads framework: no game, and every placement switched on.
#include "content/services/AdFramework.h"
#include "content/services/Services.h"
#include "content/ui/Widgets.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/AppLovinAdsTester.h"

namespace content {
namespace {

using KorvelRemoteAds::AdNetworks;
using Tester = AppLovinAdsTester;
using namespace theme;

// One button of the panel. Each row of the table sets either `button` or `tool`, and `AddButtons`
// wires whichever is not null.
struct Entry {
  const char* caption;
  /// The tester's button, or else a tool of the manager's.
  Ref<Button> Tester::*button = nullptr;
  void (AdNetworks::*tool)() = nullptr;
};

// One card of buttons. `column` counts from 0 at the left, and the card's height follows from the
// number of entries.
struct Group {
  const char* title;
  int column;
  /// How far its top is below the first row's.
  float drop;
  std::vector<Entry> entries;
};

// "Tools" stands under "Full screen" in column 0, so its drop depends on that card's height. Two
// entries make it 64 + 2 * 72 + 8 = 216 high, and a drop of 236 leaves 20 between them. Another
// entry above would need 72 more.
const Group kGroups[] = {
    {"Full screen", 0, 0, {{"App open", &Tester::showAppOpenBtn}, {"Rewarded", &Tester::showRewardedBtn}}},
    {"Tools",
     0,
     236,
     {{"Consent", nullptr, &AdNetworks::ShowGDPRConsent},
      {"Debugger", nullptr, &AdNetworks::ShowMaxDebugger},
      {"Inspector", nullptr, &AdNetworks::ShowAdmobInspector}}},
    {"Banners",
     1,
     0,
     {{"Show banner", &Tester::showBannerSimpleBtn},
      {"Hide banner", &Tester::hideBannerSimpleBtn},
      {"Show rectangle", &Tester::showBannerRectBtn},
      {"Hide rectangle", &Tester::hideBannerRectBtn},
      {"Show native", &Tester::showNativeBtn},
      {"Hide native", &Tester::hideNativeBtn}}},
    {"Placements",
     2,
     0,
     {{"Main menu", &Tester::mainmenuBtn},
      {"Level selection", &Tester::levelSelectionBtn},
      {"Pause", &Tester::pauseBtn},
      {"Level end", &Tester::levelEndBtn},
      {"On demand", &Tester::onDemandBtn}}},
    {"Timers",
     3,
     0,
     {{"Start break", &Tester::startGameplayBtn},
      {"Stop break", &Tester::stopGameplayBtn},
      {"Start idle", &Tester::idleBtn}}},
};

void AddButtons(SceneObject& page, const Group& group, Tester& tester) {
  constexpr float kWidth = 220;
  constexpr float kHeader = 64;
  constexpr float kPitch = 72;
  // The columns start to the right of a strip as wide as the rectangle banner, which keeps the
  // buttons out from under it. The texts of the page use that strip too. Offsets count downward
  // from the top as negative numbers.
  const Vec2 corner{kRectangleBannerSize.x + kGap + group.column * (kWidth + kGap), -64 - group.drop};
  const Vec2 size{kWidth, kHeader + kPitch * group.entries.size() + 8};
  SceneObject& card = AddPanel(page, group.title, {kTopLeft, corner, size});
  AddLabel(card, group.title, {kTop, {0, 0}, {0, kHeader}}, kHeading);

  // The first button starts right under the header, at -64, and the next at -136. With a height of
  // 62 and a pitch of 72, 10 is left between them.
  float top = -kHeader;
  for (const Entry& entry : group.entries) {
    Button& button =
        AddButton(card, entry.caption, {kTop, {0, top}, {kWidth - 24, 62}}, ButtonStyle::Secondary);
    if (entry.button) tester.*entry.button = button;
    // The member pointer is copied into the action, and the manager is looked up at the press
    // instead of being held from build time.
    if (entry.tool) button.onClick.Add([tool = entry.tool] { (*AdNetworks::Instance().*tool)(); });
    top -= kPitch;
  }
}

void BuildAdsExample() {
  SceneObject& root = SceneObject::Create("Ads example");
  // An empty JSON object takes the place of `kKindPlacements`, so limits such as
  // `levelToStartFrom` do not come from the default here.
  AddAdFramework(root, /*placements=*/"{}");

  SceneObject& screen = AddScreen(AddCanvas(root, "Panel").Object(), "Screen", Backdrop::Forest);
  SceneObject& page = AddGroup(screen, "Page", {kCentre, {0, 0}, Canvas::kDesignSize});
  // The tester has to exist before the groups are built, since `AddButtons` stores the buttons in
  // its fields.
  auto& tester = page.Add<Tester>();
  for (const Group& group : kGroups) AddButtons(page, group, tester);

  Outlined(AddLabel(page, "Ads example", {kTopLeft, {kMargin, -64}, {264, 64}}, kTitle, TextAlign::Left));
  Outlined(AddParagraph(page, "Idle timer: 20 seconds.\nBreak timer: 60 seconds.\nNative ads never show.",
                        {kTopLeft, {kMargin, -132}, {264, 130}}, kBody, TextAlign::Left));
  // The count is kept in the pill's own text: a reward turns "4" into "5". The text must stay a
  // number, because `std::stoi` throws on anything else.
  Text& rewards = AddPill(page, "Rewards", {kTopLeft, {kMargin, -280}, {150, 56}}, Icon::Gift, kAmber);
  AdNetworks::OnRewardGiven->Add(&rewards,
                                 [&rewards] { rewards.text = std::to_string(std::stoi(rewards.text) + 1); });
}

}  // namespace

// Hands over the builder under the scene's name; nothing is built by this call.
void RegisterAdsExample() { Scenes::Register("AdsExample", BuildAdsExample); }

}  // namespace content
