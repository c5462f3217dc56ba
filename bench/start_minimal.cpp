// The smallest Qt Widgets program: one window with one label, ended at its first paint. start_to_title is
// timed beside it.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace {

class end_after_first_paint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    end_after_first_paint filter;
    app.installEventFilter(&filter);
    QLabel label(QStringLiteral("Quorvel"));
    label.resize(632, 444);
    label.show();
    return QApplication::exec();
}
