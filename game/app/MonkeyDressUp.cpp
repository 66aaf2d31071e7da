/*
 * Draws one weighted random action, carries it out with taps, swipes, drags and keys, and returns
 * a phrase saying what was done. A short-lived Player holds the engine, the script driver and the
 * random generator by reference, and the choices come from that one generator. Play first deals
 * with what stands in the way (another scene, a full-screen advert, an open popup) and only then
 * picks an action. The actions find objects by name or type when they need them, because a tap or
 * a stepped frame may destroy what was found earlier. CheckTexts stands apart: it sends no input
 * and compares text fields with the text their parts hold.
 */
#include "game/app/MonkeyDressUp.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/CatParts.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/CatPartsKind.h"
#include "game/popup/PopupViews.h"

namespace game {

namespace {

// Holds references only, so it must not outlive the call to Play that builds it. The order of the
// draws matters: adding, removing or moving one changes what the same seed plays from there on.
struct Player {
    engine::Engine& e;
    engine::ScriptDriver& driver;
    std::mt19937& rng;

    // Gives 0 to n - 1. For n of 0 or less it still gives 0, which is no valid index into an empty
    // list, so callers test for empty first.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    engine::World& World() { return e.world(); }

    // The centre of an object, when it lies on screen.
    std::optional<engine::Vec2> Shown(const engine::GameObject* o) {
        // Null is accepted so that the result of Active can be passed straight in.
        if (!o || o->IsDestroying() || !o->activeInHierarchy()) return std::nullopt;
        const auto r = e.ScreenRect(*o);
        if (!r || r->w <= 0 || r->h <= 0) return std::nullopt;
        const engine::Vec2 c{r->x + r->w * 0.5f, r->y + r->h * 0.5f};
        // The right and bottom edges are exclusive: on an 800-pixel-wide screen a centre at x
        // 799.5 counts as shown and one at 800 does not. An object that is partly visible but has
        // its centre outside is refused.
        if (c.x < 0 || c.y < 0 || c.x >= static_cast<float>(e.screenWidth()) ||
            c.y >= static_cast<float>(e.screenHeight()))
            return std::nullopt;
        return c;
    }
    engine::GameObject* Active(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        return o && !o->IsDestroying() && o->activeInHierarchy() ? o : nullptr;
    }
    bool TapShown(engine::GameObject* o) {
        const auto c = Shown(o);
        if (c) driver.TapAt(*c);
        return c.has_value();
    }
    bool TapShown(const std::string& path) { return TapShown(Active(path)); }

