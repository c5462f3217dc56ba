#include "ui/translated.h"

#include <QFontInfo>

#include "ui/caption_fit.h"

namespace quorvel {

namespace {

// The room a push button leaves its caption inside its frame and padding.
constexpr QSize button_padding{8, 4};

} // namespace

void shrink_to_fit(QLabel& label) {
    label.setFont(fitted(label.font(), label.text(), label.contentsRect().size(),
                         QFontInfo(label.font()).pixelSize(), label.wordWrap()));
}

void shrink_to_fit(QAbstractButton& button) {
    button.setFont(fitted(button.font(), button.text(), button.size() - button_padding,
                          QFontInfo(button.font()).pixelSize()));
}

void size_to_text_within(QLabel& label, int widest) {
    label.adjustSize();
    if (label.width() <= widest) return;
    label.resize(widest, label.height());
    shrink_to_fit(label);
}

} // namespace quorvel
