#pragma once
// One threshold of a mini-game pass track: its needed score, a free and a
// premium chest and the mark shown once reached. It lights its chests as the
// score reaches it, hands chest clicks to the track's handlers and plays the
// tick once a reward is taken.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Entity;
class MiniGamePassChest;
class MiniGameThreshold;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MiniGameMainPassThresholdItem : public engine::Component {
public:
    using ChestHandler = std::function<bool(MiniGameMainPassThresholdItem&)>;
    // The reward's view, its items (none when it has none) and its entity.
    using OpenPanelAction =
        std::function<void(engine::GameObject*, const std::vector<ItemCount>*, const std::shared_ptr<Entity>&)>;

    static constexpr float FADE_TIME = 0.3f;
    static constexpr float TICK_TIME = 0.5f;

    void Init(int id, std::shared_ptr<MiniGameThreshold> threshold, ChestHandler onPremiumClick, ChestHandler onTakeFree,
        ChestHandler onTakePremium, OpenPanelAction onOpenPanel);

    int Id() const { return _id; }
    const std::shared_ptr<MiniGameThreshold>& Data() const { return miniGameThreshold; }

    // A count of -1 stands for the event's current score.
    void OnUpdate(int count, bool instant);
    void OnUpdateByCount(int count, bool instant) { OnUpdate(count, instant); }
    void FinalUpdate() { OnUpdate(-1, false); }
    void OnUpdateByPos();
    void CheckFree(int count, bool instant);
    void CheckPremium(int count, bool instant);
    void TakeFree(int count, bool byPos, bool instant);
    void TakePremium(int count, bool byPos, bool instant);
    engine::Promise<void> AnimateTickInPanel(MiniGamePassChest& chest, const std::vector<ItemCount>& items,
        const std::shared_ptr<Entity>& entity, bool byPos, bool instant);

    void OnFreeChestClick();
    void OnPremiumChestClick();
    bool IsPulsing(const engine::GameObject& view) const;

    engine::Handle<MiniGamePassChest> freeChest;
    engine::Handle<MiniGamePassChest> premiumChest;
    engine::Handle<engine::GameObject> activeImage;
    engine::Handle<engine::Text> scoreText;
    std::shared_ptr<MiniGameThreshold> miniGameThreshold;
    ChestHandler onPremiumClick;
    ChestHandler onTakePremium;
    ChestHandler onTakeFree;
    OpenPanelAction onOpenPanel;

protected:
    void OnDestroy() override;

private:
    void Draw();
    void DrawChest(MiniGamePassChest& chest, const std::vector<ItemCount>& items, const std::shared_ptr<Entity>& entity);
    void WireChest(MiniGamePassChest& chest, std::function<void()> onClick);
    // The four steps that invite a take: description out, mark in, pulse, take button in.
    void OpenChest(MiniGamePassChest& chest, bool instant);
    // The steps of a taken reward: description out, mark in, tick, take button out.
    void CloseChest(MiniGamePassChest& chest, const std::vector<ItemCount>& items, const std::shared_ptr<Entity>& entity,
        bool byPos, bool instant);
    bool Reached(int count) const;
    bool IsPremiumBought() const;
    int CurrentScore() const;
    void ShowMark(bool instant);
    void StartPulse(engine::GameObject& view);
    void StopPulse(engine::GameObject& view);

    int _id = 0;
    std::map<const engine::GameObject*, engine::Sequence> _blinkTweens;
    engine::CompositeDisposable _clicks;
};
