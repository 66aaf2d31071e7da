/*
 * Edits text and keeps the label, the marks and the platform's text input in step with it. Edits
 * change chars_, the code points that the caret and the anchor index into; value_ is its UTF-8
 * copy and must be encoded again after an edit, before Changed tells the listeners. Refresh
 * rebuilds the label from chars_ plus the uncommitted composition, and LateUpdate places caret,
 * underline and selection from the label's layout. Typed text, composition and keys are ignored
 * without focus, which activation and deactivation move together with the event system's
 * selection.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Control characters never enter a field: they would draw as boxes or cut the text short where
// it is handed on as a C string. A tab is a gap the player meant.
void Sanitize(std::u32string& s, bool singleLine) {
    // In a single-line field a newline falls through to the range test below and is dropped with
    // the other control characters, so "a\nb" becomes "ab".
    std::u32string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c == U'\t') c = U' ';
        if (c == U'\n' && !singleLine) {
            out.push_back(c);
            continue;
        }
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) continue;
        out.push_back(c);
    }
    s.swap(out);
}
}  // namespace

// Only the text focus is released here, so that the input step is not left pointing at a dead
// field; end-edit listeners do not run.
InputField::~InputField() {
    if (focused_) Input::Current().ClearTextFocusIf(this);
}

void InputField::Awake() {
    if (!gameObject().rectTransform()) gameObject().AddComponent<RectTransform>();
    Refresh();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
}

void InputField::SetTextComponent(Text* t) {
    text_ = t;
    Refresh();
}

// A shorter limit cuts the text at once: limit 3 turns "hello" into "hel" and moves a caret at 5
// to 3. Both indices are clamped before Changed, because listeners may read them.
void InputField::SetCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    if (limit_ > 0 && chars_.size() > static_cast<size_t>(limit_)) {
        chars_.resize(limit_);
        value_ = EncodeUtf8(chars_);
        caret_ = std::min(caret_, chars_.size());
        anchor_ = std::min(anchor_, chars_.size());
        Changed();
    }
}

// Cleaning comes before the cut, so dropped characters don't count towards the limit. value_ is
// encoded from the result and can differ from the argument.
void InputField::SetTextWithoutNotify(std::string text) {
    chars_ = DecodeUtf8(text);
    std::erase(chars_, U'\r');
    Sanitize(chars_, lineType_ == LineType::SingleLine);
    if (limit_ > 0 && chars_.size() > static_cast<size_t>(limit_)) chars_.resize(limit_);
    value_ = EncodeUtf8(chars_);
    caret_ = anchor_ = chars_.size();
    Refresh();
}

void InputField::SetText(std::string text) {
    const std::string before = value_;
    SetTextWithoutNotify(std::move(text));
    if (value_ != before) Changed();
}

void InputField::SetInteractable(bool on) {
    interactable_ = on;
    if (!on && focused_) DeactivateInputField();
}

void InputField::SetCaretPosition(size_t pos) {
    caret_ = anchor_ = std::min(pos, chars_.size());
    Refresh();
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = chars_.size();
    Refresh();
}

void InputField::ActivateInputField() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    if (!focused_) {
        focused_ = true;
        caret_ = anchor_ = chars_.size();
        composition_.clear();
        // The rectangle first: a phone's keyboard opens with the text input and keeps this
        // rectangle in view.
        reportedRect_ = {};
        // With the last report cleared, an unchanged rectangle is sent again for this new focus.
        ReportInputRect();
        Input::Current().SetTextFocus(this);
        UiEventSystem::Instance().SetSelected(this, this);
    }
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Clearing the flag first stops recursion: if dropping the selection calls OnUiDeselect, that
    // call returns at once and the listeners run a single time. An uncommitted composition is
    // discarded.
    focused_ = false;
    composition_.clear();
    Input::Current().ClearTextFocusIf(this);
    if (UiEventSystem::Instance().selected() == this)
        UiEventSystem::Instance().SetSelected(nullptr, nullptr);
    anchor_ = caret_;
    Refresh();
    const std::string value = value_;
    // The listeners and the text are copied, so a listener may add listeners or set new text
    // without disturbing this loop.
    for (auto& fn : std::vector<Listener>(endEdit_)) fn(value);
}

void InputField::OnUiDeselect() {
    DeactivateInputField();
}

void InputField::Changed() {
    Refresh();
    const std::string value = value_;
    for (auto& fn : std::vector<Listener>(valueChanged_)) fn(value);
}

// Leaves value_ stale: the caller must encode it and report the change.
void InputField::DeleteSelection() {
    const size_t a = selectionStart(), b = selectionEnd();
    if (a == b) return;
    chars_.erase(a, b - a);
    caret_ = anchor_ = a;
}

void InputField::Insert(std::u32string_view s) {
    std::u32string add(s);
    std::erase(add, U'\r');
    Sanitize(add, lineType_ == LineType::SingleLine);
    const size_t before = chars_.size();
    DeleteSelection();
    if (limit_ > 0) {
        // Room is counted after the selection is gone: with limit 5 and two of five characters
        // selected, three remain and a paste of four is cut to two.
        const size_t room =
            chars_.size() < static_cast<size_t>(limit_) ? limit_ - chars_.size() : 0;
        if (add.size() > room) add.resize(room);
    }
    chars_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    const std::string old = value_;
    value_ = EncodeUtf8(chars_);
    if (value_ != old || chars_.size() != before)
        Changed();
    else
        Refresh();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();  // the IME committed what it composed
    Insert(DecodeUtf8(utf8));
}

void InputField::OnTextComposition(std::string_view utf8) {
    if (!focused_) return;
    composition_ = utf8;
    // What is composed replaces the selection when it commits; it is shown at the caret.
    if (!composition_.empty() && selectionStart() != selectionEnd()) {
        // The deletion counts as a change as soon as composing starts; a cancelled composition
        // doesn't bring the selected text back.
        DeleteSelection();
        value_ = EncodeUtf8(chars_);
        Changed();
    }
    Refresh();
}

void InputField::OnTextKeyPress(KeyCode key, KeyMod mods) {
    if (!focused_) return;
    // While the IME composes, the editing keys are its own; it reports the result.
    if (!composition_.empty() && key != KeyCode::Escape && key != KeyCode::AcBack) return;
    const bool shift = HasMod(mods, KeyMod::Shift);
    const bool ctrl = HasMod(mods, KeyMod::Ctrl);
    const bool selection = selectionStart() != selectionEnd();
    const std::string old = value_;
    // Moves the caret; with Shift the selection's far end follows it.
    auto moveTo = [&](size_t pos) {
        caret_ = std::min(pos, chars_.size());
        // With Shift the anchor stays where the selection began and only the caret end moves.
        if (!shift) anchor_ = caret_;
    };
    if (ctrl) {
        const std::u32string selected =
            chars_.substr(selectionStart(), selectionEnd() - selectionStart());
        // Letter keys are matched by their lower-case character value. Select, copy and paste
        // return because nothing is left to update; cut goes on to the shared tail. Other keys
        // with Ctrl are ignored, arrows included.
        switch (static_cast<char32_t>(key)) {
            case U'a':
                SelectAll();
                return;
            case U'c':
                if (selection) SetClipboardText(EncodeUtf8(selected));
                return;
            case U'x':
                if (!selection) return;
                SetClipboardText(EncodeUtf8(selected));
                DeleteSelection();
                break;
            case U'v':
                Insert(DecodeUtf8(ClipboardText()));
                return;
            default:
                return;
        }
    } else {
        switch (key) {
            case KeyCode::Backspace:
                if (selection) {
                    DeleteSelection();
                } else if (caret_ > 0) {
                    chars_.erase(caret_ - 1, 1);
                    anchor_ = --caret_;
                }
                break;
            case KeyCode::Delete:
                if (selection) {
                    DeleteSelection();
                } else if (caret_ < chars_.size()) {
                    chars_.erase(caret_, 1);
                }
                break;
            case KeyCode::Left:
                // An arrow without Shift first collapses the selection: with 2 to 5 selected, Left
                // gives 2 and Right gives 5.
                if (selection && !shift)
                    moveTo(selectionStart());
                else
                    moveTo(caret_ > 0 ? caret_ - 1 : 0);
                break;
            case KeyCode::Right:
                if (selection && !shift)
                    moveTo(selectionEnd());
                else
                    moveTo(caret_ + 1);
                break;
            case KeyCode::Up:
            case KeyCode::Down:
                // One line: up and down go to its ends, as on a desktop.
                if (lineType_ == LineType::MultiLine) return;
                moveTo(key == KeyCode::Up ? 0 : chars_.size());
                break;
            case KeyCode::Home:
                moveTo(0);
                break;
            case KeyCode::End:
                moveTo(chars_.size());
                break;
            case KeyCode::Return:
                if (lineType_ == LineType::MultiLine) {
                    Insert(U"\n");
                    return;
                }
                DeactivateInputField();
                return;
            // Leaving this way keeps the edited text; no earlier value is restored.
            case KeyCode::Escape:
            case KeyCode::AcBack:
                DeactivateInputField();
                return;
            default:
                return;
        }
    }
    value_ = EncodeUtf8(chars_);
    if (value_ != old)
        Changed();
    else
        Refresh();
}

size_t InputField::IndexAtScreen(Vec2 screen) const {
    Text* t = text_.Get();
    const Canvas* cv = gameObject().GetComponentInParent<Canvas>();
    if (!t || !cv) return chars_.size();
    const Vec2 w = cv->ScreenToWorld(screen);
    const Vec3 local = t->transform().InverseTransformPoint({w.x, w.y, 0});
    // The label may show a composition: map its index back to the text.
    return std::min(t->IndexAtLocalPoint({local.x, local.y}), chars_.size());
}

void InputField::OnUiPress(const UiPointerEvent& e) {
    if (!interactable_) return;
    const double now = Time::unscaledTime();
    // Activation puts the caret at the end, so the tapped position is set after it. Taps at 10.0
    // and 10.3 seconds lie within 0.35, and the second selects everything; at 10.4 it would place
    // the caret.
    if (!focused_) {
        ActivateInputField();
        SetCaretPosition(IndexAtScreen(e.screen));
    } else if (now - lastTapTime_ < 0.35) {
        SelectAll();
    } else {
        SetCaretPosition(IndexAtScreen(e.screen));
    }
    lastTapTime_ = now;
}

void InputField::OnUiBeginDrag(const UiPointerEvent& e) {
    if (!focused_) return;
    // The anchor comes from where the press began, since the pointer may have moved on before the
    // drag is reported.
    anchor_ = IndexAtScreen(e.pressScreen);
    caret_ = IndexAtScreen(e.screen);
    Refresh();
}

void InputField::OnUiDrag(const UiPointerEvent& e) {
    if (!focused_) return;
    caret_ = IndexAtScreen(e.screen);
    Refresh();
}

// A mark is a child of the label, anchored at the label's lower-left corner with its pivot at its
// own top-left; PlaceMark relies on both. It is no raycast target, so it doesn't catch presses
// meant for the field.
Image* InputField::MakeMark(const char* name) {
    Text* t = text_.Get();
    if (!t) return nullptr;
    GameObject* o = GameObject::Create(name, &t->gameObject());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 1});
    auto* img = o->AddComponent<Image>();
    img->SetRaycastTarget(false);
    return img;
}

// Takes x and top in the label's local space and subtracts the lower-left corner: with that at
// (-100, -20), x -60 and top 15 become 40 and 35. The label must exist, which LateUpdate checks
// before calling.
void InputField::PlaceMark(Image* mark, float x, float top, float w, float h, bool visible) {
    if (!mark) return;
    mark->SetEnabled(visible);
    if (!visible) return;
    Text* t = text_.Get();
    const RectF r = t->rectTransform()->rect();
    RectTransform* rt = mark->rectTransform();
    rt->SetSizeDelta({std::max(1.0f, w), h});
    rt->SetAnchoredPosition({x - r.x, top - r.y});
}

void InputField::LateUpdate() {
    Text* t = text_.Get();
    if (!t) return;
    if (!caretMark_) {
        caretMark_ = MakeMark("Caret");
        compositionMark_ = MakeMark("Composition");
        for (int i = 0; i < 3; ++i) selectionMarks_.emplace_back(MakeMark("Selection"));
    }
    const Color tc = t->color();
    const bool blinkOn = std::fmod(Time::unscaledTime(), 1.0) < 0.5;
    const size_t a = selectionStart(), b = selectionEnd();
    // Counted in characters, as caret_ is: caret 3 with two composed characters puts the mark at
    // index 5.
    const size_t compLen = DecodeUtf8(composition_).size();
    // Caret after the composition, as the label shows it.
    const Text::CaretInfo c = t->CaretAt(caret_ + compLen);
    const float caretW = std::max(2.0f, t->fontSize() * 0.07f);
    if (Image* m = caretMark_.Get()) {
        m->SetColor(tc);
        PlaceMark(m, c.x, c.top, caretW, c.height, focused_ && a == b && blinkOn);
    }
    if (Image* m = compositionMark_.Get()) {
        m->SetColor(tc);
        const Text::CaretInfo s = t->CaretAt(caret_);
        // The underline rests on the bottom of the line and is hidden if the composition wraps,
        // since one strip can't cover two lines.
        PlaceMark(m, s.x, s.top - s.height + caretW, c.x - s.x, caretW,
                  focused_ && compLen > 0 && std::abs(s.top - c.top) < 0.5f);
    }
    const Color sel{0.35f, 0.6f, 1.0f, 0.35f};
    const Text::CaretInfo s0 = t->CaretAt(a), s1 = t->CaretAt(b);
    const RectF r = t->rectTransform()->rect();
    // With line height 20, a start top of 60 and an end top of 0, the first mark runs to the right
    // edge, the second fills 40 down to 0 and the third covers the last line. On adjacent lines
    // the second has no height and is hidden.
    for (size_t i = 0; i < selectionMarks_.size(); ++i) {
        Image* m = selectionMarks_[i].Get();
        if (!m) continue;
        m->SetColor(sel);
        const bool any = focused_ && a != b;
        const bool oneLine = std::abs(s0.top - s1.top) < 0.5f;
        if (i == 0)
            PlaceMark(m, s0.x, s0.top, (oneLine ? s1.x : r.x + r.w) - s0.x, s0.height, any);
        else if (i == 1)
            PlaceMark(m, r.x, s0.top - s0.height, r.w, (s0.top - s0.height) - s1.top,
                      any && !oneLine && s0.top - s0.height > s1.top + 0.5f);
        else
            PlaceMark(m, r.x, s1.top, s1.x - r.x, s1.height, any && !oneLine);
    }
    // Repeated each frame because the field may move; equal rectangles are filtered out there.
    if (focused_) ReportInputRect();
}

RectF InputField::ScreenRect() const {
    const Canvas* cv = gameObject().GetComponentInParent<Canvas>();
    const RectTransform* rt = gameObject().rectTransform();
    if (!cv || !rt) return {};
    const RectF r = rt->rect();
    // The four corners are mapped and their bounding box taken, so a rotated field or a flipped y
    // axis still gives a positive size.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        const Vec2 p = cv->WorldToScreen(transform().TransformPoint({corner.x, corner.y, 0}));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void InputField::ReportInputRect() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // The whole field, not only the caret: a phone's keyboard keeps this rectangle visible
    // above itself, and the IME's candidate window opens below it.
    const RectF r = ScreenRect();
    if (r.w <= 0 || r.h <= 0 || r == reportedRect_) return;
    reportedRect_ = r;
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_SetTextInputRect(&rect);
}

// The margins are the difference in current sizes: a 200-wide field with a 180-wide label that
// prefers 95 asks for 115.
float InputField::PreferredWidth() const {
    Text* t = text_.Get();
    const RectTransform* self = gameObject().rectTransform();
    if (!t || !self || !t->rectTransform()) return -1;
    return t->PreferredWidth() + (self->size().x - t->rectTransform()->size().x);
}

float InputField::PreferredHeight() const {
    Text* t = text_.Get();
    const RectTransform* self = gameObject().rectTransform();
    if (!t || !self || !t->rectTransform()) return -1;
    return t->PreferredHeight() + (self->size().y - t->rectTransform()->size().y);
}

void InputField::Refresh() {
    Text* t = text_.Get();
    if (t) {
        // The composition goes into this copy only, so text() and the listeners don't see it until
        // it is committed.
        std::u32string shown = chars_;
        if (!composition_.empty())
            shown.insert(std::min(caret_, shown.size()), DecodeUtf8(composition_));
        t->SetText(EncodeUtf8(shown));
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(chars_.empty() && composition_.empty());
}

}  // namespace engine
