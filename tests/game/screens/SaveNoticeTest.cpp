// What the player is told when progress cannot be saved, or an old save could not be read.
#include <nlohmann/json.hpp>

#include "platform/application/Files.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameTest.h"

namespace {

using Korvel::GameplayManager;
using SaveNoticeTest = GameTest;

// Both texts are only the openings of longer notices, which Sees finds by a part.
constexpr const char* kNotSaving = "Progress is not being saved";
constexpr const char* kNotRead = "Your saved progress could not be read";

TEST_F(SaveNoticeTest, AFolderThatCannotBeWrittenIsToldOnTheMenusAndAtTheLevelsEnd) {
  // Write gives a false result when it succeeds. The data folder is then placed beneath an
  // ordinary file, where no folder can be made. This fails even for a user whom file permissions
  // would not stop.
  ASSERT_FALSE(Files::Write(folder.Path() / "file", "not a folder"));
  settings.dataFolder = folder.Path() / "file" / "data";
  // The changed folder takes effect with the restart, so it has to be set before it.
  Restart();
  Launch();
  EXPECT_TRUE(Sees(kNotSaving));
  EXPECT_TRUE(Sees(settings.dataFolder.string() + " cannot be written (Not a directory)"));

  EnterLevel(1);
  // During the hunt the notice stays away, and it comes back when the level ends.
  EXPECT_FALSE(Sees(kNotSaving));
  Hunt();
  Frames();
  EXPECT_TRUE(Sees(kNotSaving)) << NameOf(Screens().uiState);
}

TEST_F(SaveNoticeTest, ASaveGrownTooLargeToKeepIsToldAsSuch) {
  Launch();
  // The value alone is as long as the largest file that can be read, so with its key and quotes
  // the save is over the limit.
  Prefs::SetString("notes", std::string(Files::kLargestRead, 'x'));
  Frames(2);
  EXPECT_TRUE(Sees(
      "Progress is not being saved: your save has grown too large to keep. What you win from now on is lost "
      "when you quit, and the next start goes on from the last save that was kept."));
  // The folder itself is in order, so the other cause must not be given.
  EXPECT_FALSE(Sees("cannot be written"));

  // Saving tries again now and then.
  Prefs::Delete("notes");
  // Three seconds are enough for another attempt, which succeeds now that the long value is gone
  // and takes the notice down.
  Run(3);
  EXPECT_FALSE(Sees(kNotSaving));
}

TEST_F(SaveNoticeTest, ASaveThatCannotBeReadIsToldAtStartWithWhereItIsKept) {
  // The closing brace is missing, so the text cannot be parsed, although the coins can be read by
  // eye.
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json", "{\"TOTALCOINS\": 9"));
  Restart();
  Launch(true);
  EXPECT_TRUE(Sees(kNotRead));
  // The unreadable file is kept under a new name, and the player is told the full path.
  EXPECT_TRUE(Sees((settings.dataFolder / "prefs.json.damaged-1").string()));
  EXPECT_FALSE(Sees(kNotSaving));

  // Once the player has gone hunting, it has been read.
  EnterLevel(1);
  Hunt();
  EXPECT_FALSE(Sees(kNotRead));
}

TEST_F(SaveNoticeTest, WhenTheCopyCannotBeReadEitherBothAreNamed) {
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json", "{\"TOTALCOINS\": 9"));
  // The copy is cut short in the same way, so nothing is left to fall back on. Each file is kept
  // under its own name with the same ending.
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json.bak", "{\"TOTALCOINS\": 8"));
  Restart();
  Launch(true);
  EXPECT_TRUE(Sees(kNotRead));
  EXPECT_TRUE(Sees("The old save and its copy are kept in " + settings.dataFolder.string() +
                   " as prefs.json.damaged-1 and prefs.json.bak.damaged-1."));
}

/// A player's save as the game writes it, well into the game.
nlohmann::json RealSave(int coins) {
  // The coins are the one value that differs between a file and its copy, so the total shown tells
  // which was used. Numbers and texts are mixed so that OfTheWrongKind has both to swap.
  return {{GameplayManager::TOTALCOINS_PREFS, coins},
          {GameplayManager::TOTALBIRDS_KILLED, 40},
          {GameplayManager::CURRENTPLAYABLESCENE_PREFS, 6},
          {GameplayManager::INTRO_CUTSCENE, 0},
          {"Level 2", "UNLOCKED"},
          {"Stalker Crossbow", "UNLOCKED"},
          {"GRAPHICS_QUALITY", "High"}};
}

std::string Written(const nlohmann::json& values) { return values.dump(1) + '\n'; }

/// A newer save of the game's, with a value that its copy has not heard of yet.
std::string GainedAValue(nlohmann::json values) {
  values["SOCIAL_LOGIN"] = 1;
  return Written(values);
}

/// The same keys, each holding a value of another kind than the game writes there.
std::string OfTheWrongKind(nlohmann::json values) {
  // A text becomes the number 1 and a number becomes its digits as text, so 11111 turns into
  // "11111". The result is still valid JSON, and only the kinds can give it away.
  for (auto& value : values) value = value.is_string() ? nlohmann::json(1) : nlohmann::json(value.dump());
  return Written(values);
}

