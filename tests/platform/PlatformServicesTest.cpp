// Device services: what the game relies on from each desktop implementation.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/CommandLine.h"
#include "engine/core/Preferences.h"
#include "platform/PackagedFileRequest.h"
#include "platform/Services.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Gives an empty folder for one test. The process id keeps test runs at the same time apart, and
// leftovers under the same name are removed first. The caller deletes the folder at the end.
fs::path TempDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("purrlot_platform_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(SystemLocaleTest, TagsMapToTheLanguagesTheGameDistinguishes) {
    struct Case {
        const char* tag;
        SystemLanguage expected;
    };
    // Both separators, hyphen and underscore, count, and an encoding such as .UTF-8 is passed
    // over. A bare zh names neither script nor region and stays plain Chinese. A well-formed tag
    // of a language not told apart is Other, while C, the empty tag and bare separators name no
    // language and give Unknown.
    const Case cases[] = {
        {"ko", SystemLanguage::Korean},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ja-JP", SystemLanguage::Japanese},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"es-419", SystemLanguage::Spanish},
        {"en_GB", SystemLanguage::English},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // script wins over region
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"de-DE", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"-_.", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyLocaleTag(c.tag), c.expected) << c.tag;
    }
    EXPECT_EQ(DesktopSystemLocale(std::string("ko-KR")).Language(), SystemLanguage::Korean);
}

TEST(SafeAreaTest, DesktopIsTheWholeWindowOrTheWindowLessSimulatedInsets) {
    EXPECT_EQ(DesktopSafeArea().GetSafeArea(1080, 1920), (SafeRect{0, 0, 1080, 1920}));
    // A 100-pixel notch at the top: origin is bottom left, so only the height shrinks.
    EXPECT_EQ(DesktopSafeArea({0, 100, 0, 0}).GetSafeArea(1080, 1920),
              (SafeRect{0, 0, 1080, 1820}));
    // Insets run left, top, right, bottom: the width is 1080 - 10 - 30 = 1040, the height 1920 -
    // 20 - 40 = 1860, and y is the bottom inset, 40.
    EXPECT_EQ(DesktopSafeArea({10, 20, 30, 40}).GetSafeArea(1080, 1920),
              (SafeRect{10, 40, 1040, 1860}));
    // Insets bigger than the window never give a negative size.
    SafeRect tiny = DesktopSafeArea({500, 500, 500, 500}).GetSafeArea(600, 800);
    // 500 and 500 exceed the 600 of width, so plain subtraction would give -400.
    EXPECT_GE(tiny.width, 0);
    EXPECT_GE(tiny.height, 0);
    EXPECT_LE(tiny.x + tiny.width, 600);
}

TEST(DesktopOptionsTest, TheProgramsLineFillsTheDeviceSwitchesAndLeavesTheRest) {
    // Registers two switches of the program itself beside the device switches. Parse writes the
    // device values into o, so o has to outlive the command line returned here.
    auto line = [](DesktopOptions& o) {
        engine::CommandLine cli;
        cli.Add("--headless", "", "");
        cli.Add("--script", "FILE", "");
        AddDesktopFlags(cli, o);
        return cli;
    };
    DesktopOptions o;
    engine::CommandLine cli = line(o);
    std::string out, err;
    const auto r = cli.Parse({"--headless", "--locale", "zh-Hant", "--safe-area=0,100,0,0",
                              "--consent", "denied", "--fps", "--script", "x.txt"},
                             out, err);
    ASSERT_EQ(r.outcome, engine::CommandLine::Outcome::Run) << err;
    EXPECT_TRUE(cli.Has("--headless"));
    EXPECT_EQ(cli.Value("--script"), "x.txt");
    EXPECT_EQ(o.locale, "zh-Hant");
    EXPECT_EQ(o.safeInsets, (SafeInsets{0, 100, 0, 0}));
    EXPECT_EQ(o.consent, false);
    EXPECT_TRUE(o.showFps);

    // An unknown word, too few or too many numbers, a negative one, letters, an empty value and a
    // missing one: each has to stop the start with exit code 2 and a message. Fresh options keep
    // the cases apart.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--consent", "maybe"},
                                         {"--safe-area", "0,100,0"},
                                         {"--safe-area", "0,-1,0,0"},
                                         {"--safe-area", "a,b,c,d"},
                                         {"--safe-area", "0,1,2,3,4"},
                                         {"--locale", ""},
                                         {"--locale"}}) {
        DesktopOptions o2;
        engine::CommandLine cli2 = line(o2);
        std::string out2, err2;
        const auto r2 = cli2.Parse(bad, out2, err2);
        EXPECT_EQ(r2.outcome, engine::CommandLine::Outcome::Exit) << bad[0];
        EXPECT_EQ(r2.exitCode, 2) << bad[0];
        EXPECT_FALSE(err2.empty());
    }
}

