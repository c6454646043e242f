// The built client against the development server, on a phone set to Russian:
// the web game's farm has shown its code (the "infokeyprofile" the web game's
// code window asks for), the settings' OK button opens the code window, the
// typed code brings the web farm's login ("authpkey.php"), and the game reloads
// on the web farm and starts on it again the next time, until the settings'
// logout takes the phone back to its own farm.

#include "integration/DevServerFixture.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Whether a request of the log after `from` names the farm `uid`.
bool RequestsName(const std::string& log, std::size_t from, const std::string& uid)
{
    return log.find("\"uid\":\"" + uid + "\"", from) != std::string::npos;
}

// The farm the device registered itself, named by the first request of its first start.
std::string DeviceUid(const std::string& firstStart)
{
    const std::string head = "\"uid\":\"";
    const std::size_t start = firstStart.find(head);
    if (start == std::string::npos) {
        return "none";
    }
    const std::size_t from = start + head.size();
    return firstStart.substr(from, firstStart.find('"', from) - from);
}

class AccountCodeLoginScriptTest : public DevServerTest {
protected:
    // The device speaks Russian, so the settings offer the OK and My World logins.
    render_test::ScopedEnv _language{"LC_ALL", "ru_RU.UTF-8"};
    FarmScriptRun _phone{"account-code-login"};
};

TEST_F(AccountCodeLoginScriptTest, TheWebGamesCodeTypedOnThePhoneContinuesTheWebFarm)
{
    const Json issued = Api({{"action", "infokeyprofile"}, {"sn", "ok"}}).First();
    const std::string code = issued["users"][Player.Uid]["pkey"].value("key", "");
    ASSERT_FALSE(code.empty()) << issued.dump();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_account_code_login.png";
    std::filesystem::remove(shot);

    const std::string script = "wait-loaded\nwait 2\ntap-ui buttons/btnSettings\nwait 1\ntap-ui btnOkRusLogin\nwait 1\n"
                               "check-window MobileCodeDeviceWindow\n"
                               "tap-ui Panel/input\nwait 0.5\n"
        + FarmScriptRun::Typed(code) + "tap-ui Panel/BtnConfirm\nwait 6\nwait-loaded\nwait 2\nscreenshot " + shot.string()
        + "\nquit\n";
    std::string output;
    ASSERT_EQ(_phone.Play(Server, script, 90, output, {"--log-level", "debug"}), 0) << output;
    EXPECT_NE(output.find("[MobileAdapter] change adapter to ok"), std::string::npos) << output;
    const std::size_t reload = output.find("[RELOADER] Start Reload Game");
    ASSERT_NE(reload, std::string::npos) << output;
    EXPECT_TRUE(RequestsName(output, reload, Player.Uid)) << "the reloaded game plays the web farm: " << output;
    EXPECT_TRUE(FarmScriptRun::Sent(Server, "changeuid").empty()) << "a code login links nothing on the server";
    EXPECT_TRUE(std::filesystem::exists(shot));

    // The next start plays the web farm again, and the settings' logout leaves it for the device's own farm.
    const std::filesystem::path settingsShot = shot.parent_path() / "farm_account_code_login_settings.png";
    const std::string logout = "wait-loaded\nwait 1\ntap-ui buttons/btnSettings\nwait 1\nscreenshot " + settingsShot.string()
        + "\ncheck-window SettingsWindow\ntap-ui btnSnLogout\nwait 6\nwait-loaded\nwait 1\nquit\n";
    std::string again;
    ASSERT_EQ(_phone.Play(Server, logout, 90, again, {"--log-level", "debug"}), 0) << again;
    const std::size_t logoutReload = again.find("[RELOADER] Start Reload Game");
    ASSERT_NE(logoutReload, std::string::npos) << again;
    EXPECT_TRUE(RequestsName(again.substr(0, logoutReload), 0, Player.Uid)) << "the next start: " << again;
    EXPECT_FALSE(RequestsName(again, logoutReload, Player.Uid)) << "after the logout: " << again;
    EXPECT_TRUE(RequestsName(again, logoutReload, DeviceUid(output))) << "after the logout: " << again;
}

} // namespace
