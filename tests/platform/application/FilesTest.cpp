// The file layer against what a data folder may hold besides our own files.
#include "platform/application/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "tools/common/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

/// Far longer than any read that we allow can take: a read that blocks ends the test program, rather
/// than holding it for good.
constexpr unsigned kSecondsBeforeGivingUp = 20;

// Each test gets two fresh folders: one for the files under test, and one for a file that links
// point out to.
class FilesTest : public testing::Test {
 protected:
  fs::path In(std::string_view name) const { return folder.Path() / name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    // A directory is listed in no set order, so the names are sorted before they are compared.
    std::ranges::sort(names);
    return names;
  }

  TemporaryFolder folder;
  TemporaryFolder elsewhere;
};

TEST_F(FilesTest, ReadsOnlyRegularFilesAndOnlySoMuch) {
  // Write returns something that tests true on failure, so a false result here means that the file
  // was written.
  ASSERT_FALSE(Files::Write(In("small"), "bytes"));
  fs::create_symlink(In("small"), In("link"));
  ASSERT_FALSE(Files::Write(In("largest"), std::string(Files::kLargestRead, ' ')));
  ASSERT_FALSE(Files::Write(In("huge"), ""));
  // Growing an empty file gets it one byte past the limit without writing that much.
  fs::resize_file(In("huge"), Files::kLargestRead + 1);
  fs::create_directory(In("folder"));
  // Opening a pipe to read normally blocks until a writer comes, and none ever does here.
  ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", In("zeros"));
  fs::create_symlink("/dev/urandom", In("noise"));

  // If a read hangs, the alarm's signal ends the process; the call with 0 below cancels it once
  // the reads are done.
  alarm(kSecondsBeforeGivingUp);
  EXPECT_EQ(Files::Read(In("small")), "bytes");
  EXPECT_EQ(Files::Read(In("link")), "bytes");
  EXPECT_EQ(Files::Read(In("largest")).value_or("").size(), Files::kLargestRead);
  // Five bytes against a limit of 4 give no value at all, not the first four bytes.
  EXPECT_EQ(Files::Read(In("small"), 4), std::nullopt);
  for (const char* name : {"missing", "huge", "folder", "pipe", "zeros", "noise"}) {
    EXPECT_EQ(Files::Read(In(name)), std::nullopt) << name;
  }
  alarm(0);
}

TEST_F(FilesTest, WritesNeverGoThroughALink) {
  const fs::path precious = elsewhere.Path() / "precious";
  ASSERT_FALSE(Files::Write(precious, "precious"));
  const std::vector<std::string> names = {"games-service.json", "prefs.json", "remote-config-active.json"};
  for (const std::string& name : names) {
    // The link sits where a temporary file of the obvious name would go, so a write that followed
    // it would overwrite the precious file.
    fs::create_symlink(precious, In(name + ".tmp"));
    EXPECT_FALSE(Files::Write(In(name), "saved"));
    EXPECT_EQ(Files::Read(In(name)), "saved");
    EXPECT_FALSE(fs::is_symlink(In(name)));
  }
  // A link in the file's own place is replaced, not written through.
  fs::create_symlink(precious, In("linked"));
  EXPECT_FALSE(Files::Write(In("linked"), "saved"));
  EXPECT_FALSE(fs::is_symlink(In("linked")));

  EXPECT_EQ(Files::Read(precious), "precious");
  // The planted ".tmp" links are still there: the writes neither used nor removed them.
  EXPECT_EQ(Names(), (std::vector<std::string>{"games-service.json", "games-service.json.tmp", "linked",
                                               "prefs.json", "prefs.json.tmp", "remote-config-active.json",
                                               "remote-config-active.json.tmp"}));
}

TEST_F(FilesTest, SeveralWritersOfOneFileNeverLeaveItTornOrEmpty) {
  constexpr int kWriters = 3;
  constexpr int kWritesEach = 300;
  constexpr size_t kLength = 1 << 16;
  // Each writer has a letter of its own, so that a whole file is one letter throughout.
  const auto textOf = [](int writer) { return std::string(kLength, static_cast<char>('a' + writer)); };
  const auto isWhole = [&](const std::string& text) {
    // The length is compared first, so front() is never called on an empty text.
    return text.size() == kLength && text.find_first_not_of(text.front()) == std::string::npos;
  };
  const fs::path path = In("prefs.json");
  // The file must exist before the reading starts, because a read that finds none counts as torn.
  ASSERT_FALSE(Files::Write(path, textOf(0)));

  std::atomic<int> writing = kWriters;
  std::atomic<int> failed = 0;
  std::vector<std::jthread> writers;
  // Writers count from 1 and write 'b' to 'd'; the 'a' is the text already in place.
  for (int writer = 1; writer <= kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      for (int i = 0; i < kWritesEach; ++i) failed += Files::Write(path, textOf(writer)) ? 1 : 0;
      --writing;
    });
  }
  int reads = 0;
  int torn = 0;
  // Reads go on until the last writer has counted itself out, so that they overlap the writes.
  while (writing > 0) {
    const auto text = Files::Read(path);
    ++reads;
    torn += text && isWhole(*text) ? 0 : 1;
  }
  // Clearing joins the threads before the results are checked.
  writers.clear();

  EXPECT_EQ(torn, 0) << "in " << reads << " reads";
  EXPECT_EQ(failed, 0);
  // A leftover temporary file would show up here as a second name.
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
