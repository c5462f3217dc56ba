/*
 * Builds one screen's menu bar from the menu_copy chosen for its host kind: Game, then Options and
 * Settings when the copy has them, a bare Exit item on the bar, then Help. Bar menus are real
 * QMenus from the start. A submenu is kept in submenus_ as its title action plus item actions
 * owned by the bar, and its QMenu is made only when the menu holding it is about to show. Items
 * carry objectNames, so item() and apply() find them whether or not their submenu's window exists
 * yet. Choices write into the shared state and then leave the host for another screen or open one
 * over it, and grey_out_empty_submenus runs after building and after each apply.
 */
#include "navigation/game_menu_bar.h"

#include <QShortcut>
#include <algorithm>

#include "navigation/routing.h"
#include "ui/language_choice.h"
#include "ui/look.h"
#include "ui/quit_question.h"
#include "ui/window_size.h"

namespace quorvel {

namespace {

// Turns a name or caption kept as std::string in the menu copy into the QString Qt wants.
QString caption(const std::string& text) {
    return QString::fromStdString(text);
}

// The level group whose marks this screen keeps; the five-number screen and the others keep none.
int own_level_group(menu_host host) {
    // Groups 0 and 1 match sizes 0 and 1 of the size loop in build_game_menu (three and four
    // numbers). -1 matches no size, so no level item becomes checkable.
    switch (host) {
    case menu_host::threeDM:
        return 0;
    case menu_host::threeD4:
        return 1;
    default:
        return -1;
    }
}

} // namespace

// The menus are added in bar order, so the Exit item sits between Settings and Help. The greying
// runs last, once every item's enabled state is set. The native bar is turned off so the bar stays
// a widget inside the host window, where install() places it.
game_menu_bar::game_menu_bar(game_window& host, menu_host which, services& services_, options built)
    : QMenuBar(&host), host_(host), which_(which), s(services_), copy_(menu_copy_for(which)), built_(built) {
    setObjectName(QStringLiteral("menu_bar"));
    setNativeMenuBar(false);
    build_game_menu();
    if (copy_.has_options) build_options_menu();
    if (copy_.has_settings) build_settings_menu();
    // Exit is an action on the bar itself, not a menu: clicking it runs exit_game at once. Its
    // text is fixed, and only its objectName comes from the copy.
    QAction* exit = addAction(QStringLiteral("Exit"));
    exit->setObjectName(caption(copy_.exit_menu_name));
    connect(exit, &QAction::triggered, this, &game_menu_bar::exit_game);
    build_help_menu();
    grey_out_empty_submenus();
    // F10 opens the first menu, as in the desktop's other programs; Alt alone reaches the bar as well.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), &host), &QShortcut::activated, this,
            [this] { setActiveAction(actions().constFirst()); });
}

void game_menu_bar::grey_out_empty_submenus() {
    // A menu all of whose items are disabled is itself disabled, so a child is not led into a dead end. The
    // deepest submenus come last, so they are settled before the menus that hold them.
    const auto any_enabled = [](const auto& items) {
        return std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isEnabled(); });
    };
    // For example, if the Five Number Game's four levels are all disabled, its title is disabled
    // first. Should all three size titles end up disabled, Puzzle Game follows, because it was
    // added before them and so comes later in reverse order.
    for (auto it = submenus_.rbegin(); it != submenus_.rend(); ++it)
        if (!any_enabled(it->items)) it->title->setEnabled(false);
    // Bar menus are checked after all submenus, so a title just disabled counts as a disabled
    // item. This pass only ever disables.
    for (QMenu* menu : bar_menus_)
        if (!any_enabled(menu->actions())) menu->menuAction()->setEnabled(false);
}

