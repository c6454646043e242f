#pragma once
// One item the next hire of workers needs: the held count against the need
// (green once held, with a check mark), a buy button with the crystals for
// the missing part on a confirmed second tap, and a search for where the
// item comes from.

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class WorkersWindow;

class WorkersWindowItem : public engine::Component {
public:
    engine::Color _redColor{0.76f, 0.11f, 0, 1};
    engine::Color _greenColor{0.2f, 0.61f, 0, 1};

    WorkersWindowItem& Init(WorkersWindow& window);
    void SetItemCount(const ItemCount& ic);
    void OnBuyClick();
    void OnSearchClick();

    bool HaveItems() const { return HaveCount() >= (_needItemCount ? _needItemCount->Count : 0); }
    int HaveCount() const;
    // The needed item with the count still missing.
    ItemCount ToBuy() const;
    // The crystals for ToBuy; -1 when the shop does not sell it.
    int Price() const;

    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Text> _count;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::GameObject* _tickImage = nullptr;
    engine::Handle<BasicButton> _searchButton;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void DrawIcon();
    void DrawCount();
    void DrawButton();

    engine::Handle<WorkersWindow> _window;
    std::optional<ItemCount> _needItemCount;
    std::optional<int> _wasPrice;
    bool _bound = false;
    engine::Disposable _searchClick;
};
