#pragma once

#include <string>

namespace quorvel {

struct calendar_date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// mm-dd-yyyy, as score records write it.
std::string format_date(calendar_date date);

} // namespace quorvel
