#pragma once
// A guest who brings one of the player's character orders to the own farm:
// it walks in from an exit to the waiting area by the order board, waits
// there with a bubble that blinks the wanted item, opens the order panel when
// tapped, and walks out once the order is served, refused or withdrawn.

#include "Map/MapObjects/MapObjectPersVisitor.h"

#include <array>
#include <memory>
#include <vector>

class AdOptions;
class UserPersOrder;

class MapObjectPersOrder : public MapObjectPersVisitor {
public:
    static constexpr const char* ORDER_PERS_COMPLETE = "img/panels/pers_order_complete";
    // Character numbers that speak with a girl's voice.
    static constexpr std::array<int, 11> GirlsSourceIds{1, 4, 5, 6, 7, 8, 11, 13, 16, 17, 20};
    static constexpr std::array<IsoCell, 6> AVAILABLE_POSITIONS{
        IsoCell{27, 66}, IsoCell{27, 67}, IsoCell{26, 66}, IsoCell{26, 67}, IsoCell{25, 66}, IsoCell{25, 67}};
    // A waiting guest never steps here; walking in or out it may.
    static constexpr std::array<IsoCell, 2> NOT_AVAILABLE_POSITIONS{IsoCell{24, 66}, IsoCell{24, 67}};

    // The farm's left exit, then its right one for the farm's layout.
    static std::vector<IsoCell> OUT_POSITIONS();
    static bool IsGirl(int number);
    // The girl's or the man's click sound.
    static void PlayClickVoice(int number);

    std::shared_ptr<UserPersOrder> Order;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void PlaySoundOnClick() override;

    // Keeps the order and its controller, names the guest after the order's
    // character and loads that character's look.
    void SetUserPersOrder(MapPersOrderController* controller, std::shared_ptr<UserPersOrder> order);
    // The order's catalogue character, else the order's own id.
    int CharacterNumber() const;

    // Serves the order (with the advert's reward when one was watched) and
    // leaves; false, with the guest still waiting, when the orders refuse it.
    bool GetReward(const AdOptions* adOptions);
    void GetReward() override { GetReward(nullptr); }
    // Refuses the order and leaves; false for an order no longer listed.
    bool Remove() override;
    void ComeIn() override;
    void StayOnRandomPosition() override;
    void GoOut() override;
    bool NeedAlarm() const override;
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const override;

protected:
    engine::Promise<MapObjectPanels::Panel> SpawnBubble() override;
    void FillBubble(engine::GameObject& bubble) override;
    PanelType TapPanel() const override { return PanelType::PersOrder; }

private:
    // The model-side entity is a stand-alone one whose model id is the
    // character's name key, so that the guest's stand-in reads its name.
    void NameAfterCharacter();
};
