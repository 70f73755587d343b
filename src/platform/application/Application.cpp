#include "platform/application/Application.h"

#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace {

constexpr std::chrono::milliseconds kHttpLimit{1500};

struct State {
  AppSettings settings;
  bool quitting = false;
  bool focused = true;
  bool away = false;
  int pauses = 0;
  Event<bool> pauseChanged;
};

ClassWide<State> state;

/// Far beyond any page or store address, and well within what the system lets a browser be handed: a longer
/// one would be lost on the way without a word.
constexpr size_t kLongestLink = 8 * 1024;
/// How much of a link the log quotes.
constexpr size_t kQuotedLink = 120;

bool HasScheme(std::string_view url, std::span<const std::string_view> schemes) {
  const std::string lower = ToLower(url.substr(0, kQuotedLink));
  return std::ranges::any_of(schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

/// The link as the log shows it: whole if it is short, and otherwise its start and its length.
std::string Quoted(std::string_view url) {
  if (url.size() <= kQuotedLink) return fmt::format("\"{}\"", url);
  // Cut before a letter, not inside one.
  size_t cut = kQuotedLink;
  while (cut > 0 && (static_cast<unsigned char>(url[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("\"{}…\" ({} bytes)", url.substr(0, cut), url.size());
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

void OpenUrl(std::string_view url, std::span<const std::string_view> kinds) {
  if (!HasScheme(url, kinds)) {
    Log::Error("The link {} is not of a kind that the game opens here.", Quoted(url));
  } else if (url.size() > kLongestLink) {
    Log::Error("The link {} is too long to open.", Quoted(url));
  } else if (!Backend<Host>::Get().OpenLink(std::string(url))) {
    Log::Error("The link {} could not be opened.", Quoted(url));
  }
}

Reachability NetworkReachability() { return Backend<Host>::Get().NetworkReachability(); }
const std::string& ProbeUrl() { return state->settings.probeUrl; }
bool HttpOpen(const std::string& url) {
  return !url.empty() && Backend<HttpClient>::Get().Open(url, kHttpLimit);
}

void Quit() { state->quitting = true; }
bool IsQuitting() { return state->quitting; }

bool IsPaused() { return state->pauses > 0 || state->away; }

void Pause() {
  if (++state->pauses == 1) AnnouncePause(true);
}

void Resume() {
  if (state->pauses > 0 && --state->pauses == 0) AnnouncePause(false);
}

Event<bool>& OnPauseChanged() { return state->pauseChanged; }
bool HasFocus() { return state->focused; }

void SetFocus(bool focused) {
  if (std::exchange(state->focused, focused) == focused) return;
  Input::TakeFocus(focused);
  Component::TellFocus(focused);
}

void SetAway(bool away) { state->away = away; }

void Start(AppSettings settings) { state->settings = std::move(settings); }

}  // namespace Application

Vec2 Screen::Size() { return state->settings.screenSize; }
void Screen::Resize(Vec2 pixels) { state->settings.screenSize = glm::max(pixels, Vec2(1)); }
