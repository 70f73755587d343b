/*
 * Runs the engine against real files in a data folder and checks what Prefs makes of them: a test
 * saves values, then damages, swaps or blocks the files, restarts, and reads back the values, the
 * log and the files. The main save, its .bak copy and the numbered .damaged- files are followed by
 * content, so that nothing a player had may vanish unnoticed. A save goes out while frames run,
 * and the files are read at a start, hence the calls to SaveCoins and Restart around most checks.
 */
#include "platform/prefs/Prefs.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "platform/application/Files.h"
#include "platform/core/Random.h"
#include "platform/prefs/SavedValues.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReadOnlyFolder.h"

namespace {

class Saves : public EngineTest {
 protected:
  // As the game does, with the coins that these tests save standing for its progress.
  Saves() {
    // A file that parses but has no coins loses to a copy that has them. The first test's file has
    // none either and is still read, as nothing was saved before it.
    settings.holdsProgress = [](const SavedValues& values) { return values.HasInt("coins"); };
  }

  std::filesystem::path File(std::string_view suffix = "") const {
    return settings.dataFolder / ("prefs.json" + std::string(suffix));
  }
  // Values set just before the call go out in the same save as the coins, which the test that
  // kills the process relies on.
  void SaveCoins(int coins) {
    Prefs::SetInt("coins", coins);
    Frames();
  }
};

TEST_F(Saves, ValuesOutliveTheRunAndAnyOtherTypeReadsAsTheDefault) {
  // Write returns an error, so false means that it succeeded.
  ASSERT_FALSE(Files::Write(
      File(),
      R"({"huge": 3000000000, "vast": 1e300, "list": [1], "gone": 1, "whole": 12345.0, "half": 2.5})"));
  Restart();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 47.3f);
  // The lone \xff is not valid UTF-8, which JSON requires. Only the start of the text is checked
  // below, which leaves open what becomes of that byte.
  Prefs::SetString("text", "née \xff");
  Prefs::Delete("gone");
  Restart();

  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 47.3f);
  EXPECT_TRUE(Prefs::GetString("text").starts_with("née"));
  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(Prefs::GetInt("whole"), 12345);
  // 3000000000 is above the largest int, 2147483647, and must give the default rather than wrap to
  // a negative number; 47.3 and 2.5 are not whole, while 12345.0 above is.
  for (const char* key : {"float", "text", "huge", "list", "half"})
    EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
  EXPECT_EQ(Prefs::GetFloat("vast", 9), 9);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
  // Values that read as the default under the wrong type still survive the save and the restart.
  EXPECT_EQ(Prefs::Keys(),
            (std::vector<std::string>{"float", "half", "huge", "int", "list", "text", "vast", "whole"}));
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  int round = 0;
  // The last two are whole, but hold nothing of what the game saved.
  for (const char* damage : {"", "{\"coins\": 12", "\x01\xfe garbage", "[1, 2]", "{\"a\": 1}", "{}"}) {
    // A new number in each round shows that the copy used is this round's and not an older one.
    // The log is counted over all restarts, so its count equals the round.
    SaveCoins(++round);
    ASSERT_FALSE(Files::Write(File(), damage));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), round);
    EXPECT_EQ(Logged("the last good copy is used"), round);
    EXPECT_EQ(Files::Read(File(".damaged-" + std::to_string(round))), damage);
  }

  EXPECT_TRUE(Prefs::LostSaves().empty());
  EXPECT_EQ(Logged("is set aside as " + File(".damaged-6").string()), 1);
  EXPECT_EQ(Logged("holds none of the saved progress"), 2);

  // The sixth damaged file was moved away and nothing has been saved since, so the copy is all
  // that is left to spoil.
  ASSERT_FALSE(Files::Write(File(".bak"), "{"));
  Restart();
  EXPECT_EQ(Logged("starts afresh"), 1);
  EXPECT_FALSE(Prefs::Has("coins"));
  EXPECT_EQ(Files::Read(File(".bak.damaged-1")), "{");
  EXPECT_EQ(Prefs::LostSaves(), std::vector{File(".bak.damaged-1")});

  ASSERT_FALSE(Files::Write(File(), "{\"coins\""));
  // The length is given because the text holds zero bytes, at the first of which a plain literal
  // would end.
  const std::string utf16("\xff\xfe{\0}\0", 6);
  ASSERT_FALSE(Files::Write(File(".bak"), utf16));
  Restart();
  // Only what this start lost is listed, the main file first; the copy lost at the start before is
  // no longer named.
  EXPECT_EQ(Prefs::LostSaves(), (std::vector{File(".damaged-7"), File(".bak.damaged-2")}));
  EXPECT_EQ(Files::Read(File(".bak.damaged-2")), utf16);
}

