/*
 * Gives lives back by the clock, so time away from the game counts too. m_timeStamp is when the
 * next life falls due; UpdateTimes grants the lives due and moves the stamp on by as many whole
 * periods. While lives are missing, OnUpdate checks this about once a second.
 */
#include "platform/lives/RynRecovery.h"

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "platform/bridge/NimJni.h"

using namespace Engine;

namespace {

constexpr int kFullNotification = 1000;

} // namespace

void RynRecovery::SetTimes(int times)
{
    times = std::max(times, 0);
    if (times != m_times) {
        // The stamp may be long past after a full spell, and would count as lives due. It is reset
        // while still full, so nothing is granted; StartCountDown then finds one period due and
        // moves it a whole period ahead.
        if (IsFull()) SetTimeStamp(GetNowTimeStamp());
        m_times = times;
        eventTimesChanged(times);
    }
    if (IsFull())
        StopCountDown();
    else
        StartCountDown();
}

void RynRecovery::SetTimeStamp(double timeStamp)
{
    timeStamp = std::min(timeStamp, GetNowTimeStamp() + kRecorveySecs);
    if (std::exchange(m_timeStamp, timeStamp) == timeStamp) return;
    UpdateTimes();
    // Sends the member, not the argument, because UpdateTimes may have moved it on.
    eventNextTimeStampChanged(m_timeStamp);
}

double RynRecovery::FullTimeStamp() const
{
    // With a maximum of 5 and 3 lives left, the fourth comes at the stamp and the fifth one period
    // later.
    return IsFull() ? 0 : m_timeStamp + kRecorveySecs * (kMaxTimes - m_times - 1);
}

int RynRecovery::GetCountDown() const
{
    return IsFull() ? 0 : std::max(TruncateToInt(m_timeStamp - GetNowTimeStamp()), 0) % kRecorveySecs;
}

double RynRecovery::GetNowTimeStamp() const
{
    return nowTimeStampDelegate ? nowTimeStampDelegate() : std::floor(Calendar::UnixNow());
}

void RynRecovery::StartCountDown()
{
    if (std::exchange(m_isCountingDown, true)) return;
    m_duration = 0;
    MoveToNextTimeStamp();
}

void RynRecovery::StopCountDown()
{
    m_isCountingDown = false;
    m_duration = 0;
}

void RynRecovery::UpdateTimes()
{
    const double periods = PeriodsDue();
    if (periods == 0) return;
    Gain(periods);
    MoveToNextTimeStamp();
}

void RynRecovery::MoveToNextTimeStamp()
{
    if (const double periods = PeriodsDue(); periods > 0) SetTimeStamp(m_timeStamp + periods * kRecorveySecs);
}

void RynRecovery::SetFullNotification() const
{
    const double delay = FullTimeStamp() - GetNowTimeStamp();
    if (IsFull() || delay <= 0) return;
    NimJni::SetNotification(
        "Your lives have been full, you can continue to play the games.", "", TruncateToInt(delay), kFullNotification);
}

void RynRecovery::OnStart()
{
    // Must be loaded before the stamp, since SetTimeStamp already adds the lives due to this
    // number.
    m_times = std::max(timesDelegate(), 0);
    SetTimeStamp(nextTimeStampDelegate());
    if (m_timeStamp < 1) SetTimeStamp(GetNowTimeStamp());
    UpdateTimes();
    if (!IsFull()) StartCountDown();
    NimJni::CancelNotification(kFullNotification);
}

void RynRecovery::OnUpdate()
{
    if (!m_isCountingDown) return;
    m_duration += Time::Delta();
    if (m_duration < 1) return;
    // Carries the rest over: 1.25 leaves 0.25 towards the next check.
    m_duration -= 1;
    UpdateTimes();
}

void RynRecovery::OnPause(bool isPaused)
{
    if (isPaused)
        SetFullNotification();
    else
        NimJni::CancelNotification(kFullNotification);
}

void RynRecovery::OnQuit()
{
    // SetFullNotification sets nothing when the lives are full, so an older notification has to be
    // cancelled first.
    NimJni::CancelNotification(kFullNotification);
    SetFullNotification();
}

void RynRecovery::Gain(double lives)
{
    SetTimes(TruncateToInt(m_times + lives));
}

double RynRecovery::PeriodsDue() const
{
    const double overdue = GetNowTimeStamp() - m_timeStamp;
    // Reaching the stamp already counts as one. With a period of 600 seconds, 0 to 599 overdue
    // give 1 and 600 gives 2, so the moved stamp lies after the present.
    return IsFull() || overdue < 0 ? 0 : std::floor(overdue / kRecorveySecs) + 1;
}
