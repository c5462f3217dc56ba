#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorvel {

// The largest font up to `pixels` in which every word of `text` fits the width of `box` and, with `wrap`, the
// wrapped lines fit its height (without, one line does); 6 pixels when no size above 6 fits. Each size tried
// loads that size of the font, the dearest part of opening a screen the first time, so the search measures
// at `pixels`, scales to the size that should fit, looks beside it and halves what is left; a result is kept
// for the rest of the run.
QFont fitted(QFont font, const QString& text, QSize box, int pixels, bool wrap = false);

// The largest such font in which every one of `texts` fits: captions that must share a size.
QFont fitted(QFont font, const QStringList& texts, QSize box, int pixels, bool wrap = false);

// The same answer found one size at a time from `pixels` down: the reference that `fitted` must agree with.
QFont fitted_size_by_size(QFont font, const QStringList& texts, QSize box, int pixels, bool wrap = false);

// Sees every fit the screens ask for, when set; tests collect them to check each against the reference.
struct fit_request {
    QFont font;
    QStringList texts;
    QSize box;
    int pixels;
    bool wrap;
};
void watch_fits(std::function<void(const fit_request&)> watcher);

} // namespace quorvel
