#pragma once
// The first estate shown through the real map loader with estate bubbles and
// the skinned objects bound to them, for the tests of the estate's groups,
// animations and build timers. Objects are one cell each; the animation
// controller a test gives an object holds its one-shot plays until the test
// ends them.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/EstateSceneFixture.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Map/UserMaps.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/UserData.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SpriteRenderer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

class HeldAnimations : public ScriptedAnimations {
public:
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        ScriptedAnimations::Play(animation, loop);
        if (loop) {
            return engine::Promise<void>::Resolved();
        }
        Held.emplace_back();
        return Held.back();
    }
    void EndAll()
    {
        // Ending one may start the next play: the list may grow meanwhile.
        for (std::size_t i = 0; i < Held.size(); ++i) {
            engine::Promise<void> held = Held[i];
            if (held.IsPending()) {
                held.Resolve();
            }
        }
    }

    std::vector<engine::Promise<void>> Held;
};

class EstateGroupsFixture : public EstateSceneFixture {
protected:
    // Levels 1 to lastLevel of the bubble's entity; each level leads to the next.
    static std::shared_ptr<UserMapObjectEstate> PlaceBubble(int id, IsoCell cell, int lastLevel = 3)
    {
        auto model = Place(FirstEstate(), id, "bubble", cell);
        auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
        for (int level = 1; level <= lastLevel; ++level) {
            auto record = std::make_shared<EntityEstateLevel>();
            record->Id = level;
            if (level < lastLevel) {
                record->AvailableLevels = {level + 1};
            }
            entity->Levels.insert_or_assign(level, record);
        }
        entity->OnDeserialized();
        return model;
    }
    // A piece of furniture bound to the bubble (UserEstateSkinComponent::NO_GROUP for none).
    // Its pictures exist at levels 0 to 3, so that it has content to blink and animate.
    static std::shared_ptr<UserMapObjectEstate> PlaceSkin(int id, IsoCell cell, int bubbleId)
    {
        auto model = Place(FirstEstate(), id, "estate", cell);
        dynamic_cast<EntityEstate&>(*model->Entity).ClassName = "estate_skin_" + std::to_string(id);
        auto* skin = model->GetUserMapComponent<UserEstateSkinComponent>();
        skin->SetGroupBubbleId(bubbleId);
        for (int level = 0; level <= 3; ++level) {
            engine::Resources::Register(skin->StaticAssetPathByLevel(level), [](engine::GameObject& root) {
                engine::GameObject::Create("art", &root).AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"skin.png", {64, 64}});
            });
        }
        return model;
    }
    // Shows the first estate and lets its objects take their content.
    void ShowEstate()
    {
        EXPECT_TRUE(Load(FirstEstate(), MapKind::MapEstate));
        Frames(3);
    }
    static UserMapEstate& FirstEstate() { return dynamic_cast<UserMapEstate&>(*(*Game::User->Maps)[ESTATE_AREA]); }
    static UserMapLevelsComponent& Levels() { return *FirstEstate().GetUserMapComponent<UserMapLevelsComponent>(); }
    static BubbleGroupControllerComponent& Groups() { return *Game::Map()->GetMapComponent<BubbleGroupControllerComponent>(); }
    static MapEstateSkinComponent& Skin(int id) { return *Shown(id).GetMapComponent<MapEstateSkinComponent>(); }
    static MapObjectEstateBubbleComponent& Bubble(int id) { return *Shown(id).GetMapComponent<MapObjectEstateBubbleComponent>(); }
    static HeldAnimations& Animate(MapObject& object, std::vector<std::string> names = {})
    {
        auto& animations = object.GetGameObject().AddComponent<HeldAnimations>();
        animations.Names = std::move(names);
        object.AnimationController = &animations;
        return animations;
    }
    static bool Blinks(int id) { return Skin(id).ExtraContent.IsAlive(); }

    struct QuestOf {
        int SortedId = 0;
        bool Ended = false;
        std::vector<std::shared_ptr<AbstractAction>> Tasks;
    };
    // A wait for the object's levels, from and to inclusive.
    static std::shared_ptr<WaitLevelTask> WaitLevel(int id, int objectId, int fromLevel, int toLevel)
    {
        auto task = std::make_shared<WaitLevelTask>();
        task->SetId(id);
        task->ObjectId = objectId;
        task->SetParam(0, std::to_string(fromLevel));
        task->SetParam(1, std::to_string(toLevel));
        return task;
    }
    // One quest per entry, ids from 1, given to the estate's quest component.
    static void GiveQuests(const std::vector<QuestOf>& quests)
    {
        UserMapEstate& estate = FirstEstate();
        auto all = std::make_shared<LocationQuests>(&estate, engine::json::Value());
        int id = 1;
        for (const QuestOf& entry : quests) {
            auto quest = std::make_shared<LocationQuest>();
            quest->Id = id++;
            quest->SortedId = entry.SortedId;
            quest->EndFlag = entry.Ended;
            quest->Tasks = entry.Tasks;
            for (const auto& task : entry.Tasks) {
                task->Quest = quest.get();
            }
            all->Add(quest);
        }
        estate.GetUserMapComponent<UserMapQuestComponent>()->Init(all);
    }
};

} // namespace test