// Call this after construction, once every menu exists, so sizeHint gives the bar's real height.
// For example, a body of 640 by 430 under a bar 24 high puts the body's top at 24 and fixes the
// host at 640 by 454.
QWidget* game_menu_bar::install(QSize body_size) {
    const int bar_height = sizeHint().height();
    setGeometry(0, 0, body_size.width(), bar_height);
    auto* body = new QWidget(&host_);
    body->setObjectName(QStringLiteral("body"));
    body->setGeometry(0, bar_height, body_size.width(), body_size.height());
    host_.setFixedSize(body_size.width(), body_size.height() + bar_height);
    return body;
}

// Searches every descendant of the bar. It finds items inside bar menus, items of submenus not yet
// shown (children of the bar itself) and each bar menu's own action, and returns null when no
// action has the name.
QAction* game_menu_bar::item(const char* name) const {
    return findChild<QAction*>(QLatin1String(name));
}

// The action belongs to the menu it is added to and shows there at once.
QAction* game_menu_bar::add_item(QMenu* menu, const std::string& name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(caption(name));
    return action;
}

// The action is parented to the bar and kept only in the submenu's list. It joins a QMenu when
// make_submenus_of builds that submenu's window.
QAction* game_menu_bar::add_item(submenu& menu, const std::string& name, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(caption(name));
    menu.items.push_back(action);
    return action;
}

// The menu and its bar action share the name, so item(), which looks only for actions, finds the
// bar entry. The aboutToShow connection builds the windows of the submenus directly inside this
// menu.
QMenu* game_menu_bar::add_bar_menu(const std::string& name, const QString& text) {
    QMenu* menu = addMenu(text);
    menu->setObjectName(caption(name));
    menu->menuAction()->setObjectName(caption(name));
    bar_menus_.push_back(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { make_submenus_of(menu); });
    return menu;
}

// Appends to the deque and returns a reference that stays valid as more submenus are added,
// because adding at a deque's end never moves existing elements. Each submenu is added after its
// parent, which is the order the greying pass depends on.
game_menu_bar::submenu& game_menu_bar::add_submenu(QMenu* parent, const std::string& name,
                                                   const QString& text) {
    return submenus_.emplace_back(submenu{add_item(parent, name, text), {}});
}

// Same as above, but the title becomes an item of another submenu one level deeper, as for the
// level lists inside Puzzle Game.
game_menu_bar::submenu& game_menu_bar::add_submenu(submenu& parent, const std::string& name,
                                                   const QString& text) {
    return submenus_.emplace_back(submenu{add_item(parent, name, text), {}});
}

void game_menu_bar::make_submenus_of(QMenu* menu) {
    // A screen's menus are seldom opened, and each menu is a window of its own, dearer to make and to destroy
    // than a dozen board controls, so a submenu's window waits until the menu holding it opens.
    for (submenu& sub : submenus_) {
        // Only submenus whose title sits in the menu now opening are built, and each only once:
        // shown stays set afterwards, so reopening the menu makes nothing new.
        if (sub.shown || !menu->actions().contains(sub.title)) continue;
        // Parented to the opening menu, so Qt destroys it with that menu. It takes the title's
        // text and objectName.
        sub.shown = new QMenu(sub.title->text(), menu);
        sub.shown->setObjectName(sub.title->objectName());
        sub.shown->addActions(QList<QAction*>(sub.items.begin(), sub.items.end()));
        sub.title->setMenu(sub.shown);
        QMenu* shown = sub.shown;
        // Its own submenus wait in turn for it to open: opening Game builds Puzzle Game's window,
        // and opening Puzzle Game builds the three level lists.
        connect(shown, &QMenu::aboutToShow, this, [this, shown] { make_submenus_of(shown); });
    }
}

// Passing null, or an action outside the group, clears every mark in it.
void game_menu_bar::mark_only(const std::vector<QAction*>& group, QAction* marked) {
    // Separate checkable items rather than an exclusive group, so the marks are drawn as check marks.
    for (QAction* a : group)
        a->setChecked(a == marked);
}

// Opens the screen above the host, which stays open beneath it, unlike leave_for.
void game_menu_bar::open_over(screen_id id) {
    s.screens.open(id);
}

