#include "platform/application/Application.h"

#include <span>

#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace {

constexpr std::chrono::milliseconds kHttpLimit{1500};

struct State {
  AppSettings settings;
  bool quitting = false;
  bool focused = true;
  int pauses = 0;
  Event<bool> pauseChanged;
};

ClassWide<State> state;

constexpr std::string_view kOwnSchemes[] = {"http://", "https://", "mailto:", "market://"};
/// A link from outside may not start a mail or leave the secure web.
constexpr std::string_view kRemoteSchemes[] = {"https://", "market://"};

bool HasScheme(std::string_view url, std::span<const std::string_view> schemes) {
  const std::string lower = ToLower(url);
  return std::ranges::any_of(schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

void Open(std::string_view url, std::span<const std::string_view> schemes) {
  if (!HasScheme(url, schemes)) {
    Log::Error("The link \"{}\" is not of a kind that the game opens.", url);
  } else if (!Backend<Host>::Get().OpenLink(std::string(url))) {
    Log::Error("The link \"{}\" could not be opened.", url);
  }
}

void AnnouncePause(bool paused) {
  Component::TellPause(paused);
  state->pauseChanged.Raise(paused);
}

}  // namespace

namespace Application {

RuntimePlatform Platform() { return state->settings.platform; }
const std::string& ProductName() { return state->settings.productName; }
const std::filesystem::path& DataFolder() { return state->settings.dataFolder; }
std::filesystem::path CacheFolder() { return DataFolder() / "cache"; }
DateTime LocalNow() { return state->settings.calendar(); }

void OpenUrl(std::string_view url) { Open(url, kOwnSchemes); }
void OpenRemoteUrl(std::string_view url) { Open(url, kRemoteSchemes); }

Reachability NetworkReachability() { return Backend<Host>::Get().NetworkReachability(); }
const std::string& ProbeUrl() { return state->settings.probeUrl; }
bool HttpOpen(const std::string& url) {
  return !url.empty() && Backend<HttpClient>::Get().Open(url, kHttpLimit);
}

void Quit() { state->quitting = true; }
bool IsQuitting() { return state->quitting; }

bool IsPaused() { return state->pauses > 0; }

void Pause() {
  if (++state->pauses == 1) AnnouncePause(true);
}

void Resume() {
  if (state->pauses > 0 && --state->pauses == 0) AnnouncePause(false);
}

Event<bool>& OnPauseChanged() { return state->pauseChanged; }
bool HasFocus() { return state->focused; }

void SetFocus(bool focused) {
  if (std::exchange(state->focused, focused) != focused) Component::TellFocus(focused);
}

void Start(AppSettings settings) { state->settings = std::move(settings); }

}  // namespace Application

Vec2 Screen::Size() { return state->settings.screenSize; }
void Screen::Resize(Vec2 pixels) { state->settings.screenSize = glm::max(pixels, Vec2(1)); }
