#pragma once
// An editable text box. A tap activates it (the device keyboard / SDL text input comes up) and
// places the caret; a drag, a double tap or Shift with the arrow keys selects. Typed text, IME
// composition (shown underlined until committed, for Korean, Japanese and Chinese), editing keys
// and Ctrl/Cmd+A, C, X, V reach it only while it has the focus. The character limit counts
// characters, not bytes. Control characters never enter the text (a tab becomes a space).
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Graphic;
class Image;
class Text;

class InputField : public Component,
                   public TextReceiver,
                   public UiPressHandler,
                   public UiDragHandler,
                   public UiSelectHandler {
  public:
    enum class LineType { SingleLine, MultiLine };

    ~InputField() override;

    Text* textComponent() const { return text_.Get(); }
    void SetTextComponent(Text* t);
    // Shown while the field is empty (and nothing is being composed).
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    const std::string& text() const { return value_; }
    // Replaces the text (cut to the limit); value-changed fires when it differs.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);  // 0: none
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // Focus from code: activation brings up text input, deactivation ends the edit.
    void ActivateInputField();
    void DeactivateInputField();
    bool isFocused() const { return focused_; }

    size_t caretPosition() const { return caret_; }  // in characters
    void SetCaretPosition(size_t pos);
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    void SelectAll();
    const std::string& composition() const { return composition_; }

    // The field's size that fits its text: the label's preferred size plus the margins the
    // label keeps inside the field (a field that grows with its text uses these).
    float PreferredWidth() const;
    float PreferredHeight() const;

    using Listener = std::function<void(const std::string&)>;
    void AddValueChangedListener(Listener fn) { valueChanged_.push_back(std::move(fn)); }
    void AddEndEditListener(Listener fn) { endEdit_.push_back(std::move(fn)); }

    // TextReceiver: committed text and editing keys from the engine's input step.
    void OnTextInput(std::string_view utf8) override;
    void OnTextKey(KeyCode key) override { OnTextKeyPress(key, KeyMod::None); }
    void OnTextKeyPress(KeyCode key, KeyMod mods) override;
    // IME composition (SDL_TEXTEDITING): the text being composed, replaced each time.
    void OnTextComposition(std::string_view utf8) override;

    // Where the field is on screen while it has the focus (pixels); the platform keeps it in
    // view above a phone's keyboard and puts the IME's candidate window beside it.
    RectF ScreenRect() const;

    void OnUiPress(const UiPointerEvent&) override;
    void OnUiBeginDrag(const UiPointerEvent&) override;
    void OnUiDrag(const UiPointerEvent&) override;
    void OnUiDeselect() override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Insert(std::u32string_view s);
    void DeleteSelection();
    void Changed();
    void Refresh();
    size_t IndexAtScreen(Vec2 screen) const;
    Image* MakeMark(const char* name);
    void PlaceMark(Image* mark, float x, float top, float w, float h, bool visible);
    void ReportInputRect();

    Weak<Text> text_;
    Weak<Graphic> placeholder_;
    std::string value_;
    std::u32string chars_;
    std::string composition_;
    int limit_ = 0;
    LineType lineType_ = LineType::SingleLine;
    bool interactable_ = true, focused_ = false;
    size_t caret_ = 0, anchor_ = 0;
    double lastTapTime_ = -10;
    std::vector<Listener> valueChanged_, endEdit_;
    Weak<Image> caretMark_, compositionMark_;
    std::vector<Weak<Image>> selectionMarks_;
    RectF reportedRect_{};
};

}  // namespace engine
