// What the player is told when progress cannot be saved, or an old save could not be read.
#include "platform/application/Files.h"
#include "tests/support/GameTest.h"

namespace {

using SaveNoticeTest = GameTest;

constexpr const char* kNotSaving = "Progress is not being saved";
constexpr const char* kNotRead = "Your saved progress could not be read";

TEST_F(SaveNoticeTest, AFolderThatCannotBeWrittenIsToldOnTheMenusAndAtTheLevelsEnd) {
  ASSERT_FALSE(Files::Write(folder.Path() / "file", "not a folder"));
  settings.dataFolder = folder.Path() / "file" / "data";
  Restart();
  Launch();
  EXPECT_TRUE(Sees(kNotSaving));
  EXPECT_TRUE(Sees(settings.dataFolder.string() + " cannot be written (Not a directory)"));

  EnterLevel(1);
  EXPECT_FALSE(Sees(kNotSaving));
  Hunt();
  Frames();
  EXPECT_TRUE(Sees(kNotSaving)) << NameOf(Screens().uiState);
}

TEST_F(SaveNoticeTest, ASaveThatCannotBeReadIsToldAtStartWithWhereItIsKept) {
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json", "{\"TOTALCOINS\": 9"));
  Restart();
  Launch(true);
  EXPECT_TRUE(Sees(kNotRead));
  EXPECT_TRUE(Sees((settings.dataFolder / "prefs.json.damaged-1").string()));
  EXPECT_FALSE(Sees(kNotSaving));

  // Once the player has gone hunting, it has been read.
  EnterLevel(1);
  Hunt();
  EXPECT_FALSE(Sees(kNotRead));
}

TEST_F(SaveNoticeTest, WhenTheCopyCannotBeReadEitherBothAreNamed) {
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json", "{\"TOTALCOINS\": 9"));
  ASSERT_FALSE(Files::Write(settings.dataFolder / "prefs.json.bak", "{\"TOTALCOINS\": 8"));
  Restart();
  Launch(true);
  EXPECT_TRUE(Sees(kNotRead));
  EXPECT_TRUE(Sees("The old save and its copy are kept in " + settings.dataFolder.string() +
                   " as prefs.json.damaged-1 and prefs.json.bak.damaged-1."));
}

}  // namespace