TEST_F(Saves, WhatIsNoSaveIsSetAsideWithoutWaitingOnIt) {
  // Longer by far than a start takes: a start that blocks ends the test program rather than hanging it.
  constexpr unsigned kSecondsBeforeGivingUp = 20;
  // Whole JSON, but longer than the cap by everything around the padding. Its coins are 1 and the
  // rounds save 2, 3 and 4, so a start that did read it would show.
  const std::string hugeSave = R"({"coins": 1, "padding": ")" + std::string(Files::kLargestRead, ' ') + "\"}";
  // Opening a pipe to read waits for a writer, and /dev/zero never comes to an end.
  const std::vector<std::pair<const char*, std::function<void()>>> hostile = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); }},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", File()); }},
      {"a save beyond any real one", [&] { ASSERT_FALSE(Files::Write(File(), hugeSave)); }},
  };
  int round = 0;
  for (const auto& [what, make] : hostile) {
    SaveCoins(++round + 1);
    Stop();
    std::filesystem::remove(File());
    make();
    // Looks at the link itself and not at the device behind it, so that the check below tells a
    // moved link from a copy of its target.
    const auto made = std::filesystem::symlink_status(File());
    alarm(kSecondsBeforeGivingUp);
    Restart();
    alarm(0);
    EXPECT_EQ(Prefs::GetInt("coins"), round + 1) << what;
    const auto setAside = File(".damaged-" + std::to_string(round));
    EXPECT_EQ(std::filesystem::symlink_status(setAside).type(), made.type()) << what;
    EXPECT_EQ(std::filesystem::symlink_status(setAside).permissions(), made.permissions()) << what;
  }
  EXPECT_EQ(Files::Read(File(".damaged-3"), hugeSave.size()), hugeSave);
  EXPECT_EQ(Logged("the last good copy is used"), round);
}

TEST_F(Saves, AFullDiskKeepsTheOldSaveAndTheGameSavesWhenItCan) {
  SaveCoins(1);
  const auto before = Files::Read(File());
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops, to 4 bytes, so that it can be raised again without privileges. With
  // SIGXFSZ ignored, a write past it fails with an error instead of ending the process.
  const rlimit full{4, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);

  const int failedBefore = Prefs::FailedSaves();
  setrlimit(RLIMIT_FSIZE, &full);
  SaveCoins(2);
  Run(10);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(Files::Read(File()), before);
  EXPECT_EQ(Logged("cannot be saved"), 1);
  EXPECT_FALSE(Prefs::Trouble().empty());
  // The system's limit on the size of a file is no save of ours grown too large.
  EXPECT_FALSE(Prefs::SaveTooLarge());
  EXPECT_GT(Prefs::FailedSaves(), failedBefore);

  // No value is set again: the save that failed is tried anew by itself.
  Run(3);
  EXPECT_EQ(nlohmann::json::parse(*Files::Read(File()))["coins"], 2);
  EXPECT_EQ(Prefs::Trouble(), "");
}

