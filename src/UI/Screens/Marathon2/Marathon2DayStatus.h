#pragma once
// How a day of the weekly marathon's week track looks: taken, takeable now, or still to come.

enum class DayStatus {
    Passed = 0,
    Current = 1,
    Future = 2,
};
