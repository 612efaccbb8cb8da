#include "platform/analytics/AnalyticsClient.h"

#include <algorithm>

namespace Platform {

// Placeholder until the durable client lands: observers see every event, nothing is kept.

AnalyticsParams& AnalyticsParams::Set(std::string_view key, AnalyticsValue value) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.first == key; });
    if (it != _items.end())
        it->second = std::move(value);
    else
        _items.emplace_back(std::string(key), std::move(value));
    return *this;
}

const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.first == key; });
    return it == _items.end() ? nullptr : &it->second;
}

std::string ToText(const AnalyticsValue& value) {
    struct V {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(V{}, value);
}

bool AnalyticsClient::ConfigFromSettings(const std::filesystem::path& dataDir, Config& out, std::string&) {
    out.dataDir = dataDir;
    return true;
}
bool AnalyticsClient::Open(const Config&) { return false; }
void AnalyticsClient::Close() {}
bool AnalyticsClient::IsOpen() { return false; }

void AnalyticsClient::ReportEvent(std::string_view name, const AnalyticsParams& params) {
    AnalyticsEvent e;
    e.name = std::string(name);
    e.params = params;
    Reported().Raise(e);
}
namespace {
std::uint64_t g_flushRequests = 0;
}
void AnalyticsClient::SendBufferedEvents() { ++g_flushRequests; }
std::uint64_t AnalyticsClient::FlushRequests() { return g_flushRequests; }

Event<const AnalyticsEvent&>& AnalyticsClient::Reported() {
    static Event<const AnalyticsEvent&> event;
    return event;
}

std::vector<AnalyticsEvent> AnalyticsClient::Queued() { return {}; }
bool AnalyticsClient::WaitUntilDelivered(double) { return true; }

}  // namespace Platform
