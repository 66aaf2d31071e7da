// The script driver on SDL's dummy video driver with the software renderer: taps land where the
// object is drawn, expectations fail with their line, screenshots hold the drawn pixels. And the
// program itself: the built-in demo played headless, and its command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "support/MissingPiece.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Makes an empty folder whose name carries the test seed and the process id, so test processes
// running side by side do not share one. Leftovers under the same name are deleted first, which
// also means that a second call with the same name in one process empties the folder from the
// first call. Callers remove the folder in their TearDown.
fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() /
                 ("purrlot-" + name + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Destroys the object named "Target" when released over.
class Remover : public engine::Component {
  protected:
    // Looks the target up by name at the moment of release. Destroy hides the object from finds at
    // once and frees it at the end of the frame, so an "expect-not Target" on the next script line
    // holds.
    void OnPointerUp(const engine::PointerEvent&) override {
        GameObject::Destroy(gameObject().world().Find("Target"));
    }
};

class HeadlessDriverTest : public ::testing::Test {
  protected:
    // Builds a scene whose pixel positions can be worked out by hand. The camera shows 10 units of
    // height on 400 px, so the button at y = -2 is drawn around row 200 + 80 = 280 and the target
    // at y = 2 around row 200 - 80 = 120, both in column 100. Only the button has a collider and
    // can be tapped.
    void SetUp() override {
        engine::EngineConfig c;
        c.width = 200;
        c.height = 400;
        c.headless = true;
        c.virtualClock = true;
        eng = std::make_unique<engine::Engine>(std::move(c));
        ASSERT_TRUE(eng->ok());
        auto* cam = eng->world().Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 1, 1});  // 40 px/unit
        button = Solid("Button", 0xFF0000FF, {0, -2, 0});
        button->AddComponent<engine::BoxCollider2D>();
        button->AddComponent<Remover>();
        Solid("Target", 0x00FF00FF, {0, 2, 0});
        dir = TempDir("driver");
    }
    void TearDown() override {
        eng.reset();
        fs::remove_all(dir);
    }
    // A 1x1 unit square of one colour.
    GameObject* Solid(const char* name, std::uint32_t rgba, engine::Vec3 pos) {
        // 100 texture pixels make one world unit, which this fixture's window shows as 40 screen
        // pixels.
        auto tex = eng->backend().CreateTexture(engine::PixelImage::Filled(100, 100, rgba));
        auto* o = eng->world().Create(name);
        o->transform().SetPosition(pos);
        o->AddComponent<engine::SpriteRenderer>(engine::Sprite(tex, {0, 0, 100, 100}));
        return o;
    }
    std::unique_ptr<engine::Engine> eng;
    // Not owned: the object belongs to the world inside eng and is gone once TearDown resets the
    // engine.
    GameObject* button = nullptr;
    fs::path dir;
};

