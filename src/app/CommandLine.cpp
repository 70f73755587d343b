/*
 * Turns the arguments into GameOptions or an exit code. The defaults are filled in first and the
 * parser writes over them through references. Text that needs converting, such as the window's
 * size, gets its final type only once parsing has succeeded.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <random>

#include "platform/core/Strings.h"

namespace {

constexpr const char* kDefaultProbeUrl = "http://example.com/";
constexpr int kLongestSide = 16384;

// An unset variable reads as an empty one, since a std::string must not be built from the null
// that getenv returns for it.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// None when neither variable names a folder in full: the game then refuses to start.
std::filesystem::path DefaultDataFolder() {
  std::filesystem::path base = Variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over like an unset one. With HOME as /home/player, the
  // result is /home/player/.local/share/korvel-hunt.
  if (!base.is_absolute()) base = std::filesystem::path(Variable("HOME")) / ".local" / "share";
  return base.is_absolute() ? base / "korvel-hunt" : std::filesystem::path();
}

std::optional<Vec2> ParseSize(const std::string& text) {
  const auto sides = Split(text, "x");
  if (sides.size() != 2) return std::nullopt;
  Vec2 size;
  for (int i = 0; i < 2; ++i) {
    int pixels = 0;
    const char* end = sides[i].data() + sides[i].size();
    // The number must use up its whole side, so "72a" fails. An empty side or an overflowing
    // number leaves `pixels` at 0, which the range test turns away.
    if (std::from_chars(sides[i].data(), end, pixels).ptr != end || pixels < 1 || pixels > kLongestSide) {
      return std::nullopt;
    }
    size[i] = pixels;
  }
  return size;
}

}  // namespace

std::variant<GameOptions, int> ParseCommandLine(int argc, const char* const* argv) {
  GameOptions options;
  options.app.seed = std::random_device()();
  options.app.probeUrl = kDefaultProbeUrl;
  std::string dataFolder = DefaultDataFolder();
  std::string size = "1280x720";
  bool fullscreen = false;

  CLI::App parser("Korvel Hunt, a first-person hunting game.", "korvel-hunt");
  parser.failure_message(CLI::FailureMessage::help);
  // Options copy these defaults when they are added, so this comes before them. An option given
  // twice then takes its last value instead of failing.
  parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  parser.add_option("--data-dir", dataFolder, "Where the saves live")
      ->type_name("DIR")
      ->capture_default_str();
  parser.add_option("--size", size, "The window's size")
      ->type_name("WxH")
      ->capture_default_str()
      ->check(
          [](const std::string& text) { return ParseSize(text) ? "" : "expected a size such as 1280x720"; });
  parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
  parser.add_option("--seed", options.app.seed, "Seed of the random numbers (a new one each run by default)")
      ->type_name("N");
  parser
      .add_option_function<std::string>(
          "--probe-url", [&](const std::string& url) { options.app.probeUrl = url; },
          "The address asked once at start to tell whether we are online; empty means offline")
      ->type_name("URL")
      ->expected(0, 1)
      ->default_str("");
  parser.add_option("--scene", options.firstScene, "Another first scene, such as AdsExample")
      ->type_name("NAME");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too: exit prints the text and returns 0 for it.
    return parser.exit(error);
  }
  options.app.dataFolder = dataFolder;
  // Never empty here, as the text is either the default or has passed the same parse in the check
  // above.
  options.app.screenSize = *ParseSize(size);
  options.display = fullscreen ? Display::Fullscreen : Display::Window;
  return options;
}
