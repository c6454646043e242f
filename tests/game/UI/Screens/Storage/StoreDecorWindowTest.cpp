// The decor store question: its answer is true only when the player chose to
// store the decoration, and a later close never changes it; its texts read in
// the player's language.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/Map/MapFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Storage/StoreDecorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the question over a bare map object and drives it through its own buttons.
// StoreDecorWindow::Of hands back the pending answer, not the window, so Shown looks the window up
// on the controller and gives null once it has gone.
class StoreDecorWindowTest : public test::MapFixture {
protected:
    StoreDecorWindowTest()
    {
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Decor = &engine::GameObject::Create("decor").AddComponent<MapObject>();
    }
    StoreDecorWindow* Shown() const { return Windows->GetOpenWindow<StoreDecorWindow>(); }

    WindowsController* Windows = nullptr;
    MapObject* Decor = nullptr;
};

TEST_F(StoreDecorWindowTest, OnlyTheStoreButtonAnswersYes)
{
    struct Case {
        const char* name;
        bool stash;
    };
    for (const Case& c : {Case{"cancelled", false}, Case{"stored", true}}) {
        SCOPED_TRACE(c.name);
        // The optional tells "not answered yet" from "answered no". An empty one does not equal
        // false, so the cancelled case fails if no answer comes at all.
        std::optional<bool> answer;
        // The callback writes to a local by reference, so the window has to be closed and its
        // frames run out before the case ends.
        StoreDecorWindow::Of(*Windows, *Decor).Then([&](bool value) { answer = value; });
        Frames(3);
        StoreDecorWindow* window = Shown();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(answer.has_value()) << "no answer before a choice";

        BasicButton* button = c.stash ? window->toStashBtn.Get() : window->cancelBtn.Get();
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
        // This close follows the tap with no frames between, while the window can still be used.
        // The stored case is the telling one: a close that answered no would turn its true into
        // false.
        window->Close();
        Frames(30);
        EXPECT_EQ(answer, c.stash) << "the close after the choice changes nothing";
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(StoreDecorWindowTest, TheQuestionAndItsButtonsReadTheirTexts)
{
    // GameLocalization is built over this local, so the global is reset at the end of the test,
    // before the local goes out of scope.
    FakeLocalizationServices services;
    Game::Localization = std::make_shared<GameLocalization>(services);
    const GameLocalization::Texts texts{
        {"store_decor_title", "Put it away?"}, {"store_decor_rewards_left", "rewards left"}, {"to_stash", "Store"},
        {"cancel", "Keep"}};
    Game::Localization->Load(&texts);
    // The texts are loaded before the window opens, so it can read them while it is being built.
    StoreDecorWindow::Of(*Windows, *Decor);
    Frames(3);
    StoreDecorWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> shown;
    // The true asks for texts on inactive nodes as well. Only empty ones are dropped, so any
    // further text in the window, or another order, fails the comparison.
    for (const engine::Text* text : window->GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
        if (!text->GetText().empty()) {
            shown.push_back(text->GetText());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Put it away?", "rewards left", "Store", "Keep"}));
    window->Close();
    Frames(30);
    Game::Localization.reset();
}

} // namespace
