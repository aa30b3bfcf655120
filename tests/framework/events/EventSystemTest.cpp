/*
 * Checks who hears a message, in what order, and what happens when the set of listeners changes
 * mid-delivery. Listeners join the shared bus on construction and append a letter to the fixture's
 * record, so the order of calls can be read as a string. Deliver sends once, then takes the record
 * and leaves it empty for the next round.
 */
#include "framework/events/EventSystem.h"

#include "support/EngineTest.h"

namespace Zeltor {
namespace {

constexpr auto kMessage = eGameMessage::NewDayRefresh;

/// Writes its letter into a shared record, then does whatever the test wants.
struct Listener : Object {
    Listener(std::string& record, char letter) : record(record), letter(letter) { Join(); }

    bool Join() { return EventSystem::S().Register(kMessage, this, &Listener::Hear); }
    void Leave() { EventSystem::S().UnRegister(kMessage, this, &Listener::Hear); }
    void Hear()
    {
        record += letter;
        // Emptied before it runs, so a callback that sends the message again does not call itself
        // without end.
        if (then) std::exchange(then, nullptr)();
    }

    std::string& record;
    char letter;
    std::function<void()> then;
};

class EventSystemTest : public Testing::EngineTest {
protected:
    std::string Deliver()
    {
        EventSystem::S().Send(kMessage);
        return std::exchange(m_record, {});
    }

    std::string m_record;
};

TEST_F(EventSystemTest, HandsTheKeyAndThePayloadToThoseWhoWantThem)
{
    EventSystem& bus = EventSystem::S();
    bus.Register(
        kMessage, this, [&](int key, const Args& args) { m_record += std::to_string(key + args.Get<int>(0)); });
    bus.Register(kMessage, this, [&](const Args& args) { m_record += args.Get<std::string>(1); });

    EXPECT_FALSE(bus.Send(ePropertyMessage::ChangeCoin));
    EXPECT_TRUE(bus.Send(kMessage, {3, "!"}));
    EXPECT_EQ(m_record, "1060!");
}

TEST_F(EventSystemTest, RefusesADuplicateButTakesAListenerBackAtTheEnd)
{
    Listener a(m_record, 'A');
    const Listener b(m_record, 'B');
    EXPECT_FALSE(a.Join());
    EXPECT_TRUE(Logged("Already Register Same Event:NewDayRefresh"));
    EXPECT_EQ(Deliver(), "AB");

    a.Leave();
    EXPECT_TRUE(a.Join());
    EXPECT_EQ(Deliver(), "BA");
}

TEST_F(EventSystemTest, ListenersComeAndGoDuringADelivery)
{
    Listener a(m_record, 'A');
    Listener b(m_record, 'B');
    auto c = std::make_unique<Listener>(m_record, 'C');
    const Listener d(m_record, 'D');
    std::optional<Listener> e;
    // A changes the list while it is being walked: B and the destroyed C, not yet reached, stay
    // silent, while E, added at the end, is still heard in this same delivery.
    a.then = [&] {
        a.Leave();
        b.Leave();
        c.reset();
        e.emplace(m_record, 'E');
    };

    EXPECT_EQ(Deliver(), "ADE");
    EXPECT_EQ(Deliver(), "DE");
}

TEST_F(EventSystemTest, ANestedDeliveryEndsFirstAndAnExceptionReachesTheSender)
{
    Listener a(m_record, 'A');
    const Listener b(m_record, 'B');
    // The outer A is followed by the whole inner delivery, A and B, and only then by the outer B.
    a.then = [] { EventSystem::S().Send(kMessage); };
    EXPECT_EQ(Deliver(), "AABB");

    a.then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Deliver(), std::runtime_error);
    // The throw skips the exchange in Deliver, so the record still holds A; B was never reached.
    EXPECT_EQ(m_record, "A");
}

} // namespace
} // namespace Zeltor
