#include "BootRun.h"

#include <cmath>

#include "startup/Advertisment.h"

namespace {

// Each failed load waits 2^min(6, failures in a row) game seconds; a success starts over.
TEST_F(BootRun, FailedLoadsAreRetriedWithCappedDoublingDelays) {
    WriteSettings(R"("initializedAfterSeconds": 0, "interstitialLoads": "FFFFFFFLF", "interstitialLoadSeconds": 0)");
    Start();
    std::vector<double> requests;
    int seen = 0;
    auto until = [&](int count) {
        return PlayUntil(
            [&] {
                if (Sdk().loadRequests() > seen) {
                    seen = Sdk().loadRequests();
                    requests.push_back(Platform::Time::time());
                }
                return seen == count;
            },
            300);
    };
    // With loads that take no time, a failure comes in the frame of its request.
    auto delays = [&] {
        std::vector<double> out;
        for (std::size_t i = 1; i < requests.size(); ++i) out.push_back(requests[i] - requests[i - 1]);
        return out;
    };
    ASSERT_TRUE(until(8));  // seven failures, then a load
    EXPECT_EQ(delays(), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    Play(0.125);
    auto* ads = world().FindObjectOfType<Monetization::InterstitialAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->retryAttempt(), 0);

    requests.clear();
    ads->Invoke("LoadInterstitial", 0);
    ASSERT_TRUE(until(10));
    EXPECT_EQ(delays(), (std::vector<double>{2})) << "a success starts the delays over";
    EXPECT_EQ(Monetization::InterstitialAds::RetryDelay(1), 2);
    EXPECT_EQ(Monetization::InterstitialAds::RetryDelay(40), 64);
}

}  // namespace
