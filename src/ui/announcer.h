#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quorvel {

// Has the screen reader speak what changed on a screen, once, in the order the screen shows it.
//
// Tried with Orca 43 and Qt 6.4 under AT-SPI: Orca speaks a notification as it shows, whichever control has
// the focus. It says nothing when a label's text changes, when an alert event is raised or an alert shows, or
// when text is added to a field that does not have the focus; and a focused control's new name or description
// reaches it without the text (Qt sends the object instead), which it cannot read. So the announcer is an
// empty, unseen notification that takes what is said as its name and shows again.
//
// Orca reads a notification's name when the event arrives, and a new one cuts the last one short: everything
// said in one turn of the event loop is spoken as one notification, sentences in the order they were said.
// Orca also drops what arrives before a new window's activation (the opening problem of a puzzle screen was
// never read), so while the window is not active the notice waits for its activation, a second at most.
class announcer : public QWidget {
    Q_OBJECT
public:
    explicit announcer(QWidget* parent);

    // A whole sentence (or several), spoken after the click or tick that said it has been handled.
    void say(const QString& sentence);

    // What the notice shows to the accessibility bus: the last text said, once the window could take it.
    QString shown_text() const { return accessibleName(); }

Q_SIGNALS:
    void spoken(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak_pending();
    void show_held();

    QStringList pending_;
    QString held_;
    bool hold_timer_running_ = false;
};

} // namespace quorvel
