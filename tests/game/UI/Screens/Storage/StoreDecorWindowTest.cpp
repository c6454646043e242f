// The decor store question: its answer is true only when the player chose to
// store the decoration, and a later close never changes it.

#include "game/User/Map/MapFixture.h"

#include "Map/MapObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Storage/StoreDecorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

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
        std::optional<bool> answer;
        StoreDecorWindow::Of(*Windows, *Decor).Then([&](bool value) { answer = value; });
        Frames(3);
        StoreDecorWindow* window = Shown();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(answer.has_value()) << "no answer before a choice";

        BasicButton* button = c.stash ? window->toStashBtn.Get() : window->cancelBtn.Get();
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
        window->Close();
        Frames(30);
        EXPECT_EQ(answer, c.stash) << "the close after the choice changes nothing";
        EXPECT_EQ(Shown(), nullptr);
    }
}

} // namespace
