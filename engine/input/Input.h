#pragma once
// One pointer model for mouse and touch, keys, the back key and text, fed by SDL's events and by
// injected ones (tests, the script driver), which take the very same path (HandleEvent).
//
// Per frame the engine calls BeginFrame(), feeds the frame's events, then DispatchPointer():
// when the primary pointer went down and no UI control lies under it (the UI hit-test hook),
// the nearest BoxCollider2D under it (smallest world z) is picked; its object's components get
// OnPointerDown, OnPointerHeld on every later frame while the pointer stays down, and OnPointerUp.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

union SDL_Event;

namespace engine {

class GameObject;
class World;

// Key codes are SDL's key codes (letters are their lower-case characters).
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
    Home = 0x4000004A,
    End = 0x4000004D,
    AcBack = 0x4000010E,  // the Android back key
};
// "Escape", "Return", "a", "F5": SDL's key names; None when unknown.
KeyCode KeyFromName(std::string_view name);

// The system clipboard as UTF-8 (empty when it holds no text).
std::string ClipboardText();
void SetClipboardText(std::string_view utf8);

// Modifier keys held with a key. Command (macOS) counts as Ctrl for editing shortcuts.
enum class KeyMod : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr KeyMod operator|(KeyMod a, KeyMod b) {
    return static_cast<KeyMod>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasMod(KeyMod set, KeyMod m) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(m)) != 0;
}
// "ctrl+v", "shift+Left", "Return": modifiers joined by '+' before a key name.
KeyCode KeyFromName(std::string_view name, KeyMod& mods);

struct Touch {
    std::int64_t id = 0;  // 0 for the mouse
    Vec2 position{};      // screen pixels, origin top-left
    Vec2 delta{};         // movement in this frame
    bool began = false, ended = false;
};

struct PointerEvent {
    Vec2 screen{};      // where the primary pointer is now
    Vec2 downScreen{};  // where it went down
    GameObject* target = nullptr;
};

// Receives typed text and editing keys while it has the focus. Text is routed only to the
// focused receiver (SDL keeps sending text after SDL_StopTextInput).
class TextReceiver {
  public:
    virtual ~TextReceiver();
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnTextKey(KeyCode /*key*/) {}
    // The same key with the modifiers held; by default the modifiers are ignored.
    virtual void OnTextKeyPress(KeyCode key, KeyMod /*mods*/) { OnTextKey(key); }
    // IME composition: the text being composed, replaced by each call ("" when it ends).
    virtual void OnTextComposition(std::string_view /*utf8*/) {}
};

class Input {
  public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();
    // The input of the running engine.
    static Input& Current();

    // Primary pointer (the mouse, or the first finger).
    bool GetPointerDown() const { return pointerDown_; }  // went down in this frame
    bool GetPointer() const { return pointerHeld_; }      // is down
    bool GetPointerUp() const { return pointerUp_; }      // went up in this frame
    Vec2 pointerPosition() const { return pointerPos_; }
    // Every finger (and the mouse) touching now or released in this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const;
    // With multi-touch off (the default) only the first finger counts.
    void SetMultiTouch(bool on) { multiTouch_ = on; }
    bool multiTouch() const { return multiTouch_; }

    bool GetKeyDown(KeyCode k) const;
    bool GetKey(KeyCode k) const;
    bool GetKeyUp(KeyCode k) const;
    // Escape on desktop, the back key on Android, pressed in this frame.
    bool BackPressed() const { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::AcBack); }
    const std::string& textThisFrame() const { return text_; }

    // The object the primary pointer went down on, while it is held (and in the up frame).
    GameObject* pressedObject() const { return pressed_.Get(); }

    // "Is there a UI control under this screen point": installed by the UI layer.
    using UiHitTest = std::function<bool(Vec2 screen)>;
    void SetUiHitTest(UiHitTest hook) { uiHitTest_ = std::move(hook); }
    bool IsOverUi(Vec2 screen) const { return uiHitTest_ && uiHitTest_(screen); }

    void SetTextFocus(TextReceiver* receiver);
    TextReceiver* textFocus() const { return focus_; }
    void ClearTextFocusIf(const TextReceiver* receiver);

    // Injected input, queued and handled at the next input step as SDL events.
    void InjectPointerDown(Vec2 screen);
    void InjectPointerMove(Vec2 screen);
    void InjectPointerUp(Vec2 screen);
    // Normalised 0..1 finger positions are computed against the screen size.
    void InjectTouch(std::int64_t fingerId, int phase /*0 down, 1 move, 2 up*/, Vec2 screen);
    void InjectKey(KeyCode key, bool down, KeyMod mods = KeyMod::None);
    // An IME composition step, as SDL reports it while a word is being composed.
    void InjectComposition(std::string_view utf8);
    void InjectText(std::string_view utf8);  // split into SDL-sized pieces on character bounds

    // Frame steps (the engine calls them).
    void BeginFrame();
    void HandleEvent(const SDL_Event& e);
    void FlushInjected();  // handles every queued injected event
    void DispatchPointer(World& world);
    void SetScreenSize(int w, int h) { screenW_ = w, screenH_ = h; }

  private:
    struct Injected;
    void PointerPress(std::int64_t id, Vec2 p);
    void PointerMove(std::int64_t id, Vec2 p);
    void PointerRelease(std::int64_t id, Vec2 p);
    GameObject* Pick(World& world, Vec2 screen) const;
    Touch* FindTouch(std::int64_t id);

    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPos_{}, pointerDownPos_{};
    std::int64_t primaryId_ = -1;
    bool multiTouch_ = false;
    std::vector<Touch> touches_;
    std::vector<std::int32_t> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    Weak<GameObject> pressed_;
    bool pressDispatched_ = false;
    bool releasePending_ = false;
    UiHitTest uiHitTest_;
    TextReceiver* focus_ = nullptr;
    std::vector<Injected> injected_;
    int screenW_ = 1, screenH_ = 1;
    Input* previous_ = nullptr;
};

}  // namespace engine
