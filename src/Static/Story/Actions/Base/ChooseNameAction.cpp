/*
 * Execute starts the cut scene, loads the head picture and passes it to Choose, which opens the
 * window; the chosen name then reaches onChoose, which ends the cut scene and stores it. Each
 * stage waits for the promise of the one before, and the action may be destroyed in between, so
 * both continuations check a weak reference before using it.
 */
#include "Static/Story/Actions/Base/ChooseNameAction.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

#include "engine/scene/Sprite.h"

#include <exception>
#include <memory>
#include <utility>

namespace {

using ChooseNameHead = std::shared_ptr<const engine::Sprite>;

// None without a loader; a head that fails to load is logged and the name is asked without it.
engine::Promise<ChooseNameHead> LoadChooseNameHead(const std::string& path)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<ChooseNameHead>::Resolved(nullptr);
    }
    // The second handler turns a failed load into a resolved null, so the caller's continuation
    // runs either way.
    return assets->Loader->Load<engine::Sprite>(path).Then(
        [](const ChooseNameHead& head) { return head; },
        [path](const std::exception_ptr&) {
            GameLogger::warning("[ChooseNameAction] No head picture " + path);
            return engine::Promise<ChooseNameHead>::Resolved(nullptr);
        });
}

} // namespace

const ActionType& ChooseNameAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* ChooseNameAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Ключ", "name", V::String},
        {1, "Значение по умолч", "change_name_desc", V::String},
        {2, "Заголовок", "choose_character_name", V::String},
        {3, "Кнопка", "choose", V::String},
        {4, "Голова", "%SEX_ID%", V::String},
        {5, "Стирать знач по ум?", "1", V::Bool},
    };
    return &values;
}

engine::Promise<void> ChooseNameAction::Execute()
{
    // Started before the load, so the cut scene covers that wait too. onChoose must end it with
    // the same key.
    StoryCutScene::Start(std::string(LOCK_KEY));
    // The head's path keeps the parameter as written, placeholders included.
    const std::weak_ptr<AbstractAction> weak = weak_from_this();
    // A weak reference that is empty from the start means no shared_ptr owns the action, and its
    // caller must keep it alive. Noting this now tells that case from an action destroyed during
    // the load, which rejects below.
    const bool shared = !weak.expired();
    return LoadChooseNameHead(std::string(HEAD_PATH) + StringParam(4)).Then([this, weak, shared](const ChooseNameHead& head) {
        const std::shared_ptr<AbstractAction> self = weak.lock();
        return shared && self == nullptr ? engine::Promise<void>::Rejected() : Choose(head);
    });
}

engine::Promise<void> ChooseNameAction::Choose(std::shared_ptr<const engine::Sprite> head)
{
    std::string defaultName = Utils::RegexString(StringParam(1));
    // The default may be a localisation key or plain text. If "change_name_desc" has a
    // translation, that text is shown and isInitial is true; a default without one is passed on
    // unchanged with isInitial false.
    const bool isInitial = Utils::HasLocalize(defaultName);
    if (isInitial) {
        defaultName = Utils::Localize(defaultName);
    }
    const std::weak_ptr<AbstractAction> weak = weak_from_this();
    const bool shared = !weak.expired();
    return ChooseNameWindow::Of(StringParam(2), defaultName, std::move(head), BoolParam(5), true, isInitial)
        .Then([this, weak, shared](const std::string& name) {
            // A name that arrives after a shared action is gone is dropped.
            if (const std::shared_ptr<AbstractAction> self = weak.lock(); !shared || self != nullptr) {
                onChoose(name);
            }
        });
}

void ChooseNameAction::onChoose(const std::string& value)
{
    StoryCutScene::End(std::string(LOCK_KEY));
    const MapBase* map = Game::Map();
    // Without a map or its key component the name is not stored, but the cut scene has already
    // ended.
    if (auto* keys = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapRegexComponent>() : nullptr) {
        keys->SetPair(StringParam(0), value);
    }
}
