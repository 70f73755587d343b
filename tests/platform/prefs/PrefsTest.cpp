#include "platform/prefs/Prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/application/Files.h"
#include "platform/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

class Saves : public EngineTest {
 protected:
  std::filesystem::path File(std::string_view suffix = "") const {
    return settings.dataFolder / ("prefs.json" + std::string(suffix));
  }
  void SaveCoins(int coins) {
    Prefs::SetInt("coins", coins);
    Frames();
  }
};

TEST_F(Saves, ValuesOutliveTheRunAndAnyOtherTypeReadsAsTheDefault) {
  ASSERT_FALSE(Files::Write(File(), R"({"huge": 3000000000, "vast": 1e300, "list": [1], "gone": 1})"));
  Restart();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 47.3f);
  Prefs::SetString("text", "née \xff");
  Prefs::Delete("gone");
  Restart();

  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 47.3f);
  EXPECT_TRUE(Prefs::GetString("text").starts_with("née"));
  EXPECT_FALSE(Prefs::Has("gone"));
  for (const char* key : {"float", "text", "huge", "list"}) EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
  EXPECT_EQ(Prefs::GetFloat("vast", 9), 9);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"float", "huge", "int", "list", "text", "vast"}));
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  int round = 0;
  for (const char* damage : {"", "{\"coins\": 12", "\x01\xfe garbage", "[1, 2]"}) {
    SaveCoins(++round);
    ASSERT_FALSE(Files::Write(File(), damage));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), round);
    EXPECT_EQ(Logged("the last good copy is used"), round);
    EXPECT_EQ(Files::Read(File(".damaged-" + std::to_string(round))), damage);
  }

  ASSERT_FALSE(Files::Write(File(".bak"), "{"));
  Restart();
  EXPECT_EQ(Logged("starts afresh"), 1);
  EXPECT_FALSE(Prefs::Has("coins"));
  EXPECT_EQ(Files::Read(File(".bak.damaged-1")), "{");
}

TEST_F(Saves, AFullDiskKeepsTheOldSaveAndTheGameSavesWhenItCan) {
  SaveCoins(1);
  const auto before = Files::Read(File());
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{4, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);

  setrlimit(RLIMIT_FSIZE, &full);
  SaveCoins(2);
  Run(10);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(Files::Read(File()), before);
  EXPECT_EQ(Logged("cannot be saved"), 1);

  Run(3);
  EXPECT_EQ(nlohmann::json::parse(*Files::Read(File()))["coins"], 2);
}

TEST_F(Saves, AProcessKilledWhileItSavesLeavesOneWholeSave) {
  SaveCoins(0);
  Rng rng(1);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    for (int saves = 0; child == 0; ++saves) {
      // Waits here for the parent, so that even on a busy machine the kill falls among the saves.
      if (saves == 1) raise(SIGSTOP);
      Prefs::SetInt("weapons", Prefs::GetInt("weapons") + 1);
      SaveCoins(Prefs::GetInt("coins") - 1);
    }
    waitpid(child, nullptr, WUNTRACED);
    kill(child, SIGCONT);
    usleep(rng.Range(0, 10'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Restart();
    ASSERT_GT(Prefs::GetInt("weapons"), round);
    ASSERT_EQ(Prefs::GetInt("coins"), -Prefs::GetInt("weapons"));
  }
  EXPECT_EQ(Logged("prefs.json"), 0);
}

}  // namespace