// Builds Game: Puzzle Game with one level list per size, then Basic Warm-up Game with its four
// operations, then the Intermediate and Advanced items directly on the menu.
void game_menu_bar::build_game_menu() {
    QMenu* game = add_bar_menu(copy_.game_menu_name, QStringLiteral("Game"));
    submenu& puzzle = add_submenu(game, "normal_menu", QStringLiteral("Puzzle Game"));
    static const char* size_captions[] = {"Three Number Game", "Four Number Game", "Five Number Game"};
    static const char* size_menu_names[] = {"Three_game", "Four_game", ""};
    for (int size = 0; size < 3; ++size) {
        // The five-number list's name comes from the copy, so the empty third entry of
        // size_menu_names is never read.
        const std::string menu_name = size == 2 ? copy_.five_game_name : size_menu_names[size];
        submenu& levels = add_submenu(puzzle, menu_name, QLatin1String(size_captions[size]));
        for (int position = 0; position < 4; ++position) {
            // Each (size, position) pair becomes a level code. The item's name is the copy's group
            // name for that size plus "_" and the position, so each list's names end in _0 to _3.
            const int code = level_code_for(size, position);
            QAction* level = add_item(levels, copy_.level_group_names[size] + "_" + std::to_string(position),
                                      QStringLiteral("Level %1").arg(position + 1));
            // The probe runs on a copy, so whatever open_puzzle_level does to the state it is
            // given stays off the live state until the item is chosen. The item is enabled when
            // the screen that level would open can be opened.
            shared_state scratch = s.state;
            level->setEnabled(s.screens.can_open(open_puzzle_level(scratch, code)));
            // Only the levels of the host's own size get check marks, and apply() sets those marks
            // from menu_marks.level_item.
            if (size == own_level_group(which_)) {
                level->setCheckable(true);
                own_levels_.push_back(level);
            }
            connect(level, &QAction::triggered, this, [this, code] { choose_level(code); });
        }
    }

    // Every warm-up item needs the multiple-choice screen, so all of them are disabled when that
    // screen is not built.
    const bool warmup_built = s.screens.has_screen(screen_id::Multiple_Choice_form);
    submenu& basic = add_submenu(game, copy_.basic_menu_name, QStringLiteral("Basic Warm-up Game"));
    const QString operations[] = {QStringLiteral("Addition"), caption(copy_.subtraction_caption),
                                  QStringLiteral("Multiplication"), QStringLiteral("Division")};
    for (int i = 0; i < 4; ++i) {
        QAction* op = add_item(basic, "basic_warmup_menu_" + std::to_string(i), operations[i]);
        op->setEnabled(warmup_built);
        connect(op, &QAction::triggered, this, [this, i] {
            // Straight into the game: no operation choice, no tutorial, no sound.
            s.state.game_level = basic_warmup_code(i);
            host_.leave_for(screen_id::Multiple_Choice_form);
        });
    }
    QAction* intermediate = add_item(game, "intermediate_menu", caption(copy_.intermediate_caption));
    QAction* advanced = add_item(game, "advanced_menu", caption(copy_.advanced_caption));
    // Intermediate passes kind -1 and Advanced kind 0 to open_warmup_game, whose result is the
    // screen left for. Intermediate always plays Musica; Advanced plays it only when the copy says
    // so.
    for (auto [action, kind, musica] :
         {std::tuple{intermediate, -1, true}, std::tuple{advanced, 0, copy_.advanced_item_plays_musica}}) {
        action->setEnabled(warmup_built);
        connect(action, &QAction::triggered, this, [this, kind, musica] {
            const screen_id next = open_warmup_game(s.state, kind);
            if (musica) play_if_sound_on(s, sound::Musica);
            host_.leave_for(next);
        });
    }
}

