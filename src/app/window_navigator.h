#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "foundation/services.h"

namespace quorvel {

// Builds the screens by id. Each screen is a top-level window deleted when it closes. A screen that is open
// already is brought to the front instead of opened twice; a screen that closed itself to restart opens anew.
class window_navigator : public navigator {
public:
    using factory = std::function<QWidget*(services&)>;

    void attach(services& s) { services_ = &s; }
    void add(screen_id id, factory make) { factories_[id] = std::move(make); }

    void open(screen_id id) override;
    void open_afresh(screen_id id) override;
    bool can_open(screen_id id) const override;
    bool has_screen(screen_id id) const override { return factories_.contains(id); }
    bool is_open(screen_id id) const override;
    void quit() override;

    // The last screen opened, for tests and for main.
    QWidget* front() const { return front_; }

private:
    // The screen itself when it can be built, else the welcome screen.
    screen_id resolve(screen_id id) const;

    services* services_ = nullptr;
    std::map<screen_id, factory> factories_;
    std::map<screen_id, QPointer<QWidget>> open_screens_;
    QPointer<QWidget> front_;
};

} // namespace quorvel
