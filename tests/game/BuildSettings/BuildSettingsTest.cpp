/*
 * Checks how build settings become server addresses, languages, platform ids, a signing salt and
 * an answer limit. BuildSettings and GameConsts keep process-wide state, so the first fixture
 * resets both around its tests, and environment variables are changed through a scoped guard. Case
 * tables drive the parameterised suites. The plain tests mostly settle precedence: an explicit
 * server address beats the server type, and a well-formed environment value beats the built-in
 * one.
 */
#include "game/GameLoopFixture.h"

#include "BuildSettings/BuildOverride.h"
#include "BuildSettings/BuildSettings.h"
#include "BuildSettings/GameConsts.h"
#include "BuildSettings/LocalSocialSettings.h"
#include "BuildSettings/NetworkSettings.h"
#include "BuildSettings/SigningSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
public:
    // The old value is copied into a string before the variable is changed, because the pointer
    // from getenv may stop being valid once setenv or unsetenv runs.
    ScopedEnvironment(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Set(value);
    }
    // An empty _old means the variable did not exist, so it is removed again instead of being left
    // as an empty string. Two guards on one variable unwind correctly, since locals are destroyed
    // in reverse order.
    ~ScopedEnvironment() { Set(_old ? _old->c_str() : nullptr); }
    // A copy would restore the variable a second time, at whatever moment the copy died.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Null stands for "not set". The final 1 passed to setenv makes it overwrite an existing
    // value; with 0 the variable would keep its old content.
    void Set(const char* value)
    {
        if (value == nullptr) {
            unsetenv(_name);
        } else {
            setenv(_name, value, 1);
        }
    }

    // Only the pointer is kept, so the name must outlive the guard. The uses below pass a literal
    // or a GameConsts constant.
    const char* _name;
    std::optional<std::string> _old;
};

// Resets on both sides of a test: the constructor protects it from state left by earlier tests,
// and the destructor protects later tests that do not use this fixture.
class BuildSettingsTest : public ::testing::Test {
protected:
    BuildSettingsTest() { Restore(); }
    ~BuildSettingsTest() override { Restore(); }

    static void Restore()
    {
        // Assigns a default-constructed value through the shared reference, so the single instance
        // stays where it is and only its contents go back to the defaults.
        BuildSettings::Instance() = BuildSettings();
        // nullopt removes the address override; otherwise it would go on hiding the server type in
        // later tests.
        GameConsts::SetServerEntryPoint(std::nullopt);
    }
};

TEST_F(BuildSettingsTest, ANewAssetIsAReleaseFarmBuild)
{
    EXPECT_EQ(BuildSettings::ServerType(), ServerTypeEnum::Release);
    EXPECT_EQ(BuildSettings::GameType(), GameTypeEnum::Farm);
    EXPECT_EQ(BuildSettings::ModelGroup(), 99);
    EXPECT_FALSE(BuildSettings::IsUsingObb());
    EXPECT_FALSE(BuildSettings::IsFarmEditor());
    EXPECT_FALSE(BuildSettings::IsWeb());
    EXPECT_TRUE(BuildSettings::IsMobile());

    // The queries read the current settings at each call, so a change made through a setter shows
    // at once.
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    EXPECT_TRUE(BuildSettings::IsFarmEditor());
}

struct ServerCase {
    const char* Name;
    ServerTypeEnum Type;
    std::string EntryPoint;
    bool IsRelease;
    bool IsTest;
    bool IsPredproduction;
};

// Takes WithParamInterface instead of TestWithParam because BuildSettingsTest already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class ServerTypeTest : public BuildSettingsTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerTypeTest, TheServerTypeChoosesTheEntryPoint)
{
    const ServerCase& server = GetParam();
    BuildSettings::SetServerType(server.Type);
    EXPECT_EQ(GameConsts::ServerEntryPoint(), server.EntryPoint);
    EXPECT_EQ(BuildSettings::IsRelease(), server.IsRelease);
    EXPECT_EQ(BuildSettings::IsTest(), server.IsTest);
    EXPECT_EQ(BuildSettings::IsPredproduction(), server.IsPredproduction);
}

