/*
 * Joins the three fields into one line, as in "a | host:80".
 */
#include "User/Sockets/UserSocketSettings.h"

std::string UserSocketSettings::ToString() const
{
    return Id + " | " + Host + ":" + std::to_string(Port);
}
