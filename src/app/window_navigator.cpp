/*
 * Opens screens through their registered factories and keeps at most one visible window for each
 * id. open brings a visible window to the front, or builds a new one when the window is gone or
 * hidden. open_afresh first closes the visible copy quietly, then opens it again. An id with no
 * factory falls back to the welcome screen.
 */
#include "app/window_navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "ui/game_window.h"

namespace quorvel {

screen_id window_navigator::resolve(screen_id id) const {
    return factories_.contains(id) ? id : screen_id::welcome_form;
}

void window_navigator::open(screen_id id) {
    id = resolve(id);
    const auto found = factories_.find(id);
    if (found == factories_.end()) return;
    // open_screens_ holds QPointers, so a screen deleted on close reads as null here and is built
    // anew; operator[] adds an empty entry for an id never opened.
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
    QWidget* open_copy = open_screens_[resolve(id)];
    if (open_copy && open_copy->isVisible()) {
        // The flag is set before close() so the screen already has it while it closes.
        if (auto* screen = qobject_cast<game_window*>(open_copy)) screen->quiet_unload = true;
        open_copy->close();
    }
    open(id);
}

bool window_navigator::can_open(screen_id id) const {
    // A screen that is not built leads only to the welcome screen, which is no way into it.
    return factories_.contains(id);
}

bool window_navigator::is_open(screen_id id) const {
    const auto found = open_screens_.find(id);
    return found != open_screens_.end() && found->second && found->second->isVisible();
}

void window_navigator::quit() {
    QCoreApplication::exit(0);
}

} // namespace quorvel
