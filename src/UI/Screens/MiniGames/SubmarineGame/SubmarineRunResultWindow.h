#pragma once
// What the end-of-run and exit windows share: the collected counts turned into
// the event's coins and parts, and the texts and counters that show them.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

class ButtonText;
class ItemCountView;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class SubmarineRunResultWindow : public AbstractWindow {
public:
    struct Rewards {
        ItemCount Coins;
        std::vector<ItemCount> Parts;
    };

    // The coins (0 when none) and every part type the event's catalogue knows;
    // other types (battery, bonus, fish, geyser, boost) are left out.
    static Rewards Convert(const SubmarineGameResult::Counts& collected);

    const ItemCount& GotCoins() const { return _gotCoins; }
    const std::vector<ItemCount>& GotItems() const { return _gotItems; }
    int Distance() const { return _distance; }
    // The part counters, one per upgrade item of the catalogue, in its order.
    const std::vector<engine::Handle<ItemCountView>>& PartViews() const { return _partViews; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> countCollectedText;
    engine::Handle<engine::Text> yourScoreText;
    engine::Handle<engine::Text> compassCount;
    engine::Handle<engine::GameObject> upgradeItemsContainer;
    engine::Handle<ItemCountView> coinItemContainer;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Store(const SubmarineGameResult::Counts& collected, int distance);
    // The title and the two lines from the event's keys with these suffixes.
    void DrawTexts(const std::string& titleSuffix);
    // The coin view with `coins`, then one counter per upgrade item.
    void DrawItems(int coins);
    std::string Key(const std::string& suffix) const { return _eventName + suffix; }
    static ButtonText* BindTextButton(engine::GameObject& root, std::string_view name);

    std::string _eventName;
    ItemCount _gotCoins;
    std::vector<ItemCount> _gotItems;
    int _distance = 0;
    std::vector<engine::Handle<ItemCountView>> _partViews;
    engine::CompositeDisposable _clicks;
};
