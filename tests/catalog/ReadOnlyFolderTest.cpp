// A data folder the player's account may not write, for real: the store runs in a child process
// as a normal user (tests run as root, and root writes anywhere), the folder made read-only with
// chmod. It must behave as full storage does. Where no normal user can be had the test fails,
// unless PURRLOT_ALLOW_SKIP=1 lets it skip.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "catalog/CatalogFixture.h"
#include "game/cat/CatParts.h"
#include "game/catalog/CatInfo.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/MissingPiece.h"

namespace catalog_test {
namespace {

using game::CatInfo;
using game::DBManager;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// What the child saw, or why it could not look: "no user: ..." / "not read-only: ...".
struct ChildAnswer {
    bool ran = false;
    std::string report;
};

// Runs `body` in a child process as a normal user and hands back what it reported.
// `body` may also write to the pipe itself (the program's output) through the descriptor.
ChildAnswer AsNormalUser(const fs::path& tree, const std::function<std::string(int)>& body) {
    if (::geteuid() == 0) {
        std::error_code ec;
        if (::chown(tree.c_str(), kNobody, kNogroup) != 0) return {false, "no user: chown"};
        for (const auto& e : fs::recursive_directory_iterator(tree, ec))
            if (::lchown(e.path().c_str(), kNobody, kNogroup) != 0)
                return {false, "no user: chown " + e.path().string()};
    }
    int fds[2];
    if (::pipe(fds) != 0) return {false, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, "no fork"};
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 ||
                                 ::setuid(kNobody) != 0 || ::setuid(0) == 0)) {
            out = std::string("no user: ") + std::strerror(errno);
        } else {
            try {
                out = body(fds[1]);
            } catch (const std::exception& e) {
                out += std::string("\nthrew: ") + e.what();
            }
        }
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string reported;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        reported.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "the child died, status " + std::to_string(status) + "\n" + reported};
    return {true, reported};
}

// Read-only now, for this user: a file cannot be created.
std::string MakeReadOnly(const fs::path& dir) {
    if (::chmod(dir.c_str(), 0555) != 0) return std::string("chmod: ") + std::strerror(errno);
    const auto probe = dir / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return "not read-only: a file could still be created";
    }
    return "";
}

// The test's verdict on a child that could not look.
void NoRealFolderFor(const std::string& why) {
    PURRLOT_REQUIRE_PIECE(false, "no real read-only folder (" << why << ")");
}

class ReadOnlyFolderTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The preferences live in the data folder too, as in the game.
        engine::Preferences::Instance().Open(dataDir_ / "prefs.json");
    }
    void TearDown() override {
        ::chmod(dataDir_.c_str(), 0755);
        StoreTest::TearDown();
    }
    // Init as the intro screen runs it: "ok" or the problem, and whether saving is blocked.
    std::string Start() {
        bool answer = false;
        db_.Init([&](bool ok) { answer = ok; });
        const auto& r = DBManager::LastStart();
        std::string s = answer ? "ok" : "failed";
        if (r.problem == DBManager::StartProblem::StorageFull) s += ", storage full";
        if (r.problem == DBManager::StartProblem::Unreadable) s += ", unreadable";
        if (r.problem == DBManager::StartProblem::BrokenInstallation) s += ", broken";
        if (r.savingBlocked) s += ", saving blocked";
        return s;
    }
};

TEST_F(ReadOnlyFolderTest, AFirstStartAsksAndARetryGoesOnOnceTheFolderTakesFilesAgain) {
    const auto answer = AsNormalUser(root_, [&](int) -> std::string {
        if (auto why = MakeReadOnly(dataDir_); !why.empty()) return why;
        std::string s = "first start: " + Start();
        s += fmt::format("; files left: {}",
                         std::distance(fs::directory_iterator(dataDir_), fs::directory_iterator()));
        ::chmod(dataDir_.c_str(), 0755);  // the player mends it and taps Retry
        s += "; retry: " + Start();
        s += fmt::format("; main cat rows: {}",
                         SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ).size());
        return s;
    });
    if (!answer.ran || answer.report.starts_with("no user") ||
        answer.report.starts_with("not read-only") || answer.report.starts_with("chmod"))
        return NoRealFolderFor(answer.report);
    EXPECT_EQ(answer.report,
              "first start: failed, storage full; files left: 0; retry: ok; main cat rows: 3");
}

