#pragma once
// Makes buttons from the shared templates with their text or icon filled in.
// A kind the dictionary lacks is a fault of the scene's set-up
// (std::out_of_range); a button of the wrong type for a text or an icon is
// logged and left as made.

#include "Core/ButtonPrefabDictionary.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

class Item;

class ButtonInstantiatorExtension {
public:
    ButtonInstantiatorExtension() = delete;

    // A new button under the parent (a root of the scene for none); null
    // when the template's button is not a T.
    template <typename T>
    static T* InstantiateButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind, engine::GameObject* parent)
    {
        engine::GameObject& instance = buttons.at(kind).Instantiate(parent);
        return dynamic_cast<T*>(instance.GetComponent<BasicButton>());
    }

    static ButtonText* InstantiateTextButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
        std::optional<std::string> text, engine::GameObject* parent);
    static ButtonTextIcon* InstantiateTextIconButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
        std::optional<std::string> text, engine::GameObject* parent);
    // With the premium currency's icon.
    static ButtonTextIcon* InstantiateMoney2Button(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
        std::optional<std::string> text, engine::GameObject* parent);
    static BasicButton* InstantiateButton(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
        std::optional<std::string> text, std::optional<engine::Sprite> picture, engine::GameObject* parent);
    // With the item's icon.
    static BasicButton* InstantiateButtonItem(const ButtonPrefabDictionary& buttons, ButtonPrefab kind,
        std::optional<std::string> text, const Item* item, engine::GameObject* parent);

private:
    static void SetText(BasicButton* button, ButtonPrefab kind, std::optional<std::string> text);
};