enum class Source { File, Copy, Neither };

// One row of the table: the exact texts put on disk as the save and its copy, and what the game
// must make of them.
struct Case {
  const char* what;
  std::string file;
  std::string copy;
  /// Which of the two the game goes on with, and the coins that it shows.
  Source used;
  int coins;
  /// Under which name each one that is not used is kept.
  std::vector<std::pair<std::string, Source>> setAside;
  bool notice;
};

TEST_F(SaveNoticeTest, AFileWithoutProgressNeverWinsAndWhatIsNotUsedIsSetAsideAndNamed) {
  const std::string real = Written(RealSave(11111));
  // This is valid JSON, but it holds nothing that the game would count as progress.
  const std::string stranger = R"({"a":1})";
  // A file with progress wins even over a copy with other coins, and a file without it gives way
  // to a copy that has it. Coins stored as text do not count as progress. If neither will do, as
  // with the stranger beside a damaged copy, the game goes on with the readable file and 0 coins,
  // and only then is the player told. An empty copy is not worth setting aside.
  const std::vector<Case> cases = {
      {"a real save and a copy that the game did not write",
       real,
       stranger,
       Source::File,
       11111,
       {{"prefs.json.bak.damaged-1", Source::Copy}},
       false},
      {"a file that the game did not write",
       stranger,
       real,
       Source::Copy,
       11111,
       {{"prefs.json.damaged-1", Source::File}},
       false},
      {"a file of settings alone",
       R"({"GRAPHICS_QUALITY":"High"})",
       real,
       Source::Copy,
       11111,
       {{"prefs.json.damaged-1", Source::File}},
       false},
      {"coins as a text",
       R"({"TOTALCOINS":"11111"})",
       real,
       Source::Copy,
       11111,
       {{"prefs.json.damaged-1", Source::File}},
       false},
      {"every value of the wrong kind",
       OfTheWrongKind(RealSave(11111)),
       real,
       Source::Copy,
       11111,
       {{"prefs.json.damaged-1", Source::File}},
       false},
      {"a stranger and a damaged copy",
       stranger,
       real.substr(0, 120),
       Source::File,
       0,
       {{"prefs.json.bak.damaged-1", Source::Copy}},
       true},
      {"the game's own file, newer than its copy",
       real,
       Written(RealSave(10000)),
       Source::File,
       11111,
       {},
       false},
      {"the game's own file, which has gained a value since its copy",
       GainedAValue(RealSave(11111)),
       Written(RealSave(10000)),
       Source::File,
       11111,
       {},
       false},
      {"the save beside an empty copy", real, "{}", Source::File, 11111, {}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    const auto path = [&](std::string_view name) { return settings.dataFolder / name; };
    const auto text = [&](Source source) { return source == Source::File ? row.file : row.copy; };
    // The game is stopped first, so that it cannot write into the folder while it is being cleared
    // and filled again.
    Stop();
    // Clearing the folder also removes files set aside by the row before, so the numbering starts
    // at 1 again.
    std::filesystem::remove_all(settings.dataFolder);
    ASSERT_FALSE(Files::Write(path("prefs.json"), row.file));
    ASSERT_FALSE(Files::Write(path("prefs.json.bak"), row.copy));
    Restart();
    Launch();

    EXPECT_EQ(Hub().totalCoins, row.coins);
    if (row.used != Source::Neither) {
      const auto used = nlohmann::json::parse(text(row.used));
      // Every key of the chosen save must be carried over, even one that the game does not know,
      // such as "a".
      for (const auto& [key, value] : used.items()) EXPECT_TRUE(Prefs::Has(key)) << key;
    }
    EXPECT_EQ(Sees(kNotRead), row.notice);
    // The names of files set aside appear only together with the notice; in the other rows the
    // files are kept without a word.
    for (const auto& [name, source] : row.setAside) EXPECT_EQ(Sees(name), row.notice) << name;

    // The first save, and then what lies on the disk.
    Hub().AddCoins(1);
    Frames();
    Stop();
    int keptAside = 0;
    // Each comparison adds 0 or 1, so this counts the files set aside. The total must match the
    // row, which rules out extra ones that the row does not name.
    for (const auto& entry : std::filesystem::directory_iterator(settings.dataFolder))
      keptAside += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(keptAside, std::ssize(row.setAside));
    // What was set aside must still hold its text unchanged, so that a player could recover it.
    for (const auto& [name, source] : row.setAside) EXPECT_EQ(Files::Read(path(name)), text(source)) << name;
    for (const char* name : {"prefs.json", "prefs.json.bak"}) {
      // The last argument turns off exceptions for text that cannot be parsed, and a missing file
      // is read as empty text.
      const auto saved = nlohmann::json::parse(Files::Read(path(name)).value_or(""), nullptr, false);
      // Both files must now hold the new total, 11112 or, for the stranger's row, 1. A save
      // without coins would give -1, which no row expects.
      EXPECT_EQ(saved.value(GameplayManager::TOTALCOINS_PREFS, -1), row.coins + 1) << name;
    }
    // The game is started again because the next row begins by stopping it.
    Restart();
  }
}

}  // namespace
