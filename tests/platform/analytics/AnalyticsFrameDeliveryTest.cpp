// Delivery without a thread (as in a browser page): the frame loop drives it, one step a frame,
// and no step waits for the sink.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "TestSupport.h"
#include "platform/World.h"

namespace {

using AnalyticsTesting::AnalyticsTest;
using AnalyticsTesting::Count;
using AnalyticsTesting::TinyCollector;
using ::testing::HasSubstr;

std::vector<int> Counts(const std::vector<nlohmann::ordered_json>& events) {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(e["params"]["n"].get<int>());
    return out;
}

std::vector<int> Counts(const std::vector<Platform::AnalyticsEvent>& events) {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(std::get<std::int32_t>(*e.params.Find("n")));
    return out;
}

class AnalyticsFrameDelivery : public AnalyticsTest {
protected:
    Config Framed(Config c) const {
        c.delivery = Config::Delivery::Frames;
        c.batchSize = 2;
        return c;
    }
};

TEST_F(AnalyticsFrameDelivery, TheFrameLoopDeliversBatchByBatchInOrder) {
    ASSERT_TRUE(Client::Open(Framed(FileConfig())));
    for (int n = 0; n < 5; ++n) Client::ReportEvent("tick", Count(n));
    // Full batches asked for a delivery; without a frame nothing has moved.
    EXPECT_TRUE(Delivered().empty());

    Platform::World world;
    TestSupport::StepFrame(world);  // the first batch: handed over and answered at once
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{0, 1}));
    TestSupport::StepFrames(world, 3);  // each frame takes the answer and hands over the next
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Client::Queued().empty());

    // A part batch waits for a flush, like the thread's.
    Client::ReportEvent("tick", Count(5));
    TestSupport::StepFrames(world, 3);
    EXPECT_EQ(Delivered().size(), 5u);
    Client::SendBufferedEvents();
    TestSupport::StepFrames(world, 2);
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(AnalyticsFrameDelivery, FailedBatchesAreRetriedAfterTheirDelayAndArriveOnce) {
    TinyCollector collector({503, 503, 200});
    ASSERT_TRUE(Client::Open(Framed(HttpConfig(collector.Url("/collect?key=SECRET-KEY-42")))));
    for (int n = 0; n < 5; ++n) Client::ReportEvent("tick", Count(n));
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();

    EXPECT_EQ(collector.requests().size(), 5u);  // the first batch twice refused, then three
    EXPECT_EQ(Counts(collector.Accepted()), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(Logged("analytics: delivery failing").size(), 1u);
    EXPECT_THAT(Logged("analytics: delivery failing").front(), HasSubstr("HTTP 503"));
    EXPECT_EQ(Logged("analytics: delivery works again").size(), 1u);
    for (const auto& line : AllLogged()) EXPECT_THAT(line, ::testing::Not(HasSubstr("SECRET"))) << line;
}

TEST_F(AnalyticsFrameDelivery, CloseMakesALastAttemptAndKeepsWhatDidNotGo) {
    // A sink that answers at once takes everything at Close, a retry delay notwithstanding.
    ASSERT_TRUE(Client::Open(Framed(FileConfig())));
    for (int n = 0; n < 3; ++n) Client::ReportEvent("tick", Count(n));
    Client::Close();
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{0, 1, 2}));

    // One that cannot deliver leaves the events queued for the next run.
    const std::string url = "http://127.0.0.1:" + std::to_string(AnalyticsTesting::ClosedPort()) + "/collect";
    ASSERT_TRUE(Client::Open(Framed(HttpConfig(url))));
    for (int n = 3; n < 6; ++n) Client::ReportEvent("tick", Count(n));
    Client::Close();
    ASSERT_TRUE(Client::Open(FileConfig()));
    EXPECT_EQ(Counts(Client::Queued()), (std::vector<int>{3, 4, 5}));
}

}  // namespace
