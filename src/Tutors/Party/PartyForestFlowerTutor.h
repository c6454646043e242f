#pragma once
// The party forest's flower, explained once: the first flower that lands on
// its counter brings a line of the party host; tapping it away saves the
// tutorial. Outside a Hawaii party, or on a map without tutorials, it ends at
// once unsaved.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

class Item;
struct ItemCount;

class PartyForestFlowerTutor : public AbstractTutor {
public:
    static constexpr const char* KEY = "party_forest_flower_tut";
    static constexpr const char* HEAD = "head_party_host";
    static constexpr const char* LINE = "pforest_tut_flower";

    // Not saved as done (below 1).
    static bool NeedTutor();

    PartyForestFlowerTutor();
    std::string ToString() const override { return "PartyForestFlowerTutor"; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnDropFinish(const ItemCount& drop);

    std::shared_ptr<Item> _needItem;
    engine::Disposable _dropFinish;
    AliveGuard _alive;
};