    // A cell of a browser: tapped where it is when the player can see it whole, else swiped to
    // first (the driver scrolls it into view as a swipe would).
    std::string TapCell(engine::GameObject* content, bool (*wanted)(const std::string&)) {
        std::vector<engine::GameObject*> cells;
        if (content)
            for (auto* c : content->children())
                if (c->activeInHierarchy() && !c->IsDestroying() && wanted(c->name()))
                    cells.push_back(c);
        if (cells.empty()) return "no cell to tap";
        engine::GameObject* cell =
            cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))];
        // Copied before the tap, which may lead to the cell being destroyed.
        const std::string name = cell->name();
        std::string why;
        // The driver's own tap is tried only when the cell's centre is off screen. If that fails
        // too, its reason goes into the returned text.
        if (!TapShown(cell) && !driver.Tap(cell->Path(), &why))
            return "tap " + name + " (missed: " + why + ")";
        return "tap " + name;
    }

    // A swipe across a scroll view, as a player looks for a cell.
    std::string Swipe(const std::string& view, bool horizontal) {
        engine::GameObject* o = Active(view);
        const auto r = o ? e.ScreenRect(*o) : std::nullopt;
        // An empty string lets callers append the result whether or not a swipe was made.
        if (!r || r->w <= 0 || r->h <= 0) return "";
        // Braces evaluate left to right, so x is drawn before y; the arguments of an ordinary
        // function call would have no fixed order and could break repeatability.
        const engine::Vec2 from{r->x + Between(0.2f, 0.8f) * r->w,
                                r->y + Between(0.3f, 0.7f) * r->h};
        // Signed, so the swipe goes either way: a view 400 pixels wide gives -360 to 360. The end
        // point may lie outside the view.
        const float d = Between(-0.9f, 0.9f) * (horizontal ? r->w : r->h);
        const engine::Vec2 to =
            horizontal ? engine::Vec2{from.x + d, from.y} : engine::Vec2{from.x, from.y + d};
        driver.DragFromTo(from, to, 3 + Pick(10));
        return fmt::format("swipe {} by {:.0f}, ", view, d);
    }

    // Used after Shown has refused an object, to put in the log where it was.
    std::string OffScreen(const engine::GameObject* o) {
        const auto r = e.ScreenRect(*o);
        return r ? fmt::format("{} off screen ({:.0f}, {:.0f}, {:.0f} x {:.0f})", o->name(), r->x,
                               r->y, r->w, r->h)
                 : o->name() + " not drawn";
    }

    // The pointers are good only until frames run again, so callers pick from the list at once.
    std::vector<engine::GameObject*> TextParts() {
        std::vector<engine::GameObject*> parts;
        for (auto* t : World().FindObjectsOfType<CanvasCatPartsPrefab>())
            if (t->gameObject().activeInHierarchy() && !t->gameObject().IsDestroying())
                parts.push_back(&t->gameObject());
        return parts;
    }

    // The answer to a question that may have opened: mostly yes.
    std::string Answer() {
        // Gives a question time to appear. If none did, neither button is found and the answer is
        // empty.
        driver.StepFrames(20);
        const char* button = Chance(0.8) ? "Panel/OkButton" : "Panel/CancelButton";
        if (TapShown(std::string("AlertView/") + button)) return std::string(", ") + button;
        return "";
    }

    // The panel a player raises before browsing.
    std::string OpenPanel() {
        std::string what;
        if (Active("CatSlotPanel") && TapShown("ButtonSlotClose")) {
            driver.StepFrames(5);
            what = "close the slots, ";
        }
        // A visible centre of the kind strip is taken as the sign that the panel is already up;
        // pressing the button then would be a needless toggle.
        if (Shown(Active("KindScrollView"))) return what;
        if (!TapShown("ButtonUpDown")) return what;
        // Lets the panel move before its cells are looked for and tapped.
        driver.StepFrames(40);
        return what + "raise the panel, ";
    }

    // The prefix test keeps other children of the strip from being tapped: rfind with position 0
    // matches only at the very start of the name.
    std::string Kind() {
        std::string what = OpenPanel();
        if (Chance(0.5)) what += Swipe("KindScrollView", true);
        return what + TapCell(Active("KindScrollContent"),
                              [](const std::string& n) { return n.rfind("Kind:", 0) == 0; });
    }

    // Two prefixes are needed because the match is at the start of the name: "EtcItem:AddText"
    // contains "Item:" but does not begin with it.
    std::string Item() {
        std::string what = OpenPanel();
        if (Chance(0.4)) what += Swipe("ItemScrollView", false);
        what += TapCell(Active("ItemScrollContent"), [](const std::string& n) {
            return n.rfind("Item:", 0) == 0 || n.rfind("EtcItem:", 0) == 0;
        });
        // An advert item asks first; the test advert closes itself or is closed by later taps.
        return what + Answer();
    }

    // The add-text cell is looked for first; only when it is not active is the text kind tapped to
    // bring it up.
    std::string AddText() {
        std::string what = OpenPanel();
        if (!Active("EtcItem:AddText")) {
            // The cell name carries the enum's number, so a Text value of 7 would give "Kind:7".
            const std::string kind =
                fmt::format("Kind:{}", static_cast<int>(CatPartsKindType::Text));
            engine::GameObject* k = Active(kind);
            if (!k || (!TapShown(k) && !driver.Tap(k->Path(), nullptr))) return "no text kind";
            driver.StepFrames(5);
            what += "tap " + kind + ", ";
        }
        // Looked up again, since the cell may have come into being in the frames just stepped.
        engine::GameObject* add = Active("EtcItem:AddText");
        if (!add || (!TapShown(add) && !driver.Tap(add->Path(), nullptr)))
            return what + "no add-text cell";
        return what + "tap EtcItem:AddText";
    }

    // With no text part on screen it adds one instead, so the turn is not wasted and a later turn
    // has something to edit.
    std::string EditText() {
        // Covers non-ASCII text, quotes with punctuation, blanks only and a long line. The blanks
        // can lead to the case where CheckTexts expects the default text.
        static const char* texts[] = {
            "Hi!",        "ねこ", "\xF0\x9F\x90\xB1",
            "a'b\"c);--", "  ",   "Meow meow meow meow meow meow meow meow"};
        const auto parts = TextParts();
        if (parts.empty()) return AddText();
        engine::GameObject* part =
            parts[static_cast<std::size_t>(Pick(static_cast<int>(parts.size())))];
        if (!TapShown(part)) return OffScreen(part);
        const std::string name = part->name();  // the edit's end may destroy the part
        driver.StepFrames(3);
        auto& in = e.input();
        // One time in four 60 characters are erased, more than the 39 of the longest sample;
        // otherwise 0 to 5, which can leave old text in front of the new.
        const int erase = Pick(4) == 0 ? 60 : Pick(6);
        for (int i = 0; i < erase; ++i) {
            in.InjectKey(engine::KeyCode::Backspace, true);
            in.InjectKey(engine::KeyCode::Backspace, false);
        }
        const char* t = texts[Pick(static_cast<int>(std::size(texts)))];
        in.InjectText(t);
        e.Step();
        std::string how;
        // Return ends half of the edits (2 and 3 of four), the back key and a tap elsewhere a
        // quarter each.
        switch (Pick(4)) {
            case 0:
                driver.RunLine("back", nullptr);
                how = "the back key";
                break;
            case 1: {
                // Stays in the first 30% of the height: y 0 to 300 on a screen 1000 high.
                const engine::Vec2 p{Between(0, static_cast<float>(e.screenWidth()) - 1),
                                     Between(0, static_cast<float>(e.screenHeight()) * 0.3f)};
                driver.TapAt(p);
                how = fmt::format("a tap at ({:.0f}, {:.0f})", p.x, p.y);
                break;
            }
            default:
                driver.RunLine("key Return", nullptr);
                how = "Return";
        }
        return fmt::format("edit {}: {} erased, \"{}\" typed, ended by {}", name, erase, t, how);
    }

    std::string DragText() {
        const auto parts = TextParts();
        if (parts.empty()) return AddText();
        engine::GameObject* part =
            parts[static_cast<std::size_t>(Pick(static_cast<int>(parts.size())))];
        const auto from = Shown(part);
        if (!from) return OffScreen(part);
        engine::Vec2 to{Between(0, static_cast<float>(e.screenWidth()) - 1),
                        Between(0, static_cast<float>(e.screenHeight()) - 1)};
        // The trash can replaces the random target in about 30% of drags, and only if it is shown
        // before the drag begins; otherwise the random point stands.
        if (const auto trash = Chance(0.3) ? Shown(Active("Trash")) : std::nullopt) to = *trash;
        const std::string name = part->name();  // the trash can destroys it
        driver.DragFromTo(*from, to, 2 + Pick(10));
        return fmt::format("drag {} to ({:.0f}, {:.0f})", name, to.x, to.y);
    }

    std::string Slots() {
        std::string what;
        if (!Active("CatSlotPanel")) {
            what = OpenPanel();
            if (!TapShown("ButtonSlot")) return what + "no slot button";
            driver.StepFrames(40);
            what += "open the slots, ";
            // The button may have been tapped without the layer opening, so this is checked before
            // any slot control is used.
            if (!Active("CatSlotPanel")) return what + "(not open)";
        }
        // Repeated names act as weights: of twelve entries save and load have two each, so each
        // comes up 2 times in 12 and the others once.
        static const char* steps[] = {"CatSlotContent1", "CatSlotContent2",     "CatSlotContent3",
                                      "ButtonSlotSave",  "ButtonSlotSave",      "ButtonSlotLoad",
                                      "ButtonSlotLoad",  "ButtonSlotDelete",    "ButtonSlotNext",
                                      "ButtonSlotPrev",  "ButtonSlotDeleteAll", "ButtonSlotClose"};
        const std::string step = steps[Pick(static_cast<int>(std::size(steps)))];
        if (!TapShown(step)) return what + step + " not shown";
        return what + "tap " + step + Answer();
    }

    std::string Button(const char* name) {
        if (!TapShown(name)) return std::string(name) + " not shown";
        return std::string("tap ") + name + Answer();
    }
};

