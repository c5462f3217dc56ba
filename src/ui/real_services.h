#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <memory>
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

// The box message_box_dialogs shows, built but not yet shown: over the window in front, at least wide enough
// for its title and the title bar's buttons (`title_bar_room`).
inline constexpr int title_bar_room = 150;
std::unique_ptr<QMessageBox> make_message_box(QMessageBox::Icon icon, const std::string& title,
                                              const std::string& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton default_button);

// Modal Qt message boxes over the window in front.
class message_box_dialogs : public dialogs {
public:
    bool yes_no(const std::string& title, const std::string& text, bool default_no) override;
    void inform(const std::string& title, const std::string& text) override;
    void warn(const std::string& title, const std::string& text) override;
    std::optional<std::string> save_file(const std::string& title, const std::string& suggested,
                                         const std::string& kind) override;
};

} // namespace quorvel
