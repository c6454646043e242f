/*
 * Starts a game with a named player and gives tests short ways to find, read and tap the nodes of
 * an open window. Lookups go by node name through Node, on which Shown, TextOf and Tap are built.
 * QueuedCount reads the recorded commands, so a test can tell what a flow has sent so far.
 */
#pragma once
// The character's windows on the game's window controller with the data
// folder's templates: a started game, a signed-in player named "Ann" with a
// character model, and a request manager whose queued commands are recorded.

#include "game/GameStartFixture.h"

#include "Static/Settings.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace test {

class CharacterWindowsFixture : public GameStartFixture {
protected:
    // The player and the name are in place before the game starts, and the network is set up after
    // the start has had forty frames to run.
    CharacterWindowsFixture()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("me");
        Game::User->SetFirstName("Ann");
        StartGame();
        Frames(40);
        UseNetwork();
    }

    template <typename T>
    T* Open() const
    {
        return Windows->GetOpenWindow<T>();
    }
    // The root is compared by itself first, since the search covers only its children.
    static engine::GameObject* Node(const engine::Component& window, const std::string& name)
    {
        engine::GameObject& root = window.GetGameObject();
        return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
    }
    // A name that is not found counts as not shown, and so does a node under a hidden parent.
    static bool Shown(const engine::Component& window, const std::string& name)
    {
        engine::GameObject* node = Node(window, name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    static std::string TextOf(const engine::Component& window, const std::string& name)
    {
        engine::GameObject* node = Node(window, name);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    // Sends the click without asking whether the node is visible; check Shown first where that
    // matters.
    static void Tap(const engine::Component& window, const std::string& name)
    {
        engine::GameObject* node = Node(window, name);
        ASSERT_NE(node, nullptr) << name;
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().OnNext(engine::Unit{});
    }
    static void Type(const ChooseNameWindow& window, const std::string& text)
    {
        ASSERT_NE(window.inputField.Get(), nullptr);
        window.inputField->SetText(text);
    }
    // Counts the queued texts that contain the command in square brackets, so "uname" does not
    // match a longer name that merely contains it.
    int QueuedCount(const std::string& command) const
    {
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(),
            [&](const std::string& text) { return text.find("[" + command + "]") != std::string::npos; }));
    }
    static UserCharacter& Character() { return *Game::User->Character; }
};

} // namespace test