TEST(MainThreadQueueTest, CallbacksFromOtherThreadsRunOnlyWhenTheMainThreadDrains) {
    MainThreadQueue queue;
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] { queue.Post([&] { ranOn = std::this_thread::get_id(), ++runs; }); });
    worker.join();
    // The join proves that the task has been posted, so it is waiting in the queue and not merely
    // late.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // A task posted while draining waits for the next frame's drain.
    int second = 0;
    // If the same drain also ran tasks posted during it, a task that posts itself again would keep
    // it from ever ending.
    queue.Post([&] { queue.Post([&] { ++second; }); });
    queue.Drain();
    EXPECT_EQ(second, 0);
    queue.Drain();
    EXPECT_EQ(second, 1);

    // A throwing callback does not take the rest of the batch with it.
    int after = 0;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([] { throw 42; });  // not every failure is a std::exception
    queue.Post([&] { ++after; });
    queue.Drain();
    EXPECT_EQ(after, 1);
}

class ConsentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = TempDir("consent");
        // The preferences are shared by the whole process, so they are pointed at this test's own
        // folder and emptied.
        engine::Preferences::Instance().Open(dir_ / "prefs.json");
        engine::Preferences::Instance().DeleteAll();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the intro's sequence: update, then show the form if needed. Returns whether `done`
    // ran, with the error it got.
    std::optional<std::optional<ConsentError>> Gather(DesktopConsentService& s) {
        // The outer optional is empty until the sequence has finished; the inner one holds the
        // error, if there was one.
        std::optional<std::optional<ConsentError>> result;
        s.RequestConsentInfoUpdate({}, [&](std::optional<ConsentError> e) {
            if (e) {
                result = e;
                return;
            }
            s.LoadAndShowConsentFormIfRequired(
                [&](std::optional<ConsentError> e2) { result = e2; });
        });
        // The update and the form each answer through the queue, so one drain is not enough. The
        // limit of five ends the loop when an answer never comes.
        for (int i = 0; i < 5 && !result; ++i) queue_.Drain();
        return result;
    }

    fs::path dir_;
    MainThreadQueue queue_;
};

TEST_F(ConsentTest, FirstRunAsksOnceAndTheAnswerIsKept) {
    for (bool granted : {true, false}) {
        engine::Preferences::Instance().DeleteAll();
        int formsShown = 0;
        {
            // The inner scope ends this service before the next one starts, so the later answer
            // has to come from the preferences.
            DesktopConsentService s(queue_);
            s.SetFormPresenter([&](std::function<void(bool)> answer) {
                ++formsShown;
                answer(granted);
                answer(!granted);  // a second tap on a closing form changes nothing
            });
            auto r = Gather(s);
            ASSERT_TRUE(r.has_value());
            EXPECT_FALSE(r->has_value());
            EXPECT_EQ(s.CanRequestAds(), granted);
            EXPECT_EQ(formsShown, 1);
        }
        // Next start: the stored answer, no form.
        DesktopConsentService again(queue_);
        // This form does not answer: were it shown, Gather would come back empty.
        again.SetFormPresenter([&](std::function<void(bool)>) { ++formsShown; });
        ASSERT_TRUE(Gather(again).has_value());
        EXPECT_EQ(formsShown, 1);
        EXPECT_EQ(again.CanRequestAds(), granted);
        // Answers saved by earlier runs are read back by these numbers, 1 for yes and 2 for no.
        EXPECT_EQ(engine::Preferences::Instance().GetInt("ConsentAnswer"), granted ? 1 : 2);
    }
}

TEST_F(ConsentTest, AnswersArriveOnALaterDrainNeverInsideTheCall) {
    DesktopConsentService s(queue_, false);
    bool called = false;
    s.RequestConsentInfoUpdate({}, [&](std::optional<ConsentError>) { called = true; });
    EXPECT_FALSE(called);
    queue_.Drain();
    EXPECT_TRUE(called);
    EXPECT_FALSE(s.CanRequestAds());
}

TEST_F(ConsentTest, ForcedAnswerSkipsTheFormAndMissingFormIsAnError) {
    int formsShown = 0;
    DesktopConsentService forced(queue_, true);
    forced.SetFormPresenter([&](std::function<void(bool)>) { ++formsShown; });
    ASSERT_TRUE(Gather(forced).has_value());
    EXPECT_TRUE(forced.CanRequestAds());
    EXPECT_EQ(formsShown, 0);

    // Clears what the part above may have stored, so the service without a form has no answer to
    // fall back on.
    engine::Preferences::Instance().DeleteAll();
    DesktopConsentService noForm(queue_);
    auto r = Gather(noForm);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->has_value());  // error reported, never thrown
    EXPECT_FALSE(noForm.CanRequestAds());
}