// Options holds the game modes. mode_items_ keeps them in the order ten-problem, time trial,
// combat, and apply() indexes them in that order.
void game_menu_bar::build_options_menu() {
    QMenu* options = add_bar_menu("Options_menu", QStringLiteral("Options"));
    QAction* ten = add_item(options, copy_.ten_problem_name, QStringLiteral("Ten Problem Game"));
    QAction* trial = add_item(options, copy_.time_trial_name, caption(copy_.time_trial_caption));
    mode_items_ = {ten, trial};
    connect(ten, &QAction::triggered, this, [this, ten] { choose_mode(mode_item::ten_problem, ten); });
    connect(trial, &QAction::triggered, this, [this, trial] { choose_mode(mode_item::time_trial, trial); });
    // Combat is added only in copies that have it, and it stays disabled when the host was built
    // without it.
    if (copy_.has_combat) {
        QAction* combat = add_item(options, "combat_menu", QStringLiteral("Combat !  Two Player Game"));
        combat->setEnabled(built_.combat_built);
        mode_items_.push_back(combat);
        connect(combat, &QAction::triggered, this,
                [this, combat] { choose_mode(mode_item::combat, combat); });
    }
    for (QAction* a : mode_items_)
        a->setCheckable(true);
}

// Settings holds Sound, Hint Delay, Window Size, Language and Class Overview, in that order.
void game_menu_bar::build_settings_menu() {
    QMenu* settings = add_bar_menu("settings_menu", QStringLiteral("Settings"));
    submenu& sound_menu = add_submenu(settings, "sound_menu", QStringLiteral("Sound"));
    QAction* on = add_item(sound_menu, "sound_control_menu_0", QStringLiteral("On"));
    QAction* off = add_item(sound_menu, "sound_control_menu_1", QStringLiteral("Off"));
    // Index 0 is On and index 1 is Off; choose_sound and apply() both pick the mark by that index.
    sound_items_ = {on, off};
    for (QAction* a : sound_items_)
        a->setCheckable(true);
    connect(on, &QAction::triggered, this, [this] { choose_sound(true); });
    connect(off, &QAction::triggered, this, [this] { choose_sound(false); });

    submenu& delay = add_submenu(settings, "hint_delay_menu", QStringLiteral("Hint Delay"));
    for (int i = 0; i < hint_delay_items; ++i) {
        // Item 12 reads No Hint instead of a number of seconds. Every other item shows
        // hint_delay_for_item(i), the same value choose_hint_delay stores.
        const QString text =
            i == 12 ? QStringLiteral("No Hint") : QStringLiteral("%1 seconds").arg(hint_delay_for_item(i));
        QAction* a = add_item(delay, "second_menu_" + std::to_string(i), text);
        a->setCheckable(true);
        hint_items_.push_back(a);
        connect(a, &QAction::triggered, this, [this, i] { choose_hint_delay(i); });
    }

    submenu& size_menu = add_submenu(settings, "window_size_menu", look::text(window_size_title));
    for (std::size_t i = 0; i < window_size_items.size(); ++i) {
        const window_size_item& choice = window_size_items[i];
        QAction* a = add_item(size_menu, "window_size_menu_" + std::to_string(i), look::text(choice.caption));
        a->setCheckable(true);
        window_size_items_.push_back(a);
        // The chosen size is stored through keep_window_size and marked at once. The player is
        // then shown the window_size_next_start message under the window_size_title heading.
        connect(a, &QAction::triggered, this, [this, a, size = choice.size] {
            keep_window_size(size);
            mark_only(window_size_items_, a);
            s.ask.inform(std::string(window_size_title), std::string(window_size_next_start));
        });
    }
    // The kept size is read from the settings file only when a child opens the menu, not with every screen.
    connect(settings, &QMenu::aboutToShow, this, [this] {
        // kept_window_size() is used as an index into window_size_items_, so it must stay below
        // window_size_items.size().
        mark_only(window_size_items_, window_size_items_[static_cast<std::size_t>(kept_window_size())]);
    });

    build_language_menu(settings);

    // Enabled only when the class overview screen is built; it opens over the host.
    QAction* overview = add_item(settings, "class_overview_menu", QStringLiteral("Class Overview…"));
    overview->setEnabled(s.screens.has_screen(screen_id::class_overview_form));
    connect(overview, &QAction::triggered, this, [this] { open_over(screen_id::class_overview_form); });
}

