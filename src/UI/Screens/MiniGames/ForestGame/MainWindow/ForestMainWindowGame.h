#pragma once
// The lobby's game tab: it binds the forest board to the lobby and the event's
// room and creates the three boost buttons under it.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class ForestBoostOnPanel;
class ForestGame;
class ForestMainWindow;
class IForestGameData;
class Item;

class ForestMainWindowGame : public engine::Component {
public:
    static constexpr int BOOST_COUNT = 3;

    // Set with the layout.
    engine::Handle<::ForestGame> forestGame;
    std::vector<engine::Handle<ForestBoostOnPanel>> BoostsOnPanel;

    engine::Promise<void> Init(ForestMainWindow* window, IForestGameData* data);
    void OnUpdated();
    void Free();

protected:
    void OnDestroy() override;

private:
    ForestMainWindow* _window = nullptr;
    std::vector<std::shared_ptr<Item>> _boostItems;
    engine::CompositeDisposable _listeners;
};
