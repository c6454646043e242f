/*
 * Instantiates the JSON codec that covers both "id" and "#id".
 */
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<StaticCollectionItemCode>;
