/*
 * Plays a seeded stream of random taps, drags, keys, texts, language changes and window resizes
 * against the running game and compares the store with the screen as it goes. Run picks an event,
 * performs it through the script driver or the engine, lets some frames pass, then calls
 * CheckMainCat, which turns parts on screen and stored rows into text keys and compares the two
 * sorted lists. The first mismatch or exception ends the run; a fatal signal is reported by a
 * handler from two globals. The seed in each report starts the same random sequence again.
 */
#include "game/app/Monkey.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/app/MonkeyDressUp.h"
#include "game/app/MonkeyLayout.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/DBManager.h"
#include "game/popup/PushButton.h"
#include "platform/LinkOpener.h"
#include "platform/QuitHelper.h"
#include "platform/Services.h"

namespace game {

namespace {

// The player may leave through the exit question; the monkey notes it and plays on.
class StayingQuit final : public platform::QuitHelper {
  public:
    // Answers true as if the game had quit, while ExitRequested stays false, so the run goes on
    // and only the count shows it.
    bool Exit() override {
        ++exits;
        return true;
    }
    bool ExitRequested() const override { return false; }
    int exits = 0;
};

class NoLinks final : public platform::LinkOpener {
  public:
    // Reports success without opening anything, so the caller goes on as after a real link.
    bool Open(const std::string&) override { return true; }
};

// For the crash report of a signal: plain values an async-signal-safe handler can print.
volatile std::sig_atomic_t g_event = -1;
// Written before the handlers are installed and not changed during the events.
std::uint32_t g_seed = 0;

// Prints to the error stream through a stack buffer, then restores the default action and raises
// the signal again, so the process still ends by that signal and its parent sees the true cause.
// An event of -1 means the crash came outside the event loop.
void OnFatalSignal(int sig) {
    char buf[128];
    const int n =
        std::snprintf(buf, sizeof buf, "monkey: crashed (signal %d) at event %ld, seed %u\n", sig,
                      static_cast<long>(g_event), g_seed);
    if (n > 0) (void)!::write(2, buf, static_cast<std::size_t>(n));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

struct Rows {
    std::vector<std::string> keys;
};

// Two parts count as the same when these texts are equal, so whatever must match between screen
// and store has to be in the key; both sides format their floats the same way.
std::string Key(int group, int item, int sub, float x, float y, const std::string& text) {
    return fmt::format("group {} item {} layer {} at ({}, {}){}", group, item, sub,
                       DBManager::FloatText(x), DBManager::FloatText(y),
                       text.empty() ? "" : " text \"" + text + "\"");
}

// A text's place goes through the text canvas's scale and back, which moves it by far less than
// a thousandth of a unit; compared finer, a text the player never moved would differ.
float TextUnits(float v) {
    return std::round(v * 1000.0f) / 1000.0f;
}

template <typename T>
T* FirstOf(engine::World& world) {
    auto all = world.FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

// Only the middle of the rectangle must lie in the window, since that is the point touched; a
// half-hidden control whose middle is outside is refused. When the result is false, centre may be
// unset or off the screen and must not be used.
bool OnScreen(engine::Engine& e, const engine::GameObject& o, engine::Vec2& centre) {
    const auto r = e.ScreenRect(o);
    if (!r || r->w <= 0 || r->h <= 0) return false;
    centre = {r->x + r->w * 0.5f, r->y + r->h * 0.5f};
    return centre.x >= 0 && centre.y >= 0 && centre.x < e.screenWidth() &&
           centre.y < e.screenHeight();
}

}  // namespace

std::optional<std::string> Monkey::CheckMainCat(engine::Engine& engine) {
    return CheckMainCat(engine, nullptr);
}

// Gives no value when all agrees, but also when there is nothing to compare, outside MainScene or
// without a cat or background; storedRows is then left as it was. Once a comparison is made it
// receives the sorted stored keys, on a mismatch too.
std::optional<std::string> Monkey::CheckMainCat(engine::Engine& engine,
                                                std::vector<std::string>* storedRows) {
    auto& world = engine.world();
    Cat* cat = FirstOf<Cat>(world);
    Bg* bg = FirstOf<Bg>(world);
    if (!cat || !bg || world.activeScene() != "MainScene") return std::nullopt;
    std::vector<std::string> screen, stored;
    // A text's stored place, to which one on screen within rounding is taken as equal (a place
    // on the threshold of a thousandth would otherwise differ after a trip through the scale).
    std::map<int, std::pair<float, float>> storedText;
    DBManager db;
    // The store is asked twice, for the cat's rows and for the background's, because the screen's
    // list below also joins both.
    for (bool isBg : {false, true})
        for (const auto& r : db.GetListMainWearCatParts(isBg)) {
            if (!r) continue;
            const auto& item = r->catPartsItem;
            const bool text =
                item && item->catPartsKind &&
                item->catPartsKind->seq == static_cast<int>(CatPartsKindType::OverlayText);
            if (text) storedText[r->catPartsGroup] = {r->initPositionX, r->initPositionY};
            stored.push_back(Key(r->catPartsGroup, item ? item->seq : 0, r->seq,
                                 text ? TextUnits(r->initPositionX) : r->initPositionX,
                                 text ? TextUnits(r->initPositionY) : r->initPositionY,
                                 r->overText.value_or("")));
        }
    for (const CatPartsSource* source :
         {static_cast<const CatPartsSource*>(cat), static_cast<const CatPartsSource*>(bg)}) {
        for (const CatParts* p : source->CollectCatParts()) {
            if (!p) continue;
            float x = p->positionX, y = p->positionY;
            if (p->catPartsKindType == CatPartsKindType::OverlayText) {
                // A text on screen is placed in the text canvas's units; the scale brings it to
                // the units of the stored rows.
                x *= DBManager::Env().textCanvasScale;
                y *= DBManager::Env().textCanvasScale;
                if (auto it = storedText.find(p->catPartsGroup); it != storedText.end()) {
                    // A stored 0.12352 and 0.12348 on screen would round to 0.124 and 0.123; being
                    // less than 0.0001 apart, the stored value is taken for both.
                    if (std::abs(x - it->second.first) < 1e-4f) x = it->second.first;
                    if (std::abs(y - it->second.second) < 1e-4f) y = it->second.second;
                }
                x = TextUnits(x);
                y = TextUnits(y);
            }
            screen.push_back(Key(p->catPartsGroup, p->catPartsItemSeq, p->catPartsSubItemSeq, x, y,
                                 p->overText));
        }
    }
    // The two lists are gathered in unrelated orders, and set_difference below needs sorted input.
    // Sorting keeps duplicates, so the same part shown twice but stored once is a mismatch.
    std::sort(screen.begin(), screen.end());
    std::sort(stored.begin(), stored.end());
    if (storedRows) *storedRows = stored;
    if (screen == stored) return MonkeyDressUp::CheckTexts(engine);
    std::vector<std::string> onlyScreen, onlyStore;
    std::set_difference(screen.begin(), screen.end(), stored.begin(), stored.end(),
                        std::back_inserter(onlyScreen));
    std::set_difference(stored.begin(), stored.end(), screen.begin(), screen.end(),
                        std::back_inserter(onlyStore));
    // Just the first key of each side is reported, with a dash where a side has nothing extra.
    return fmt::format(
        "{} part(s) on screen, {} row(s) stored; on screen only: {}; stored only: {}",
        screen.size(), stored.size(), onlyScreen.empty() ? "-" : onlyScreen.front(),
        onlyStore.empty() ? "-" : onlyStore.front());
}

// The quit and link services and the signal handlers set here stay in place after the return. The
// result counts an event once its action and settling frames are over, so one whose action throws
// is left out, while one that ends in a mismatch is included.
Monkey::Result Monkey::Run(engine::Engine& engine, long events, std::uint32_t seed,
                           std::ostream& log) {
    Result result;
    g_seed = seed;
    // engine::Random is seeded for the code being played, while the monkey draws from its own rng,
    // so its choices do not use up the other's numbers.
    engine::Random::Seed(seed);
    std::mt19937 rng(seed);
    // Draws from 0 to n - 1. For n of 0 it gives 0, which is no valid index into an empty list, so
    // the callers test for empty first.
    auto pick = [&rng](int n) {
        return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(rng);
    };
    auto chance = [&rng](double p) {
        return std::uniform_real_distribution<double>(0, 1)(rng) < p;
    };

    auto quit = std::make_unique<StayingQuit>();
    // SetQuit takes the ownership, so this plain pointer is kept to read the count at the end; it
    // holds as long as the service is not replaced.
    StayingQuit* quitSeen = quit.get();
    auto& services = platform::Services::Get();
    services.SetQuit(std::move(quit));
    services.SetLinks(std::make_unique<NoLinks>());
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, OnFatalSignal);

    engine::ScriptDriver driver(engine);
    engine::Input& in = engine.input();
    auto& world = engine.world();
    // The screen's size now: the window is resized among the events.
    auto anywhere = [&] {
        // The upper limits of w - 1 and h - 1 keep the point inside the window, and the braced
        // list evaluates x before y, so the order of the two draws is fixed.
        const auto w = static_cast<float>(engine.screenWidth());
        const auto h = static_cast<float>(engine.screenHeight());
        return engine::Vec2{std::uniform_real_distribution<float>(0, w - 1)(rng),
                            std::uniform_real_distribution<float>(0, h - 1)(rng)};
    };
    const char* texts[] = {"Hi!",    "It's me", "ねこ",          "\xF0\x9F\x90\xB1",
                           "a'b\"c", "   ",     "Meow meow meow"};

    std::vector<std::string> lastStored;
    std::string shownScene = world.activeScene();
    // The start-up first, as a player meets it.
    driver.StepSeconds(6);

    for (long n = 0; n < events; ++n) {
        // Set before the event acts, so that a crash report names the event under way.
        g_event = static_cast<std::sig_atomic_t>(n);
        // Declared outside the try so that the catch below can still name the event.
        std::string what;
        try {
            // A quarter of the events are a player's use of the dress-up screen's controls.
            const int kind = chance(0.25) ? -1 : pick(100);
            // The limits below split the other three quarters in hundredths: under 30 is a tap on
            // a control, 30 percent of 75, or 22.5 percent of all events; 98 and 99 are a resize,
            // 1.5 percent.
            if (kind < 0) {
                what = MonkeyDressUp::Play(engine, driver, rng);
            } else if (kind < 30) {
                // A live control: a button the player can see.
                std::vector<engine::Vec2> targets;
                for (auto* b : world.FindObjectsOfType<engine::Button>()) {
                    engine::Vec2 c;
                    if (b->gameObject().activeInHierarchy() && OnScreen(engine, b->gameObject(), c))
                        targets.push_back(c);
                }
                for (auto* b : world.FindObjectsOfType<PushButton>()) {
                    engine::Vec2 c;
                    if (b->gameObject().activeInHierarchy() && OnScreen(engine, b->gameObject(), c))
                        targets.push_back(c);
                }
                const engine::Vec2 p =
                    targets.empty() ? anywhere() : targets[pick(static_cast<int>(targets.size()))];
                what = fmt::format("tap a control at ({:.0f}, {:.0f})", p.x, p.y);
                driver.TapAt(p);
            } else if (kind < 45) {
                const engine::Vec2 p = anywhere();
                what = fmt::format("tap at ({:.0f}, {:.0f})", p.x, p.y);
                driver.TapAt(p);
            } else if (kind < 65) {
                // A part of the cat, dragged somewhere, now and then onto the trash can.
                std::vector<engine::GameObject*> parts;
                for (auto* c : world.FindObjectsOfType<CatPartsComponent>())
                    if (c->gameObject().activeInHierarchy()) parts.push_back(&c->gameObject());
                engine::Vec2 from;
                // One part is drawn, and if its middle is off the screen no other is tried: the
                // drag then runs between two random points.
                if (!parts.empty() &&
                    OnScreen(engine, *parts[pick(static_cast<int>(parts.size()))], from)) {
                    engine::Vec2 to = anywhere();
                    engine::Vec2 trash;
                    if (engine::GameObject* t = world.Find("Trash");
                        t && chance(0.3) && OnScreen(engine, *t, trash))
                        to = trash;
                    what = fmt::format("drag a part from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                       from.x, from.y, to.x, to.y);
                    driver.DragFromTo(from, to, 1 + pick(12));
                } else {
                    const engine::Vec2 a = anywhere(), b = anywhere();
                    what = fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", a.x, a.y,
                                       b.x, b.y);
                    driver.DragFromTo(a, b, 1 + pick(12));
                }
            } else if (kind < 72) {
                const engine::Vec2 a = anywhere(), b = anywhere();
                what = fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", a.x, a.y, b.x,
                                   b.y);
                driver.DragFromTo(a, b, 1 + pick(12));
            } else if (kind < 80) {
                what = "the back key";
                driver.RunLine("back", nullptr);
            } else if (kind < 88) {
                const char* t = texts[pick(static_cast<int>(std::size(texts)))];
                what = fmt::format("type \"{}\"", t);
                in.InjectText(t);
                engine.Step();
                if (chance(0.5)) driver.RunLine("key Return", nullptr);
            } else if (kind < 92) {
                if (engine::GameObject* toggle = world.Find("Button:ToggleBottom")) {
                    engine::Vec2 c;
                    if (OnScreen(engine, *toggle, c)) {
                        what = "the panel toggle";
                        driver.TapAt(c);
                    }
                }
                // Still empty means the toggle was missing or off the screen, so the event becomes
                // a short wait.
                if (what.empty()) {
                    what = "wait";
                    driver.StepFrames(10);
                }
            } else if (kind < 94) {
                // A background picked as the item browser picks it (the browser's cells are
                // not built yet on every screen, so the monkey makes the same call).
                Bg* bg = FirstOf<Bg>(world);
                if (bg && world.activeScene() == "MainScene") {
                    DBManager db;
                    auto kindBg =
                        std::make_shared<CatPartsKind>(static_cast<int>(CatPartsKindType::Bg), "");
                    const auto items = db.GetListCatPartsItem(kindBg);
                    if (!items.empty()) {
                        const auto& item = items[pick(static_cast<int>(items.size()))];
                        what = fmt::format("pick background {}", item ? item->seq : 0);
                        bg->AddCatParts(item);
                    }
                }
                if (what.empty()) what = "no background to pick";
                engine.Step();
            } else if (kind < 97) {
                auto& loc = engine::Localization::Instance();
                const auto& languages = loc.Languages();
                if (!languages.empty()) {
                    const std::string l = languages[pick(static_cast<int>(languages.size()))];
                    what = "language " + l;
                    loc.SetLanguage(l);
                }
                engine.Step();
            } else if (kind < 98) {
                what = "pause and resume";
                engine.SetPaused(true);
                driver.StepFrames(3);
                engine.SetPaused(false);
            } else {
                // Phones tall and short, a tablet, landscape windows, or any size at all.
                static constexpr int shapes[][2] = {{540, 960},  {450, 1000},  {768, 1024},
                                                    {1280, 720}, {1920, 1080}, {800, 800}};
                int rw = 0, rh = 0;
                if (chance(0.7)) {
                    const auto& s = shapes[pick(static_cast<int>(std::size(shapes)))];
                    rw = s[0], rh = s[1];
                } else {
                    // Any width from 320 to 1920 and height from 320 to 1440.
                    rw = 320 + pick(1601);
                    rh = 320 + pick(1121);
                }
                what = fmt::format("resize the window to {}x{}", rw, rh);
                driver.Resize(rw, rh);
                // Thrown so that the catch at the end of the event records a wrong layout like any
                // other failure.
                if (auto wrong = CheckWindowLayout(engine, rw, rh))
                    throw std::runtime_error(*wrong);
            }
            // Animations and deferred destroys settle, as between two touches of a player; a
            // screen that has just opened gets half a second to build itself.
            driver.StepFrames(2 + pick(10));
            if (world.activeScene() != shownScene) {
                shownScene = world.activeScene();
                driver.StepFrames(30);
            }
            ++result.events;
            if (std::getenv("PURRLOT_MONKEY_TRACE"))
                log << "monkey: event " << n << ": " << what << "\n";
            std::vector<std::string> stored;
            if (auto mismatch = CheckMainCat(engine, &stored)) {
                result.ok = false;
                result.failedAt = n;
                result.message = fmt::format(
                    "the stored main cat differs from the screen after "
                    "event {} ({}): {}",
                    n, what, *mismatch);
                break;
            }
            // lastStored begins empty, so the first check that finds stored rows already counts as
            // a change. The number shows whether the events altered the store at all, as a run
            // with none would prove little.
            if (world.activeScene() == "MainScene") {
                ++result.checks;
                if (stored != lastStored) ++result.storeChanges;
                lastStored = std::move(stored);
            }
        } catch (const std::exception& e) {
            // Exceptions from the action, the layout check and the comparison all end here; fatal
            // signals go to OnFatalSignal instead.
            result.ok = false;
            result.failedAt = n;
            result.message = fmt::format("event {} ({}) raised: {}", n, what, e.what());
            break;
        }
        if (n > 0 && n % 10000 == 0) log << "monkey: " << n << " events\n";
    }
    g_event = -1;
    log << fmt::format(
        "monkey: seed {}: {} events, {} checks of the main cat on the dress-up "
        "screen, {} changes of the stored main cat, {} exit answers ignored{}\n",
        seed, result.events, result.checks, result.storeChanges, quitSeen->exits,
        result.ok ? ", no mismatch or crash" : "");
    if (!result.ok) log << "monkey: seed " << seed << ": " << result.message << "\n";
    return result;
}

}  // namespace game
