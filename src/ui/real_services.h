#pragma once

#include <QElapsedTimer>
#include <random>

#include "foundation/services.h"

namespace quorvel {

class system_clock : public clock {
public:
    system_clock();
    double now() override;
    calendar_date today() override;

private:
    QElapsedTimer elapsed_;
};

class system_random : public random_source {
public:
    explicit system_random(clock& time);
    double uniform() override;
    void reseed_from_clock() override;

private:
    clock& time_;
    std::mt19937_64 engine_;
};

// Modal Qt message boxes over the window in front.
class message_box_dialogs : public dialogs {
public:
    bool yes_no(const std::string& title, const std::string& text, bool default_no) override;
    void inform(const std::string& title, const std::string& text) override;
    void warn(const std::string& title, const std::string& text) override;
};

} // namespace quorvel
