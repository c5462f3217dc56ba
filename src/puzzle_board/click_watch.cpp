#include "puzzle_board/click_watch.h"

#include <QMouseEvent>

namespace quorvel {

click_watch::click_watch(QWidget* control, std::function<void()> on_click, mark_rules rules)
    : QObject(control), control_(control), on_click_(std::move(on_click)), rules_(std::move(rules)) {
    control_->installEventFilter(this);
}

void click_watch::show_mark() {
    if (rules_.mark) rules_.mark->setVisible(state_.shown());
}

bool click_watch::eventFilter(QObject*, QEvent* event) {
    const auto inside = [this](QEvent* e) {
        return control_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (!control_->isVisibleTo(control_->window())) return true;
        if (rules_.place) rules_.place();
        state_.press(!rules_.may_click || rules_.may_click());
        if (rules_.mark) rules_.mark->raise();
        show_mark();
        return true;
    case QEvent::MouseMove:
        state_.move(inside(event));
        show_mark();
        return true;
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // The click handler's first act is to hide its own mark.
        const bool click = state_.release(inside(event));
        show_mark();
        if (click && control_->isVisibleTo(control_->window())) on_click_();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quorvel
