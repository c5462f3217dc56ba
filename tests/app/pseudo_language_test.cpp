// Every screen the catalogue opens, in the pseudo-language: each text a player sees must come from the
// catalogue (the pseudo-language brackets every text it holds) and must fit its control at the 40 % greater
// length a translation may need.
#include <QAbstractButton>
#include <QLabel>
#include <set>

#include "foundation/translation.h"
#include "support/real_screens.h"

namespace quorvel {
namespace {

using namespace testing;

// Screens whose texts are not in the catalogue yet: they are being reworked for keyboard and screen-reader
// use at the same time, and get their texts marked once that work has landed. The walk still opens them and
// prints what it finds; the change that marks them empties this list.
const std::set<screen_id> still_to_mark{
    screen_id::Multiple_Choice_form,
    screen_id::threeDM,
    screen_id::threeD4,
    screen_id::threeDS,
    screen_id::show_scores_form,
    screen_id::multple_choice_instructions_form,
    screen_id::no_solution_form,
    screen_id::grand_overview_form,
    screen_id::overview_form,
    screen_id::scoring_form,
    screen_id::why_play_form,
    screen_id::suggestions_form,
    screen_id::combat_instructions_form,
    screen_id::keyboard_help_form,
    screen_id::class_overview_form,
    screen_id::instructions_form, // its own texts are marked; its "Skip" comes from the tutorial window
};

bool has_letter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

std::string where(const QWidget& control) {
    return control.objectName().toStdString() + " \"" + control.property("text").toString().toStdString() +
           "\"";
}

// The room a control's text needs, in the control's own font, against the room it has.
bool fits(const QWidget& control, const QString& text) {
    const QFontMetrics metrics(control.font());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    QString shown = text;
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // A push button keeps a few pixels of frame and padding on each side.
    return metrics.horizontalAdvance(shown) + 8 <= control.width();
}

// What a screen shows now that is not translated, does not fit or is pushed out of the window, one line a
// control.
std::set<std::string> faults_of(const QWidget& window, bool bracketed = true) {
    std::set<std::string> faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window)) continue;
        // What stands beside a longer text (a face after a heading) is pushed along, but never out of the
        // window.
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!window.rect().contains(place))
            faults.insert("out of the window: " + (control->objectName().isEmpty()
                                                       ? std::string(control->metaObject()->className())
                                                       : where(*control)));
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else
            continue;
        // Numbers and signs are the same in every language.
        if (!has_letter(text)) continue;
        if (bracketed && (!text.startsWith(u'[') || !text.endsWith(u']')))
            faults.insert("not translatable: " + where(*control));
        else if (!fits(*control, text))
            faults.insert("does not fit: " + where(*control));
    }
    return faults;
}

class in_the_pseudo_language : public real_screens {
protected:
    void SetUp() override {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.player_names = {"Ann Lee", "Bob"};
        real_screens::SetUp();
    }
    void TearDown() override {
        real_screens::TearDown();
        use_language({}, {});
    }
    void check_every_screen(const std::string& language, bool bracketed);
};

// Opens every screen of the catalogue in the language and fails on each screen not still to mark that shows a
// fault; `bracketed` for the pseudo-language, whose every text is bracketed.
void in_the_pseudo_language::check_every_screen(const std::string& language, bool bracketed) {
    ASSERT_TRUE(use_language(language, {QUORVEL_BUILD_LOCALE_DIR}));
    int checked = 0;
    for (int code = 0; code <= static_cast<int>(screen_id::Good_bye_form); ++code) {
        const auto id = static_cast<screen_id>(code);
        if (!screens.has_screen(id)) continue;
        close_every_window();
        f.state.game_level = id == screen_id::instructions_form ? 1 : -1;
        screens.open(id);
        QWidget* window = screens.front();
        ASSERT_NE(window, nullptr) << name_of(id);
        ASSERT_EQ(window->objectName().toStdString(), name_of(id)) << "the catalogue opened another screen";
        std::set<std::string> faults = faults_of(*window, bracketed);
        // And again once its timers have run: a tutorial's later steps, the title's captions.
        tick_timers(*window, 300);
        if (window->isVisible()) faults.merge(faults_of(*window, bracketed));

        std::string all;
        for (const auto& fault : faults)
            all += "\n  " + fault;
        if (still_to_mark.contains(id)) {
            if (!faults.empty() && bracketed)
                std::cout << name_of(id) << " (texts still to mark):" << all << "\n";
            continue;
        }
        ++checked;
        EXPECT_TRUE(faults.empty()) << language << ", " << name_of(id) << ":" << all;
    }
    EXPECT_GE(checked, 5) << "fewer screens checked than are marked";
}

TEST_F(in_the_pseudo_language, every_text_of_every_screen_is_translatable_and_fits) {
    check_every_screen("pseudo", true);
}

// The pseudo-language's padding is narrow dots, so real words can run wider on screen than it does.
TEST_F(in_the_pseudo_language, every_screen_fits_in_german) {
    check_every_screen("de", false);
}

// The check itself: a text left out of the catalogue and a text too long for its control are both named.
TEST_F(in_the_pseudo_language, names_a_text_left_in_english_and_one_that_does_not_fit) {
    ASSERT_TRUE(use_language("pseudo", {QUORVEL_BUILD_LOCALE_DIR}));
    QWidget window;
    auto* english = new QLabel(QStringLiteral("Left in English"), &window);
    english->setObjectName(QStringLiteral("english_label"));
    auto* narrow = new QLabel(QString::fromUtf8(translate("Language")), &window);
    narrow->setObjectName(QStringLiteral("narrow_label"));
    narrow->setGeometry(0, 40, 20, 20);
    auto* roomy = new QLabel(QString::fromUtf8(translate("Language")), &window);
    roomy->setObjectName(QStringLiteral("roomy_label"));
    roomy->setGeometry(0, 80, 400, 40);
    auto* number = new QLabel(QStringLiteral("42"), &window);
    number->setObjectName(QStringLiteral("number_label"));
    english->adjustSize();
    EXPECT_EQ(faults_of(window),
              (std::set<std::string>{"does not fit: narrow_label \"[Ļáñğûáğé····]\"",
                                     "not translatable: english_label \"Left in English\""}));
}

} // namespace
} // namespace quorvel
