#pragma once
// A player's stored settings ("flash"): the keys given replace those stored,
// the others stay.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class PlayerSettings {
public:
    PlayerSettings() = delete;

    static void Merge(Json& record, const Json& settings);
};

} // namespace devserver
