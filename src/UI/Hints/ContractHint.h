#pragma once
// The hint of a production contract: its name, time and the items it takes
// in against the player's amounts, and optionally what the player already
// holds of its result. A refill (a change of language) replaces the need
// counters and the item watch it made before, so neither piles up.

#include "UI/Hints/HintGeneric.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Contract;
class ItemCountView;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ContractHint : public HintGeneric<std::pair<std::shared_ptr<Contract>, bool>> {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::GameObject> spacer;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::GameObject> needContainer;
    std::optional<engine::Template> counter;
    engine::Color materialEnough = engine::Color::White();
    engine::Color materialNotEnough = engine::Color::White();
    // The bottom line: what the player holds of the result.
    engine::Handle<engine::GameObject> amountBlock;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Image> storagePicture;
    std::vector<engine::Handle<engine::GameObject>> backgrounds;
    std::optional<engine::Sprite> shedPicture;
    std::optional<engine::Sprite> siloPicture;
    std::optional<engine::Sprite> fishStoragePicture;

    void SetData(std::pair<std::shared_ptr<Contract>, bool> data) override;
    const std::vector<engine::Handle<ItemCountView>>& InstatiatedViews() const { return _instatiatedViews; }

protected:
    void OnOnDestroy() override;

private:
    static bool IsBeeLike(const Contract& contract);
    void FillTime(const Contract& contract, bool beeLike);
    void FillNeeds(const Contract& contract, bool beeLike);
    void MakeNeedViews();
    void RemoveNeedViews();
    void RefreshNeedViews();
    void SwitchOffBottomLine();
    void FillBottomLine(const Contract& contract, bool beeLike);
    void SetBackgrounds(bool first, bool second, bool third);

    std::vector<ItemCount> _itemsData;
    std::vector<engine::Handle<ItemCountView>> _instatiatedViews;
    engine::Disposable _itemsSubscription;
};