void game_menu_bar::build_language_menu(QMenu* settings) {
    // TRANSLATORS: Settings menu: the submenu that lists the languages, each by its own name.
    submenu& menu = add_submenu(settings, "language_menu", QString::fromUtf8(translate("Language")));
    // An empty code means English and is looked for under "en", so an entry with that code is the
    // one checked while no catalogue is in use.
    const std::string in_use = language_in_use().empty() ? "en" : language_in_use();
    for (const auto& language : languages_offered()) {
        QAction* a =
            add_item(menu, "language_menu_" + language.code, QString::fromStdString(language.own_name));
        a->setCheckable(true);
        a->setChecked(language.code == in_use);
        // menu is captured by reference, and the deque keeps that reference valid. The marks move
        // before choose_language runs.
        connect(a, &QAction::triggered, this, [this, a, &menu, code = language.code] {
            mark_only(menu.items, a);
            choose_language(code);
        });
    }
}

void game_menu_bar::build_help_menu() {
    QMenu* help = add_bar_menu(copy_.help_menu_name, QStringLiteral("Help"));
    // Each Help screen item is enabled only when its screen is built, and it opens that screen
    // over the host.
    auto over = [this](QAction* a, screen_id id) {
        a->setEnabled(s.screens.has_screen(id));
        connect(a, &QAction::triggered, this, [this, id] { open_over(id); });
    };

    submenu& overview = add_submenu(help, "overview_menu", QStringLiteral("Overview"));
    over(add_item(overview, "grand_overview_menu", QStringLiteral("Grand Overview")),
         screen_id::grand_overview_form);
    over(add_item(overview, copy_.puzzle_overview_name, QStringLiteral("Puzzle Game Overview")),
         screen_id::overview_form);

    submenu& instructions = add_submenu(help, copy_.instructions_menu_name, QStringLiteral("Instructions"));
    over(add_item(instructions, copy_.puzzle_instructions_name, QStringLiteral("Puzzle Game")),
         screen_id::instructions_form);
    const QString warmup_captions[] = {QStringLiteral("Intermediate Multiple Choice Warm-up Game"),
                                       caption(copy_.advanced_instructions_caption)};
    // There are two tutorial items: 0 for the intermediate warm-up and 1 for the advanced one.
    // Each sets the matching tutorial code in the state before the tutorial screen opens.
    for (int i = 0; i < 2; ++i) {
        QAction* a = add_item(instructions, copy_.warmup_instructions_name + "_" + std::to_string(i),
                              warmup_captions[i]);
        a->setEnabled(s.screens.has_screen(screen_id::multple_choice_instructions_form));
        connect(a, &QAction::triggered, this, [this, i] {
            s.state.game_level = warmup_tutorial_code(i);
            // The warm-up screen makes way for its tutorial; the other screens stay open below it.
            if (which_ == menu_host::Multiple_Choice_form)
                host_.leave_for(screen_id::multple_choice_instructions_form);
            else
                open_over(screen_id::multple_choice_instructions_form);
        });
    }

    // over() enables the item when its screen is built. The check after it then disables the item
    // again on a host built without combat.
    if (copy_.has_combat_instructions) {
        QAction* combat =
            add_item(help, "combat_instructions_menu", QStringLiteral("Combat Game Instructions"));
        over(combat, screen_id::combat_instructions_form);
        // Its help tells the player to choose the Combat item, so it goes with that item.
        if (!built_.combat_built) combat->setEnabled(false);
    }
    over(add_item(help, "keyboard_help_menu", QStringLiteral("Playing with the keyboard")),
         screen_id::keyboard_help_form);
    over(add_item(help, copy_.scoring_menu_name, QStringLiteral("Scoring")), screen_id::scoring_form);
    over(add_item(help, "why_play_menu", QStringLiteral("Why Play?")), screen_id::why_play_form);
    over(add_item(help, copy_.tips_name, caption(copy_.tips_caption)), screen_id::suggestions_form);
    if (copy_.has_no_solution_item)
        over(add_item(help, "no_solution_menu", QStringLiteral("No Solution Explanation")),
             screen_id::no_solution_form);
    // About needs no screen, so it is always enabled; it shows a message box.
    QAction* about = add_item(help, "about_menu", QStringLiteral("About Quorvel"));
    connect(about, &QAction::triggered, this, [this] { s.ask.inform(about_title, about_text()); });
}

