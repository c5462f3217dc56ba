/*
 * Checks the class overview window and the child progress window it opens. A shared fixture of
 * fake services supplies the bundle the window reads, and write_class_log fills that bundle's
 * score log before a form is built. Every test that looks at the view first calls finish_reading,
 * which waits for the read that construction or a refresh starts off the window thread. Only then
 * do the tests inspect the sorted and filtered table model, the status label and the buttons. Save
 * prompts take file names from a queue in the fake dialogs, one per prompt, and an empty queue
 * acts as a cancel. The last tests reach the overview from the game's Settings menu and from the
 * --class-overview start option.
 */
#include "class_overview/class_overview_form.h"

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "app/real_game.h"
#include "app/start_options.h"
#include "class_fixture.h"
#include "class_overview/child_progress_form.h"
#include "support/real_screens.h"

namespace quorvel {
namespace {

using namespace testing;

// Every test gets fresh fake services and one form slot, so no window or clock setting carries
// over between tests.
class overview_window : public ::testing::Test {
protected:
    // Pins the fake clock to class_today before any form exists, so "days ago", the period filter
    // and the offered export name are fixed. The name checked later,
    // class-overview-2026-12-13.csv, comes from this date.
    void SetUp() override { f.time.date = class_today; }
    // Closes every top-level window, including progress windows opened as children, so none of
    // them survives into the next test.
    void TearDown() override { close_every_window(); }

    // Builds the form on the fixture's bundle, shows it and blocks until the read is done.
    // Assigning to `form` destroys any earlier window first.
    class_overview_form& open() {
        form = std::make_unique<class_overview_form>(f.bundle);
        form->show();
        form->finish_reading();
        return *form;
    }
    // Reads column 0 through the view's model, so the names come back in the current sort and
    // filter order rather than in the overview's own order.
    std::vector<std::string> names_shown() const {
        std::vector<std::string> names;
        auto* model = form->class_table->model();
        for (int r = 0; r < model->rowCount(); ++r)
            names.push_back(model->index(r, 0).data().toString().toStdString());
        return names;
    }
    // The log path the fake services give the form. Tests either fill it with write_class_log or
    // leave it absent.
    std::filesystem::path log_file() const { return f.log.file(); }

