#include "app/window_navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "navigation/routing.h"
#include "ui/game_window.h"

namespace quorvel {

screen_id window_navigator::resolve(shared_state& state, screen_id id) const {
    while (!factories_.contains(id) && id != screen_id::welcome_form)
        id = stand_in_for(state, id);
    return id;
}

void window_navigator::open(screen_id id) {
    id = resolve(services_->state, id);
    const auto found = factories_.find(id);
    if (found == factories_.end()) return;
    QWidget* screen = open_screens_[id];
    if (!screen || !screen->isVisible()) {
        screen = found->second(*services_);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        open_screens_[id] = screen;
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    front_ = screen;
}

void window_navigator::open_afresh(screen_id id) {
    shared_state scratch = services_->state;
    QWidget* open_copy = open_screens_[resolve(scratch, id)];
    if (open_copy && open_copy->isVisible()) {
        if (auto* screen = qobject_cast<game_window*>(open_copy)) screen->quiet_unload = true;
        open_copy->close();
    }
    open(id);
}

bool window_navigator::can_open(screen_id id) const {
    shared_state scratch = services_->state;
    const screen_id reached = resolve(scratch, id);
    return factories_.contains(reached) &&
           (reached != screen_id::welcome_form || id == screen_id::welcome_form);
}

void window_navigator::quit() {
    QCoreApplication::exit(0);
}

} // namespace quorvel
