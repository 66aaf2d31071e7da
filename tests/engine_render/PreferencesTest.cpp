/*
 * Tests the key-value store through its file: Open loads it, setters and deletes change memory and
 * mark the store dirty, and Save writes the whole state back. A second store opened on the same
 * file shows what really reached the disk. The rest covers what goes wrong around that path: a
 * killed process, damaged or oversized files, bad entries and a folder that cannot be written. Log
 * captures count the errors, because a problem should be reported once and not per entry or per
 * attempt.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "TestSupport.h"
#include "engine/core/Paths.h"

using engine::Preferences;
using testsupport::ListDir;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// Floats are compared by bit pattern because NaN is unequal to itself and -0.0 equals 0.0, so ==
// would fail on the one and miss a lost sign on the other.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
// closed before the caller opens a store on it.
void WriteRaw(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(Preferences, ValuesSurviveARestartExactly) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Values that a trip through text easily damages. Infinity and NaN have no JSON number form at
    // all, so the store needs its own way to write them.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        Preferences p;
        p.Open(file);
        p.SetInt("SettingBgm", 0);
        p.SetInt("Min", std::numeric_limits<int>::min());
        for (std::size_t i = 0; i < std::size(floats); ++i)
            p.SetFloat(fmt::format("F{}", i), floats[i]);
        p.SetString("SettingLanguage", "Korean");
        p.SetString("Odd \"key\"\n", "한국어 \"quoted\" \\ text");
        p.SetString("Empty", "");
        EXPECT_TRUE(p.IsDirty());
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.IsDirty());
    }
    Preferences q;
    q.Open(file);
    // The default differs from the stored 0, so a lost key cannot pass for a loaded one. The
    // defaults 42 and "x" below serve the same end.
    EXPECT_EQ(q.GetInt("SettingBgm", 1), 0);
    EXPECT_EQ(q.GetInt("Min"), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(Bits(q.GetFloat(fmt::format("F{}", i), 42.0f)), Bits(floats[i])) << i;
    }
    EXPECT_EQ(q.GetString("SettingLanguage", "empty"), "Korean");
    EXPECT_EQ(q.GetString("Odd \"key\"\n"), "한국어 \"quoted\" \\ text");
    // An empty string is a stored value, not a missing key, so the default must not replace it.
    EXPECT_TRUE(q.HasKey("Empty"));
    EXPECT_EQ(q.GetString("Empty", "x"), "");
    // Loading is not a change; otherwise each start would rewrite the file.
    EXPECT_FALSE(q.IsDirty());
}

TEST(Preferences, DefaultsForMissingKeysAndOtherTypes) {
    TempDir dir;
    Preferences p;
    p.Open(dir / "prefs.json");
    p.SetInt("AppOpenCount", 3);
    p.SetString("SettingLanguage", "English");
    // A key stored under one type reads as the default through another getter.
    EXPECT_EQ(p.GetString("AppOpenCount", "none"), "none");
    EXPECT_EQ(p.GetFloat("AppOpenCount", 2.5f), 2.5f);
    EXPECT_EQ(p.GetInt("SettingLanguage", 7), 7);
    EXPECT_EQ(p.GetInt("Missing", 9), 9);
    EXPECT_FALSE(p.HasKey("Missing"));
    // Setting under another type replaces the value.
    p.SetFloat("AppOpenCount", 1.5f);
    // A key has one type at a time: the old int 3 must be gone, not hidden behind the new float.
    EXPECT_EQ(p.GetInt("AppOpenCount", -1), -1);
    EXPECT_EQ(p.GetFloat("AppOpenCount"), 1.5f);
}

TEST(Preferences, DeletesAreSavedAndUnchangedValuesDoNotDirty) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        Preferences p;
        p.Open(file);
        p.SetInt("A", 1);
        p.SetInt("B", 2);
        p.SetInt("C", 3);
        ASSERT_TRUE(p.Save());
        // Setting the value already held is no change, nor is deleting an absent key, so neither
        // costs a disk write.
        p.SetInt("A", 1);
        EXPECT_FALSE(p.IsDirty());
        p.DeleteKey("Missing");
        EXPECT_FALSE(p.IsDirty());
        p.DeleteKey("B");
        EXPECT_TRUE(p.IsDirty());
        ASSERT_TRUE(p.Save());
    }
    {
        Preferences p;
        p.Open(file);
        EXPECT_TRUE(p.HasKey("A"));
        EXPECT_FALSE(p.HasKey("B"));
        EXPECT_EQ(p.GetInt("C"), 3);
        // There is no Save here; the destructor has to write the deletion, which the next store
        // then checks.
        p.DeleteAll();
    }  // a dirty store saves when it goes away
    Preferences p;
    p.Open(file);
    EXPECT_FALSE(p.HasKey("A"));
    EXPECT_FALSE(p.HasKey("C"));
}

// Each "frame" of the child changes two keys and saves, as the frame loop does. After SIGKILL
// the file must be whole and hold every frame the child reported as done.
TEST(Preferences, KilledProcessKeepsEverySavedFrame) {
    // Killing after different numbers of frames hits the save loop with a small and a larger file.
    for (int killAfter : {1, 5, 40}) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Preferences p;
            p.Open(file);
            for (int frame = 1;; ++frame) {
                p.SetInt("Frame", frame);
                p.SetString(fmt::format("K{}", frame), std::string(200, 'x'));
                // _exit skips destructors, so the child never removes the temporary folder it
                // shares with the parent. The codes 3 and 4 show up in the status printed below.
                if (!p.Save()) _exit(3);
                // The number is sent only after Save succeeded, so each one the parent reads
                // stands for a frame that must be in the file.
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
        }
        // With the parent's write end closed, read returns 0 if the child dies early and the
        // ASSERT fails, instead of blocking forever.
        close(fds[1]);
        int reported = 0;
        while (reported < killAfter) {
            ASSERT_EQ(read(fds[0], &reported, sizeof reported),
                      static_cast<ssize_t>(sizeof reported));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        // A child that left through _exit was not interrupted, so the run would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself: " << status;

        LogCapture log;
        Preferences p;
        p.Open(file);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        const int frame = p.GetInt("Frame");
        // The child keeps saving until the signal lands, so the file may be ahead of the last
        // number read: 5 reported, perhaps 7 saved.
        EXPECT_GE(frame, reported);
        for (int k = 1; k <= frame; ++k) EXPECT_TRUE(p.HasKey(fmt::format("K{}", k))) << k;
        // "Frame" and its "K" key are saved together, so a key beyond the frame number would mean
        // a mix of two saves.
        EXPECT_FALSE(p.HasKey(fmt::format("K{}", frame + 1)));
        // No temporary file may pass for the real one; a left-over temporary is harmless.
        for (const auto& name : ListDir(dir.path())) {
            EXPECT_TRUE(name == "prefs.json" || name.rfind("prefs.json.tmp-", 0) == 0) << name;
        }
    }
}

TEST(Preferences, CorruptFileGivesDefaultsAndIsKeptAside) {
    // "array" is valid JSON and fails only because the top level is not an object. "binary" passes
    // its length, since the zero bytes would otherwise end the string early.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "not json at all"},
        {"empty", ""},
        {"truncated", "{\"int\": {\"SettingBgm\": 0"},
        {"array", "[1, 2, 3]"},
        {"binary", std::string("\x89PNG\0\0\xff", 7)},
    };
    for (const auto& [label, content] : cases) {
        SCOPED_TRACE(label);
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteRaw(file, content);
        LogCapture log;
        Preferences p;
        p.Open(file);
        EXPECT_EQ(p.GetInt("SettingBgm", 1), 1);
        EXPECT_EQ(log.errors.size(), 1u);
        const auto names = ListDir(dir.path());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.corrupt-", 0), 0u) << names[0];
        // The kept file is untouched, and a later save writes a fresh file beside it.
        EXPECT_EQ(engine::Paths::ReadFile(dir / names[0]).value_or("?"), content);
        p.SetInt("SettingBgm", 0);
        ASSERT_TRUE(p.Save());
        // The set-aside file and the new one; saving must not overwrite or remove the former.
        EXPECT_EQ(ListDir(dir.path()).size(), 2u);
        Preferences q;
        q.Open(file);
        EXPECT_EQ(q.GetInt("SettingBgm", 1), 0);
    }
}

TEST(Preferences, BadEntriesAreSkippedAndTheRestIsKept) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    WriteRaw(file, R"({"int": {"Good": 5, "Big": 99999999999, "Text": "x"},
                      "float": {"F": 0.5, "Bad": [1]}, "string": {"S": "ok", "N": 3}})");
    LogCapture log;
    Preferences p;
    p.Open(file);
    EXPECT_EQ(p.GetInt("Good"), 5);
    EXPECT_EQ(p.GetFloat("F"), 0.5f);
    EXPECT_EQ(p.GetString("S"), "ok");
    // "Big" is beyond the 32-bit int range and must be dropped, not wrapped or clamped. The others
    // hold a value of the wrong type for their section.
    for (const char* k : {"Big", "Text", "Bad", "N"}) EXPECT_FALSE(p.HasKey(k)) << k;
    // Four bad entries share a single log line.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Preferences, FailedSaveStaysDirtyAndLogsOnce) {
    TempDir dir;
    const auto blocker = dir / "data";
    WriteRaw(blocker, "a file where the folder should be");
    // The parent of this path is a regular file, so the folder can be neither found nor created.
    const auto file = blocker / "prefs.json";
    LogCapture log;
    Preferences p;
    p.Open(file);
    p.SetInt("A", 1);
    EXPECT_FALSE(p.Save());
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.IsDirty());
    EXPECT_EQ(p.GetInt("A"), 1);
    EXPECT_EQ(log.errors.size(), 1u);
    // With the obstacle gone the same store can save, because the failed attempts kept both the
    // values and the dirty flag.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(p.Save());
    EXPECT_FALSE(p.IsDirty());
}

TEST(Preferences, ABadByteOrABrokenEntryCostsOnlyItself) {
    // As the store writes it, one entry a line; the consent answer must survive what is broken
    // elsewhere.
    const std::string good =
        "{\n\t\"float\": {\n\t\t\"Volume\": 0.5\n\t},\n\t\"int\": {\n\t\t\"ConsentAnswer\": 1,\n"
        "\t\t\"SettingBgm\": 0\n\t},\n\t\"string\": {\n\t\t\"SettingLanguage\": "
        "\"Korean\"\n\t}\n}\n";
    struct Case {
        const char* name;
        // The text to replace must occur in the good file, and only its first occurrence is
        // changed.
        std::string from, to;  // one replacement in the good file
        std::string language;  // what "SettingLanguage" reads afterwards
    };
    // Each bad byte becomes one replacement character (EF BF BD), so two bytes give two. The
    // literals are split before "ean" because e and a are hex digits and would join the escape.
    const Case cases[] = {
        {"a bad byte in a string", "Korean",
         "Kor\xff\xfe"
         "ean",
         "Kor\xEF\xBF\xBD\xEF\xBF\xBD"
         "ean"},
        {"a bad byte outside strings", "\t\"SettingBgm\"", "\x80\t\"SettingBgm\"", "Korean"},
        {"an entry cut short", "\"SettingBgm\": 0", "\"SettingBgm\": ", "Korean"},
        {"an entry with junk", "\"Volume\": 0.5", "\"Volume\": 0.5.5x", "Korean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "prefs.json";
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        WriteRaw(file, text);
        Preferences p;
        p.Open(file);
        EXPECT_EQ(p.GetInt("ConsentAnswer", -1), 1);
        EXPECT_EQ(p.GetString("SettingLanguage"), c.language);
        EXPECT_EQ(ListDir(dir.path()).size(), 1u);  // nothing moved aside
    }
    EXPECT_EQ(Preferences::RepairUtf8("a\xc0\xafz"), "a\xEF\xBF\xBD\xEF\xBF\xBDz");  // overlong
    // An encoded surrogate half, which UTF-8 forbids: all three bytes are replaced one by one. The
    // valid four-byte character below must pass unchanged.
    EXPECT_EQ(Preferences::RepairUtf8("\xed\xa0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Preferences::RepairUtf8("\xf0\x9f\x90\xb1 ok"), "\xf0\x9f\x90\xb1 ok");
}

TEST(Preferences, AFileOverOneMegabyteIsMovedAsideUnread) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    std::string big = "{\"int\": {\"ConsentAnswer\": 1}, \"string\": {\"Pad\": \"";
    // The padding alone is 1048576 bytes, so the quotes and keys push the file over the limit. The
    // JSON is valid, so only its size can be the reason for refusing it.
    big.append(std::size_t{1} << 20, 'x');
    big += "\"}}";
    WriteRaw(file, big);
    LogCapture log;
    Preferences p;
    p.Open(file);
    EXPECT_FALSE(p.HasKey("ConsentAnswer"));
    const auto names = ListDir(dir.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("prefs.json.corrupt-", 0), 0u);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Preferences, TemporaryFilesOfAKilledSaveAreRemovedOnOpen) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    WriteRaw(file, "{\"int\": {\"A\": 1}}");
    WriteRaw(dir / "prefs.json.tmp-99999-3", "{\"int\": {\"A\"");
    Preferences p;
    p.Open(file);
    EXPECT_EQ(p.GetInt("A"), 1);
    // The half-written temporary is deleted, and neither its content nor its presence disturbs
    // loading the real file.
    EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"prefs.json"});
}
