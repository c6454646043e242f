#pragma once
// The kinds of push channel the server's start-up answer can choose.

enum class SocketTypes {
    Redis = 1, // plain TCP with framed pushes
    Nchan = 2, // WebSocket pools
};
