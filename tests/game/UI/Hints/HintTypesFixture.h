#pragma once
// A signed-in player over the small catalogue, with hints made from the
// shipped hint resources, texts loaded on demand, and a bread item whose
// where-to-get and need-for keys the test chooses.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/PlayerFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/Hints/HintTemplates.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

class HintTypesFixture : public test::PlayerFixture {
protected:
    ~HintTypesFixture() override
    {
        Game::Localization.reset();
        engine::Resources::Clear();
    }

    // A hint of class H made from the resource of that name.
    template <class H>
    H& Make(const std::string& name)
    {
        auto resource = HintTemplates::Load(name);
        EXPECT_TRUE(resource.has_value()) << name;
        auto* hint = resource->Instantiate().GetComponent<H>();
        EXPECT_NE(hint, nullptr) << name;
        return *hint;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    void Texts(const GameLocalization::Texts& texts)
    {
        _texts = texts;
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&_texts);
    }
    // An item with the where-to-get key "desc_1" and the need-for key "desc_2".
    static std::shared_ptr<Item> Bread(const std::string& whereKey, const std::string& needKey)
    {
        auto item = engine::json::FromText<Item>(
            R"({"id": 40, "#id": "Bread", "to_exp": 3, "desc_1": ")" + whereKey + R"(", "desc_2": ")" + needKey + "\"}");
        EXPECT_TRUE(item.has_value());
        return std::make_shared<Item>(item.value_or(Item{}));
    }
    static std::shared_ptr<Entity> Building(const std::string& modelId, const std::string& type, int id)
    {
        auto entity = Entity::GetFake(modelId);
        entity->Type = type;
        entity->Id = id;
        return entity;
    }
    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    template <class C>
    static bool Shown(const engine::Handle<C>& view)
    {
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            return view && view->ActiveSelf();
        } else {
            return view && view->GetGameObject().ActiveSelf();
        }
    }

    FakeLocalizationServices _services;
    GameLocalization::Texts _texts;
};
