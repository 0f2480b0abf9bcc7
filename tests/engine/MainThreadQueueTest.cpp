// The main-thread queue: posted from worker threads, run in order on the frame that drains it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/MainThreadMailbox.h"
#include "engine/MainThreadQueue.h"

using namespace engine;

namespace {

TEST(MainThreadQueue, WorkFromOtherThreadsRunsOnTheDrainingThreadInEachPostersOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 500;
    // The workers do not touch these lists themselves. They only post work that does, and that
    // work runs on the draining thread, so the lists and allOnMain need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.Post([&, t, i] {
                    // The thread number and the counter are captured by value, because the
                    // worker's loop has moved on, or ended, by the time this runs.
                    seen[t].push_back(i);
                    allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                });
        });
    // Drain returns how many items it ran. The loop ends at 4 x 500 = 2000, so a lost item would
    // keep the test from finishing.
    int ran = 0;
    // Drain while the workers are still posting, as the frame loop would.
    while (ran < kThreads * kEach) ran += queue.Drain();
    for (auto& w : workers) w.join();
    EXPECT_EQ(queue.Drain(), 0);
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        // The size is asserted first because the loop below indexes up to it.
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    // The item posted by the first one is not counted. Work that posts itself again therefore
    // cannot keep a single Drain going for ever.
    EXPECT_EQ(queue.Drain(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(queue.Empty());
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AFailingItemLosesNothingPostedAfterIt) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([] { throw std::runtime_error("bad"); });
    queue.Post([&] { order.push_back(3); });
    // The first item has run and the exception reaches the caller, with the third still waiting.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    // This drain runs only the third item. Neither the first nor the failing one is repeated.
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(MainThreadQueue, TheEngineDrainsItsQueueEveryFrameOrAnotherWhenGivenOne) {
    Engine engine;
    int own = 0, other = 0;
    // Joining at once ensures the work is posted before the check that it has not run.
    std::thread([&] { engine.MainThread().Post([&] { ++own; }); }).join();
    EXPECT_EQ(own, 0);  // nothing runs off the frame
    engine.RunFrames(1);
    EXPECT_EQ(own, 1);
    MainThreadQueue service;
    engine.SetMainThreadQueue(&service);
    service.Post([&] { ++other; });
    engine.RunFrames(1);
    EXPECT_EQ(other, 1);
}

TEST(MainThreadMailbox, NoWorkRunsOnceItsOwnerWent) {
    auto queue = std::make_unique<MainThreadQueue>();
    // The three posts add 1, 10 and 100, so a wrong total would tell which of them ran.
    int ran = 0;
    MainThreadMailbox::Poster post;
    {
        MainThreadMailbox box(*queue);
        post = box.MakePoster();
        std::thread([&] { post([&] { ++ran; }); }).join();  // still waiting when the owner goes
    }
    std::thread([&] { post([&] { ran += 10; }); }).join();  // posted after the owner went
    // The post made while the owner lived is still in the queue and counts as one item, though its
    // work is skipped. The later post did not enter the queue at all.
    EXPECT_EQ(queue->Drain(), 1);
    EXPECT_TRUE(queue->Empty());
    EXPECT_EQ(ran, 0);
    queue.reset();  // and the queue with it: a late post touches nothing
    std::thread([&] { post([&] { ran += 100; }); }).join();
    EXPECT_EQ(ran, 0);
}

TEST(MainThreadMailbox, WorkPostedWhileItsOwnerLivesRunsAtTheNextDrain) {
    MainThreadQueue queue;
    MainThreadMailbox box(queue);
    int ran = 0;
    // The poster is moved into the thread's function, while the box stays alive past the drain,
    // which is what lets the work run.
    std::thread([post = box.MakePoster(), &ran] { post([&ran] { ++ran; }); }).join();
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