TEST(AdvertisingSdkTest, MainThreadDeliveryDefersEveryEventToTheQueue) {
    MainThreadQueue queue;
    DesktopAdvertisingSdk sdk(queue);
    sdk.InitializeEventDispatcher();
    sdk.SetRaiseAdEventsOnMainThread(true);
    std::optional<AdInitializationStatus> status;
    sdk.Initialize([&](AdInitializationStatus s) { status = s; });
    EXPECT_FALSE(status);
    for (int i = 0; i < 3 && !status; ++i) queue.Drain();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->ready);
    EXPECT_TRUE(sdk.IsInitialized());

    int raised = 0;
    sdk.Raise([&] { ++raised; });
    EXPECT_EQ(raised, 0);
    queue.Drain();
    EXPECT_EQ(raised, 1);
    sdk.SetRaiseAdEventsOnMainThread(false);
    // With delivery through the queue off, the event runs inside the call, before any drain.
    sdk.Raise([&] { ++raised; });
    EXPECT_EQ(raised, 2);
}

TEST(LinkOpenerTest, TheLinkReachesTheBrowserAsOneUntouchedArgument) {
    fs::path dir = TempDir("link");
    fs::path out = dir / "args.txt";
    fs::path script = dir / "fake-browser";
    {
        std::ofstream f(script);
        // Writes the number of arguments and the first of them under a temporary name, then
        // renames the file. The test waits for the final name and so cannot read a half-written
        // file.
        f << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\n"
          << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    DesktopLinkOpener opener(script.string());
    // Full of characters a shell would act on. Passed through one, the link would be changed or
    // split, and the command in it would create the file pwned.
    const std::string url =
        "https://example.com/a?b=1&c=$(touch${IFS}" + (dir / "pwned").string() + ");'\"`id`";
    ASSERT_TRUE(opener.Open(url));
    // Open does not wait for the program, so the test polls for up to 200 * 10 ms = 2 seconds.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    // Other schemes, a space or line break inside, a bare word and a link without a host are all
    // turned down.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a b",
                                "https://a\nb", "xdg-open", "https://"}) {
        EXPECT_FALSE(opener.Open(refused)) << refused;
    }
    EXPECT_FALSE(DesktopLinkOpener((dir / "no-such-program").string()).Open("https://example.com"));
    fs::remove_all(dir);
}

TEST(PackagedFileRequestTest, AFolderInTheFilesPlaceIsAnErrorNotAnEmptyFile) {
    const fs::path dir = TempDir("package");
    // A folder bears the name of the wanted file. Opening one for reading can succeed on Linux, so
    // without its own check it could pass for an empty file.
    fs::create_directories(dir / "assets" / "dressup.s3db");
    std::ofstream(dir / "assets" / "notes.txt") << "abc";
    DesktopPackagedFileRequest request;
    struct Case {
        std::string name;
        bool ok;
        std::size_t size;
    };
    for (const Case& c : {Case{"dressup.s3db", false, 0}, Case{"notes.txt", true, 3}}) {
        int calls = 0;
        request.Get("jar:file://" + dir.string() + "!/assets/" + c.name, [&](PackagedFileResult r) {
            ++calls;
            EXPECT_EQ(r.error.empty(), c.ok) << c.name << ": " << r.error;
            EXPECT_EQ(r.bytes.size(), c.size) << c.name;
        });
        // Checked with no drain in between: the answer comes inside Get, and once.
        EXPECT_EQ(calls, 1) << c.name;
    }
    fs::remove_all(dir);
}

TEST(QuitHelperTest, ExitTakesTheSameQuitPathAsClosingTheWindow) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starts from an empty queue, so that a quit found below comes from Exit.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    DesktopQuitHelper quit;
    EXPECT_FALSE(quit.ExitRequested());
    ASSERT_TRUE(quit.Exit());
    EXPECT_TRUE(quit.ExitRequested());
    SDL_Event e;
    bool sawQuit = false;
    while (SDL_PollEvent(&e)) sawQuit |= e.type == SDL_QUIT;
    EXPECT_TRUE(sawQuit);
    SDL_Quit();
}

TEST(ServicesTest, FakesReplaceDesktopServicesUntilReset) {
    struct FakeLocale : SystemLocale {
        SystemLanguage Language() const override { return SystemLanguage::Korean; }
        std::string Tag() const override { return "fake"; }
    };
    auto& s = Services::Get();
    // The services are shared by the whole process; this drops what an earlier test may have set.
    s.Reset();
    DesktopOptions o;
    o.locale = "ru";
    o.safeInsets = {0, 100, 0, 0};
    s.Configure(o);
    EXPECT_EQ(s.Locale().Language(), SystemLanguage::Russian);
    EXPECT_EQ(s.SafeArea().GetSafeArea(100, 1000).height, 900);
    s.SetLocale(std::make_unique<FakeLocale>());
    EXPECT_EQ(s.Locale().Tag(), "fake");
    s.Reset();
    EXPECT_NE(s.Locale().Tag(), "fake");
    // The simulated notch is gone too, so the height is back from 900 to 1000.
    EXPECT_EQ(s.SafeArea().GetSafeArea(100, 1000).height, 1000);
}
