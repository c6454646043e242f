#pragma once
// The estate restorer's arrival tutorial. Least form: only its done flag,
// read from the player's setting; the tutorial itself comes with its own issue.

#include <string_view>

class RestorerTutor {
public:
    static constexpr std::string_view KEY = "estate2_restorer_tutor";

    // True once the restorer tutorial has been done.
    static bool WasTutor();
};