// Sets the check marks outright each time a screen opens. The combat locks and the greying only
// ever disable.
void game_menu_bar::apply(const menu_marks& marks) {
    // level_item indexes the host's own level items, so -1, or any value out of range, clears them
    // all.
    for (int i = 0; i < static_cast<int>(own_levels_.size()); ++i)
        own_levels_[static_cast<std::size_t>(i)]->setChecked(marks.level_item == i);
    // The first two mode items are always made together, so only the optional combat item needs a
    // size check.
    if (!mode_items_.empty()) {
        mode_items_[0]->setChecked(marks.ten_problem);
        mode_items_[1]->setChecked(marks.time_trial);
        if (mode_items_.size() > 2) mode_items_[2]->setChecked(marks.combat);
    }
    if (!sound_items_.empty()) mark_only(sound_items_, sound_items_[marks.sound_on ? 0 : 1]);
    for (int i = 0; i < static_cast<int>(hint_items_.size()); ++i)
        hint_items_[static_cast<std::size_t>(i)]->setChecked(marks.hint_delay_item == i);
    // While combat locks apply, the five-number list, the basic warm-up submenu and the
    // intermediate and advanced items are disabled by name. An item missing from this copy is
    // skipped.
    if (marks.combat_locks) {
        for (const std::string& name : {copy_.five_game_name, copy_.basic_menu_name,
                                        std::string("intermediate_menu"), std::string("advanced_menu")})
            if (QAction* a = item(name)) a->setEnabled(false);
    }
    // The no-solution help item exists only in copies with has_no_solution_item, and this is the
    // only item apply() can enable again.
    if (QAction* a = item("no_solution_menu")) a->setEnabled(marks.no_solution_item_enabled);
    // Run again so that any submenu or bar menu left with no enabled item after the locks is
    // greyed too.
    grey_out_empty_submenus();
}

void game_menu_bar::choose_level(int code) {
    // Here open_puzzle_level works on the live state rather than a copy, so its effect is kept as
    // the host leaves.
    host_.leave_for(open_puzzle_level(s.state, code));
}

void game_menu_bar::choose_mode(mode_item chosen, QAction* marked) {
    // The shared state records the mode for this host kind before the host reopens its own screen.
    quorvel::choose_mode(s.state, which_, chosen);
    mark_only(mode_items_, marked);
    host_.leave_for(host_.id()); // a new game with the new mode
}

// Only the state and the marks change; no screen is reopened.
void game_menu_bar::choose_sound(bool on) {
    s.state.sound_on = on;
    mark_only(sound_items_, sound_items_[on ? 0 : 1]);
}

void game_menu_bar::choose_hint_delay(int i) {
    s.state.hint_delay_seconds = hint_delay_for_item(i);
    mark_only(hint_items_, hint_items_[static_cast<std::size_t>(i)]);
}

// A declined quit question leaves everything as it was. Otherwise, copies that end at once set
// quiet_unload and quit, and the rest leave for the goodbye screen, whose Exit quits the same way.
void game_menu_bar::exit_game() {
    if (!ask_quit_question(s.ask)) return;
    if (copy_.exit_ends_at_once) {
        host_.quiet_unload = true;
        s.screens.quit();
        return;
    }
    host_.leave_for(screen_id::Good_bye_form);
}

} // namespace quorvel
