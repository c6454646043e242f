#include "Utils/Amf/FlashUidGetter.h"

#include "Utils/Amf/CAmf3Helper.h"
#include "Utils/Amf/CNameObjDict.h"
#include "game/GameLoopFixture.h"
#include "game/Utils/Amf/AmfTestBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* PackageId = "com.example.farm";

class FlashUidGetterTest : public ::testing::Test {
protected:
    FlashUidGetterTest()
    {
        if (const char* previous = std::getenv("FARM_APP_ID")) {
            _previousAppId = previous;
        }
        setenv("FARM_APP_ID", PackageId, 1);
        _folder = std::filesystem::temp_directory_path() / ("flash-uid-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_folder);
        FlashUidGetter::SetAppsDataFolder(_folder);
    }

    ~FlashUidGetterTest() override
    {
        std::filesystem::remove_all(_folder);
        if (_previousAppId) {
            setenv("FARM_APP_ID", _previousAppId->c_str(), 1);
        } else {
            unsetenv("FARM_APP_ID");
        }
    }

    std::filesystem::path LoginFile() const { return _folder / PackageId / PackageId / "Local Store" / "user.amf"; }

    static void WriteFile(const std::filesystem::path& path, const AmfBytes& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::string Line(const std::string& text) { return "[FlashUidGetter] " + text; }

    std::filesystem::path _folder;
    std::optional<std::string> _previousAppId;
};

TEST_F(FlashUidGetterTest, TheFileLiesInThePackagesLocalStore)
{
    EXPECT_EQ(FlashUidGetter::GetFileName(), LoginFile());
}

TEST_F(FlashUidGetterTest, LoadsTheUidAndAuthKeyOfAnAnonymousObject)
{
    auto object = std::make_shared<CNameObjDict>();
    object->insert_or_assign("uid", std::string("700123"));
    object->insert_or_assign("auth_key", std::string("0f3c9a"));
    object->insert_or_assign("sound", true);
    WriteFile(LoginFile(), CAmf3Helper::GetBytes(object));
    LogRecord log;

    auto user = FlashUidGetter::LoadUser();

    ASSERT_TRUE(user.IsResolved());
    EXPECT_EQ(user.Result().Uid, "700123");
    EXPECT_EQ(user.Result().AuthKey, "0f3c9a");
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{Line(LoginFile().string() + " exists")});
    EXPECT_TRUE(std::filesystem::exists(LoginFile()));
}

TEST_F(FlashUidGetterTest, LoadsATypedObjectWithANumericUid)
{
    WriteFile(LoginFile(), Hex("0A 23 11 'UserInfo' 07 'uid' 11 'auth_key'  04 81 80 00  06 05 'ab'"));
    auto user = FlashUidGetter::LoadUser();
    ASSERT_TRUE(user.IsResolved());
    EXPECT_EQ(user.Result().Uid, "16384");
    EXPECT_EQ(user.Result().AuthKey, "ab");
}

TEST_F(FlashUidGetterTest, AMissingFileRejects)
{
    LogRecord log;
    auto user = FlashUidGetter::LoadUser();
    EXPECT_TRUE(user.IsRejected());
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{Line(LoginFile().string() + " not exists")});
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(FlashUidGetterTest, AFileThatCannotBeReadRejectsWithoutPartialData)
{
    const std::vector<std::pair<const char*, AmfBytes>> cases{
        {"no auth key", Hex("0A 0B 01 07 'uid' 06 03 '1' 01")},
        {"auth key with no value", Hex("0A 0B 01 07 'uid' 06 03 '1' 11 'auth_key' 01 01")},
        {"a text, not an object", Hex("06 07 'uid'")},
        {"an empty file", {}},
        {"a truncated object", Hex("0A 0B 01 07 'uid' 06 03 '1' 11 'auth_k'")},
        {"a length beyond the file", Hex("0A 0B 01 07 'uid' 06 FF FF FF 7F '1'")},
    };
    for (const auto& [name, bytes] : cases) {
        WriteFile(LoginFile(), bytes);
        LogRecord log;
        auto user = FlashUidGetter::LoadUser();
        EXPECT_TRUE(user.IsRejected()) << name;
        EXPECT_NE(user.Error(), nullptr) << name;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{Line("exception while loading user.amf")})
            << name;
    }
}

TEST_F(FlashUidGetterTest, RemoveUserDeletesTheFileAndReportsIt)
{
    WriteFile(LoginFile(), Hex("01"));
    LogRecord log;
    FlashUidGetter::RemoveUser();
    EXPECT_FALSE(std::filesystem::exists(LoginFile()));
    auto path = LoginFile().string();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
        (std::vector<std::string>{Line("deleting " + path), Line(path + " deleted successfully")}));

    LogRecord again;
    FlashUidGetter::RemoveUser();
    EXPECT_TRUE(again.Lines().empty());
}

TEST_F(FlashUidGetterTest, AFailedDeleteIsReported)
{
    WriteFile(LoginFile() / "inside", Hex("01"));
    LogRecord log;
    FlashUidGetter::RemoveUser();
    EXPECT_TRUE(std::filesystem::exists(LoginFile()));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{Line(LoginFile().string() + " delete failed")});
}

TEST_F(FlashUidGetterTest, APackageIdWithAFolderPartIsRefused)
{
    setenv("FARM_APP_ID", "a/b", 1);
    auto elsewhere = _folder / "a" / "b" / "a" / "b" / "Local Store" / "user.amf";
    WriteFile(elsewhere, Hex("0A 0B 01 07 'uid' 06 03 '1' 11 'auth_key' 06 03 '2' 01"));
    LogRecord log;

    EXPECT_THROW(FlashUidGetter::GetFileName(), std::invalid_argument);
    EXPECT_TRUE(FlashUidGetter::LoadUser().IsRejected());
    FlashUidGetter::RemoveUser();

    EXPECT_TRUE(std::filesystem::exists(elsewhere));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

} // namespace