// True for an empty string too. It looks at single bytes, so any multi-byte character counts as
// text.
bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

std::string MonkeyDressUp::Play(engine::Engine& engine, engine::ScriptDriver& driver,
                                std::mt19937& rng) {
    Player p{engine, driver, rng};
    if (engine.world().activeScene() != "MainScene") {
        driver.StepFrames(10);
        return "wait for the dress-up screen";
    }
    // A full-screen advert (a slot save's, an advert item's) is closed as a player closes it,
    // once its close button shows.
    if (p.Active("TestAdFullScreen")) {
        // Until the close button shows, the turn only steps frames; a later call tries again.
        if (p.TapShown("AdCloseButton")) return "close the advert";
        driver.StepFrames(60);
        return "wait for the advert's close button";
    }
    // Mostly a player closes a popup before going on (the other events answer them at random).
    for (auto* popup : engine.world().FindGameObjectsWithTag(POPUP_TAG))
        if (!popup->IsDestroying() && popup->activeInHierarchy() && p.Chance(0.8)) {
            // Named first: the back key's frame destroys the popup.
            const std::string name = popup->name();
            // One popup per call: returning right after this leaves the loop before the list of
            // popups, which may now hold destroyed objects, is read again.
            driver.RunLine("back", nullptr);
            return "close " + name + " with the back key";
        }
    // The limits are running totals, so the weights are the gaps: kinds 20, items 32, adding text
    // 8, editing 14, dragging 6, slots 17, trash 2, reset 1. A draw of 52 fails n < 52 and adds a
    // text.
    const int n = p.Pick(100);
    if (n < 20) return p.Kind();
    if (n < 52) return p.Item();
    if (n < 60) return p.AddText();
    if (n < 74) return p.EditText();
    if (n < 80) return p.DragText();
    if (n < 97) return p.Slots();
    if (n < 99) return p.Button("ButtonTrashKind");
    return p.Button("ButtonReset");
}

std::optional<std::string> MonkeyDressUp::CheckTexts(engine::Engine& engine) {
    for (auto* t : engine.world().FindObjectsOfType<CanvasCatPartsPrefab>()) {
        // A focused field is skipped because it may hold typing that its part has not taken over
        // yet.
        if (!t->initialized || !t->inputField || !t->catParts || t->inputField->isFocused() ||
            t->gameObject().IsDestroying())
            continue;
        const std::string& held = t->catParts->overText;
        // A part holding nothing or only whitespace is expected to show the default text, so a
        // held "  " is compared with OVER_TEXT_DEFAULT.
        const std::string expected = Blank(held) ? std::string(CatInfo::OVER_TEXT_DEFAULT) : held;
        if (t->inputField->text() != expected)
            return fmt::format("text part {} shows \"{}\" but holds \"{}\"", t->gameObject().name(),
                               t->inputField->text(), held);
    }
    return std::nullopt;
}

}  // namespace game
