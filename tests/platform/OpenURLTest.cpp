/*
 * Checks which addresses Application::OpenURL accepts and how an accepted one reaches the opener
 * program. The first test has opening disabled and looks at the return value, the recorded
 * addresses and the log. The other two start a script in the opener's place and read what it
 * wrote, after WaitForOpeners so that its output is complete. The opener, the enabled flag and
 * PATH are process-wide, so the tests put them back after use.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Application.h"
#include "platform/Log.h"

using Platform::Application;

namespace {

// The log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this, so the object must stay where it is while it lives. Each view is
        // copied into a string of its own.
        Platform::Log::SetSink([this](std::string_view line) { _lines.emplace_back(line); });
    }
    // The sink goes first: members are destroyed after this body, so no line can arrive once
    // _lines is gone.
    ~LogCapture() { Platform::Log::SetSink({}); }
    const std::vector<std::string>& lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

// Headless: what is accepted is only noted, so the table opens nothing on the machine.
TEST(OpenURL, OpensOnlyWebAndMailAddressesAndNeverQuotesARefusedOne) {
    Application::SetOpenURLEnabled(false);
    // The prefix is 22 characters long, so this address has exactly MaxURLLength characters and
    // the case after it, with one more 'a', is the first that is too long.
    const std::string longest = "https://pipit.example/" + std::string(Application::MaxURLLength - 22, 'a');
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://pipit.example/privacy", true},
        {"http://pipit.example/", true},
        {"HTTPS://PIPIT.EXAMPLE/", true},
        {"mailto:support@pipit.example?subject=Pipit", true},
        {longest, true},
        {longest + "a", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://pipit.example/", false},
        {"--help", false},
        {"https://pipit.example/a b", false},
        {"https://pipit.example/\ttab", false},
        {"https://pipit.example/\nnext", false},
        {std::string("https://pipit.example/\0x", 24), false},
        {"https://pipit.example/\x7F", false},
        {"https://pipit.example/caf\xC3\xA9", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"ftp://pipit.example/", false},
        {"pipit.example", false},
        {"intent://open#Intent;end", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The record of opened addresses grows through the table, so each case is measured against
        // the count before it.
        const std::size_t before = Application::openedURLs().size();
        // A new capture for each case, so the lines counted below come from this address alone.
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        EXPECT_EQ(Application::openedURLs().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(Application::lastOpenedURL(), c.url);
            EXPECT_TRUE(log.lines().empty());
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("refused to open an address"), std::string::npos);
            if (c.url.size() > 8) {
                EXPECT_EQ(log.lines()[0].find(c.url.substr(8)), std::string::npos) << "the address is quoted";
            }
        }
    }
    Application::SetOpenURLEnabled(true);
}

// The system's opener gets the address as its one argument, with no shell that could read
// a ';' or a '$(...)' in it, and its exit is reaped.
TEST(OpenURL, StartsTheOpenerWithTheAddressAsOneArgumentAndNoShell) {
    TestSupport::TempDir dir;
    const auto argvFile = dir.path() / "argv.txt";
    const auto mark = dir.path() / "mark";
    // The script writes the number of its arguments and then each on its own line, so an address
    // split in two would show as a different count.
    dir.Write("opener", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + argvFile.string() + "'\n");
    std::filesystem::permissions(dir.path() / "opener", std::filesystem::perms::owner_all);
    Application::SetOpener((dir.path() / "opener").string());
    Application::SetOpenURLEnabled(true);

    // Each piece would create the mark file if a shell read it: after a ';', in $(...), in
    // backticks and after '&&'. ${IFS} stands in for the space that OpenURL would refuse.
    const std::string url = "https://pipit.example/;touch${IFS}" + mark.string() + ";$(touch${IFS}" + mark.string() +
                            ")`touch${IFS}" + mark.string() + "`&&touch${IFS}" + mark.string();
    ASSERT_TRUE(Application::OpenURL(url));
    const int pid = Application::WaitForOpeners();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(TestSupport::ReadFile(argvFile), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(mark)) << "a shell ran the address";
    // Waiting for a child that was already collected fails with ECHILD. A zombie would give its
    // pid here and a running child 0.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "the opener was left a zombie";
    EXPECT_EQ(errno, ECHILD);

    // A program that cannot be started must be reported by OpenURL itself, through its result and
    // one log line.
    Application::SetOpener("/nonexistent/opener");
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://pipit.example/"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot start the system's opener"), std::string::npos);
    Application::SetOpener("xdg-open");
}

// The real opener's name looked up on PATH, with a fake first on it that logs every call: only
// the allowed addresses reach it, each as its one argument, and nothing a shell would run.
TEST(OpenURL, HostileAddressesNeverReachTheSystemsOpener) {
    TestSupport::TempDir dir;
    const auto calls = dir.path() / "calls.txt";
    const auto mark = dir.path() / "mark";
    std::filesystem::create_directories(dir.path() / "bin");
    dir.Write("bin/xdg-open", "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$1\"; } >> '" + calls.string() + "'\n");
    std::filesystem::permissions(dir.path() / "bin/xdg-open", std::filesystem::perms::owner_all);
    // Copied before setenv changes the environment, and needed again to restore PATH.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ASSERT_EQ(setenv("PATH", ((dir.path() / "bin").string() + ":" + oldPath).c_str(), 1), 0);
    Application::SetOpener("xdg-open");
    Application::SetOpenURLEnabled(true);

    const std::string touch = "touch${IFS}" + mark.string();
    // Shell characters alone do not get an address refused: after a proper https prefix they pass
    // through as plain text. The same commands without a scheme, or behind a blank, line break or
    // NUL, must not start the opener at all.
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://pipit.example/privacy", true},
        {"mailto:support@pipit.example", true},
        {"https://pipit.example/;" + touch, true},
        {"https://pipit.example/$(" + touch + ")", true},
        {"https://pipit.example/`" + touch + "`|" + touch + "&&" + touch, true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(document.cookie)", false},
        {"-https://pipit.example/", false},
        {"--help", false},
        {";" + touch, false},
        {"$(" + touch + ")", false},
        {"https://pipit.example/ " + touch, false},
        {"https://pipit.example/\r\n" + touch, false},
        {std::string("https://pipit.example/\0;", 24) + touch, false},
        {"https://pipit.example/\x1b[2J", false},
        {"https://pipit.example/" + std::string(10 * 1024, 'a'), false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"xdg-open", false},
    };
    std::string expected;
    for (const auto& c : cases) {
        // Cut to 80 characters because one address is longer than 10 KiB.
        SCOPED_TRACE(c.url.substr(0, 80));
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        // The script appends to one file, so each opener must finish before the next starts, or
        // the calls could land out of table order.
        Application::WaitForOpeners();
        if (c.opened) expected += "1\n" + c.url + "\n";
    }
    ASSERT_EQ(setenv("PATH", oldPath.c_str(), 1), 0);
    // Comparing the whole file catches a refused address that got through as well as an accepted
    // one that went missing or was altered.
    EXPECT_EQ(TestSupport::ReadFile(calls), expected);
    EXPECT_FALSE(std::filesystem::exists(mark)) << "a shell ran part of an address";
}

}  // namespace
