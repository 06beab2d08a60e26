#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

// An interval timer: Interval 0 stops it, above 0 runs it with a Timer event each interval.
// Setting an interval restarts the period, so the first event comes a whole interval later.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent, int interval_ms = 0);
    int Interval() const { return interval_; }
    void setInterval(int ms);

signals:
    void Timer();

private:
    QTimer timer_;
    int interval_ = 0;
};

}  // namespace ui
