#include "game/cat/TestInput.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/Drag.h"
#include "game/catalog/CatInfo.h"

namespace game {

namespace {
bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}
}  // namespace

void TestInput::Start() {
    vlg = GetComponent<engine::VerticalLayoutGroup>();
    if (!canvasCatPartsPrefab) canvasCatPartsPrefab = GetComponent<CanvasCatPartsPrefab>();
    // A touch that starts on the part may open the editor; one that becomes a drag may not;
    // its end opens the editor when it may.
    if (auto* drag = GetComponent<Drag>()) {
        engine::Weak<TestInput> self(this);
        drag->onEventStartMove = [self] {
            if (auto* t = self.Get()) t->InputOnOff(true);
        };
        drag->onEventMove = [self] {
            if (auto* t = self.Get()) t->InputOnOff(false);
        };
        drag->onEventEndMove = [self] {
            if (auto* t = self.Get()) t->OpenKeyBoard();
        };
    }
    if (text) {
        engine::Weak<TestInput> self(this);
        text->AddEndEditListener([self](const std::string&) {
            if (auto* t = self.Get()) t->InputEnd();
        });
    }
}

void TestInput::InputOnOff(bool on) {
    isInput = on;
}

bool TestInput::IsEditing() const {
    return text && text->isFocused();
}

void TestInput::OpenKeyBoard() {
    if (!isInput) {
        isInput = false;
        return;
    }
    isInput = false;
    if (!text || text->isFocused() || opening_.IsRunning()) return;
    // The touch that ended here is still seen by the screen's controls in this frame; opened
    // now, a quick tap (down and up in one frame) would count as a touch beside the field and
    // close it again at once.
    opening_ = StartRoutine(OpenNextFrame());
}

engine::Routine TestInput::OpenNextFrame() {
    co_await engine::WaitForNextFrame();
    if (!text || text->isFocused()) co_return;
    if (canvasCatPartsPrefab) canvasCatPartsPrefab->ResizeMaxParent();
    if (vlg) vlg->childForceExpandWidth = vlg->childForceExpandHeight = true;
    if (imageInputField) imageInputField->SetEnabled(true);
    text->SetInteractable(true);
    text->ActivateInputField();
    // The stand-in text goes as soon as the player types.
    if (text->text() == CatInfo::OVER_TEXT_DEFAULT) text->SelectAll();
}

void TestInput::InputEnd() {
    if (!text) return;
    // Ended from code while typing: the field's own end of editing comes back here.
    if (text->isFocused()) {
        text->DeactivateInputField();
        return;
    }
    if (Blank(text->text())) text->SetText(std::string(CatInfo::OVER_TEXT_DEFAULT));
    if (canvasCatPartsPrefab) canvasCatPartsPrefab->UpdateData();
    if (vlg) vlg->childForceExpandWidth = vlg->childForceExpandHeight = false;
    if (imageInputField) imageInputField->SetEnabled(false);
    text->SetInteractable(false);
    if (canvasCatPartsPrefab)
        canvasCatPartsPrefab->ResizeParent(text->PreferredWidth(), text->PreferredHeight());
}

void TestInput::OnApplicationPause(bool paused) {
    if (!paused || !IsEditing() || !canvasCatPartsPrefab) return;
    // The edit goes on when the app comes back; what is typed so far is kept already.
    canvasCatPartsPrefab->StoreText(Blank(text->text()) ? std::string(CatInfo::OVER_TEXT_DEFAULT)
                                                        : text->text());
}

}  // namespace game
