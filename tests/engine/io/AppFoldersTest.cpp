/*
 * Checks how the folders for saved data, cache and read-only data are chosen and when they are
 * created. Choose takes the environment as a function, so the tests pass a map and do not touch
 * the variables of the process. All writable paths lie under one temporary root, which the fixture
 * removes at the end.
 */
#include "engine/io/AppFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using engine::AppFolders;

AppFolders::Environment FakeEnvironment(std::map<std::string, std::string> variables)
{
    // The lambda owns its map, so it can outlive the caller's. A missing name gives nullopt and an
    // empty variable an empty string, two cases that Choose gets to see separately.
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

class AppFoldersTest : public testing::Test {
protected:
    // The random suffix keeps test runs at the same time apart. The folder itself is not made
    // here, which lets a test see who creates it; remove_all accepts a path that does not exist.
    AppFoldersTest() : Root(fs::temp_directory_path() / ("folders-test-" + std::to_string(std::random_device{}()))) {}
    ~AppFoldersTest() override { fs::remove_all(Root); }

    std::string Under(const std::string& path) const { return (Root / path).string(); }

    const fs::path Root;
};

TEST_F(AppFoldersTest, FoldersComeFromTheDataDirOrTheXdgVariables)
{
    struct Case {
        const char* Name;
        std::optional<std::string> DataDir;
        std::map<std::string, std::string> Environment;
        std::string Persistent;
        std::string Cache;
    };
    // The expected paths are relative to Root. With a data dir the cache goes inside it; otherwise
    // data and cache each follow their own variable and fall back to HOME separately.
    const std::vector<Case> cases = {
        {"data dir wins", Under("srv"), {{"XDG_DATA_HOME", Under("x/data")}, {"HOME", Under("home")}}, "srv", "srv/cache"},
        {"xdg variables", std::nullopt,
            {{"XDG_DATA_HOME", Under("x/data")}, {"XDG_CACHE_HOME", Under("x/cache")}, {"HOME", Under("home")}},
            "x/data/farm", "x/cache/farm"},
        {"home defaults", std::nullopt, {{"HOME", Under("home")}}, "home/.local/share/farm", "home/.cache/farm"},
        {"empty and relative variables are ignored", std::nullopt,
            {{"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", "rel/cache"}, {"HOME", Under("home")}}, "home/.local/share/farm",
            "home/.cache/farm"},
    };
    for (const auto& [name, dataDir, environment, persistent, cache] : cases) {
        auto folders = AppFolders::Choose(dataDir, "/read/only", FakeEnvironment(environment));
        EXPECT_EQ(folders.Persistent(), Root / persistent) << name;
        EXPECT_EQ(folders.Cache(), Root / cache) << name;
        EXPECT_EQ(folders.ReadOnlyData(), "/read/only") << name;
    }
}

TEST_F(AppFoldersTest, WritableFoldersAreCreatedOnFirstUse)
{
    auto folders = AppFolders::Choose(Under("data"), "/read/only", FakeEnvironment({}));
    // Choose only works out paths; the getters create the folders. The order of these checks
    // matters, since asking for Persistent must not create the cache folder below it.
    EXPECT_FALSE(fs::exists(Root / "data"));
    EXPECT_TRUE(fs::is_directory(folders.Persistent()));
    EXPECT_FALSE(fs::exists(Root / "data" / "cache"));
    EXPECT_TRUE(fs::is_directory(folders.Cache()));
    EXPECT_FALSE(fs::exists("/read/only"));
}

TEST_F(AppFoldersTest, RelativeDataDirIsMadeAbsolute)
{
    fs::create_directories(Root);
    auto previous = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the getters run,
    // which also proves that the path was made absolute inside Choose and not later.
    fs::current_path(Root);
    auto folders = AppFolders::Choose(fs::path("rel-data"), "/read/only", FakeEnvironment({}));
    fs::current_path(previous);
    EXPECT_EQ(folders.Persistent(), Root / "rel-data");
    EXPECT_EQ(folders.Cache(), Root / "rel-data" / "cache");
}

TEST_F(AppFoldersTest, NoHomeAndNoVariablesIsAClearError)
{
    // A relative HOME counts as unset, which leaves nothing to build a path from.
    EXPECT_THROW(AppFolders::Choose(std::nullopt, "/read/only", FakeEnvironment({{"HOME", "relative"}})), std::runtime_error);
}

TEST_F(AppFoldersTest, ReadOnlyDataDefaultsToTheRepositoryDataFolder)
{
    EXPECT_EQ(AppFolders::RepositoryData(), fs::path(FARM_SOURCE_DIR) / "data");
}

} // namespace
