#pragma once
// The windows that explain why a check refused the player: the need-level
// window of a feature, the airship- and story-not-available windows, the bank
// and the missing-resources window. Tests record the calls by overriding.

#include "Static/Items/ItemCount.h"

#include <functional>
#include <string_view>
#include <vector>

class UserStory;

class GameChecksWindows {
public:
    // The features whose need-level window a check opens.
    enum class NeedLevel {
        Teletype,
        Delivery,
        Market,
        Community,
        Train,
        Mine,
        Career,
        FishStorage,
        StoryIslands,
        AirShip,
        EstateSoon,
        Estate,
        Estate2,
        HelicopterBase,
        Cinema,
    };
    enum class BankPage { Money, Crystal };

    virtual ~GameChecksWindows() = default;

    virtual void OpenNeedLevel(NeedLevel feature);
    // For a player of the airship contest, about the player's airship.
    virtual void OpenAirshipNotAvailable();
    // Explains that the story is not open yet (the check has moved the story map to it).
    virtual void OpenStoryNotAvailable(UserStory* story);
    virtual void OpenBank(BankPage page);
    // The current player's way to more story energy: the super-energy offer or the energy shop.
    virtual void OpenStoryEnergy();
    // Offers the missing entries for sale; exactly one of the actions runs, once.
    // A window that does not open counts as not bought.
    virtual void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy,
        std::function<void()> onCancel, bool closeAllOthers, bool needCloseWindow);
    // Every neighbour slot is taken: offers one more for crystals; `onBought` runs once it is bought.
    virtual void OpenNotEnoughNeighbourSlots(std::function<void()> onBought);

    // The current checks' windows, or this form while there are no checks.
    static GameChecksWindows& Current();
    static std::string_view Name(NeedLevel feature);
};
