/*
 * Builds one object tree whose later parts are handed the earlier ones. The hub comes first with
 * its level and weapon catalogues, then the canvas with its camera, then the screen manager, and
 * after them the screens and the store, which take the manager and, where needed, the hub. The
 * menu music stands apart, on an object of its own that is not marked to outlive its scene.
 */
#include "content/FirstScene.h"

#include "content/Layers.h"
#include "content/animals/Animals.h"
#include "content/backdrops/Backdrops.h"
#include "content/levels/Levels.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/PlayScreens.h"
#include "content/screens/SaveNotice.h"
#include "content/services/Services.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Widgets.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/UI/BackgroundMusic.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"

namespace content {
namespace {

using Korvel::GameplayManager;
using Korvel::UIManager;

/// Over every camera of a scene, and over the store's.
constexpr float kUiCameraDepth = 100;
constexpr float kMusicVolume = 0.7f;

AudioSource& AddSound(SceneObject& parent, std::string name, Sound sound) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = ClipOf(sound);
  return source;
}

GameplayManager& AddHub(SceneObject& root) {
  SceneObject& object = root.AddChild("GameplayManager");
  auto& hub = object.Add<GameplayManager>();
  hub.wantToPlayIntro = true;
  hub.cinematicTime = kCinematicLength;
  hub.mainmenuSceneName = Korvel::kMainMenuScene;
  AddLevelCatalogue(hub);
  hub.weaponsData = MakeWeaponCatalogue();
  hub.xRayMaterial_Body = XRayBodyMaterial();
  hub.xRayMaterial_Organs = XRayOrgansMaterial();
  hub.suspenseAS = AddSound(object, "Suspense", Sound::Suspense);
  hub.afterLevelEndAS = AddSound(object, "AfterLevel", Sound::AfterLevel);
  return hub;
}

// Clearing only depth leaves the picture of the cameras drawn before it in place, so the UI lies
// over the scene. The mask keeps this camera to the UI layer.
Camera& AddUiCamera(SceneObject& root) {
  auto& camera = root.AddChild("UiCamera").Add<Camera>();
  camera.depth = kUiCameraDepth;
  camera.clearMode = ClearMode::DepthOnly;
  camera.cullingMask = MaskOf(kUiLayer);
  return camera;
}

UIManager& AddScreenManager(SceneObject& root, Canvas& canvas) {
  SceneObject& object = root.AddChild("UIManager");
  object.Add<AudioSource>().ignoresListenerSwitch = true;
  auto& ui = object.Add<UIManager>();
  ui.uiBtnClick = ClipOf(Sound::Click);
  ui.coinsSound = AddSound(object, "Coins", Sound::Coins);
  ui.uiCanvas = canvas;
  // Taken from the canvas, so the canvas must have its camera before this runs; BuildFirstScene
  // sets it just before the call.
  ui.uiCamera = canvas.worldCamera;
  return ui;
}

void BuildScreens(SceneObject& canvas, UIManager& ui, const GameplayManager& hub) {
  BuildAimControls(canvas, ui);
  // Marks where the hidden screens begin. If the aim controls made 2 children, the loop below
  // starts at index 2 and leaves 0 and 1 showing. A screen added above this line would stay active
  // from the start.
  const int firstScreen = canvas.ChildCount();

  BuildTouchRig(canvas, ui);
  BuildHud(canvas, ui);
  BuildMainMenu(canvas, ui);
  BuildFreeCoins(canvas, ui);
  BuildLevelSelection(canvas, ui, hub);
  BuildPauseScreen(canvas, ui);
  BuildSettingsScreen(canvas, ui);
  BuildLevelEndScreens(canvas, ui);
  BuildFailureScreens(canvas, ui);
  BuildWeaponOffers(canvas, ui, hub);
  BuildWeaponGift(canvas, ui);
  BuildPopups(canvas, ui, hub);
  BuildLoadingScreen(canvas, ui);

  // A screen acts when it comes up, so each waits hidden for its turn. Only the aim controls must be created
  // now: the settings need their saved sensitivities.
  for (int i = firstScreen; i < canvas.ChildCount(); ++i) canvas.Child(i).SetActive(false);
}

}  // namespace

void BuildFirstScene() {
  SceneObject& root = SceneObject::Create("Game");
  root.KeepAcrossLoads();
  const GameplayManager& hub = AddHub(root);
  FurnishBulletCam(root.AddChild("BulletCam"));
  AddServices(root);

  Canvas& canvas = AddCanvas(root, "Screens");
  canvas.worldCamera = AddUiCamera(root);
  // After the canvas, so that it finds the aim controls created and showing before it first hides them.
  UIManager& ui = AddScreenManager(root, canvas);
  BuildScreens(canvas.Object(), ui, hub);
  // The store and the save notice come after the loop that hides the screens, so it switches off
  // nothing that they build.
  BuildStore(root, ui, hub);
  AddSaveNotice(root);
}

void AddMenuMusic() {
  SceneObject& object = SceneObject::Create("BackgroundMusic");
  auto& source = object.Add<AudioSource>();
  source.volume = kMusicVolume;
  source.ignoresListenerSwitch = true;
  // The source is given no clip here; both tracks go to BackgroundMusic instead.
  object.Add<BackgroundMusic>().backgroundMusics = {ClipOf(Sound::MenuMusic1), ClipOf(Sound::MenuMusic2)};
}

}  // namespace content
