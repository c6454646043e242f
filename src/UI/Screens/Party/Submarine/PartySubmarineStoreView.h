#pragma once
// The lobby's store view: the items the dives brought up that found no room
// in the party storage, 18 cells at least, sold all at once for their clear
// prices or taken all into the party storage.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

#include <vector>

class ButtonText;
class PartySubmarineWindow;
class ScrollViewAdvanced;
class UserPartySubmarine;

namespace engine {
class GameObject;
} // namespace engine

class PartySubmarineStoreView : public engine::Component {
public:
    static constexpr int MIN_CELLS_COUNT = 18;

    // Each stored count times its item's clear price, summed by item.
    static std::vector<ItemCount> SellPrice(const std::vector<ItemCount>& stored);

    void Init(PartySubmarineWindow& win);
    void Refresh();
    void OnSoldClick();
    void OnGetClick();
    // The cells drawn by the last refresh.
    int CellsCount() const { return _cellsCount; }

    // Set with the layout.
    engine::GameObject* buttonContainer = nullptr;
    ButtonText* buttonSold = nullptr;
    ButtonText* buttonGet = nullptr;
    ScrollViewAdvanced* scrollViewAdvanced = nullptr;

protected:
    void OnDestroy() override { _clicks.Clear(); }

private:
    void Sell(const std::vector<ItemCount>& price);

    PartySubmarineWindow* _win = nullptr;
    UserPartySubmarine* _submarine = nullptr;
    int _cellsCount = 0;
    engine::CompositeDisposable _clicks;
};
