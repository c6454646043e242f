// The name window: names under two characters refused, the key default that
// must be edited while closing is locked, the close button's rejection, and the
// field's default put back or cleared, and the head drawn whether or not its
// art is there.

#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "UI/Screens/Character/ChooseNameWindow.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tests open the window through OpenWith, act on it with Type and Tap, and read the player's
// answer from the promise kept in Result. The window and the promise are checked separately,
// because a refused name must leave the window open and the promise pending.
class ChooseNameWindowTest : public test::CharacterWindowsFixture {
protected:
    ChooseNameWindow* OpenWith(const std::string& defaultName, bool lockClose, bool isDefaultNameInitial,
        bool removeDefOnActivate = false, std::shared_ptr<const engine::Sprite> head = nullptr)
    {
        // Each call replaces Result, so the outcome of an earlier window has to be read before the
        // next one is opened.
        Result = ChooseNameWindow::Of("name_title", defaultName, std::move(head), removeDefOnActivate, lockClose,
            isDefaultNameInitial);
        // The window is looked up after 30 frames, which gives it time to appear; the pointer can
        // still be null, so callers assert it.
        Frames(30);
        return Open<ChooseNameWindow>();
    }
    // Gives the name when the promise has resolved. A pending and a rejected promise both give
    // nullopt, so a test that must tell them apart asks Result.IsPending() or subscribes its own
    // rejection handler.
    std::optional<std::string> Resolved() const
    {
        std::optional<std::string> name;
        Result.Done([&name](const std::string& value) { name = value; }, [](const std::exception_ptr&) {});
        return name;
    }

    engine::Promise<std::string> Result;
};

TEST_F(ChooseNameWindowTest, ANameOfTwoCharactersOrMoreIsHandedBackAsTyped)
{
    struct Case {
        const char* Typed;
        bool Accepted;
    };
    // Letters are counted, not bytes: one Cyrillic letter is two bytes and still one letter.
    for (const Case& item : {Case{"", false}, Case{"A", false}, Case{"Bo", true}, Case{" Zed von Farm ", true},
             Case{"\xD0\xAF", false}, Case{"\xD0\xAF\xD0\xBD", true}}) {
        ChooseNameWindow* window = OpenWith("", true, false);
        ASSERT_NE(window, nullptr) << item.Typed;
        EXPECT_EQ(window->inputField->GetText(), "Ann") << "no default: the player's own name";
        EXPECT_FALSE(Shown(*window, "closeBtn")) << "locked";
        Type(*window, item.Typed);
        Tap(*window, "chooseBtn");
        // The expected value is the typed text itself, so " Zed von Farm " must come back with its
        // outer spaces, not trimmed.
        EXPECT_EQ(Resolved(), item.Accepted ? std::optional<std::string>(item.Typed) : std::nullopt) << item.Typed;
        EXPECT_EQ(Open<ChooseNameWindow>() == nullptr, item.Accepted) << item.Typed;
        // A refused name leaves its window open, so it is closed here before the next case opens
        // its own.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
}

TEST_F(ChooseNameWindowTest, AKeyDefaultMustBeEditedWhileClosingIsLocked)
{
    ChooseNameWindow* window = OpenWith("farm_name_default", true, true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanClose.Value());
    Tap(*window, "chooseBtn");
    EXPECT_TRUE(Result.IsPending()) << "the unchanged default";
    // One added character is enough to differ from the default. The refused tap left the same
    // window and promise in use, so this second tap settles them.
    Type(*window, "farm_name_default!");
    Tap(*window, "chooseBtn");
    EXPECT_EQ(Resolved(), "farm_name_default!");

    // The same default with closing unlocked: the first tap resolves, with no edit in between.
    window = OpenWith("farm_name_default", false, true);
    ASSERT_NE(window, nullptr);
    Tap(*window, "chooseBtn");
    EXPECT_EQ(Resolved(), "farm_name_default") << "closable: the default may be taken";
}

TEST_F(ChooseNameWindowTest, TheCloseButtonRejectsWithManualCloseWindow)
{
    ChooseNameWindow* window = OpenWith("Meadow", false, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "closeBtn"));
    EXPECT_EQ(TextOf(*window, "chooseNameText"), "name_title");
    std::string reason;
    // The reason can only be read by rethrowing the exception pointer. It stays empty if the
    // promise resolves or never settles, so the comparison below fails in both of those cases.
    Result.Done([](const std::string&) {}, [&reason](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            reason = thrown.what();
        }
    });
    Tap(*window, "closeBtn");
    EXPECT_EQ(reason, "Manual close window");
    EXPECT_EQ(Open<ChooseNameWindow>(), nullptr);
}

TEST_F(ChooseNameWindowTest, TheFieldGivesBackTheDefaultOrClearsItWhenSelected)
{
    ChooseNameWindow* window = OpenWith("Meadow", false, false, true);
    ASSERT_NE(window, nullptr);
    Type(*window, "");
    // Ending the edit is called directly on the window. With the field empty it must put "Meadow"
    // back.
    window->OnNameEndEdit();
    EXPECT_EQ(window->inputField->GetText(), "Meadow");
    window->FieldSelected();
    EXPECT_EQ(window->inputField->GetText(), "") << "the default goes when the field is selected";
    // Typed text differs from the default, so selecting the field must leave it alone even though
    // clearing is switched on.
    Type(*window, "Brook");
    window->FieldSelected();
    EXPECT_EQ(window->inputField->GetText(), "Brook");
    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(30);

    window = OpenWith("", false, false);
    ASSERT_NE(window, nullptr);
    Type(*window, "");
    // A window without a default opens with the player's name, but that name is not a default: an
    // emptied field stays empty.
    window->OnNameEndEdit();
    EXPECT_EQ(window->inputField->GetText(), "") << "no default to put back";
}

TEST_F(ChooseNameWindowTest, TheHeadShowsItsArtOrAStandInNamedForTheNameToChoose)
{
    struct Case {
        std::shared_ptr<const engine::Sprite> Head;
        const char* Drawn;
    };
    const auto art = std::make_shared<const engine::Sprite>(engine::Sprite{"img/heads/head_cat", {64, 64}});
    for (const Case& item : {Case{art, "img/heads/head_cat"}, Case{nullptr, ""}}) {
        ChooseNameWindow* window = OpenWith("Kitty", false, false, false, item.Head);
        ASSERT_NE(window, nullptr);
        const engine::Image* head = window->avatarSprite.Get();
        ASSERT_NE(head, nullptr);
        ASSERT_TRUE(head->GetSprite().has_value()) << item.Drawn;
        EXPECT_EQ(head->GetColor().a, 1.0f) << "the layout's clear image is drawn: " << item.Drawn;
        if (item.Head != nullptr) {
            EXPECT_EQ(head->GetSprite()->PicturePath, item.Drawn);
        } else {
            const auto standIn = engine::SpriteStandIn::FromPath(head->GetSprite()->PicturePath);
            ASSERT_TRUE(standIn.has_value()) << "no art: a stand-in";
            EXPECT_EQ(standIn->Label, "Kitty");
        }
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
}

} // namespace
