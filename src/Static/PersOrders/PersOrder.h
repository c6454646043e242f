#pragma once
// One character who places orders ("guestorders.json"): an id and a code.

#include "Static/StaticCollectionItemCode.h"

#include <string>

class PersOrder : public StaticCollectionItemCode {
public:
    // "guest_order_{id}", the key of its name.
    std::string NameKey() const;
    // The localised name.
    std::string Name() const;
};

ENGINE_JSON_RECORD(PersOrder);

template <>
struct MergeMembers<PersOrder> {
    static constexpr std::string_view Name = "PersOrder";
    static constexpr auto Members = MergeMembers<StaticCollectionItemCode>::Members;
};
