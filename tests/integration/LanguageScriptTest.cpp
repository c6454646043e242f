// The built client against the development server, played by an input script:
// the settings' language window switches the interface to Portuguese, whose
// texts the settings then show, and a second start on the same device comes
// up in Portuguese with its tick on that language. A switch to Russian renames
// at once what stays on screen: the map's objects, the HUD's offer icons and
// the words the layouts name by key (the HUD's buttons, a pen's panel); the
// academy's tutorial page reads Russian on a device set to Russian.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LanguageScriptTest : public ::testing::Test {
protected:
    LanguageScriptTest() { _server.Start(); }

    // How often the client has asked for the Portuguese texts so far.
    int PortugueseTextsAsked() const
    {
        const auto reply = devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}");
        const auto list = devserver_wire::Json::parse(reply.Body, nullptr, false);
        int asked = 0;
        for (const auto& entry : list.is_object() ? list.value("requests", devserver_wire::Json::array()) : devserver_wire::Json::array()) {
            for (const auto& file : entry.value("files", devserver_wire::Json::array())) {
                asked += file.value("name", "") == "lang_main_pt.json" ? 1 : 0;
            }
        }
        return asked;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"language"};
};

TEST_F(LanguageScriptTest, TheChosenLanguageShowsAtOnceAndAgainAfterARestart)
{
    std::string output;
    int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                           "tap-ui buttons/btnSettings\n"
                           "wait-text topButtonsContainer/langBtn Language\n"
                           "tap-ui topButtonsContainer/langBtn\n"
                           "wait-text buttonsContent/pt Português\n"
                           "wait-ui buttonsContent/en/icon\n"
                           "tap-ui buttonsContent/pt\nwait 2\n"
                           "tap-ui buttons/btnSettings\n"
                           "wait-text topButtonsContainer/langBtn Idioma\n"
                           "wait-text topButtonsContainer/soundOnBtn Som ligado\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("preferred_language", ""), "pt") << output;
    const int askedBySwitch = PortugueseTextsAsked();
    EXPECT_GE(askedBySwitch, 1) << "the switch loads the new texts";

    status = _run.Play(_server, "wait-loaded\nwait 1\n"
                       "tap-ui buttons/btnSettings\n"
                       "wait-text topButtonsContainer/langBtn Idioma\n"
                       "tap-ui topButtonsContainer/langBtn\n"
                       "wait-text SettingsLanguageWindow/Content/Panel/header Idioma\n"
                       "wait-ui buttonsContent/pt/icon\nquit\n",
        120, output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(PortugueseTextsAsked(), askedBySwitch + 1) << "the start loads the stored language's texts";
}

TEST_F(LanguageScriptTest, ASwitchRenamesTheMapsObjectsAndTheOfferIconsOnScreen)
{
    const std::string giftPack = "panelRight/Viewport/ScrollContent/hud_new_offer_icon_common/button/image";
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                                 "wait-text MapObjectOrdersBoardCar Order car\n"
                                 "wait-text " + giftPack + " Gift pack\n"
                                 "wait-text QuestsIcon/button/caption Tasks\n"
                                 "tap-ui buttons/btnSettings\n"
                                 "wait-text topButtonsContainer/langBtn Language\n"
                                 "tap-ui topButtonsContainer/langBtn\n"
                                 "wait-text buttonsContent/ru Русский\n"
                                 "tap-ui buttonsContent/ru\n"
                                 "wait-text MapObjectOrdersBoardCar Машина заказов\n"
                                 "wait-text " + giftPack + " Набор с подарком\n"
                                 "wait-text QuestsIcon/button/caption Задания\nquit\n",
        120, output);
    EXPECT_EQ(status, 0) << output;
}

TEST_F(LanguageScriptTest, TheLayoutsWordsFollowASwitchToRussian)
{
    std::string output;
    int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                           "wait-text buttons/btnSettings/caption settings\n"
                           "tap-ui buttons/btnSettings\n"
                           "wait-text topButtonsContainer/langBtn Language\n"
                           "tap-ui topButtonsContainer/langBtn\n"
                           "wait-text buttonsContent/ru Русский\n"
                           "tap-ui buttonsContent/ru\n"
                           "wait-text buttons/btnSettings/caption настройки\n"
                           "wait-text buttons/friendsButton/caption друзья\n"
                           "tap-cell 17 73\n"
                           "wait-text AnimalsPanel/feed/label Кормить\n"
                           "wait-text AnimalsPanel/collect/label Собрать\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    // The tutorial opens over the farm at once, so its player comes with a device set to Russian.
    const render_test::ScopedEnv russianDevice{"LC_ALL", "ru_RU.UTF-8"};
    const FarmScriptRun::Played academy = FarmScriptRun::PlayScenario("buildings-academy-tutorial",
        "wait-loaded\n"
        "wait-text steps/step0/bubble/text Это академия. Исследования здесь делают вашу ферму лучше.\nquit\n",
        120);
    EXPECT_EQ(academy.Status, 0) << academy.Output;
}

} // namespace
