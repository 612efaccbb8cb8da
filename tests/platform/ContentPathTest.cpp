#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Content.h"

using namespace Platform;

namespace {

// The caches key an item by this: every spelling of one file must give one key, and a plain
// path (the quick way) the same key as the filesystem layer's normal form.
TEST(ContentPath, OneKeyForEverySpellingAndTheSameAsTheFilesystemsNormalForm) {
    const std::filesystem::path saved = Content::Root();
    const char* roots[] = {"/tmp/pipit-content", "/tmp/pipit-content/", "/tmp/./pipit-content/x/..", "content", "/"};
    const char* paths[] = {"art/a.svg", "art//a.svg", "./art/a.svg", "art/./a.svg", "art/b/../a.svg",
                           "a.svg",     "art/a.svg/", "art\\a.svg",  ".hidden/a", "art/..a/b"};
    for (const char* root : roots) {
        Content::SetRoot(root);
        for (const char* path : paths)
            EXPECT_EQ(Content::NormalPath(path), (std::filesystem::path(root) / path).lexically_normal().string())
                << root << " + " << path;
        EXPECT_EQ(Content::NormalPath("art/a.svg"), Content::NormalPath("art//./b/../a.svg")) << root;
    }
    Content::SetRoot(saved);
}

TEST(ContentPath, OnlyPathsInsideTheFolderAreSafe) {
    const std::pair<const char*, bool> cases[] = {
        {"art/a.svg", true}, {"a", true},     {"./a", true},       {"art//a", true},  {"..a/b", true},
        {"", false},         {"/etc/x", false}, {"../a", false},   {"art/../../a", false}, {"art/..", false},
    };
    for (const auto& [path, safe] : cases) EXPECT_EQ(Content::IsSafeRelative(path), safe) << path;
}

}  // namespace
