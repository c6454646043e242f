/*
 * Instantiates the chat message codec; the mapping stays in the header for derived messages to
 * extend.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ChatMessageServer>;
