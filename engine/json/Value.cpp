/*
 * Holds the explicit instantiation that sources including Value.h link against.
 */
#include "engine/json/Value.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;
