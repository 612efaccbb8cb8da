/*
 * Checks how the data folder and the content folder are chosen. The choosers take paths as
 * arguments and ask their one outside question through a callback, so the cases can use made-up
 * folders. Content takes two steps: ContentRootCandidates lists the folders in order of
 * preference, then ChooseContentRoot returns the first one the callback accepts, or the last when
 * it accepts none.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Paths.h"

namespace {

namespace fs = std::filesystem;
using App::DataConvention;

// Under Xdg an absolute xdg wins, then an absolute home, then the preference path; "relative" with
// /home/pip gives /home/pip/.local/share/pipit. PrefPath ignores the first two. When no absolute
// path is left, the result is empty.
TEST(DataDir, FollowsThePlatformsConventionAndIsNeverRelative) {
    const struct {
        DataConvention convention;
        const char *xdg, *home, *pref, *expected;
        bool asksPref;
    } cases[] = {
        {DataConvention::Xdg, "/x/data", "/home/pip", "/pref/", "/x/data/pipit", false},
        {DataConvention::Xdg, "", "/home/pip", "/pref/", "/home/pip/.local/share/pipit", false},
        {DataConvention::Xdg, "relative", "/home/pip", "/pref/", "/home/pip/.local/share/pipit", false},
        {DataConvention::Xdg, "", "", "/pref/pipit/pipit/", "/pref/pipit/pipit", true},
        {DataConvention::Xdg, "", "home", "", "", true},
        {DataConvention::PrefPath, "/x/data", "/home/pip", "/data/user/0/app/files/", "/data/user/0/app/files", true},
        {DataConvention::PrefPath, "/x/data", "/home/pip", "", "", true},
        {DataConvention::PrefPath, "", "", "relative/", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home + " | " + c.pref);
        bool asked = false;
        const fs::path dir = App::ChooseDataDir(c.convention, c.xdg, c.home, [&] {
            asked = true;
            return fs::path(c.pref);
        });
        // Paths compare element by element and a trailing slash counts as an empty last element,
        // so this also requires the slash of the preference path to be dropped.
        EXPECT_EQ(dir, fs::path(c.expected));
        // SDL creates the folder it names: it is asked only when the answer is used.
        EXPECT_EQ(asked, c.asksPref);
    }
}

TEST(ContentRoot, InstalledThenBesideThenCheckout) {
    const fs::path source = "/src/pipit/content";
    // The installed folder is found from the parent of the executable's folder: /opt/pipit/bin/
    // leads to /opt/pipit/share/pipit/content, despite the trailing slash.
    const std::vector<fs::path> candidates = App::ContentRootCandidates(fs::path("/opt/pipit/bin/"), source);
    ASSERT_EQ(candidates.size(), 3u);
    const fs::path installed = "/opt/pipit/share/pipit/content";
    const fs::path beside = "/opt/pipit/bin/content";
    EXPECT_EQ(candidates[0], installed);
    EXPECT_EQ(candidates[1], beside);
    EXPECT_EQ(candidates[2], source);

    const struct {
        std::set<fs::path> withProject;
        fs::path expected;
    } layouts[] = {
        {{installed, beside, source}, installed},
        {{beside, source}, beside},
        {{source}, source},
        {{}, source},  // nothing found: the error names the checkout's
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.expected.string());
        EXPECT_EQ(App::ChooseContentRoot(candidates, [&](const fs::path& root) { return l.withProject.count(root) > 0; }),
                  l.expected);
    }
}

TEST(ContentRoot, UnknownExecutableFolderReadsTheRelativeRoot) {
    const std::vector<fs::path> candidates = App::ContentRootCandidates(std::nullopt, "/src/pipit/content");
    // Without an executable folder the checkout is not offered either; the single candidate is
    // relative to the working directory, and it is returned even though the callback refuses it.
    EXPECT_EQ(candidates, std::vector<fs::path>{"content"});
    EXPECT_EQ(App::ChooseContentRoot(candidates, [](const fs::path&) { return false; }), "content");
}

}  // namespace
