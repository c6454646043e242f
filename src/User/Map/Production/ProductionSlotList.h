#pragma once
// Rules over a list of production slots that buildings and the production
// component of story objects share, whatever kind of slot the list holds.

#include "User/Map/Production/UserMapObjectSlotAbstract.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class ProductionSlotList {
public:
    ProductionSlotList() = delete;

    // The running slot with the least time left; the earlier one on a tie.
    template <class Slot>
    static Slot* LeastTimeLeft(const std::vector<std::shared_ptr<Slot>>& slots)
    {
        Slot* least = nullptr;
        for (const auto& slot : slots) {
            if (slot->HasContract() && slot->TimeLeft() > 0 && (least == nullptr || slot->TimeLeft() < least->TimeLeft())) {
                least = slot.get();
            }
        }
        return least;
    }

    // Moves every running slot but `skipped` earlier by `seconds`, never below 0.
    template <class Slot>
    static void PullForward(
        const std::vector<std::shared_ptr<Slot>>& slots, const UserMapObjectSlotAbstract& skipped, std::int64_t seconds)
    {
        for (const auto& slot : slots) {
            if (slot.get() != &skipped && slot->IsRunning()) {
                slot->Time = std::max<std::int64_t>(0, slot->Time - seconds);
            }
        }
    }

    // Puts the emptied slot at the end of the queue and numbers all slots 1..n
    // in list order; false, with nothing moved, when the list lacks it.
    template <class Slot>
    static bool MoveToEnd(std::vector<std::shared_ptr<Slot>>& slots, const UserMapObjectSlotAbstract& emptied)
    {
        auto found = std::find_if(slots.begin(), slots.end(), [&emptied](const auto& slot) { return slot.get() == &emptied; });
        if (found == slots.end()) {
            return false;
        }
        auto moved = *found;
        slots.erase(found);
        slots.push_back(std::move(moved));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i]->Id = static_cast<int>(i) + 1;
        }
        return true;
    }

    template <class Slot, class Keep>
    static void CopyWhere(const std::vector<std::shared_ptr<Slot>>& slots, std::vector<std::shared_ptr<Slot>>& into, Keep keep)
    {
        into.clear();
        std::copy_if(slots.begin(), slots.end(), std::back_inserter(into), [&keep](const auto& slot) { return keep(*slot); });
    }

    template <class Slot, class Match>
    static Slot* FirstWhere(const std::vector<std::shared_ptr<Slot>>& slots, Match match)
    {
        auto found = std::find_if(slots.begin(), slots.end(), [&match](const auto& slot) { return match(*slot); });
        return found != slots.end() ? found->get() : nullptr;
    }
};