TEST_F(HeadlessDriverTest, TapRemovesTargetAndScreenshotShowsWhatIsDrawn) {
    engine::ScriptDriver d(*eng, dir);
    // The target has to be found first, otherwise the later expect-not would pass even if the tap
    // had done nothing. The screenshot comes last, so it shows the scene without the target.
    const auto r = d.RunScript(
        "# comment\n\nexpect Target\ntap Button\nexpect-not Target\nscreenshot s.png\n");
    ASSERT_TRUE(r.ok) << r.message;
    auto img = engine::png::Load(dir / "s.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 200);
    // Colours read as 0xRRGGBBAA and rows count downwards from the top, so a negative world y lies
    // below the centre row 200.
    EXPECT_EQ(img->At(100, 200 + 80), 0xFF0000FFu);  // the button, 2 units below the centre
    EXPECT_EQ(img->At(100, 200 - 80), 0x0000FFFFu);  // the target is gone: background
    EXPECT_EQ(img->At(5, 5), 0x0000FFFFu);
}

TEST_F(HeadlessDriverTest, CameraRendersIntoATargetOfAnySizeAndReadsItBack) {
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // 100x250 keeps the world height: 25 px per unit, so the 1-unit squares are 25 px wide.
    const engine::PixelImage img = cam->RenderToImage(100, 250);
    ASSERT_EQ(img.width, 100);
    ASSERT_EQ(img.height, 250);
    EXPECT_EQ(img.At(50, 125 + 50), 0xFF0000FFu);       // button, 2 units below the centre
    EXPECT_EQ(img.At(50, 125 - 50), 0x00FF00FFu);       // target, 2 units above
    // The button is centred on column 50 and 25 px wide, so it ends at 62.5. Column 64 is the
    // background just past that edge.
    EXPECT_EQ(img.At(50 + 14, 125 + 50), 0x0000FFFFu);  // just outside the button
    EXPECT_EQ(img.At(2, 2), 0x0000FFFFu);
}

TEST_F(HeadlessDriverTest, CoveredControlGetsNoTap) {
    eng->input().SetUiHitTest([](engine::Vec2) { return true; });  // a panel over everything
    engine::ScriptDriver d(*eng, dir);
    const auto r = d.RunScript("tap Button\nexpect-not Target\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.message.find("Target"), std::string::npos);
}

TEST_F(HeadlessDriverTest, FailingLinesSayWhereAndWhy) {
    // One script that must fail, the 1-based line it must stop at, and a piece of the message that
    // tells this failure from the others.
    struct Bad {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"frames 1\nexpect Nothing\n", 2, "Nothing"},
        {"tap Nothing\n", 1, "no active object"},
        {"wait soon\n", 1, "seconds"},
        {"wait 1e9\r\n", 1, "at most"},
        {"frames 99999999999999999999\n", 1, "count"},
        {"dance\n", 1, "unknown action"},
        {"key NoSuchKey\n", 1, "unknown key"},
        {"screenshot shot.jpg\n", 1, "FILE.png"},
        {"drag Button 10\n", 1, "DX DY"},
        {"screenshot ../../outside.png\n", 1, "cannot leave"},
        {"screenshot sub/../../outside.png\n", 1, "cannot leave"},
        {"screenshot /tmp/outside.png\n", 1, "relative"},
        {"move 1 2\n", 1, "press first"},
        {"resize 1280\n", 1, "width and a height"},
        {"resize 1280 x\n", 1, "width and a height"},
        {"resize 10 720\n", 1, "64 to 8192"},
        {"press Button\nrelease\nrelease\n", 3, "press first"},
        {"press Button\npress Button\n", 2, "another press"},
    };
    // The engine and the folder are shared by the whole table, while the driver is new for each
    // script. Some rows pin down which check answers: "wait 1e9" with a carriage return is refused
    // for its size, not as a malformed number, and the 20-digit frame count is too big for 64
    // bits.
    for (const Bad& b : cases) {
        engine::ScriptDriver d(*eng, dir);
        const auto r = d.RunScript(b.script);
        EXPECT_FALSE(r.ok) << b.script;
        EXPECT_EQ(r.line, b.line) << b.script;
        EXPECT_NE(r.message.find(b.says), std::string::npos) << r.message;
    }
    // From dir, "sub/../../outside.png" resolves to this very path, so a file here would mean that
    // the screenshot had been written before the path was refused.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.png"));
    // A NUL byte would cut the line short where it stands; the line is refused as it is.
    engine::ScriptDriver d(*eng, dir);
    // The explicit length keeps the text after the NUL, where a plain C string would end: 9
    // characters for "frames 1\n", 6 for "expect", 1 for the NUL and 9 for " Nothing\n" make 25.
    // Change the script and the count must change with it.
    const auto r = d.RunScript(std::string("frames 1\nexpect\0 Nothing\n", 25));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.message.find("NUL byte"), std::string::npos) << r.message;
}

TEST_F(HeadlessDriverTest, CheckReadsEveryLineAndPlaysNone) {
    engine::ScriptDriver d(*eng, dir);
    const double before = eng->clock().time();
    // Check looks at the form of the lines and not at the scene, so tapping an object that does
    // not exist passes. Played for real, the first two lines would take two hours of virtual time:
    // 3600 s, then 216000 / 60 = 3600 s more.
    const auto ok = d.Check(
        "wait 3600\nframes 216000\ntap Nothing\ndrag A to B\nresize 1280 720\nquit\nback\n");
    EXPECT_TRUE(ok.ok) << ok.message;
    EXPECT_EQ(eng->clock().time(), before);  // nothing was played
    EXPECT_FALSE(eng->resizePending());
    EXPECT_EQ(d.Check("press Nothing\nmove 3 4\nrelease\nrelease\n").line, 4);
    const auto bad = d.Check("tap Nothing\ndrag A 1\n");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.line, 2);
    EXPECT_NE(bad.message.find("DX DY"), std::string::npos) << bad.message;
}

