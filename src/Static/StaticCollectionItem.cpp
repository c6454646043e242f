/*
 * Instantiates the JSON codec for the id mapping declared in the header.
 */
#include "Static/StaticCollectionItem.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<StaticCollectionItem>;
