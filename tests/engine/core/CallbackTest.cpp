/*
 * Checks that references, delegates and events survive the end of the objects they name, even when
 * a running callback causes it. Counter is the usual target, and its total shows which calls
 * arrived.
 */
#include "engine/core/Args.h"
#include "engine/core/Error.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Take(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, EmptiesWithItsTargetAndThenThrows)
{
    auto counter = std::make_unique<Counter>();
    const Engine::Ref<Counter> ref = *counter;
    const Engine::Ref<Object> base = ref;
    EXPECT_EQ(base.Get(), counter.get());
    // The new counter is made before the old one is destroyed, and the reference must empty rather
    // than pass to it.
    counter = std::make_unique<Counter>();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Add(1), Error);
}

TEST(Delegate, IsEqualByOwnerAndMethod)
{
    using Call = Delegate<void(int)>;
    Counter one;
    Counter other;
    EXPECT_EQ(Call(&one, &Counter::Add), Call(&one, &Counter::Add));
    EXPECT_NE(Call(&one, &Counter::Add), Call(&one, &Counter::Take));
    EXPECT_NE(Call(&one, &Counter::Add), Call(&other, &Counter::Add));
}

TEST(Delegate, EndsWithItsOwnerAndSurvivesBeingClearedFromInside)
{
    auto owner = std::make_unique<Counter>();
    Delegate<std::string()> call;
    call = {owner.get(), [&, text = std::string(100, 'x')] {
                // This destroys the lambda's own holder while it runs. The text is too long to be
                // stored inside the string object, so reading it afterwards shows whether the
                // captures were kept alive.
                call = nullptr;
                return text;
            }};
    EXPECT_EQ(call().size(), 100u);

    call = {owner.get(), [] { return std::string("called"); }};
    owner.reset();
    // With its owner gone the call does nothing and returns a default value.
    EXPECT_EQ(call(), "");
}

TEST(Delegate, MayDestroyTheOwnerThatHoldsIt)
{
    struct Holder : Object {
        Delegate<std::string()> call;
    };
    auto holder = std::make_unique<Holder>();
    holder->call = {holder.get(), [&, text = std::string(100, 'x')] {
                        holder.reset();
                        return text;
                    }};
    EXPECT_EQ(holder->call(), std::string(100, 'x'));
}

TEST(Event, ListenersMayChangeWhileItIsRaised)
{
    Counter removed;
    Counter added;
    Counter kept;
    auto destroyed = std::make_unique<Counter>();
    Event<int> event;
    // Runs first and changes the list under the raise: the removed and destroyed listeners are
    // skipped, and the added one waits for the next raise. The three left are this one, the added
    // one and the last.
    event.Add(&kept, [&](int) {
        event.Remove({&removed, &Counter::Add});
        event.AddOnce({&added, &Counter::Add});
        destroyed.reset();
    });
    event.Add(&removed, &Counter::Add);
    event.Add(destroyed.get(), &Counter::Add);
    event.Add(&kept, &Counter::Add);

    event(1);
    EXPECT_THAT((std::array{removed.total, added.total, kept.total}), ElementsAre(0, 0, 1));
    EXPECT_EQ(event.Count(), 3);
}

TEST(Event, MayBeDestroyedByAListener)
{
    Counter later;
    auto event = std::make_unique<Event<int>>();
    event->Add(&later, [&](int) { event.reset(); });
    event->Add(&later, &Counter::Add);
    (*event)(1);
    EXPECT_EQ(later.total, 0);
}

TEST(Args, GivesBackExactlyTheTypeThatWasPutIn)
{
    const Engine::Args args{"title", 3, std::string_view("view")};
    EXPECT_EQ(args.Get<std::string>(0), "title");
    EXPECT_EQ(args.Get<std::string>(2), "view");
    // The value was put in as an int, so asking for a float gives the fallback and no conversion.
    EXPECT_EQ(args.GetOr<float>(1, 7), 7);
    EXPECT_EQ(args.Find<int>(-1), nullptr);
    EXPECT_THROW(args.Get<int>(3), Error);
}

} // namespace
