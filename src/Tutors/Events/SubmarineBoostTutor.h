#pragma once
// The first boost item met in a submarine run, from the third run on.

#include "Tutors/Events/SubmarineEventTutor.h"

#include <string>

class SubmarineBoostTutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_bst_tut";

    SubmarineBoostTutor();
    std::string ToString() const override { return "SubmarineBoostTutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {"sub_1_tut", "sub_2_tut"}); }

protected:
    void OnWindowOpen(AbstractWindow* win) override;
};
