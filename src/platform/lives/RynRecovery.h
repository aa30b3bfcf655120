#pragma once

#include "platform/bridge/CurrentComponent.h"

/// The countdown of lives: one comes back every five minutes of the wall clock until there are ten, and a notification
/// tells a player who has left when that will be. Whoever stores the count sets the suppliers before it starts, and may
/// set it back from inside its events. Times are Unix seconds.
class RynRecovery : public CurrentComponent<RynRecovery> {
public:
    static constexpr int kMaxTimes = 10;
    static constexpr int kRecorveySecs = 300;

    int Times() const { return m_times; }
    /// At least 0; the upper limit is the store's business.
    void SetTimes(int times);
    bool IsFull() const { return m_times >= kMaxTimes; }
    void PlusOne() { Gain(1); }
    void MinusOne() { Gain(-1); }
    void SetFull() { SetTimes(kMaxTimes); }

    /// When the next life comes: never more than a period away.
    double TimeStamp() const { return m_timeStamp; }
    void SetTimeStamp(double timeStamp);
    /// When the last missing one does; 0 when none is missing.
    double FullTimeStamp() const;
    /// Whole seconds until the next life.
    int GetCountDown() const;
    double GetNowTimeStamp() const;

    void StartCountDown();
    void StopCountDown();
    /// Grants the lives that have come due.
    void UpdateTimes();
    void MoveToNextTimeStamp();
    void SetFullNotification() const;

    Engine::Delegate<int()> timesDelegate;
    Engine::Delegate<double()> nextTimeStampDelegate;
    /// Without one, the calendar is the clock.
    Engine::Delegate<double()> nowTimeStampDelegate;
    Engine::Event<int> eventTimesChanged;
    Engine::Event<double> eventNextTimeStampChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    void Gain(double lives);
    /// The periods that have ended since the time stamp, the one that it stands for included.
    double PeriodsDue() const;

    float m_duration = 0;
    bool m_isCountingDown = false;
    int m_times = 0;
    double m_timeStamp = 0;
};
