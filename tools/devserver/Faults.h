#pragma once
// The misbehaviour tests ask of the next answer (or of every answer, sticky).

#include <string>

namespace devserver {

struct Faults {
    int DelayMs = 0;             // wait this long before answering
    bool Drop = false;           // close the connection without an answer
    unsigned Status = 0;         // answer with this HTTP status instead
    bool Malformed = false;      // answer with a line that is not valid JSON
    bool SequenceError = false;  // refuse the request as out of sequence ("Err seq"), running nothing
    bool WrongSessionKey = false; // answers carry a session key other than the player's
    std::string RequiredVersion; // answers name this as the lowest accepted app version
};

} // namespace devserver