TEST_F(ReadOnlyFolderTest, APlayedGameStartsAndARefusedWriteIsToldAndUndone) {
    ASSERT_TRUE(InitStore());
    ExecOn(
        WorkingCopy(),
        "INSERT INTO TB_WEAR_CAT_PARTS VALUES (3, -2, 11, 30, 18, '0.5', '-1.25', '', 0, 0, 0);");
    ASSERT_TRUE(engine::Preferences::Instance().Save());
    const auto main = SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ);
    const auto answer = AsNormalUser(root_, [&](int) -> std::string {
        if (auto why = MakeReadOnly(dataDir_); !why.empty()) return why;
        // Nothing to rewrite: the game opens and says nothing.
        std::string s = "start: " + Start();
        s += std::string("; main cat kept: ") +
             (SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ) == main ? "yes" : "no");

        // The player adds a text: refused, undone, told once, the next try refused quietly.
        int told = 0;
        game::StoreWriteGuard::Reset();
        game::StoreWriteGuard::SetReporter([&] { ++told; });
        game::CatParts text;
        text.catPartsKindType = game::CatPartsKindType::OverlayText;
        text.catPartsGroup = 5;
        text.catSlotSeq = CatInfo::MAIN_CAT_SLOT_SEQ;
        text.catPartsKindSeq = 25;
        text.catPartsItemSeq = 50;
        text.catPartsSubItemSeq = 47;
        text.overText = "Hi";
        int undone = 0;
        for (int i = 0; i < 2; ++i)
            if (!game::StoreWriteGuard::Run(
                    "a text", [&] { db_.AddCatParts(text); }, [&] { ++undone; }))
                s += "; refused";
        s += fmt::format("; undone {}, told {}", undone, told);
        s += std::string("; main cat kept: ") +
             (SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ) == main ? "yes" : "no");
        game::StoreWriteGuard::SetReporter({});
        game::StoreWriteGuard::Reset();

        // A start that has to store something (here the version key) opens all the same and
        // tells the player that nothing can be saved.
        engine::Preferences::Instance().SetInt(std::string(DBManager::DB_VERSION_KEY), 0);
        s += "; start that writes: " + Start();
        s += std::string("; main cat kept: ") +
             (SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ) == main ? "yes" : "no");
        s += std::string("; preferences kept for later: ") +
             (engine::Preferences::Instance().IsDirty() ? "yes" : "no");
        return s;
    });
    if (!answer.ran || answer.report.starts_with("no user") ||
        answer.report.starts_with("not read-only") || answer.report.starts_with("chmod"))
        return NoRealFolderFor(answer.report);
    EXPECT_EQ(answer.report,
              "start: ok; main cat kept: yes; refused; refused; undone 2, told 1; main cat kept: "
              "yes; start that writes: ok, saving blocked; main cat kept: yes; preferences kept "
              "for later: yes");
}

std::string English(const std::string& key) {
    std::ifstream in(fs::path(PURRLOT_SOURCE_DIR) / "assets/text/localization.json");
    const auto table = nlohmann::json::parse(in, nullptr, false);
    const auto entries = table.is_object() ? table.value("entries", nlohmann::json::object())
                                           : nlohmann::json::object();
    return entries.contains(key) ? entries[key].value("English", key) : key;
}

// The game itself, as the player meets it: a second start in a folder that has turned read-only
// opens the dress-up screen; a pick is undone and told, and so is a setting.
TEST(ReadOnlyFolderProgramTest, TheGameOpensAndTellsWhenAPickOrASettingCannotBeSaved) {
    const fs::path bin = fs::path(PURRLOT_BIN_DIR) / "purrlot";
    PURRLOT_REQUIRE_PIECE(fs::exists(bin), "purrlot not built");
    const fs::path root = fs::temp_directory_path() / fmt::format("purrlot-ro-{}", ::getpid());
    fs::remove_all(root);
    const fs::path data = root / "data";
    fs::create_directories(data);
    auto script = [&](const std::string& name, const std::string& lines) {
        std::ofstream(root / name) << lines;
        return (root / name).string();
    };
    const auto args = [&](const std::string& file) {
        return std::vector<std::string>{bin.string(), "--headless", "--script", file,
                                        "--data-dir", data.string(), "--screenshot-dir",
                                        root.string(), "--consent", "granted",
                                        "--window", "540x960"};
    };
    const auto first = script("first.txt", "wait 6\nquit\n");
    const auto second = script("second.txt",
                               "wait 6\ntap Kind:11\nframes 5\ntap Item:11:0005\nframes 30\n"
                               "tap AlertView/Panel/OkButton\nframes 20\ntap ButtonSetting\n"
                               "frames 20\ntap SettingView/Panel/BgmRow/Switch\nframes 30\nquit\n");
    auto run = [](const std::vector<std::string>& argv, int out) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        std::vector<char*> raw;
        for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
        raw.push_back(nullptr);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(raw[0], raw.data());
        return std::string("no exec: ") + std::strerror(errno);
    };
    // A first start with a writable folder, as the player had it; the review prompt answered.
    const auto made = AsNormalUser(root, [&](int out) { return run(args(first), out); });
    if (made.report.starts_with("no user")) return NoRealFolderFor(made.report);
    ASSERT_TRUE(made.ran) << made.report;
    {
        engine::Preferences prefs;
        prefs.Open(data / "prefs.json");
        prefs.SetInt("isWriteReview", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const auto main = SlotRows(data / "dressup.s3db", CatInfo::MAIN_CAT_SLOT_SEQ);
    ASSERT_FALSE(main.empty());
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(data)) files.push_back(e.path().filename());

    const auto played = AsNormalUser(root, [&](int out) -> std::string {
        if (auto why = MakeReadOnly(data); !why.empty()) return why;
        return run(args(second), out);
    });
    if (played.report.starts_with("no user") || played.report.starts_with("not read-only") ||
        played.report.starts_with("chmod"))
        return NoRealFolderFor(played.report);
    ASSERT_TRUE(played.ran) << played.report;
    const std::string& out = played.report;
    EXPECT_NE(out.find("Alert: " + English("Texts.SavingNotPossible")), std::string::npos) << out;
    EXPECT_NE(out.find("Alert: " + English("Texts.SaveFailed")), std::string::npos) << out;
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    ::chmod(data.c_str(), 0755);
    EXPECT_EQ(SlotRows(data / "dressup.s3db", CatInfo::MAIN_CAT_SLOT_SEQ), main);
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(data)) after.push_back(e.path().filename());
    EXPECT_EQ(after, files);
    fs::remove_all(root);
}

}  // namespace
}  // namespace catalog_test
