#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"

namespace {

using AnalyticsTesting::AnalyticsTest;
using AnalyticsTesting::Count;
using AnalyticsTesting::TinyCollector;
using Answer = TinyCollector::Reply;
using Request = TinyCollector::Request;
using ::testing::HasSubstr;
using ::testing::Not;

std::size_t EventsIn(const Request& r) { return nlohmann::json::parse(r.body)["events"].size(); }

// What a collector that drops repeated ids keeps: the first copy of each, in arrival order.
std::vector<int> Kept(const TinyCollector& collector) {
    std::vector<int> out;
    std::set<std::string> seen;
    for (const auto& e : collector.Accepted())
        if (seen.insert(e["id"].get<std::string>()).second) out.push_back(e["params"]["n"].get<int>());
    return out;
}

std::vector<int> Upto(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(i);
    return out;
}

class CollectorFaults : public AnalyticsTest {
protected:
    void ExpectNoAddressLogged() const {
        for (const auto& line : AllLogged()) {
            EXPECT_THAT(line, Not(HasSubstr("SECRET"))) << line;
            EXPECT_THAT(line, Not(HasSubstr("127.0.0.1"))) << line;
        }
    }
};

// Each fault comes twice at first and once more later; every event still arrives, once after
// dropping repeats, in the order reported, and the address with its key is never logged.
TEST_F(CollectorFaults, EveryEventArrivesOnceInOrderWhateverTheCollectorDoes) {
    const struct {
        const char* what;
        Answer fault;
        double timeoutSeconds;
    } cases[] = {
        {"server error", {500, {}, 0}, 10},
        {"busy with Retry-After", {429, "Retry-After: 0\r\n", 0}, 10},
        {"service unavailable", {503, {}, 0}, 10},
        {"hangs up without an answer", {0, {}, 0}, 10},
        {"answers after the timeout", {200, {}, 1.5}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        TinyCollector collector(TinyCollector::Policy(
            [&](const Request&, std::size_t n) { return n < 2 || n == 4 ? c.fault : Answer{}; }));
        Config config = HttpConfig(collector.Url("/collect?key=SECRET-KEY-42"));
        config.dataDir = data.path();
        config.batchSize = 4;
        config.httpTimeoutSeconds = c.timeoutSeconds;
        ASSERT_TRUE(Client::Open(config));
        for (int n = 0; n < 10; ++n) Client::ReportEvent("tick", Count(n));
        Client::SendBufferedEvents();
        ASSERT_TRUE(Client::WaitUntilDelivered(60));
        Client::Close();
        EXPECT_EQ(Kept(collector), Upto(10));
        EXPECT_TRUE(Client::Queued().empty());
        ExpectNoAddressLogged();
    }
}

// A collector that takes at most three events a request: 413 halves the batch until it
// fits; order is kept and nothing is dropped.
TEST_F(CollectorFaults, TooLargeSplitsTheBatchAndKeepsTheOrder) {
    TinyCollector collector(TinyCollector::Policy(
        [](const Request& r, std::size_t) { return EventsIn(r) > 3 ? Answer{413, {}, 0} : Answer{}; }));
    Config config = HttpConfig(collector.Url("/collect"));
    config.batchSize = 8;
    ASSERT_TRUE(Client::Open(config));
    for (int n = 0; n < 11; ++n) Client::ReportEvent("tick", Count(n));
    Client::SendBufferedEvents();
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();

    std::vector<std::size_t> sizes;
    for (const auto& r : collector.requests()) sizes.push_back(EventsIn(r));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 4, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(Kept(collector), Upto(11));
    EXPECT_EQ(collector.Accepted().size(), 11u) << "an event was sent twice";
    EXPECT_EQ(Logged("refused a batch for good").size(), 0u);

    // One event the collector still finds too large is dropped for good, and the rest go on.
    TestSupport::TempDir data;
    TinyCollector strict(TinyCollector::Policy([](const Request& r, std::size_t) {
        return r.body.find("\"n\":1}") != std::string::npos ? Answer{413, {}, 0} : Answer{};
    }));
    config = HttpConfig(strict.Url("/collect"));
    config.dataDir = data.path();
    config.batchSize = 4;
    ASSERT_TRUE(Client::Open(config));
    for (int n = 0; n < 4; ++n) Client::ReportEvent("tick", Count(n));
    Client::SendBufferedEvents();
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();
    EXPECT_EQ(Kept(strict), (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(Logged("refused a batch for good").size(), 1u);
    EXPECT_THAT(Logged("refused a batch for good")[0], HasSubstr("HTTP 413"));
}

// The waits between tries: doubled from firstRetrySeconds up to maxRetrySeconds, and never
// shorter than the collector's Retry-After (itself kept within maxRetrySeconds). Only lower
// bounds are checked: a loaded machine may be late, never early.
TEST_F(CollectorFaults, RetriesBackOffAsDocumented) {
    const struct {
        const char* what;
        Answer fault;
        std::vector<double> atLeast;  // between one request and the next
    } cases[] = {
        {"doubling", {500, {}, 0}, {0.2, 0.4, 0.5}},
        {"Retry-After", {429, "Retry-After: 1\r\n", 0}, {1, 1, 1}},
        {"Retry-After beyond the longest wait", {429, "Retry-After: 3600\r\n", 0}, {0.5, 0.5, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        TinyCollector collector(
            TinyCollector::Policy([&](const Request&, std::size_t n) { return n < 3 ? c.fault : Answer{}; }));
        Config config = HttpConfig(collector.Url("/collect"));
        config.dataDir = data.path();
        config.firstRetrySeconds = 0.2;
        config.maxRetrySeconds = c.atLeast.back() < 1 ? 0.5 : 2;
        ASSERT_TRUE(Client::Open(config));
        Client::ReportEvent("tick", Count(0));
        Client::SendBufferedEvents();
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();
        const auto requests = collector.requests();
        ASSERT_EQ(requests.size(), 4u);
        for (std::size_t i = 0; i + 1 < requests.size(); ++i) {
            const double gap = std::chrono::duration<double>(requests[i + 1].at - requests[i].at).count();
            EXPECT_GE(gap, c.atLeast[i] - 0.01) << "before try " << i + 2;
        }
        EXPECT_EQ(Kept(collector), (std::vector<int>{0}));
    }
}

// Offline for 5,000 events: the queue keeps the newest within its cap and, back online,
// delivers exactly those, in order.
TEST_F(CollectorFaults, OfflineTheQueueStaysWithinItsCap) {
    Config config = HttpConfig("http://127.0.0.1:" + std::to_string(AnalyticsTesting::ClosedPort()) + "/collect");
    config.maxQueued = 1000;
    config.batchSize = 100;
    ASSERT_TRUE(Client::Open(config));
    for (int n = 0; n < 5000; ++n) {
        Client::ReportEvent("tick", Count(n));
        if (n % 500 == 499) {
            ASSERT_LE(Client::Queued().size(), 1000u);
        }
    }
    Client::Close();
    ExpectNoAddressLogged();

    TinyCollector collector({200});
    config.url = collector.Url("/collect");
    ASSERT_TRUE(Client::Open(config));
    ASSERT_TRUE(Client::WaitUntilDelivered(60));
    Client::Close();
    std::vector<int> newest;
    for (int n = 4000; n < 5000; ++n) newest.push_back(n);
    EXPECT_EQ(Kept(collector), newest);
}

}  // namespace
