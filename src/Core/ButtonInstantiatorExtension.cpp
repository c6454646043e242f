/*
 * Makes buttons from the templates and fills in their content. The typed makers cast the new
 * button to the type they need and return null when it doesn't fit. The general ones keep it as a
 * BasicButton, try the narrower type only when there is a picture, item or text to place, and log
 * a mismatch while still returning the button.
 */
#include "Core/ButtonInstantiatorExtension.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

std::string NameOf(const BasicButton* button)
{
    return button != nullptr ? button->GetGameObject().Name() : "null";
}

// A text "Buy" for a null button ends the line with "| inst : null | text Buy".
void LogError(std::string_view problem, ButtonPrefab kind, const BasicButton* button, std::string_view what)
{
    engine::Log::Write(engine::LogLevel::Error, "Trying to create button with " + std::string(problem) + " : " +
                                                    std::string(ToString(kind)) + " | inst : " + NameOf(button) + " | " +
                                                    std::string(what));
}

} // namespace

ButtonText* ButtonInstantiatorExtension::InstantiateTextButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
    std::optional<std::string> text, engine::GameObject* parent)
{
    auto* button = InstantiateButton<ButtonText>(buttons, kind, parent);
    if (button != nullptr && text) {
        button->SetText(std::move(*text));
    }
    return button;
}

ButtonTextIcon* ButtonInstantiatorExtension::InstantiateTextIconButton(const ButtonPrefabDictionary& buttons,
    ButtonPrefab kind, std::optional<std::string> text, engine::GameObject* parent)
{
    auto* button = InstantiateButton<ButtonTextIcon>(buttons, kind, parent);
    if (button != nullptr && text) {
        button->SetText(std::move(*text));
    }
    return button;
}

ButtonTextIcon* ButtonInstantiatorExtension::InstantiateMoney2Button(const ButtonPrefabDictionary& buttons,
    ButtonPrefab kind, std::optional<std::string> text, engine::GameObject* parent)
{
    ButtonTextIcon* button = InstantiateTextIconButton(buttons, kind, std::move(text), parent);
    // Each link is tested before the next is followed, so a call made before the static data
    // exists still returns the button, with its template's icon unchanged.
    std::shared_ptr<Item> money2 = Game::Static && Game::Static->Items ? Game::Static->Items->Money2() : nullptr;
    if (button != nullptr && money2) {
        IconPlacer::LoadItemImage(button->Icon(), *money2);
    }
    return button;
}

BasicButton* ButtonInstantiatorExtension::InstantiateButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
    std::optional<std::string> text, std::optional<engine::Sprite> picture, engine::GameObject* parent)
{
    // The explicit template argument selects the three-argument helper in the header, so this does
    // not call itself.
    auto* button = InstantiateButton<BasicButton>(buttons, kind, parent);
    if (picture) {
        // Casting a null pointer yields null, so a button that could not be made also ends in the
        // log branch, as does one whose icon is absent.
        auto* withIcon = dynamic_cast<ButtonTextIcon*>(button);
        if (withIcon != nullptr && withIcon->Icon() != nullptr) {
            withIcon->Icon()->SetSprite(*picture);
        } else {
            LogError("sprite from non icon type", kind, button, "sprite " + picture->PicturePath);
        }
    }
    SetText(button, kind, std::move(text));
    return button;
}

BasicButton* ButtonInstantiatorExtension::InstantiateButtonItem(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
    std::optional<std::string> text, const Item* item, engine::GameObject* parent)
{
    auto* button = InstantiateButton<BasicButton>(buttons, kind, parent);
    // A null item is not an error: the icon stays as the template has it and nothing is logged.
    if (item != nullptr) {
        auto* withIcon = dynamic_cast<ButtonTextIcon*>(button);
        if (withIcon != nullptr) {
            IconPlacer::LoadItemImage(withIcon->Icon(), *item);
        } else {
            LogError("icon from non icon type", kind, button, "itemIcon " + item->Icon());
        }
    }
    SetText(button, kind, std::move(text));
    return button;
}

// An absent text keeps the template's label, whereas an empty string counts as text and is
// applied.
void ButtonInstantiatorExtension::SetText(BasicButton* button, ButtonPrefab kind, std::optional<std::string> text)
{
    if (!text) {
        return;
    }
    // The text is moved from only when the cast succeeds, so the other branch can still quote it
    // in the log.
    if (auto* withText = dynamic_cast<ButtonText*>(button)) {
        withText->SetText(std::move(*text));
    } else {
        LogError("text from non text type", kind, button, "text " + *text);
    }
}
