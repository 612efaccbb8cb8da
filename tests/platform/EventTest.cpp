/*
 * Checks who an Event calls, and in what order, when subscriptions change between raises, during a
 * raise, or because the subscriber was destroyed. Listeners append to a shared log, so one
 * comparison covers both the order and the absence of extra calls. Subscribers are held as
 * pointers; a plain listener has to outlive its subscription, while a component is dropped from
 * the event when it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/Event.h"
#include "platform/TestComponents.h"
#include "platform/World.h"

using namespace Platform;

namespace {

std::vector<std::string> g_log;

struct Listener {
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { g_log.push_back(name + ":" + std::to_string(v)); }
    void UnsubscribeSelf(int v) {
        g_log.push_back(name + " leaves:" + std::to_string(v));
        // Removes the very entry being called, so the raise has to go on to the later subscribers
        // without skipping one.
        event->Unsubscribe<&Listener::UnsubscribeSelf>(this);
    }
    void SubscribeOther(int v);
    Listener* other = nullptr;
};

void Listener::SubscribeOther(int v) {
    g_log.push_back(name + " adds:" + std::to_string(v));
    event->Subscribe<&Listener::OnValue>(other);
}

struct IHear {
    virtual ~IHear() = default;
    virtual void Hear(int) = 0;
};

// IHear is a second base, so a pointer to it need not equal the pointer to the component. The
// event has to recognise the owner through either.
class ComponentListener : public Component, public IHear {
public:
    void Hear(int) override { ++calls; }
    void OnValue(int) { ++calls; }
    int calls = 0;
};

TEST(Event, OrderRemovalAndNoSubscribers) {
    g_log.clear();
    Event<int> e;
    e.Raise(1);  // nobody listens: nothing happens
    EXPECT_FALSE(e.HasSubscribers());
    Listener a{"a"}, b{"b"};
    e.Subscribe<&Listener::OnValue>(&a);
    e.Subscribe<&Listener::OnValue>(&b);
    e.Subscribe<&Listener::OnValue>(&a);  // twice: called twice
    e.Raise(2);
    // The order a, b, a becomes a, b. Removing the first entry instead would log "b:3" before
    // "a:3".
    e.Unsubscribe<&Listener::OnValue>(&a);  // removes the latest one
    e.Raise(3);
    e.Unsubscribe<&Listener::OnValue>(&b);
    e.Unsubscribe<&Listener::OnValue>(&b);  // not subscribed any more: no effect
    e.Raise(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:2", "b:2", "a:2", "a:3", "b:3", "a:4"}));
}

TEST(Event, ChangesFromInsideAHandler) {
    g_log.clear();
    Event<int> e;
    Listener quitter{"q", &e}, adder{"add", &e}, late{"late", &e}, after{"after", &e};
    adder.other = &late;
    e.Subscribe<&Listener::UnsubscribeSelf>(&quitter);
    e.Subscribe<&Listener::SubscribeOther>(&adder);
    e.Subscribe<&Listener::OnValue>(&after);
    e.Raise(1);
    // "late" joined during the raise: called from the next raise on.
    e.Raise(2);
    // The adder subscribes "late" in both raises, but only the entry from the first is called in
    // the second, so "late:2" appears once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"q leaves:1", "add adds:1", "after:1", "add adds:2", "after:2",
                                               "late:2"}));
}

TEST(Event, HandlerUnsubscribingALaterOneStopsIt) {
    g_log.clear();
    // Static because the handler below captures nothing and has no other way to reach the event
    // and the victim.
    static Event<int>* s_event;
    static Listener* s_victim;
    Event<int> e;
    Listener victim{"victim"};
    s_event = &e;
    s_victim = &victim;
    e.Subscribe([](int) { s_event->Unsubscribe<&Listener::OnValue>(s_victim); });
    e.Subscribe<&Listener::OnValue>(&victim);
    e.Raise(1);
    // The victim was subscribed when the raise began, but removal counts at once, even for a
    // handler whose turn has not come.
    EXPECT_TRUE(g_log.empty());
}

TEST(Event, DestroyedOwnerIsNeverCalled) {
    TestTypes::Register();
    TestTypes::RegisterOnce<ComponentListener>("Tests.ComponentListener");
    World world;
    GameObject* go = world.CreateGameObject("l");
    auto* l = go->AddComponent<ComponentListener>();
    Event<int> e;
    e.Subscribe<&ComponentListener::OnValue>(l);
    e.Raise(1);
    EXPECT_EQ(l->calls, 1);
    world.Destroy(go);
    // Destroy only marks the object; this call removes it, and from here on the component pointer
    // must not be used.
    world.FlushDestroyed();
    e.Raise(2);  // would touch freed memory under ASan if called
    EXPECT_FALSE(e.HasSubscribers());

    // The same through an interface the component implements.
    GameObject* go2 = world.CreateGameObject("l2");
    IHear* ear = go2->AddComponent<ComponentListener>();
    e.Subscribe<&IHear::Hear>(ear);
    world.Destroy(go2);
    world.FlushDestroyed();
    e.Raise(3);
    EXPECT_FALSE(e.HasSubscribers());
}

}  // namespace
