// The data folder that a game may use: named in full, and one game to it.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/application/Files.h"
#include "platform/prefs/Prefs.h"
#include "tools/common/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Why a game on these options does not start, or nothing when it does.
std::optional<std::string> Refusal(const GameOptions& options) {
  // The game lives only inside this block. One that does start is gone again before the function
  // returns, and leaves the folder free for the next.
  try {
    Game game(options);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return std::nullopt;
}

constexpr float kFrameSeconds = 1.0f / 60;

// No display and no first scene: these tests need only the start of the game and its saves.
GameOptions OptionsFor(const fs::path& folder) { return {{.dataFolder = folder}, Display::None, ""}; }

/// Runs in a folder of its own, with the environment as it was given back afterwards.
class DataFolder : public testing::Test {
 protected:
  // A folder wrongly taken as relative would now show up in `working`, where
  // `WorkingFolderIsEmpty` can see it.
  DataFolder() : before_(fs::current_path()) { fs::current_path(working.Path()); }
  ~DataFolder() override {
    // The old working folder is restored in the body, before `working` is destroyed as a member.
    fs::current_path(before_);
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      if (!value) unsetenv(name);
    }
  }
  // Call it once for a name: the values are given back in the order they were saved, so a second
  // entry, which holds nothing, would have the last word. The name is kept as a pointer and must
  // outlive the fixture, as a literal does.
  void Unset(const char* name) {
    const char* value = std::getenv(name);
    // Copied into a string before `unsetenv`, after which the pointer from `getenv` may no longer
    // be used.
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  bool WorkingFolderIsEmpty() const { return fs::is_empty(working.Path()); }

  TemporaryFolder working;

 private:
  fs::path before_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataFolder, OnlyOneGameAtATimePlaysFromIt) {
  TemporaryFolder folder;
  // An optional, so that the test can end the first game at a moment of its choosing.
  std::optional<Game> first(std::in_place, OptionsFor(folder.Path()));
  // "started" stands in when there was no refusal, so that a failure says what happened instead.
  EXPECT_THAT(
      Refusal(OptionsFor(folder.Path())).value_or("started"),
      HasSubstr("Another Korvel Hunt is already running with its saves in " + folder.Path().string()));

  first.reset();
  // The hold on the folder ends with the game that had it, not with the process.
  EXPECT_EQ(Refusal(OptionsFor(folder.Path())), std::nullopt);

  // A plain file at the path given as the folder. `Files::Write` yields something false on
  // success, hence `ASSERT_FALSE`.
  ASSERT_FALSE(Files::Write(folder.Path() / "file", ""));
  EXPECT_THAT(
      Refusal(OptionsFor(folder.Path() / "file")).value_or("started"),
      HasSubstr("The folder for the saves, " + (folder.Path() / "file").string() + ", cannot be used"));
}

TEST_F(DataFolder, TheTemporariesOfAKilledGameAreClearedAwayAtTheStart) {
  TemporaryFolder folder;
  // The folder may be any of the player's, full of their own files.
  const std::vector<std::string> kept = {"notes.txt",
                                         "notes.tmp",
                                         "notes.txt.tmp-2024-06",
                                         "holiday.jpg.tmp-1-2",
                                         "prefs.json.tmp-1-x",
                                         "xprefs.json.tmp-1-2",
                                         ".tmp-1-2",
                                         "cache/sharedimg.png.tmp-812-2"};
  // Each is a save file's name followed by `.tmp-`, a number, a dash and a number. The names in
  // `kept` miss that narrowly: `prefs.json.tmp-1-x` ends in a letter, `xprefs.json.tmp-1-2` has
  // one too many in front, `holiday.jpg.tmp-1-2` is not a save, and the one in `cache` lies a
  // folder deeper.
  const std::vector<std::string> leftovers = {"prefs.json.tmp-812-0", "prefs.json.bak.tmp-812-1",
                                              "games-service.json.tmp-9-41", "store-review.json.tmp-3-0",
                                              "remote-config-active.json.tmp-77-12"};
  for (const auto& names : {kept, leftovers}) {
    for (const std::string& name : names) ASSERT_FALSE(Files::Write(folder.Path() / name, "bytes"));
  }
  // The clearing belongs to the start, so every file must be there before this line.
  Game game(OptionsFor(folder.Path()));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
}

TEST_F(DataFolder, AGameKeepsToTheFolderThatItHoldsWhenAnotherTakesItsName) {
  TemporaryFolder parent;
  const fs::path folder = parent.Path() / "saves", moved = parent.Path() / "saves.old";
  // As another process sees them: the game itself reaches its folder's files through the folder it holds.
  const auto coinsIn = [](const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false)["coins"];
  };
  Game game(OptionsFor(folder));
  Prefs::SetInt("coins", 1);
  // Gives the game a frame in its folder under the first name, before that name is taken away.
  game.Frame(kFrameSeconds);

  // A rename changes the name and not the directory itself, so a handle that is open on it still
  // leads to the same files.
  fs::rename(folder, moved);
  fs::create_directory(folder);
  // Another game has started in the new folder and saved there.
  std::ofstream(folder / "prefs.json") << R"({"coins": 7})";

  Prefs::SetInt("coins", 2);
  game.Frame(kFrameSeconds);
  EXPECT_EQ(coinsIn(folder / "prefs.json"), 7);
  // The 7 shows that the other game's save was not overwritten, and the missing backup that
  // nothing was put beside it either.
  EXPECT_FALSE(fs::exists(folder / "prefs.json.bak"));
  EXPECT_EQ(coinsIn(moved / "prefs.json"), 2);
  // The backup too is expected to hold the new value, not the 1 from the frame before.
  EXPECT_EQ(coinsIn(moved / "prefs.json.bak"), 2);
}

TEST_F(DataFolder, MustBeNamedInFull) {
  // Without these two variables the first case has no home folder to fall back on, whatever the
  // machine that runs the test.
  Unset("XDG_DATA_HOME");
  Unset("HOME");
  const char* noFolder[] = {"korvel-hunt"};
  const char* emptyFolder[] = {"korvel-hunt", "--data-dir", ""};
  const char* relativeFolder[] = {"korvel-hunt", "--data-dir", "saves"};
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{std::begin(noFolder), std::end(noFolder)}, "There is no folder for the saves"},
      {{std::begin(emptyFolder), std::end(emptyFolder)}, "There is no folder for the saves"},
      {{std::begin(relativeFolder), std::end(relativeFolder)},
       "The folder for the saves must be named in full, from /, not as \"saves\"."},
  };
  for (const auto& [arguments, words] : cases) {
    const auto parsed = ParseCommandLine(arguments.size(), arguments.data());
    // The command line itself is accepted in all three cases; the refusal comes only when the game
    // is started.
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    auto options = std::get<GameOptions>(parsed);
    options.display = Display::None;
    options.firstScene.clear();
    // The last argument tells the cases apart in a failure: the program's name, an empty string or
    // `saves`.
    EXPECT_THAT(Refusal(options).value_or("started"), HasSubstr(words)) << arguments.back();
  }
  // A refused folder must not have been created on the way; `saves` would have appeared here.
  EXPECT_TRUE(WorkingFolderIsEmpty());
}

}  // namespace
