/*
 * Backs the game's clock, random source and dialogs with Qt and the standard library. system_clock
 * counts seconds from its own construction with a monotonic timer and reads today's date from the
 * local calendar. system_random draws from a 64-bit Mersenne Twister seeded from the wall clock
 * and from that clock. message_box_dialogs shows each question, notice and file chooser modally
 * over the active window, each inside the life of a box_open object.
 */
#include "ui/real_services.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <chrono>

namespace quorvel {

system_clock::system_clock() {
    elapsed_.start();
}

double system_clock::now() {
    // Converts nanoseconds to seconds: 1.5e9 nanoseconds elapsed gives 1.5.
    return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

calendar_date system_clock::today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

system_random::system_random(clock& time) : time_(time) {
    // Seeding here lets uniform() be called straight after construction.
    reseed_from_clock();
}

double system_random::uniform() {
    // Draws a value in [0, 1).
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void system_random::reseed_from_clock() {
    // The wall clock varies between runs; the monotonic clock varies between reseeds within a run.
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto since_start = static_cast<std::uint64_t>(time_.now() * 1e9);
    // The wall count's 64 bits are split into low and high words, but only the low 32 bits of the
    // nanoseconds since start are kept; seed_seq spreads the three words over the engine's whole
    // state.
    std::seed_seq seed{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                       static_cast<std::uint32_t>(since_start)};
    engine_.seed(seed);
}

std::unique_ptr<QMessageBox> make_message_box(QMessageBox::Icon icon, const std::string& title,
                                              const std::string& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton default_button) {
    auto box =
        std::make_unique<QMessageBox>(icon, QString::fromStdString(title), QString::fromStdString(text),
                                      buttons, QApplication::activeWindow());
    box->setDefaultButton(default_button);
    // A box sizes itself to its text, and a short text ("Quorvel", "Version 2.8 64 bit") leaves the title bar
    // too narrow for its title ("Abo… orvel"). The title in bold, with room for the bar's own buttons, sets
    // the least width.
    QFont title_font = box->font();
    title_font.setBold(true);
    // A title 120 pixels wide in bold asks for a box at least 270 wide.
    const int least_width = QFontMetrics(title_font).horizontalAdvance(box->windowTitle()) + title_bar_room;
    // The spacer takes a new row spanning every column, so it widens the box without moving its
    // parts; a box whose layout is not a grid keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(least_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon icon, const std::string& title,
                                     const std::string& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton default_button) {
    const auto box = make_message_box(icon, title, text, buttons, default_button);
    // exec blocks until the box closes and returns the button pressed; the box is deleted when
    // `box` goes out of scope.
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

} // namespace

bool message_box_dialogs::yes_no(const std::string& title, const std::string& text, bool default_no) {
    const box_open open(*this);
    // default_no picks which button Enter presses; any result but Yes gives false.
    return show_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    default_no ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

void message_box_dialogs::inform(const std::string& title, const std::string& text) {
    const box_open open(*this);
    show_box(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void message_box_dialogs::warn(const std::string& title, const std::string& text) {
    const box_open open(*this);
    show_box(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> message_box_dialogs::save_file(const std::string& title,
                                                          const std::string& suggested,
                                                          const std::string& kind) {
    const box_open open(*this);
    const QString file =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                     QString::fromStdString(suggested), QString::fromStdString(kind));
    // An empty name means the chooser was cancelled, and the caller gets no value.
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

} // namespace quorvel
