#pragma once
// The one bubble over the estate postman: an item the order lacks, the
// order-complete icon, or the small alarm of a waiting reward. Requests are
// served one after the other in the order made, whether or not the one before
// arrived; a tap on the bubble acts as a tap on the postman.

#include "Map/MapObjectPanels.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Item;
class MapObjectEstatePostman;

class EstatePostmanAlarmPanel {
public:
    static constexpr std::string_view EMOJI_GREEN = "img/estate2/postmanemoji_green";
    static constexpr std::string_view EMOJI_RED = "img/estate2/postmanemoji_red";
    static constexpr std::string_view TELEGRAM = "img/panels/postman_complete";
    static constexpr float ALARM_RAISE = 0.7f;

    enum class PanelType { Green = 0, Red = 1, Telegram = 2 };

    explicit EstatePostmanAlarmPanel(MapObjectEstatePostman& postmanMapObject);

    static std::string GetEmojiPathName(PanelType panelType);

    void ShowItemPanel(std::shared_ptr<Item> item);
    void ShowIconPanel(const std::string& iconPath);
    void ShowAlarm();
    void HidePanel();
    // The bubble shown now, else none.
    const MapObjectPanels::Panel& Panel() const { return _persPanel; }

private:
    using Spawn = std::function<engine::Promise<MapObjectPanels::Panel>(MapObject&)>;
    using SetUp = std::function<void(engine::GameObject&)>;

    // Chains the request onto the last one: it starts once that one has settled.
    void Request(Spawn spawn, SetUp setUp);
    void Keep(const MapObjectPanels::Panel& panel, const SetUp& setUp);

    MapObjectEstatePostman& _postman;
    MapObjectPanels::Panel _persPanel;
    engine::Promise<void> _loadingPanelPromise = engine::Promise<void>::Resolved();
};
