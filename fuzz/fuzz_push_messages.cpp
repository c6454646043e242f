// Arbitrary bytes from a push channel as the player's state receives them: the
// TCP stream cut into frames by the frame reader, each frame handed to the
// player's push channels, and the whole input as one WebSocket text. A pushed
// answer is applied to a fresh player as the client applies it. A crash, a
// read out of bounds or an escaping exception is a fault.

#include "FuzzGame.h"

#include "Network/Sockets/PushFrameReader.h"
#include "User/Sockets/UserSockets.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UserSockets& sockets = *FuzzGame::FreshPlayer().Sockets;
    UserSockets::SetEnabled();
    PushFrameReader reader;
    for (const auto& frame : reader.Read(std::span<const std::uint8_t>(data, size)).Frames) {
        sockets.OnDataBytesReceive(frame);
    }
    sockets.OnDataStringReceive(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
