/*
 * Checks how files are found and written, and how typed values survive in a store on disk. A Stage
 * comes first in each test and gives it folders for fixtures and written data. A KeyValueStore
 * keeps changes in memory until flush, so tests open a second store on the same path to see what
 * reached the disk. The last test kills a writing process to show that a flush happens entirely or
 * not at all.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, FindsPlainFilesInTheOrderOfTheSearchPaths) {
  Stage stage;
  const std::string late = stage.fixtures() + "late";
  fs::create_directory(late);
  // The explicit length is needed, since the literal alone would end at the zero byte.
  stage.addFixture("both", std::string("a\0b", 3));
  stage.addFixture("late/both", "hidden");
  stage.addFixture("late/only", "found");
  EXPECT_FALSE(Files::exists("only"));

  Files::addSearchPath(late);
  EXPECT_EQ(Files::read("both"), std::string("a\0b", 3));
  EXPECT_EQ(Files::find("only"), late + "/only");
  EXPECT_EQ(Files::read(late + "/both"), "hidden");
  // An empty name, a folder, and a name with a zero byte, which C calls would cut to the existing
  // "both".
  for (const std::string& name : {std::string(), std::string("late"), std::string("both\0.png", 9)}) {
    EXPECT_FALSE(Files::read(name)) << name;
  }
  EXPECT_TRUE(takeBadAssets().empty());
  EXPECT_FALSE(Files::readAsset("absent"));
  EXPECT_EQ(takeBadAssets(), std::vector<std::string>{"absent"});
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  Stage stage;
  const std::string folder = Files::writableFolder();
  ASSERT_TRUE(folder.ends_with('/'));
  fs::create_directory(folder + "taken");
  EXPECT_FALSE(Files::write(folder + "taken", "x"));
  EXPECT_FALSE(Files::write(folder + "no/such/folder", "x"));
  // The one entry is the folder made above, so no temporary file may remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  EXPECT_FALSE(Files::setWritableFolder("/dev/null/data"));
}

constexpr StoreKey<bool> kFlag{"flag", true};
constexpr StoreKey<int> kCount{"count", 7};
constexpr StoreKey<float> kFloat{"float"};
constexpr StoreKey<double> kDouble{"double"};
// The trailing blank belongs to the name: "text" is a different key.
constexpr StoreKey<std::string> kText{"text ", "none"};

struct Store : testing::Test {
  Stage stage;
  // Members are initialised in order, so the Stage is up when the folder is asked for.
  std::string path = Files::writableFolder() + "values";
};

TEST_F(Store, KeepsEveryTypeExactly) {
  const std::string awkward = " <a href=\"x\">&amp;\n\t\r\xE7\x8B\x90 ";
  KeyValueStore first(path);
  first.set(kFlag, false);
  first.set(kCount, -2147483647 - 1);
  first.set(kFloat, 0.1f);
  first.set(kDouble, 28620500.000001);
  first.set(kText, awkward);
  // Before the flush another store still sees the default.
  EXPECT_EQ(KeyValueStore(path).get(kCount), 7);
  first.flush();

  const KeyValueStore second(path);
  EXPECT_FALSE(second.get(kFlag));
  EXPECT_EQ(second.get(kCount), -2147483647 - 1);
  EXPECT_EQ(second.get(kFloat), 0.1f);
  EXPECT_EQ(second.get(kDouble), 28620500.000001);
  EXPECT_EQ(second.get(kText), awkward);
  EXPECT_EQ(second.get(StoreKey<std::string>{"text", "another key"}), "another key");
  EXPECT_EQ(second.get(StoreKey<int>{"flag"}, 5), 5) << "a value of another type";
}

TEST_F(Store, WritesOnlyChangesAndTriesAgainAfterAFailure) {
  KeyValueStore values(path);
  values.set(kCount, 1);
  values.flush();
  Files::remove(path);
  // The value equals the one already written, so the flush must not bring the file back.
  values.set(kCount, 1);
  values.flush();
  EXPECT_FALSE(Files::exists(path));

  // A folder in the file's place makes the write fail; the change must stay pending for the next
  // flush.
  fs::create_directory(path);
  values.set(kCount, 2);
  values.flush();
  fs::remove(path);
  values.flush();
  EXPECT_EQ(KeyValueStore(path).get(kCount), 2);
}

TEST_F(Store, SetsADamagedFileAside) {
  // Some samples hold a valid count of 1 before the damage; the default 7 shows that none of it is
  // used.
  for (const char* damaged : {"", "\x89PNG", "<other/>", R"(<store><int key="count" value="1"/><int key=)",
                              R"(<store><int key="count" value="1"/><int key="b" value="1x"/></store>)",
                              R"(<store><list key="count" value="1"/></store>)"}) {
    Files::write(path, damaged);
    EXPECT_EQ(KeyValueStore(path).get(kCount), 7) << damaged;
    EXPECT_EQ(Files::read(path + ".damaged"), damaged);
    EXPECT_FALSE(Files::exists(path));
  }
}

TEST_F(Store, KilledAtAnyMomentHoldsOldOrNewValues) {
  for (int round = 0; round < 15; ++round) {
    Files::remove(path);
    const pid_t writer = fork();
    if (writer == 0) {
      KeyValueStore values(path);
      for (int n = 100;; ++n) {
        values.set(kCount, n);
        // The long text stretches each write so that the kill can land inside it. Both values
        // carry the same number, so a mixed file would show.
        values.set(kText, std::string(50'000, 'x') + std::to_string(n));
        values.flush();
      }
    }
    while (!Files::exists(path)) std::this_thread::yield();
    // The delay grows from 0 to about 5 ms to hit different moments of the writing.
    std::this_thread::sleep_for(std::chrono::microseconds(370 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const KeyValueStore values(path);
    // The 'x' in front rules out a match on part of a number, such as 100 in 1100.
    ASSERT_TRUE(values.get(kText).ends_with('x' + std::to_string(values.get(kCount))));
  }
}

}  // namespace
}  // namespace engine