// The cast value 7 stands for a number outside the three named types: it gets OTHER_ENTRY_POINT
// and all three flags are false, so no type acts as the silent default. The last argument names
// the cases; GoogleTest wants such names non-empty, unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Types, ServerTypeTest,
    ::testing::Values(ServerCase{"Test", ServerTypeEnum::Test, "http://127.0.0.1:8080/farm3/", false, true, false},
        ServerCase{"Predproduction", ServerTypeEnum::Predproduction, "http://127.0.0.1:8080/farm4/", false, false, true},
        ServerCase{"Release", ServerTypeEnum::Release, GameConsts::ENTRY_POINT, true, false, false},
        ServerCase{"Unknown", static_cast<ServerTypeEnum>(7), std::string(GameConsts::OTHER_ENTRY_POINT), false, false,
            false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The address is streamed into the failure message because the loop shares one expectation, which
// would not otherwise tell which type failed.
TEST_F(BuildSettingsTest, EveryEntryPointEndsInASlash)
{
    for (ServerTypeEnum type : {ServerTypeEnum::Release, ServerTypeEnum::Test, ServerTypeEnum::Predproduction,
             static_cast<ServerTypeEnum>(0)}) {
        BuildSettings::SetServerType(type);
        EXPECT_TRUE(GameConsts::ServerEntryPoint().ends_with('/')) << GameConsts::ServerEntryPoint();
    }
    EXPECT_TRUE(GameConsts::RU_ENTRY_POINT.ends_with('/'));
}

TEST_F(BuildSettingsTest, TheCommandLineServerReplacesEveryServerType)
{
    GameConsts::SetServerEntryPoint("http://127.0.0.1:40123");
    EXPECT_EQ(GameConsts::ServerEntryPoint(), "http://127.0.0.1:40123/");
    BuildSettings::SetServerType(ServerTypeEnum::Test);
    EXPECT_EQ(GameConsts::ServerEntryPoint(), "http://127.0.0.1:40123/");

    GameConsts::SetServerEntryPoint("https://farm.example.org/game/");
    EXPECT_EQ(GameConsts::ServerEntryPoint(), "https://farm.example.org/game/");
    // Clearing the override uncovers the Test type chosen while it was active, so setting a server
    // type is remembered even when it has no visible effect.
    GameConsts::SetServerEntryPoint(std::nullopt);
    EXPECT_EQ(GameConsts::ServerEntryPoint(), "http://127.0.0.1:8080/farm3/");
}

TEST_F(BuildSettingsTest, AServerAddressOfAnotherFormIsRefusedAndChangesNothing)
{
    // A valid address goes in first, so the last check can tell "refused and left alone" from
    // "refused but cleared". The bad values cover an empty string, a missing scheme, two other
    // schemes, a missing host and a space after the host.
    GameConsts::SetServerEntryPoint("http://127.0.0.1:1/");
    for (const char* bad : {"", "127.0.0.1:8080", "ftp://host/", "file:///etc/", "http://", "http://host /x"}) {
        EXPECT_THROW(GameConsts::SetServerEntryPoint(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(GameConsts::ServerEntryPoint(), "http://127.0.0.1:1/");
}

struct LocaleCase {
    const char* Code;
    const char* Locale;
};

// Needs no reset between cases, since the language code is passed in directly.
class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, TheLanguageListsChooseTheGamesLanguage)
{
    EXPECT_EQ(GameConsts::GetLocaleByCapabilities(std::string(GetParam().Code)), GetParam().Locale);
}

// "kk" and "ua" are served in Russian, and a code in none of the lists, such as "sv", falls back
// to "en". Matching is case-sensitive: "de" gives "de" but "DE" gives "en". An empty code counts
// as a given but unknown code, so it yields "en" without asking the device. It is named "Empty"
// because a test name may not be blank.
INSTANTIATE_TEST_SUITE_P(Codes, LocaleTest,
    ::testing::Values(LocaleCase{"kk", "ru"}, LocaleCase{"ua", "ru"}, LocaleCase{"de", "de"}, LocaleCase{"zh", "zh"},
        LocaleCase{"sv", "en"}, LocaleCase{"ru", "ru"}, LocaleCase{"", "en"}, LocaleCase{"DE", "en"}),
    [](const auto& info) { return std::string(info.param.Code).empty() ? std::string("Empty") : std::string(info.param.Code); });

struct DeviceLocaleCase {
    const char* Environment;
    const char* Locale;
};

class DeviceLocaleTest : public ::testing::TestWithParam<DeviceLocaleCase> {};

// nullopt, unlike an empty string, means that no code was given and the device decides. LC_ALL is
// the variable to set because it outranks LANG and the other LC_ variables, so the result does not
// depend on the machine running the test.
TEST_P(DeviceLocaleTest, WithoutACodeTheDevicesLanguageIsUsed)
{
    ScopedEnvironment all("LC_ALL", GetParam().Environment);
    EXPECT_EQ(GameConsts::GetLocaleByCapabilities(std::nullopt), GetParam().Locale);
}

// Region and encoding do not matter to the outcome: "de_DE.UTF-8" gives "de". Without a name
// generator GoogleTest numbers these cases.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLocaleTest,
    ::testing::Values(DeviceLocaleCase{"de_DE.UTF-8", "de"}, DeviceLocaleCase{"uk_UA.UTF-8", "ru"},
        DeviceLocaleCase{"ru_RU.UTF-8", "ru"}, DeviceLocaleCase{"sv_SE.UTF-8", "en"}));

// The ids are compared with each other and the key is checked by form, 22 letters or digits, so no
// id has to be written out here.
TEST(GameConstsTest, AFreshInstanceCarriesTheBuildsIds)
{
    GameConsts consts;
    EXPECT_EQ(consts.IAP_Prefix, "ga_");
    EXPECT_EQ(consts.AppId, GameConsts::GetAppId());
    EXPECT_EQ(consts.AppsFlyerSettings.AppId, consts.AppId);
    EXPECT_FALSE(consts.AppsFlyerSettings.AfStore.has_value());
    EXPECT_TRUE(BuildOverride::IsAlnum(consts.AppsFlyerSettings.DevKey, 22));
    EXPECT_FALSE(GameConsts::GetAfStore().has_value());
}

// Each GameConsts object picks up the environment when it is built, so an instance made while the
// guards live sees their values. The app id has to reach both AppId and the copy inside
// AppsFlyerSettings.
TEST(GameConstsTest, TheEnvironmentReplacesPlatformIdsWhenWellFormed)
{
    {
        ScopedEnvironment appId(GameConsts::APP_ID_VARIABLE, "org.example.farmtest");
        ScopedEnvironment devKey(GameConsts::AF_DEV_KEY_VARIABLE, "AbCdEfGhIjKlMnOpQrStUv");
        ScopedEnvironment client(GameConsts::GOOGLE_CLIENT_ID_VARIABLE, "client-7");
        GameConsts consts;
        EXPECT_EQ(consts.AppId, "org.example.farmtest");
        EXPECT_EQ(consts.AppsFlyerSettings.AppId, "org.example.farmtest");
        EXPECT_EQ(consts.AppsFlyerSettings.DevKey, "AbCdEfGhIjKlMnOpQrStUv");
        EXPECT_EQ(GameConsts::GoogleSignInClientId(), "client-7");
    }
    // Built after the block has put the environment back and before the short key is set, so it
    // holds the value to fall back to. The five-letter "short" fails the form check and must leave
    // that value in place.
    GameConsts builtIn;
    ScopedEnvironment shortKey(GameConsts::AF_DEV_KEY_VARIABLE, "short");
    EXPECT_EQ(GameConsts().AppsFlyerSettings.DevKey, builtIn.AppsFlyerSettings.DevKey);
}

// A null Value stands for a variable that is not set, which is a different case from an empty one.
struct SaltCase {
    const char* Name;
    const char* Value;
    bool Accepted;
};

class SaltTest : public ::testing::TestWithParam<SaltCase> {};

// A rejected value falls back to the build's salt, and the warning names the
// variable without repeating the value: the salt is a secret.
TEST_P(SaltTest, TheEnvironmentSaltIsTakenOnlyInTheSaltsForm)
{
    // Must exist before Choose runs, or the warning would go unrecorded.
    LogRecord log;
    const SaltCase& salt = GetParam();
    // The value is handed to Choose directly, so the real environment is neither read nor changed.
    std::string chosen = BuildOverride::Choose(
        SigningSettings::SALT_VARIABLE, salt.Value, SigningSettings::DEFAULT_SALT, SigningSettings::IsValidSalt);
    EXPECT_EQ(chosen, salt.Accepted ? std::string(salt.Value) : std::string(SigningSettings::DEFAULT_SALT));
    // An unset variable is the normal case and stays silent, while an empty string was set by
    // someone and earns one warning.
    bool rejected = salt.Value != nullptr && !salt.Accepted;
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), rejected ? 1u : 0u);
    for (const auto& [level, text] : log.Lines()) {
        // Skips the empty value because searching for an empty string succeeds at position 0 in
        // any text, which would fail the check for no reason.
        if (salt.Value != nullptr && *salt.Value != '\0') {
            EXPECT_EQ(text.find(salt.Value), std::string::npos) << text;
        }
        EXPECT_NE(text.find(SigningSettings::SALT_VARIABLE), std::string::npos) << text;
    }
}

// The accepted form is 19 characters of lower-case letters and digits. "TooShort" has 18 and
// "TooLong" has 20, whereas "UpperCase", "Symbol" and "Space" have exactly 19, so only their
// characters can be the cause of refusal.
INSTANTIATE_TEST_SUITE_P(Values, SaltTest,
    ::testing::Values(SaltCase{"Unset", nullptr, false}, SaltCase{"Valid", "abcdefghij012345678", true},
        SaltCase{"AllDigits", "0123456789012345678", true}, SaltCase{"Empty", "", false},
        SaltCase{"TooShort", "abcdefghij01234567", false}, SaltCase{"TooLong", "abcdefghij0123456789", false},
        SaltCase{"UpperCase", "ABCDEFGHIJ012345678", false}, SaltCase{"Symbol", "abcdefghij01234567-", false},
        SaltCase{"Space", "abcdefghij01234567 ", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The expected value is worked out from the real environment, so the test also holds on a machine
// where the variable is set, whether well or badly formed.
TEST(SigningSettingsTest, TheSaltIsTheEnvironmentsWhenValidElseTheBuilds)
{
    EXPECT_TRUE(SigningSettings::IsValidSalt(SigningSettings::DEFAULT_SALT));
    const char* environment = std::getenv(SigningSettings::SALT_VARIABLE);
    bool fromEnvironment = environment != nullptr && SigningSettings::IsValidSalt(environment);
    EXPECT_EQ(SigningSettings::Salt(), fromEnvironment ? std::string(environment) : std::string(SigningSettings::DEFAULT_SALT));
}

// Leading zeros are allowed, but a value of nothing but zeros is not positive and is refused. The
// nine-digit "000000100" passes and the ten-digit "1000000000" does not. A sign, a unit or a
// leading space is refused too, although stoul alone would skip the space and stop quietly at the
// unit.
TEST(NetworkSettingsTest, TheAnswerLimitIsTensOfMegabytesOrAPositiveByteCountFromTheEnvironment)
{
    EXPECT_GE(NetworkSettings::DEFAULT_MAX_ANSWER_BYTES, 10U * 1024U * 1024U);
    for (const char* good : {"1", "50000000", "000000100"}) {
        EXPECT_TRUE(NetworkSettings::IsValidByteCount(good)) << good;
    }
    for (const char* bad : {"", "0", "000", "-5", "12MB", " 12", "1000000000"}) {
        EXPECT_FALSE(NetworkSettings::IsValidByteCount(bad)) << bad;
    }
    const char* environment = std::getenv(NetworkSettings::MAX_ANSWER_BYTES_VARIABLE);
    const bool fromEnvironment = environment != nullptr && NetworkSettings::IsValidByteCount(environment);
    EXPECT_EQ(NetworkSettings::MaxAnswerBytes(),
        fromEnvironment ? std::stoul(environment) : NetworkSettings::DEFAULT_MAX_ANSWER_BYTES);
}

TEST(LocalSocialSettingsTest, TheFakeInitDataHasItsKeysInOrder)
{
    // This is a plain TEST without the resetting fixture, so it puts the settings into a known
    // state itself.
    BuildSettings::Instance() = BuildSettings();
    GameConsts::SetServerEntryPoint("http://127.0.0.1:9000/");
    nlohmann::ordered_json data = LocalSocialSettings::GetFakeInitData();
    // Cleared as soon as the data is built, so the override does not reach later tests in the same
    // process.
    GameConsts::SetServerEntryPoint(std::nullopt);

    // Comparing the dumped text checks the key order as well as the values. That works because
    // ordered_json keeps insertion order, while the plain json type would sort the keys.
    EXPECT_EQ(data.dump(), R"({"sn":"vk","viewer_id":"23","auth_key":")" + LocalSocialSettings::LocalAuthKey()
            + R"(","locale":"ru","isLocal":true,"server":"http://127.0.0.1:9000/"})");
    EXPECT_TRUE(BuildOverride::IsLowerHex(LocalSocialSettings::LocalAuthKey(), 32));
}

} // namespace
