/*
 * Tests how the device's language is worked out from locale names and environment variables, and
 * how a random device id is made and kept in a file. The locale tests change variables of the
 * whole process, so a helper object clears them first and restores them at the end. The id tests
 * each work in a folder of their own and call the function repeatedly to see whether the file was
 * used.
 */
#include "engine/io/DeviceInfo.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

using engine::DeviceInfo;
using engine::SystemLanguage;

TEST(DeviceInfoTest, LocaleNamesMapToTheEngineLanguages)
{
    struct Case {
        const char* Locale;
        SystemLanguage Language;
    };
    // Case, the separator, the encoding and the modifier do not matter: "UK_ua" and "pt-BR" are
    // both understood. For Chinese the region or script picks the variant, and a bare "zh" stays
    // general. The old code "iw" and the newer "he" give the same language.
    for (const auto& [locale, language] : std::vector<Case>{
             {"ru_RU.UTF-8", SystemLanguage::Russian}, {"ru", SystemLanguage::Russian},
             {"pt-BR", SystemLanguage::Portuguese}, {"en_US.ISO-8859-1", SystemLanguage::English},
             {"UK_ua", SystemLanguage::Ukrainian}, {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
             {"zh-Hans", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
             {"zh-Hant-HK", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::Chinese},
             {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"nb_NO", SystemLanguage::Norwegian},
             {"iw", SystemLanguage::Hebrew}, {"he_IL", SystemLanguage::Hebrew}, {"C", SystemLanguage::Unknown},
             {"", SystemLanguage::Unknown}, {"xx_YY", SystemLanguage::Unknown}}) {
        EXPECT_EQ(DeviceInfo::LanguageOfLocale(locale), language) << locale;
    }
}

TEST(DeviceInfoTest, LanguagesKeepTheEngineNumbersAndNames)
{
    // Pins the numeric values, so a language added or moved in the middle of the enumeration fails
    // here by shifting those after it.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_EQ(engine::EnglishName(SystemLanguage::Russian), "Russian");
    EXPECT_EQ(engine::EnglishName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(engine::EnglishName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(engine::EnglishName(SystemLanguage::Unknown), "Unknown");
}

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Clears all three variables so that the test starts without a locale, whatever the machine
    // has set.
    LocaleEnvironment()
    {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // The value is copied before the variable is removed, since the pointer from getenv
            // may not survive that. An empty optional records "was not set", which differs from
            // "was set to nothing".
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~LocaleEnvironment()
    {
        // A variable that had a value gets it back over whatever the test set; one that was absent
        // is removed again.
        for (const auto& [name, value] : _saved) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }
    void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(DeviceInfoTest, LocaleComesFromTheFirstSetVariable)
{
    LocaleEnvironment environment;
    EXPECT_EQ(DeviceInfo::LocaleName(), "");
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::Unknown);

    // Each step sets a stronger variable while the weaker ones keep their values, which shows the
    // order LC_ALL, LC_MESSAGES, LANG.
    environment.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceInfo::LocaleName(), "fr-FR");
    environment.Set("LC_ALL", "");
    environment.Set("LC_MESSAGES", "de_AT.UTF-8");
    EXPECT_EQ(DeviceInfo::LocaleName(), "de-AT") << "an empty variable counts as unset";
    environment.Set("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(DeviceInfo::LocaleName(), "ru-RU");
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::Russian);
    // LC_MESSAGES still holds the German locale here, so the empty result shows that a C locale in
    // LC_ALL ends the search instead of passing it on.
    environment.Set("LC_ALL", "C.UTF-8");
    EXPECT_EQ(DeviceInfo::LocaleName(), "") << "the C locale names no language";
}

class DeviceIdTest : public ::testing::Test {
protected:
    // Process id and test name keep the folder apart from those of other runs and tests. It is
    // only named here, not created, so a test can start without it.
    std::filesystem::path _folder = std::filesystem::temp_directory_path()
        / ("device-id-test-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ~DeviceIdTest() override { std::filesystem::remove_all(_folder); }

    // The length check comes first because an empty text contains no wrong character and would
    // pass the second check alone.
    static bool IsId(const std::string& text)
    {
        return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }
};

TEST_F(DeviceIdTest, IdIsMadeOnceAndReadBackLater)
{
    // Neither folder in this path exists yet, so making the id has to create both.
    auto file = _folder / "nested" / "device.id";

    std::string first = DeviceInfo::DeviceUniqueIdentifier(file);
    std::string second = DeviceInfo::DeviceUniqueIdentifier(file);

    EXPECT_TRUE(IsId(first)) << first;
    EXPECT_EQ(second, first);
    EXPECT_TRUE(std::filesystem::exists(file));
    // No temporary file may stay behind next to the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(_folder / "other.id"), first) << "ids are random, not fixed";
}

TEST_F(DeviceIdTest, CorruptedIdFileIsReplaced)
{
    std::filesystem::create_directories(_folder);
    auto file = _folder / "device.id";
    std::ofstream(file) << "not an id\n";

    std::string id = DeviceInfo::DeviceUniqueIdentifier(file);

    EXPECT_TRUE(IsId(id)) << id;
    // Getting the same id again shows that the bad file was overwritten; otherwise the second call
    // would make another random id.
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(file), id);
}

TEST_F(DeviceIdTest, UnwritableLocationStillGivesAnIdAndWarns)
{
    std::filesystem::create_directories(_folder);
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user has, which a read-only folder would not ensure for root.
    std::ofstream(_folder / "plain-file") << "x";
    std::vector<std::string> warnings;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });

    std::string id = DeviceInfo::DeviceUniqueIdentifier(_folder / "plain-file" / "device.id");
    // The sink refers to the local list, so it must be removed before the test ends. Doing it
    // ahead of the assertions means that a failed ASSERT cannot return with the sink still in
    // place.
    engine::Log::RemoveSink(sink);

    EXPECT_TRUE(IsId(id)) << id;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("device id"), std::string::npos);
}

} // namespace
