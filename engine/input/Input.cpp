/*
 * Turns SDL events into input state that can be asked for frame by frame, and into callbacks. Real
 * and injected events take the same way through HandleEvent, which updates the touches, the
 * pointer, the keys and the focused text receiver. BeginFrame has to run before the frame's
 * events, because it clears what lasts one frame; DispatchPointer comes after them and sends the
 * pointer's press, hold and release to the object under the press. The current Input is reached
 * through g_input.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
Input* g_input = nullptr;
}

struct Input::Injected {
    SDL_Event e;
};

KeyCode KeyFromName(std::string_view name) {
    if (name == "Back" || name == "AcBack" || name == "AC Back") return KeyCode::AcBack;
    const std::string n(name);
    const SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
    return static_cast<KeyCode>(k);
}

// Peels off one modifier per '+': "Ctrl+Shift+A" sets Ctrl and Shift and leaves "A". For "Ctrl++"
// the rest is "+", whose plus has nothing after it, so the loop ends. An unknown modifier gives
// KeyCode::None, with the modifiers read so far left in `mods`.
KeyCode KeyFromName(std::string_view name, KeyMod& mods) {
    mods = KeyMod::None;
    // "+" alone (or a trailing "+") is the plus key itself.
    for (size_t plus = name.find('+'); plus != std::string_view::npos && plus + 1 < name.size();
         plus = name.find('+')) {
        std::string m(name.substr(0, plus));
        for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (m == "shift")
            mods = mods | KeyMod::Shift;
        else if (m == "ctrl" || m == "control" || m == "cmd" || m == "gui")
            mods = mods | KeyMod::Ctrl;
        else if (m == "alt")
            mods = mods | KeyMod::Alt;
        else
            return KeyCode::None;
        name.remove_prefix(plus + 1);
    }
    return KeyFromName(name);
}

namespace {
// Without video there is no system clipboard; copy and paste still work within the run.
std::string& OwnClipboard() {
    static std::string text;
    return text;
}
}  // namespace

std::string ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return OwnClipboard();
    if (!SDL_HasClipboardText()) return {};
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    SDL_free(raw);
    return out;
}

void SetClipboardText(std::string_view utf8) {
    const std::string copy(utf8);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        OwnClipboard() = copy;
        return;
    }
    SDL_SetClipboardText(copy.c_str());
}

// A receiver that dies while focused must give the focus up, or the next key or text event would
// call a dead object.
TextReceiver::~TextReceiver() {
    if (g_input) g_input->ClearTextFocusIf(this);
}

// Inputs nest: each remembers the one it replaces and the destructor puts that one back, so they
// have to be destroyed in reverse order of creation.
Input::Input() : previous_(g_input) {
    g_input = this;
}

Input::~Input() {
    if (g_input == this) g_input = previous_;
}

Input& Input::Current() {
    if (!g_input) {
        static Input fallback;  // no engine running: an input that never sees an event
        return fallback;
    }
    return *g_input;
}

int Input::touchCount() const {
    int n = 0;
    for (const Touch& t : touches_) n += t.ended ? 0 : 1;
    return n;
}

// A key pressed and released within one frame shows up here and in GetKeyUp, though GetKey is
// already false.
bool Input::GetKeyDown(KeyCode k) const {
    return std::find(keysDown_.begin(), keysDown_.end(), static_cast<std::int32_t>(k)) !=
           keysDown_.end();
}
bool Input::GetKey(KeyCode k) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), static_cast<std::int32_t>(k)) !=
           keysHeld_.end();
}
bool Input::GetKeyUp(KeyCode k) const {
    return std::find(keysUp_.begin(), keysUp_.end(), static_cast<std::int32_t>(k)) != keysUp_.end();
}

// Without video the focus is still kept, so injected text reaches the receiver. Setting the same
// receiver again does not restart SDL's text input.
void Input::SetTextFocus(TextReceiver* receiver) {
    if (focus_ == receiver) return;
    focus_ = receiver;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (receiver)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void Input::ClearTextFocusIf(const TextReceiver* receiver) {
    if (focus_ == receiver) SetTextFocus(nullptr);
}

// ----- injection: built as SDL events, handled by HandleEvent like real ones -----

namespace {
SDL_Event MouseButton(Uint32 type, Vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
    return e;
}
}  // namespace

void Input::InjectPointerDown(Vec2 s) {
    injected_.push_back({MouseButton(SDL_MOUSEBUTTONDOWN, s)});
}

void Input::InjectPointerUp(Vec2 s) {
    injected_.push_back({MouseButton(SDL_MOUSEBUTTONUP, s)});
}

void Input::InjectPointerMove(Vec2 s) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(std::lround(s.x));
    e.motion.y = static_cast<Sint32>(std::lround(s.y));
    e.motion.state = pointerHeld_ ? SDL_BUTTON_LMASK : 0;
    injected_.push_back({e});
}

// Phase 0 is down, 1 is move, anything else is up. SDL gives finger positions as fractions of the
// window, so pixels are divided here and multiplied back in HandleEvent: 270 on a 540 wide screen
// becomes 0.5 and then 270 again.
void Input::InjectTouch(std::int64_t fingerId, int phase, Vec2 s) {
    SDL_Event e{};
    e.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = s.x / static_cast<float>(std::max(1, screenW_));
    e.tfinger.y = s.y / static_cast<float>(std::max(1, screenH_));
    e.tfinger.pressure = 1;
    injected_.push_back({e});
}

void Input::InjectKey(KeyCode key, bool down, KeyMod mods) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDL_Keycode>(key);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(key));
    Uint16 m = 0;
    if (HasMod(mods, KeyMod::Shift)) m |= KMOD_LSHIFT;
    if (HasMod(mods, KeyMod::Ctrl)) m |= KMOD_LCTRL;
    if (HasMod(mods, KeyMod::Alt)) m |= KMOD_LALT;
    e.key.keysym.mod = m;
    injected_.push_back({e});
}

void Input::InjectComposition(std::string_view utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    // Cut between characters, as InjectText does; a test's composition is a word or two.
    std::size_t n = std::min(sizeof(e.edit.text) - 1, utf8.size());
    if (n < utf8.size())
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    std::memcpy(e.edit.text, utf8.data(), n);
    e.edit.text[n] = '\0';
    e.edit.start = 0;
    e.edit.length = 0;
    injected_.push_back({e});
}

void Input::InjectText(std::string_view utf8) {
    // An SDL text event holds at most 31 bytes; cut only between characters.
    constexpr std::size_t kMax = sizeof(SDL_TextInputEvent::text) - 1;
    while (!utf8.empty()) {
        // Twenty two-byte characters are 40 bytes: byte 31 is the second half of a character, so
        // the cut moves back to 30 and the text goes out as 30 and 10 bytes.
        std::size_t n = std::min(kMax, utf8.size());
        if (n < utf8.size())
            while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
        // Malformed input made of continuation bytes alone would move the cut to 0 and the loop
        // would never end, so it is cut anyway.
        if (n == 0) n = std::min(kMax, utf8.size());
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, utf8.data(), n);
        e.text.text[n] = '\0';
        injected_.push_back({e});
        utf8.remove_prefix(n);
    }
}

// The queue is emptied before handling, so an event that a handler injects waits for the next
// flush instead of changing the list being walked.
void Input::FlushInjected() {
    auto events = std::move(injected_);
    injected_.clear();
    for (const Injected& i : events) HandleEvent(i.e);
}

// ----- the one path for events -----

void Input::BeginFrame() {
    pointerDown_ = pointerUp_ = false;
    std::erase_if(touches_, [](const Touch& t) { return t.ended; });
    for (Touch& t : touches_) t.began = false, t.delta = {};
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    // Set by DispatchPointer in an earlier frame; the pressed object is forgotten only now.
    if (releasePending_) {
        pressed_ = nullptr;
        releasePending_ = false;
    }
}

// Skips ended touches, so an id pressed again in the same frame gets a new entry. The pointer is
// valid only until touches_ grows or shrinks.
Touch* Input::FindTouch(std::int64_t id) {
    for (Touch& t : touches_)
        if (t.id == id && !t.ended) return &t;
    return nullptr;
}

// The first contact becomes the primary one and drives the pointer; further fingers appear only in
// touches_. When the primary lifts, a finger still down does not take over: the role stays free
// until the next press.
void Input::PointerPress(std::int64_t id, Vec2 p) {
    if (FindTouch(id)) return;
    if (!multiTouch_ && id != 0 && touchCount() > 0) return;  // only the first finger counts
    touches_.push_back(Touch{id, p, {}, true, false});
    if (primaryId_ < 0) {
        primaryId_ = id;
        pointerDown_ = pointerHeld_ = true;
        pointerPos_ = pointerDownPos_ = p;
    }
}

void Input::PointerMove(std::int64_t id, Vec2 p) {
    if (Touch* t = FindTouch(id)) {
        // Adds up over the frame: moves from 10 to 14 and on to 20 leave a delta of 10.
        t->delta = t->delta + (p - t->position);
        t->position = p;
    }
    // With no primary contact the mouse still moves the pointer, so hovering works.
    if (id == primaryId_ || (id == 0 && primaryId_ < 0)) pointerPos_ = p;
}

void Input::PointerRelease(std::int64_t id, Vec2 p) {
    Touch* t = FindTouch(id);
    // A contact that PointerPress turned away has no entry, and its release is ignored too.
    if (!t) return;
    t->delta = t->delta + (p - t->position);
    t->position = p;
    t->ended = true;
    if (id == primaryId_) {
        primaryId_ = -1;
        pointerHeld_ = false;
        pointerUp_ = true;
        pointerPos_ = p;
    }
}

namespace {
// A failing text handler ends there, like any other callback.
template <typename F>
void Deliver(F&& f) {
    // Catching here also lets the work after the handler go on, such as the SDL_free in
    // HandleEvent and the remaining events of FlushInjected.
    try {
        f();
    } catch (const std::exception& ex) {
        log::Errorf("Text input handler failed: {}", ex.what());
    } catch (...) {
        log::Error("Text input handler failed");
    }
}
}  // namespace

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events from touches; taking them would count a finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerPress(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerRelease(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 p{e.tfinger.x * static_cast<float>(screenW_),
                         e.tfinger.y * static_cast<float>(screenH_)};
            // Shifted by one because id 0 belongs to the mouse and -1 means no primary: SDL finger
            // 0 becomes 1.
            const std::int64_t id = static_cast<std::int64_t>(e.tfinger.fingerId) + 1;
            if (e.type == SDL_FINGERDOWN)
                PointerPress(id, p);
            else if (e.type == SDL_FINGERMOTION)
                PointerMove(id, p);
            else
                PointerRelease(id, p);
            break;
        }
        case SDL_KEYDOWN: {
            const std::int32_t k = e.key.keysym.sym;
            const auto key = static_cast<KeyCode>(k);
            // As a phone's keyboard does, a field being typed in takes the back key for itself.
            if (focus_ && (key == KeyCode::Escape || key == KeyCode::AcBack)) {
                Deliver([&] { focus_->OnTextKey(key); });
                break;
            }
            // Auto-repeat is not a new press for the key state, but the receiver below does get
            // it, so a held key can keep acting on the text.
            if (!e.key.repeat) {
                keysDown_.push_back(k);
                if (!GetKey(static_cast<KeyCode>(k))) keysHeld_.push_back(k);
            }
            if (focus_) {
                const Uint16 m = e.key.keysym.mod;
                KeyMod mods = KeyMod::None;
                if (m & KMOD_SHIFT) mods = mods | KeyMod::Shift;
                if (m & (KMOD_CTRL | KMOD_GUI)) mods = mods | KeyMod::Ctrl;
                if (m & KMOD_ALT) mods = mods | KeyMod::Alt;
                Deliver([&] { focus_->OnTextKeyPress(static_cast<KeyCode>(k), mods); });
            }
            break;
        }
        case SDL_KEYUP: {
            const std::int32_t k = e.key.keysym.sym;
            keysUp_.push_back(k);
            std::erase(keysHeld_, k);
            break;
        }
        case SDL_TEXTEDITING:
            if (focus_) Deliver([&] { focus_->OnTextComposition(e.edit.text); });
            break;
        case SDL_TEXTEDITING_EXT:
            // A long composition comes in memory of its own, which the receiver of the event
            // frees (an injected copy never carries one).
            if (focus_)
                Deliver([&] { focus_->OnTextComposition(e.editExt.text ? e.editExt.text : ""); });
            SDL_free(e.editExt.text);
            break;
        case SDL_TEXTINPUT:
            // Only a focused receiver gets text, whatever SDL thinks text input is.
            if (focus_) {
                text_ += e.text.text;
                Deliver([&] { focus_->OnTextInput(e.text.text); });
            }
            break;
        default:
            break;
    }
}

// Walks the colliders and returns the object of the hit one with the smallest z: z 1 beats z 3,
// and at equal z the higher creationIndex wins. Null without a main camera or a hit.
GameObject* Input::Pick(World& world, Vec2 screen) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec2 p = cam->ScreenToWorldPoint(screen).xy();
    BoxCollider2D* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (BoxCollider2D* c : world.colliders()) {
        // An object marked for destruction can still be listed, since the collider leaves the list
        // only in its destructor.
        if (!c->IsActiveAndEnabled() || c->IsDestroying() || c->gameObject().IsDestroying())
            continue;
        if (!c->ContainsWorldPoint(p)) continue;
        const float z = c->transform().position().z;
        // Nearest to a camera looking along +z; among equals the newest.
        if (!best || z < bestZ || (z == bestZ && c->creationIndex() > best->creationIndex())) {
            best = c;
            bestZ = z;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

// The object under the press gets the later events too, even when the pointer has left it; there
// is no second search. In the frame of the press no hold is sent, but a quick tap gets both down
// and up.
void Input::DispatchPointer(World& world) {
    auto each = [](GameObject* o, const char* what, auto call) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (c->IsActiveAndEnabled() && !c->IsDestroying())
                detail::Guarded(c, what, [&] { call(c); });
        }
    };
    if (pointerDown_) {
        pressed_ = nullptr;
        // A press on the UI leaves pressed_ empty, so its hold and release reach no object either.
        if (!IsOverUi(pointerDownPos_)) {
            if (GameObject* o = Pick(world, pointerDownPos_)) {
                pressed_ = o;
                PointerEvent ev{pointerPos_, pointerDownPos_, o};
                each(o, "OnPointerDown", [&](Component* c) { c->OnPointerDown(ev); });
            }
        }
    } else if (pointerHeld_) {
        if (GameObject* o = pressed_.Get()) {
            PointerEvent ev{pointerPos_, pointerDownPos_, o};
            each(o, "OnPointerHeld", [&](Component* c) { c->OnPointerHeld(ev); });
        }
    }
    if (pointerUp_) {
        if (GameObject* o = pressed_.Get()) {
            PointerEvent ev{pointerPos_, pointerDownPos_, o};
            each(o, "OnPointerUp", [&](Component* c) { c->OnPointerUp(ev); });
        }
        releasePending_ = true;  // pressedObject() stays readable during this frame
    }
}

}  // namespace engine
