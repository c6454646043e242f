#include "Network/Logs/ServerLogs.h"

void ServerLogs::SocketConnect()
{
    SocketConnected();
}

void ServerLogs::SocketDisconnect(std::int32_t type)
{
    SocketDisconnected(type);
}
