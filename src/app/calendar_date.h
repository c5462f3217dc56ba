/*
 * A plain year, month and day, each zero until set.
 */
#pragma once

namespace quorvel {

struct calendar_date {
    int year = 0;
    int month = 0;
    int day = 0;
};

} // namespace quorvel
