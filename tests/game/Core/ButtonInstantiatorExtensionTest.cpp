/*
 * Checks how buttons are made from a dictionary of templates: the typed helpers return null when
 * the template holds another kind of button, while InstantiateButton returns the button anyway and
 * logs the text or picture it could not place. The fixture fills three kinds and leaves the rest
 * out, so that a missing kind can be tested too. One entry deliberately holds a button that does
 * not fit its kind's name.
 */
#include "Core/ButtonInstantiatorExtension.h"

#include "game/GameLoopFixture.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Takes a ButtonText, and ButtonTextIcon is passed here as well, so both kinds get their label in
// the same way. The pointer must be set while the template builds, as the button's text is written
// to this label.
void AddLabel(engine::GameObject& root, ButtonText& button)
{
    button.text = &engine::GameObject::Create("Text", &root).AddComponent<engine::Text>();
}

class ButtonInstantiatorExtensionTest : public GameLoopFixture {
protected:
    ButtonInstantiatorExtensionTest()
    {
        // Green: text buttons; red: a plain button and a text-and-icon button.
        Buttons.emplace(ButtonPrefab::GreenSquareButtonWithText,
            engine::Template("GreenText", [](engine::GameObject& root) { AddLabel(root, root.AddComponent<ButtonText>()); }));
        // The kind promises a text but the template has only a BasicButton. This mismatch is what
        // the null result and the logged text below rely on.
        Buttons.emplace(ButtonPrefab::RedSquareButtonWithText,
            engine::Template("RedPlain", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); }));
        Buttons.emplace(ButtonPrefab::RedSquareButtonWithIconAndText,
            engine::Template("RedIcon", [](engine::GameObject& root) {
                auto& button = root.AddComponent<ButtonTextIcon>();
                AddLabel(root, button);
                button.icon = &engine::GameObject::Create("Icon", &root).AddComponent<engine::Image>();
            }));
        Parent = &engine::GameObject::Create("Panel");
    }

    ButtonPrefabDictionary Buttons;
    engine::GameObject* Parent = nullptr;
    // Records from the fixture's construction on, so a test also sees errors logged while its
    // buttons are made.
    LogRecord Log;
};

TEST_F(ButtonInstantiatorExtensionTest, TextButtonsAreMadeUnderTheParentWithTheirText)
{
    ButtonText* button =
        ButtonInstantiatorExtension::InstantiateTextButton(Buttons, ButtonPrefab::GreenSquareButtonWithText, "Buy", Parent);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), "Buy");
    EXPECT_EQ(button->GetGameObject().Parent(), Parent);

    ButtonTextIcon* withIcon = ButtonInstantiatorExtension::InstantiateTextIconButton(
        Buttons, ButtonPrefab::RedSquareButtonWithIconAndText, "Sell", nullptr);
    ASSERT_NE(withIcon, nullptr);
    EXPECT_EQ(withIcon->Text(), "Sell");
    // Without a parent the button becomes a root object; that is not an error.
    EXPECT_EQ(withIcon->GetGameObject().Parent(), nullptr);
}

TEST_F(ButtonInstantiatorExtensionTest, AButtonOfAnotherTypeGivesNone)
{
    EXPECT_EQ(ButtonInstantiatorExtension::InstantiateTextButton(Buttons, ButtonPrefab::RedSquareButtonWithText, "Buy", Parent),
        nullptr);
    // A text button is not enough here: ButtonTextIcon is the more derived type, so the cast only
    // works the other way.
    EXPECT_EQ(ButtonInstantiatorExtension::InstantiateTextIconButton(
                  Buttons, ButtonPrefab::GreenSquareButtonWithText, "Buy", Parent),
        nullptr);
    // Both calls returned null, yet both instances are under the parent: the template is
    // instantiated before its button type is known.
    EXPECT_EQ(Parent->ChildCount(), 2u);
}

TEST_F(ButtonInstantiatorExtensionTest, APictureForATextButtonIsLoggedAndTheTextStillSet)
{
    engine::Sprite coin{"img/icons/coin.png", {64, 64}};
    BasicButton* button =
        ButtonInstantiatorExtension::InstantiateButton(Buttons, ButtonPrefab::GreenSquareButtonWithText, "Buy", coin, Parent);
    ASSERT_NE(button, nullptr);
    // The result is typed as the base button, so the cast is needed to reach the text.
    EXPECT_EQ(dynamic_cast<ButtonText*>(button)->Text(), "Buy");
    // The message names the kind, the template and the picture, so the wrong entry can be found
    // from the log alone.
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"Trying to create button with sprite from non icon type : GreenSquareButtonWithText | "
                                  "inst : GreenText | sprite img/icons/coin.png"}));
}

TEST_F(ButtonInstantiatorExtensionTest, TextAndPictureFillATextIconButton)
{
    engine::Sprite coin{"img/icons/coin.png", {64, 64}};
    auto* button = dynamic_cast<ButtonTextIcon*>(ButtonInstantiatorExtension::InstantiateButton(
        Buttons, ButtonPrefab::RedSquareButtonWithIconAndText, "Buy", coin, Parent));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), "Buy");
    // The sprite is optional, so it must be present before its path is read.
    ASSERT_TRUE(button->Icon()->GetSprite().has_value());
    EXPECT_EQ(button->Icon()->GetSprite()->PicturePath, "img/icons/coin.png");
    EXPECT_TRUE(Log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ButtonInstantiatorExtensionTest, ATextForAPlainButtonIsLogged)
{
    // No picture is passed, so the text is the only thing that can be refused and exactly one
    // error is expected.
    BasicButton* button = ButtonInstantiatorExtension::InstantiateButton(
        Buttons, ButtonPrefab::RedSquareButtonWithText, "Buy", std::nullopt, Parent);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error),
        (std::vector<std::string>{
            "Trying to create button with text from non text type : RedSquareButtonWithText | inst : RedPlain | text Buy"}));
}

TEST_F(ButtonInstantiatorExtensionTest, AKindWithoutATemplateIsASceneFault)
{
    // A kind missing from the dictionary throws, whereas a template of the wrong type gives null:
    // callers can tell the two apart.
    EXPECT_THROW(ButtonInstantiatorExtension::InstantiateTextButton(
                     Buttons, ButtonPrefab::GreenSquareButtonWithIconAndText, "Buy", Parent),
        std::out_of_range);
}

} // namespace