TEST_F(HeadlessDriverTest, WaitAdvancesTheVirtualClockAndQuitStops) {
    engine::ScriptDriver d(*eng, dir);
    // Quit ends the script with success. The last line would fail if it were reached, so an ok
    // result proves that it was not.
    const auto r = d.RunScript("wait 0.5\nquit\nexpect Nothing\n");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.quit);
    // Half a second is 30 frames at 60 a second; one frame of rounding either way is allowed.
    EXPECT_NEAR(eng->clock().time(), 0.5, 1.0 / 60);
}

TEST_F(HeadlessDriverTest, DragMovesLikeAFingerOverSeveralFrames) {
    // Puts the object under the pointer on each held callback, so its final position shows where
    // the drag ended and the count shows how many frames it took.
    struct Follow : engine::Component {
        int held = 0;
        void OnPointerHeld(const engine::PointerEvent& e) override {
            ++held;
            const auto w = engine::Camera::main()->ScreenToWorldPoint(e.screen);
            transform().SetPosition({w.x, w.y, 0});
        }
    };
    auto* f = button->AddComponent<Follow>();
    engine::ScriptDriver d(*eng, dir);
    // Offsets are in screen pixels with y pointing down. At 40 px per unit, 40 right and 80 up
    // move the button by (1, 2), from (0, -2) to (1, 0).
    ASSERT_TRUE(d.RunLine("drag Button 40 -80", nullptr));
    EXPECT_EQ(f->held, d.dragSteps);
    EXPECT_NEAR(button->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(button->transform().position().y, 0, 1e-3);
}

TEST_F(HeadlessDriverTest, APressHeldAcrossLinesMovesThenReleases) {
    struct Follow : engine::Component {
        int held = 0, up = 0;
        void OnPointerHeld(const engine::PointerEvent& e) override {
            ++held;
            const auto w = engine::Camera::main()->ScreenToWorldPoint(e.screen);
            transform().SetPosition({w.x, w.y, 0});
        }
        void OnPointerUp(const engine::PointerEvent&) override { ++up; }
    };
    auto* f = button->AddComponent<Follow>();
    engine::ScriptDriver d(*eng, dir);
    // The script ends with the press still open. The two moves cancel out, and the screenshot
    // between them must neither release the pointer nor add a held callback, which is why the
    // count below is exactly two moves' worth of steps.
    const auto r = d.RunScript("press Button\nmove 40 -80\nscreenshot held.png\nmove -40 80\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(f->up, 0) << "still held";
    EXPECT_EQ(f->held, 2 * d.dragSteps);
    // Sent through the same driver, which carries the open press over from RunScript to this
    // single line.
    ASSERT_TRUE(d.RunLine("release", nullptr));
    EXPECT_EQ(f->up, 1);
}

// ----- the program -----

struct ProgramRun {
    // Stays -1 when the program is missing, cannot be started or does not exit by itself, so it
    // never matches the codes 0, 1 and 2 that the tests expect.
    int code = -1;
    std::string out;
};

// Runs the program through the shell with SDL's dummy drivers, so it needs neither a display nor a
// sound device. The arguments are pasted in as they are, and a caller must quote its own paths.
// Error output is merged into out, so tests can search one string for both.
ProgramRun Program(const std::string& args) {
    const fs::path bin = fs::path(PURRLOT_BIN_DIR) / "purrlot";
    ProgramRun r;
    if (!fs::exists(bin)) return r;
    const std::string cmd =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + bin.string() + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // The output is read to its end before pclose waits for the child; otherwise a child blocked
    // on a full pipe would never exit.
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    // This is a wait status and not an exit code. A program killed by a signal has no exit code
    // and is reported as -1, so a crash cannot pass for a normal failure.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PURRLOT_REQUIRE_PIECE(fs::exists(fs::path(PURRLOT_BIN_DIR) / "purrlot"),
                              "purrlot not built");
        dir = TempDir("program");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Keeps the program's data inside the test's own folder, which TearDown deletes. The data
    // folder itself is not created here.
    std::string Flags() { return "--data-dir '" + (dir / "data").string() + "'"; }
    fs::path dir;
};

TEST_F(ProgramTest, BuiltInDemoPlaysHeadlessAndWritesScreenshotsThatAreNotBlank) {
    const ProgramRun r =
        Program("--headless " + Flags() + " --screenshot-dir '" + dir.string() + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Scene loaded: Demo"), std::string::npos);
    int shots = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        // The data folder lies in the same directory as the screenshots, so entries other than PNG
        // files are passed over.
        if (e.path().extension() != ".png") continue;
        ++shots;
        auto img = engine::png::Load(e.path());
        ASSERT_TRUE(img) << e.path();
        std::map<std::uint32_t, int> colours;
        // Sampling every seventh pixel both ways reads about one in 49, which is enough to tell a
        // drawn scene from a blank one: a plain fill would give a single colour, and more than 20
        // are required.
        for (int y = 0; y < img->height; y += 7)
            for (int x = 0; x < img->width; x += 7) ++colours[img->At(x, y)];
        EXPECT_GT(colours.size(), 20u) << e.path() << " looks blank";
    }
    EXPECT_GE(shots, 2);
}

TEST_F(ProgramTest, ScriptFailureExitsNonZeroWithTheLine) {
    auto play = [&](const char* name, const char* script) {
        // The temporary stream is destroyed at the end of this statement, so the script is flushed
        // and closed before the program opens it.
        std::ofstream(dir / name) << script;
        return Program("--headless --scene Demo " + Flags() + " --script '" +
                       (dir / name).string() + "'");
    };
    const ProgramRun bad = play("bad.txt", "wait 0.1\nexpect Demo/NoSuchThing\n");
    // A script that fails gives 1, while a command line that is refused gives 2, as the table in
    // the last test shows.
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("line 2"), std::string::npos) << bad.out;
    const ProgramRun ok = play("ok.txt", "expect Demo/Cat\ndrag Hat 50 50\nquit\n");
    EXPECT_EQ(ok.code, 0) << ok.out;
}