TEST_F(Saves, NoSaveIsWrittenThatTheNextStartCouldNotRead) {
  // A save that is read at the cap grows a little when it is written back out.
  const std::string atTheCap = R"({"coins":11111,"notes":")";
  // The 2 leaves room for the closing quote and brace, so the file has exactly kLargestRead bytes.
  ASSERT_FALSE(
      Files::Write(File(), atTheCap + std::string(Files::kLargestRead - atTheCap.size() - 2, 'x') + "\"}"));
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 11111);
  Prefs::SetString("notes", "");
  SaveCoins(1);
  // The size with empty notes and one digit of coins. Each y adds one byte, and the coins below
  // are 4, 5 and 6, still one digit, so the padding alone sets the size of the text.
  const auto calibrated = std::filesystem::file_size(File());

  // The size of the text to be saved, a byte under the cap, at it and a byte over.
  for (const int beyond : {-1, 0, 1}) {
    SCOPED_TRACE(beyond);
    const auto before = Files::Read(File());
    const int failedBefore = Prefs::FailedSaves();
    Prefs::SetString("notes", std::string(Files::kLargestRead + beyond - calibrated, 'y'));
    SaveCoins(beyond + 5);
    const bool fits = beyond <= 0;
    EXPECT_EQ(Prefs::Trouble().empty(), fits);
    EXPECT_EQ(Prefs::SaveTooLarge(), !fits);
    EXPECT_EQ(Prefs::FailedSaves() > failedBefore, !fits);
    if (fits) {
      EXPECT_EQ(std::filesystem::file_size(File()), Files::kLargestRead + beyond);
    } else {
      EXPECT_EQ(Files::Read(File()), before);
    }

    Restart();
    // The save of 6 coins is refused, so the restart finds the 5 saved exactly at the cap.
    EXPECT_EQ(Prefs::GetInt("coins"), fits ? beyond + 5 : 5);
    EXPECT_EQ(Files::Read(File(".bak")), Files::Read(File()));
  }
  EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(Saves, AFolderThatCannotBeWrittenIsToldAtStartAndAFailingCopyAtTheSave) {
  ASSERT_FALSE(Files::Write(folder.Path() / "file", "not a folder"));
  // A path that leads through a plain file fails for root too, which permissions would not stop.
  settings.dataFolder = folder.Path() / "file" / "data";
  Restart();
  EXPECT_THAT(Prefs::Trouble(), testing::HasSubstr("Not a directory"));
  EXPECT_EQ(Logged("cannot be written"), 1);
  const int failedBefore = Prefs::FailedSaves();
  SaveCoins(1);
  const int failedOnce = Prefs::FailedSaves();
  EXPECT_GT(failedOnce, failedBefore);

  // Root may write anywhere, but not a file over a folder that holds something.
  settings.dataFolder = folder.Path() / "data";
  Restart();
  EXPECT_EQ(Prefs::Trouble(), "");
  std::filesystem::create_directories(File(".bak") / "in the way");
  SaveCoins(2);
  EXPECT_FALSE(Prefs::Trouble().empty());
  EXPECT_GT(Prefs::FailedSaves(), failedOnce);
  std::filesystem::remove_all(File(".bak"));
  Run(3);
  EXPECT_EQ(Prefs::Trouble(), "");
  EXPECT_EQ(Files::Read(File(".bak")), Files::Read(File()));
}

TEST_F(Saves, ADamagedSaveThatCannotBeMovedStaysWhereItIsAndIsNotWrittenOver) {
  ASSERT_FALSE(Files::Write(File(), "{"));
  Stop();
  ReadOnlyFolder readOnly(settings.dataFolder);
  if (!readOnly) GTEST_SKIP() << "This machine does not let the test make a folder read-only.";
  Restart();
  EXPECT_EQ(Logged("could not be set aside"), 1);
  EXPECT_EQ(Logged("is set aside"), 0);
  EXPECT_EQ(Prefs::LostSaves(), std::vector{File()});
  EXPECT_FALSE(Prefs::Trouble().empty());
  SaveCoins(1);
  EXPECT_EQ(Files::Read(File()), "{");

  // The next try first moves the damaged file aside and only then writes the save in its place.
  readOnly.Undo();
  Run(3);
  EXPECT_EQ(Files::Read(File(".damaged-1")), "{");
  EXPECT_EQ(nlohmann::json::parse(*Files::Read(File()))["coins"], 1);
}

TEST_F(Saves, AProcessKilledWhileItSavesLeavesOneWholeSave) {
  // Coins are kept at minus the weapons, so a save that mixed two states would break the equality
  // checked below.
  SaveCoins(0);
  Rng rng(1);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves until it is killed.
    if (child == 0) {
      for (int saves = 0;; ++saves) {
        // Waits here for the parent, so that even on a busy machine the kill falls among the saves.
        if (saves == 1) raise(SIGSTOP);
        Prefs::SetInt("weapons", Prefs::GetInt("weapons") + 1);
        SaveCoins(Prefs::GetInt("coins") - 1);
      }
    }
    // Returns once the child has stopped itself, which it does after its first whole save. So
    // every round adds at least one weapon, and after round 0 there is at least 1.
    waitpid(child, nullptr, WUNTRACED);
    kill(child, SIGCONT);
    usleep(rng.Range(0, 10'000));
    kill(child, SIGKILL);
    // Reaps the child, so that it is surely gone before the restart reads its files.
    waitpid(child, nullptr, 0);

    Restart();
    ASSERT_GT(Prefs::GetInt("weapons"), round);
    ASSERT_EQ(Prefs::GetInt("coins"), -Prefs::GetInt("weapons"));
  }
  EXPECT_EQ(Logged("prefs.json"), 0);
}

}  // namespace
