#pragma once
// One cell of the forest board: its ground, HP overlays, flowers, the reward
// it uncovers (a picture, a chest or a troll with its treat bubble) and the
// dark overlay over cells that cannot be worked yet; it plays the tool, hit,
// reveal, treat and chest-fade animations, answers the boost rules that
// depend on the cell and passes taps to the board's input controller.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>
#include <vector>

class AbstractAnimationController;
class ForestFieldCell;
class ForestGameFieldView;
class IForestGameData;
class Item;

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class ForestFieldCellView : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int WIDTH = 150;
    static constexpr int HEIGHT = 105;
    static constexpr float TOP_MAX_ALPHA = 0.8f;
    static constexpr float TOP_FIRST_Y_OFFSET = 10;
    static constexpr engine::Vector2 ITEM_SIZE{100, 100};
    static constexpr engine::Vector2 CHEST_SIZE{160, 135};
    static constexpr const char* ANIM_FOLDER = "mini_games/forest/";

    // Set with the layout.
    engine::RectTransform* content = nullptr;
    engine::RectTransform* topClip = nullptr;
    engine::RectTransform* itemClip = nullptr;
    engine::Image* itemImage = nullptr;
    std::vector<engine::Image*> HpImages;
    engine::Image* frontImage = nullptr;
    engine::Image* middleImage = nullptr;
    engine::Image* backImage = nullptr;
    engine::Image* flowersImage = nullptr;

    ForestFieldCell* FieldCell = nullptr;
    int Row = 0;
    int Col = 0;
    bool IsBlocked = false;

    void Init(int col, int row, ForestFieldCell* fieldCell, ForestGameFieldView* fieldView);
    void SetX(float x);
    void SetY(float y);
    engine::Vector3 GetWorldCenter() const;
    void SetCell(ForestFieldCell* cell);
    void OnCellUpdate();
    void OnUserUpdate();
    void SetBlock(bool value) { IsBlocked = value; }
    void AffectByBoost(const std::shared_ptr<Item>& boost);
    bool IsAffectedByBoost(const std::shared_ptr<Item>& boost) const;

    // The tap handler: taps go to the board's input controller unless blocked.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void DrawByType(int type);
    virtual bool CanUseBoost(const std::shared_ptr<Item>& boost, bool needDropText);
    virtual bool CanPassNextByBoost(const std::shared_ptr<Item>& boost) const;
    virtual float GetBoostTime(const std::shared_ptr<Item>& boost) const;
    virtual engine::Promise<void> PlayBoostAnim(const std::shared_ptr<Item>& boost);
    virtual engine::Promise<engine::Handle<AbstractAnimationController>> GetAnim(const std::shared_ptr<Item>& boost);
    virtual engine::Promise<engine::Handle<AbstractAnimationController>> CreateBoostAnim(
        const std::string& name, const std::string& clip, float scale);
    virtual void BeforeLeafsAnim(const std::shared_ptr<Item>& boost);
    virtual void CheckHp() {}
    virtual bool NeedTopVisible() const;

    engine::Promise<void> PlayAffectAnim(const std::shared_ptr<Item>& boost);
    engine::Promise<void> MakeTreatAnim();
    engine::Promise<void> HideAnim();

    // What the view shows now, for its owner and for tests.
    int ShownHp() const { return _curHp; }
    bool IsTopVisible() const { return _wasTopVisible; }
    bool HasTrollBubble() const { return _trollHelpBubble.Get() != nullptr; }
    engine::GameObject* TrollBubble() const { return _trollHelpBubble.Get(); }
    ForestGameFieldView* FieldView() const { return _fieldView; }

protected:
    void OnDestroy() override;
    // The board's game data; none before the view is bound to a board.
    IForestGameData* Data() const;
    // 1..3 for the board's boosts, else 0.
    int BoostNumber(const std::shared_ptr<Item>& boost) const;

private:
    int _curHp = 0;
    bool _wasTopVisible = false;
    bool _needUpdateFlowers = true;
    int _curServerCol = 0;
    bool _isAnimating = false;
    ForestGameFieldView* _fieldView = nullptr;
    engine::Handle<AbstractAnimationController> _trollAnim;
    engine::Handle<engine::GameObject> _trollHelpBubble;
    engine::Tween hideTween;
    engine::Vector2 _itemHome;

    void DrawTop();
    void Draw();
    void DrawFlowers();
    void Redraw();
    void UpdateState();
    engine::Promise<void> UpdateHp(bool instant);
    void UpdateItem();
    void DrawTroll(int variant);
    void ShowTrollStandIn();
    void DestroyTroll();
    void UpdateTrollInfoBubble();
    void UpdateTop(bool instant);
    void PlayLeafsAnim();
    void ShowItem();
    void DropText(const std::string& suffix);
    bool ItemShown() const;
};
