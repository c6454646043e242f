/*
 * Applies a parsed answer's clock and new session key to the game-wide state; without a new key
 * the old one stays.
 */
#include "Network/Queries/BaseResponse.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"
#include "Game.h"

void BaseResponse::OnParsed(std::string_view, float parseTime)
{
    ParseTime = parseTime;
    GameTime::UpdateFromServer(TimeStamp);
    if (Fstssk) {
        Game::SessionKey = *Fstssk;
    }
}

template struct engine::json::RecordCodec<BaseResponse>;
