// The running app: its surroundings, its folders, and whether it is in front.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/application/DateTime.h"
#include "platform/application/Host.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

class SavedValues;

enum class RuntimePlatform { Android, IPhone, Other };

/// Everything that makes one run differ from another.
struct AppSettings {
  std::string productName = "Korvel Hunt";
  /// Where the saves live.
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  /// The address that tells whether the device is online; empty means that it is not.
  std::string probeUrl;
  RuntimePlatform platform = RuntimePlatform::Android;
  Vec2 screenSize{1280, 720};
  std::function<DateTime()> calendar = SystemLocalTime;
  /// Whether a save found at start holds any of the player's progress; see `Prefs::Open`.
  std::function<bool(const SavedValues&)> holdsProgress;
};

namespace Application {

RuntimePlatform Platform();
const std::string& ProductName();
const std::filesystem::path& DataFolder();
/// For files that may be thrown away.
std::filesystem::path CacheFolder();
DateTime LocalNow();

/// The beginnings of the links that the game hands on: web pages, mail and the store.
inline constexpr std::string_view kAnyLink[] = {"http://", "https://", "mailto:", "market://"};
/// Web pages and the store alone. A link that comes from outside the game gets no further: a mail link
/// can ask the mail program to attach a file of the player's.
inline constexpr std::string_view kPageOrStoreLink[] = {"http://", "https://", "market://"};

/// Opens a link of up to 8 KB that begins with one of `kinds`, in any case. Any other link, and a failure,
/// is logged.
void OpenUrl(std::string_view url, std::span<const std::string_view> kinds = kAnyLink);
Reachability NetworkReachability();
const std::string& ProbeUrl();
/// Opens `url` for reading and blocks for at most 1.5 s. False for any failure and for an empty `url`.
bool HttpOpen(const std::string& url);

/// Ends the run after this frame.
void Quit();
bool IsQuitting();

/// While paused, the game stands still: only input, the services, their overlays and drawing go on.
/// That is while a `Pause` waits for its `Resume`, and while the window is away.
bool IsPaused();
/// Pauses the app until each `Pause` has had its `Resume`: it is minimised, or behind a full-screen ad.
void Pause();
void Resume();
/// Raised after the components have been told.
Event<bool>& OnPauseChanged();
bool HasFocus();
void SetFocus(bool focused);
/// A desktop window that is hidden or has lost the focus holds the game still, as a phone does in the
/// background, but quietly: neither the components nor the pause's listeners hear of it. Only a real
/// window sets this, so a run without one never stands still.
void SetAway(bool away);

/// For the engine.
void Start(AppSettings settings);

}  // namespace Application

namespace Screen {

/// In pixels, at least 1 by 1. Screen coordinates run from the bottom left.
Vec2 Size();
void Resize(Vec2 pixels);

}  // namespace Screen
