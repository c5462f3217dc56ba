#include "ui/real_services.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <chrono>

namespace quorvel {

system_clock::system_clock() {
    elapsed_.start();
}

double system_clock::now() {
    return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

calendar_date system_clock::today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

system_random::system_random(clock& time) : time_(time) {
    reseed_from_clock();
}

double system_random::uniform() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void system_random::reseed_from_clock() {
    // The wall clock varies between runs; the monotonic clock varies between reseeds within a run.
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto since_start = static_cast<std::uint64_t>(time_.now() * 1e9);
    std::seed_seq seed{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                       static_cast<std::uint32_t>(since_start)};
    engine_.seed(seed);
}

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon icon, const std::string& title,
                                     const std::string& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton default_button) {
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(default_button);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool message_box_dialogs::yes_no(const std::string& title, const std::string& text, bool default_no) {
    return show_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    default_no ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

void message_box_dialogs::inform(const std::string& title, const std::string& text) {
    show_box(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void message_box_dialogs::warn(const std::string& title, const std::string& text) {
    show_box(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace quorvel
