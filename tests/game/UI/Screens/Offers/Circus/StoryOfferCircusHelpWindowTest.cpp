// The circus help carousel with the data folder's template: its pages carry
// their texts' keys, which the window shows in the player's language.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusHelpWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class StoryOfferCircusHelpWindowTest : public test::StoryOfferWindowFixture {
protected:
    // The texts below go before the fixture's own tear-down.
    ~StoryOfferCircusHelpWindowTest() override { Game::Localization.reset(); }

    FakeLocalizationServices _services;
    const GameLocalization::Texts _texts{{"circus_help_1", "Meet the artists"}, {"circus_help_2", "Give them items"},
        {"circus_help_3", "Win decorations"}};
};

TEST_F(StoryOfferCircusHelpWindowTest, EveryPageShowsItsTextInThePlayersLanguage)
{
    Game::Localization = std::make_shared<GameLocalization>(_services);
    Game::Localization->Load(&_texts);
    StoryOfferCircusHelpWindow* window = StoryOfferCircusHelpWindow::Of();
    ASSERT_NE(window, nullptr);
    Frames(3);
    std::set<std::string> shown;
    for (engine::Text* text : window->GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
        shown.insert(text->GetText());
        EXPECT_EQ(text->GetText().rfind("circus_help_", 0), std::string::npos) << "a key is shown: " << text->GetText();
    }
    for (const auto& [key, english] : _texts) {
        EXPECT_EQ(shown.count(english), 1U) << key;
    }
    window->Close();
    Frames(3);
}

} // namespace