    fake_services f;
    std::unique_ptr<class_overview_form> form;
};

// The form is built without open(), so the state right after construction is visible: reading() is
// already true, the progress bar is shown and refresh is disabled.
TEST_F(overview_window, reads_the_log_off_the_window_thread_then_shows_the_class_sorted_by_a_header) {
    write_class_log(log_file());
    form = std::make_unique<class_overview_form>(f.bundle);
    EXPECT_TRUE(form->reading());
    EXPECT_FALSE(form->reading_bar->isHidden());
    EXPECT_FALSE(form->refresh_button->isEnabled());
    form->finish_reading();
    EXPECT_TRUE(form->reading_bar->isHidden());
    EXPECT_EQ(names_shown(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    // The fixture log holds three lines that cannot be parsed. They are counted in the status
    // line, and the other records still load.
    EXPECT_EQ(form->status_label->text().toStdString(), "3 lines could not be read.");

    // Best first, as a click on the header twice sorts it.
    form->class_table->sortByColumn(static_cast<int>(overview_column::trend), Qt::DescendingOrder);
    // Descending trend order puts up before flat before down: Bob is up, Ann is flat and Cy is
    // down.
    EXPECT_EQ(names_shown(), (std::vector<std::string>{"Bob", "Ann", "Cy"}));
    const auto* model = form->class_table->model();
    // Column 9 is Trend, the tenth title of the CSV header. Its accessible text gives the word and
    // the sign, so a screen reader says "up (+)" instead of just an arrow.
    EXPECT_EQ(model->headerData(9, Qt::Horizontal, Qt::AccessibleTextRole).toString().toStdString(), "Trend");
    EXPECT_EQ(model->index(0, 9).data(Qt::AccessibleTextRole).toString().toStdString(), "up (+)");
}

TEST_F(overview_window, filters_by_name_period_and_game_as_the_teacher_types) {
    write_class_log(log_file());
    open();
    // Only Bob's name holds a "b". The filter applies while the text is typed, with no extra step.
    form->name_filter->setText(QStringLiteral("b"));
    EXPECT_EQ(names_shown(), std::vector<std::string>{"Bob"});
    form->name_filter->clear();
    // With the week period, Cy stays in the table with 0 games rather than dropping out. Row 2 is
    // Cy in name order.
    form->period_box->setCurrentIndex(0); // the last 7 days
    EXPECT_EQ(form->class_table->model()->index(2, 1).data().toString(), QStringLiteral("0"));
    // The game is chosen by its caption in the box. The overview behind the table reflects the
    // choice, and Cy's older warm-ups no longer count.
    form->game_box->setCurrentIndex(form->game_box->findText(QStringLiteral("Addition Warm-up")));
    EXPECT_EQ(form->overview().children[2].games, 0); // Cy's warm-ups are older than a week
}

// The window does not watch the log: a record appended by another writer shows only after refresh
// starts a new read. Dee then sorts in by name.
TEST_F(overview_window, reads_again_on_refresh_what_other_games_appended) {
    write_class_log(log_file());
    open();
    // Appends in binary mode with format_record, so the new line has the same bytes a game would
    // write.
    std::ofstream(log_file(), std::ios::app | std::ios::binary)
        << format_record({"Dee", "12-13-2026", 9, true, 400, 15});
    EXPECT_EQ(names_shown().size(), 3u);
    click(*form, "refresh_button");
    EXPECT_TRUE(form->reading());
    form->finish_reading();
    EXPECT_EQ(names_shown(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Dee"}));
}

// First half: with no log, the table is empty, the status names the missing path, the file is not
// created and CSV export is disabled. Second half: every action that could touch the file runs,
// namely refresh, both exports and a child's progress CSV. Then the log's bytes and modification
// time must be unchanged.
TEST_F(overview_window, shows_an_empty_class_with_the_reason_and_never_creates_or_writes_the_log) {
    open();
    EXPECT_TRUE(names_shown().empty());
    EXPECT_NE(form->status_label->text().toStdString().find("There is no score log at"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(log_file()));
    EXPECT_FALSE(form->export_csv_button->isEnabled());
    // Drops the window before the log is written, so no read of the first form overlaps the second
    // half.
    form.reset();

    write_class_log(log_file());
    const std::string before = read_bytes(log_file());
    const auto written = std::filesystem::last_write_time(log_file());
    // The three names answer the three save prompts in the order the buttons are clicked: class
    // CSV, class PDF, then Bob's CSV.
    f.ask.files = {(f.folder / "class.csv").string(), (f.folder / "class.pdf").string(),
                   (f.folder / "bob.csv").string()};
    open();
    click(*form, "refresh_button");
    form->finish_reading();
    click(*form, "export_csv_button");
    click(*form, "export_pdf_button");
    // Row 1 is Bob in name order, which matches the third queued name, bob.csv.
    form->class_table->setCurrentIndex(form->class_table->model()->index(1, 0));
    click(*form, "progress_button");
    // The progress window is created as a child of the overview form, which is how findChild
    // locates it.
    auto* progress = form->findChild<child_progress_form*>();
    ASSERT_NE(progress, nullptr);
    QTest::mouseClick(progress->export_csv_button, Qt::LeftButton);
    EXPECT_EQ(read_bytes(log_file()), before);
    EXPECT_EQ(std::filesystem::last_write_time(log_file()), written);
}

// Both exports write to the path the save prompt returns, not to the name it offers.
TEST_F(overview_window, saves_the_table_as_csv_and_pdf_in_the_file_chosen) {
    write_class_log(log_file());
    open();
    f.ask.files = {(f.folder / "class.csv").string(), (f.folder / "class.pdf").string()};
    click(*form, "export_csv_button");
    click(*form, "export_pdf_button");
    ASSERT_EQ(f.ask.shown.size(), 2u);
    EXPECT_EQ(f.ask.shown[0].text, "class-overview-2026-12-13.csv"); // the name offered
    const std::string csv = read_bytes(f.folder / "class.csv");
    // Rows end in CRLF, so the header is the text before the first "\r\n". Its ten titles follow
    // the column order.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Name,Games,Last played,Days ago,Latest game,Level and "
                                               "mode,Rank,Best score,Average of last 10,Trend");
    // Four newlines: one for the header and one for each of the three children.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
    // A valid PDF file begins with the "%PDF-" signature.
    EXPECT_EQ(read_bytes(f.folder / "class.pdf").substr(0, 5), "%PDF-");
}

// not_a_folder is a plain file, so a path under it cannot be created. The form must warn, leave
// that file untouched, keep the table and let the next prompt save elsewhere.
TEST_F(overview_window, a_file_that_cannot_be_written_is_told_and_the_table_stays_to_save_elsewhere) {
    write_class_log(log_file());
    open();
    write_bytes(f.folder / "not_a_folder", "x");
    f.ask.files = {(f.folder / "not_a_folder" / "class.csv").string(), (f.folder / "class.csv").string()};
    click(*form, "export_csv_button");
    ASSERT_EQ(f.ask.shown.size(), 2u);
    // Prompt 0 was the save dialog; prompt 1 is the warning that follows the failed write.
    EXPECT_EQ(f.ask.shown[1].type, scripted_dialogs::kind::warn);
    EXPECT_NE(f.ask.shown[1].text.find("not_a_folder/class.csv could not be written"), std::string::npos);
    EXPECT_EQ(read_bytes(f.folder / "not_a_folder"), "x");
    EXPECT_EQ(names_shown().size(), 3u);
    click(*form, "export_csv_button");
    EXPECT_TRUE(std::filesystem::exists(f.folder / "class.csv"));
    // With the queue empty, the scripted save prompt returns no file. The last dialog shown is
    // that prompt itself, so no warning followed the cancel.
    f.ask.files.clear();
    click(*form, "export_csv_button"); // cancelled: nothing said
    EXPECT_EQ(f.ask.shown.back().type, scripted_dialogs::kind::save_file);
}

// Return on a selected row does the same as the progress button. Row 1 is Bob.
TEST_F(overview_window, return_on_a_row_opens_the_childs_chart_and_its_figures) {
    write_class_log(log_file());
    open();
    form->class_table->setFocus();
    form->class_table->setCurrentIndex(form->class_table->model()->index(1, 0));
    QTest::keyClick(form->class_table, Qt::Key_Return);
    auto* progress = form->findChild<child_progress_form*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle().toStdString(), "Quorvel / Progress of Bob");
    // The chart may be null when its module does not load. The streamed message then says why the
    // test stopped.
    ASSERT_NE(progress->chart, nullptr) << "the chart module did not load";
    EXPECT_EQ(progress->chart->accessibleName().toStdString(), "Chart of the scores of Bob");
    // One table row for each of Bob's 20 games. Row 10, column 5 holds the promotion note for that
    // game.
    EXPECT_EQ(progress->progress_table->rowCount(), 20);
    EXPECT_EQ(progress->progress_table->item(10, 5)->text().toStdString(), "Promoted from NOVICE to PLAYER");
    EXPECT_EQ(progress->ranks_label->text().toStdString(),
              "4 Numbers Puzzle: Highest rank reached: VETERAN (ten problems)");
}

// chart_data_of splits a child's series by level and mode. The three points become three series:
// level 1 ten-problem, level 2 ten-problem and level 1 time trial, in that order.
TEST(progress_chart, draws_one_line_a_level_and_mode_with_the_promotions_marked) {
    // Only the name is set; the other fields keep their defaults.
    child_progress progress{.name = "Kim"};
    progress_series puzzle{.kind = game_kind::three_numbers};
    // The first two points share a date. same_day = 1 marks the second as the later game of that
    // day.
    puzzle.points = {{.date = {2026, 12, 1}, .game_level = 1, .score = 700},
                     {.date = {2026, 12, 1}, .game_level = 2, .score = 800, .promoted = true, .same_day = 1},
                     {.date = {2026, 12, 2}, .game_level = 1, .time_trial = true, .score = 300}};
    progress.series = {puzzle};
    const chart_data data = chart_data_of(progress);
    ASSERT_EQ(data.series.size(), 3u);
    EXPECT_EQ(data.series[1].name.toStdString(), "3 Numbers Puzzle, Level 2, ten problems");
    EXPECT_EQ(data.series[2].name.toStdString(), "3 Numbers Puzzle, Level 1, time trial");
    EXPECT_TRUE(data.series[1].points[0].promoted);
    EXPECT_FALSE(data.series[0].points[0].promoted);
    // Two games of one day stand apart, in the order played.
    EXPECT_LT(data.series[0].points[0].when_ms, data.series[1].points[0].when_ms);
    EXPECT_LT(data.series[1].points[0].when_ms, data.series[2].points[0].when_ms);
}

using overview_in_the_game = real_screens;

// The real_screens fixture runs the true screen manager. The state marks the tutorial as seen and
// the no-solution rule as explained, so threeDM opens directly at level 1.
TEST_F(overview_in_the_game, settings_class_overview_opens_it_over_the_game) {
    f.state.game_level = 1;
    f.state.puzzle_tutorial_seen = f.state.no_solution_explained = true;
    screens.open(screen_id::threeDM);
    ASSERT_EQ(front(), "threeDM");
    auto* item = screens.front()->findChild<QAction*>(QStringLiteral("class_overview_menu"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text().toStdString(), "Class Overview…");
    item->trigger();
    EXPECT_EQ(front(), "class_overview_form");
    // The overview opens on top, and the game screen below it stays open.
    EXPECT_TRUE(screens.is_open(screen_id::threeDM));
    // Closed while it reads, the window stops its read at once: the log may go before the window's deferred
    // deletion does.
    auto* overview = qobject_cast<class_overview_form*>(screens.front());
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(overview->reading());
    overview->close();
    EXPECT_FALSE(overview->reading());
}

// Parses the start option, then runs a real game whose log path is in a temporary folder. The
// overview must be the only visible window, and closing the last window must end the program.
TEST(class_overview_option, opens_the_overview_alone_and_closing_it_ends_the_program) {
    const char* words[] = {"--class-overview"};
    const std::vector<std::string> arguments(words, words + 1);
    EXPECT_TRUE(read_start_options(arguments, nullptr).class_overview);

    temp_dir dir;
    {
        real_game game{dir / "math.txt"};
        game.open_class_overview();
        std::vector<std::string> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.push_back(w->objectName().toStdString());
        // Only visible top-level widgets are listed, so hidden screens the game may have built do
        // not count.
        EXPECT_EQ(shown, std::vector<std::string>{"class_overview_form"});
        EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
        QApplication::setQuitOnLastWindowClosed(false); // the tests go on
        close_every_window();
    }
    // Opening the overview alone only reads, so the log file is never created.
    EXPECT_FALSE(std::filesystem::exists(dir / "math.txt"));
}

} // namespace
} // namespace quorvel
