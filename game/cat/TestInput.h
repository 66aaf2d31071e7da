#pragma once
// Editing of an overlay-text part: a tap on the part (a touch that never became a drag) opens
// the field with the device keyboard; the end of editing (Enter, the back key, a tap elsewhere,
// the screen going away) stores the text and shrinks the box back to it. An edit in progress is
// also stored when the app goes to the background, since a phone may end a paused app.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class CanvasCatPartsPrefab;

class TestInput : public engine::Component {
  public:
    engine::GameObject* goTextShow = nullptr;
    engine::GameObject* goInputField = nullptr;
    engine::Text* textShow = nullptr;
    engine::InputField* text = nullptr;
    engine::Image* imageInputField = nullptr;
    CanvasCatPartsPrefab* canvasCatPartsPrefab = nullptr;
    engine::VerticalLayoutGroup* vlg = nullptr;
    bool isInput = false;

    // Whether the touch going on may still open the editor (a drag says no).
    void InputOnOff(bool isInput);
    void OpenKeyBoard();
    void InputEnd();
    bool IsEditing() const;

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine OpenNextFrame();
    engine::RoutineHandle opening_;
};

}  // namespace game
