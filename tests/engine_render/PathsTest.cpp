/*
 * Exercises the path helpers against real temporary folders: whole-file writes and copies, asset
 * lookup by extensionless name, and the choice of the data folder. The asset and data folders are
 * process-wide settings, as are the environment variables, so the tests that change them put them
 * back at the end.
 */
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"

using engine::Paths;
using testsupport::ListDir;
using testsupport::LogCapture;
using testsupport::TempDir;

TEST(Paths, WriteReplacesWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const auto file = dir / "sub" / "data.bin";
    // "sub" has not been made yet, so the write itself must create parent folders. The second text
    // is shorter, so a write over the old bytes would leave a tail.
    ASSERT_TRUE(Paths::WriteText(file, "first, longer content"));
    ASSERT_TRUE(Paths::WriteText(file, "second"));
    EXPECT_EQ(Paths::ReadFile(file).value_or(""), "second");
    EXPECT_EQ(ListDir(dir / "sub"), std::vector<std::string>{"data.bin"});

    std::string error;
    EXPECT_FALSE(Paths::WriteText(dir.path(), "x", &error));  // a folder is in the way
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Paths::ReadFile(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);

    ASSERT_TRUE(Paths::CopyFile(file, dir / "copy" / "data.bin"));
    EXPECT_EQ(Paths::ReadFile(dir / "copy" / "data.bin").value_or(""), "second");
    // A failed copy must not leave an empty destination behind.
    EXPECT_FALSE(Paths::CopyFile(dir / "missing", dir / "copy2", &error));
    EXPECT_FALSE(Paths::Exists(dir / "copy2"));
}

TEST(Paths, TextAssetsByPathWithoutExtension) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Data");
    std::ofstream(dir / "Data" / "item.csv") << "a,b\n";
    std::ofstream(dir / "Localization.json") << "{}";
    // The checks below are EXPECTs, which carry on after a failure, so the restoring call at the
    // end is still reached.
    const auto saved = Paths::AssetsDir();
    Paths::SetAssetsDir(dir.path());
    LogCapture log;
    EXPECT_EQ(Paths::ReadTextAsset("Data/item").value_or(""), "a,b\n");
    EXPECT_EQ(Paths::ReadTextAsset("Localization").value_or(""), "{}");
    EXPECT_EQ(Paths::StreamingAssetsDir(), dir.path() / "StreamingAssets");
    EXPECT_TRUE(log.errors.empty());
    // "Data/../../x" starts inside the assets folder and climbs out of it, so looking at the first
    // path part alone would not refuse it.
    for (const char* bad : {"Data/none", "../etc/passwd", "/etc/passwd", "Data/../../x", ""}) {
        EXPECT_FALSE(Paths::ReadTextAsset(bad)) << bad;
    }
    // One error for each of the five refused names; the successful lookups logged none.
    EXPECT_EQ(log.errors.size(), 5u);
    Paths::SetAssetsDir(saved);
}

TEST(Paths, DataFolderFollowsXdgThenHomeAndIsCreated) {
    TempDir dir;
    // The cases keep only a pointer into xdg, so this string must outlive them.
    const std::string xdg = (dir / "xdg").string(), home = (dir / "home").string();
    struct Case {
        const char* xdg;  // null: unset
        std::filesystem::path want;
    };
    const Case cases[] = {
        {xdg.c_str(), dir / "xdg" / "purrlot"},
        {nullptr, dir / "home" / ".local" / "share" / "purrlot"},
        {"", dir / "home" / ".local" / "share" / "purrlot"},
        {"relative/dir", dir / "home" / ".local" / "share" / "purrlot"},  // not absolute: ignored
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards oldXdg only tells
    // unset from empty.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        // An empty path drops the folder chosen before, so the next call looks at the environment
        // again.
        Paths::SetPersistentDataDir({});
        EXPECT_EQ(Paths::PersistentDataDir(), c.want) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_TRUE(std::filesystem::is_directory(c.want));
    }
    Paths::SetPersistentDataDir(dir / "flag");  // --data-dir wins over both
    EXPECT_EQ(Paths::PersistentDataDir(), dir / "flag");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "flag"));

    setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    Paths::SetPersistentDataDir({});
}