TEST_F(ProgramTest, TheMonkeyPlaysHeadlessAndReportsItsSeed) {
    const ProgramRun r = Program("--monkey 100 --seed 42");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("monkey: seed 42: 100 events"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("no mismatch or crash"), std::string::npos) << r.out;
    // A run of zero events is refused as bad usage instead of counting as a run that found
    // nothing.
    EXPECT_EQ(Program("--monkey 0").code, 2);
}

TEST_F(ProgramTest, CommandLineHelpVersionAndBadFlags) {
    // The code tells the kinds of outcome apart: 0 for help and version, 2 for arguments that are
    // refused, 1 for a script file that cannot be read.
    struct Case {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--help", 0, "--screenshot-dir DIR"},
        {"--version", 0, "purrlot 0."},
        {"--frobnicate", 2, "unknown option '--frobnicate'"},
        {"--window 12", 2, "WIDTHxHEIGHT"},
        {"--max-frames", 2, "needs a value"},
        {"--headless=yes", 2, "takes no value"},
        {"--headless --script /no/such/file", 1, "cannot read"},
        {"--headless --scene NoSuchScene", 2, "no scene named 'NoSuchScene'"},
        {"--data-dir ''", 2, "needs a folder"},
        {"--data-dir=", 2, "needs a folder"},
        {"--window 20000x960", 2, "WIDTHxHEIGHT"},
        {"--window 99999999999999999999x960", 2, "WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        // The valid data folder comes first, so the rows with an empty --data-dir give the option
        // a second time and must still be refused.
        const ProgramRun r = Program(Flags() + " " + c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
    // A file where the data folder should be, like a folder for the packaged assets.
    const fs::path file = dir / "a-file";
    std::ofstream(file) << "x";
    for (const char* flag : {"--data-dir", "--assets-dir"}) {
        // Flags() is left out here, so the plain file is the only folder argument the program
        // gets.
        const ProgramRun r = Program(std::string(flag) + " '" + file.string() + "' --headless");
        EXPECT_EQ(r.code, 2) << flag << "\n" << r.out;
        EXPECT_NE(r.out.find("not a folder"), std::string::npos) << r.out;
    }
}

}  // namespace
