#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr int smallest_pixels = 6;

struct measure {
    int widest_word; // or the widest whole text, unwrapped
    int height;      // of the most wrapped lines, or of one line
};

measure measured(QFont& font, const QStringList& texts, QSize box, int px, bool wrap) {
    font.setPixelSize(px);
    const QFontMetrics m(font);
    measure out{0, 0};
    for (const QString& text : texts) {
        const QStringList words = wrap ? text.split(u' ', Qt::SkipEmptyParts) : QStringList{text};
        for (const QString& w : words)
            out.widest_word = std::max(out.widest_word, m.horizontalAdvance(w));
        out.height = std::max(out.height, wrap ? m.boundingRect(QRect(0, 0, box.width(), 10000),
                                                                  Qt::TextWordWrap, text)
                                                       .height()
                                               : m.height());
    }
    return out;
}

bool fits(const measure& m, QSize box) {
    return m.widest_word <= box.width() && m.height <= box.height();
}

int fitted_pixels(QFont font, const QStringList& texts, QSize box, int pixels, bool wrap) {
    if (pixels <= smallest_pixels) return smallest_pixels;
    const measure at_most = measured(font, texts, box, pixels, wrap);
    if (fits(at_most, box)) return pixels;

    // The answer lies in lo..hi; lo == smallest_pixels stands for "none above it fits". Sizes scale the text
    // about in proportion, so the first size tried is the one the measure at `pixels` points to; a guess is
    // seldom more than a size or two off, so the next tries walk from it toward the answer, and halving
    // finds the rest when it was far off.
    int lo = smallest_pixels, hi = pixels - 1;
    const double scale = std::min(double(box.width()) / std::max(at_most.widest_word, 1),
                                  double(box.height()) / std::max(at_most.height, 1));
    int next = std::clamp(static_cast<int>(std::lround(pixels * scale)), lo + 1, hi);
    int walks_left = 2;
    while (lo < hi) {
        const bool fit = fits(measured(font, texts, box, next, wrap), box);
        if (fit)
            lo = next;
        else
            hi = next - 1;
        if (lo >= hi) break;
        next = walks_left-- > 0 ? (fit ? lo + 1 : hi) : lo + (hi - lo + 1) / 2;
    }
    return lo;
}

std::function<void(const fit_request&)>& watcher() {
    static std::function<void(const fit_request&)> w;
    return w;
}

} // namespace

QFont fitted(QFont font, const QString& text, QSize box, int pixels, bool wrap) {
    return fitted(std::move(font), QStringList{text}, box, pixels, wrap);
}

QFont fitted(QFont font, const QStringList& texts, QSize box, int pixels, bool wrap) {
    if (watcher()) watcher()({font, texts, box, pixels, wrap});
    // Screens fit the same captions each time they open: one search per caption and run.
    static QHash<QString, int> known;
    const QString key = font.key() + u'|' + texts.join(u'\n') + u'|' + QString::number(box.width()) + u'x' +
                        QString::number(box.height()) + u'|' + QString::number(pixels) + (wrap ? u'w' : u'l');
    auto found = known.constFind(key);
    if (found == known.constEnd()) found = known.insert(key, fitted_pixels(font, texts, box, pixels, wrap));
    font.setPixelSize(*found);
    return font;
}

QFont fitted_size_by_size(QFont font, const QStringList& texts, QSize box, int pixels, bool wrap) {
    for (int px = pixels; px > smallest_pixels; --px)
        if (fits(measured(font, texts, box, px, wrap), box)) return font;
    font.setPixelSize(smallest_pixels);
    return font;
}

void watch_fits(std::function<void(const fit_request&)> w) {
    watcher() = std::move(w);
}

} // namespace quorvel
