#pragma once
// The dress-up screen of a fresh installation with the shipped catalog, pictures, fonts and
// texts, headless on SDL's dummy driver (real pixels, virtual clock), for the text parts and
// their popup. Restart() ends the run and starts a new one on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/input/Input.h"
#include "game/cat/CatParts.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace game {
class Cat;
class CanvasCatPartsPrefab;
class TestInput;
}  // namespace game

namespace text_test {

// One stored row of the main cat, as the store has it.
struct StoredText {
    int group = 0;
    float x = 0, y = 0;
    std::string text;
    int color = 0, style = 0, size = 0;
};

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Open(int width = 540, int height = 960, const std::string& language = "English");
    void Restart();
    void Frames(int n) { driver->StepFrames(n); }
    void Tap(const std::string& path);

    game::Cat& cat();
    // Adds a text with the current settings as the add-text cell does: the overlay-text item's
    // layer with a new group number is stored, then the cat is loaded again.
    engine::GameObject* AddText();
    // The text part of a group, or null.
    engine::GameObject* TextPart(int group);
    std::vector<engine::GameObject*> TextParts();
    // What a finger does on a part: a tap, or a drag of 150 pixels down.
    void TapPart(engine::GameObject* part);
    void DragPart(engine::GameObject* part);
    // Types into the focused field.
    void Type(const std::string& utf8);
    void Compose(const std::string& utf8);
    void Key(engine::KeyCode key, engine::KeyMod mods = engine::KeyMod::None);

    std::vector<StoredText> StoredTexts();
    // Saves the frame under /tmp/issue13-shots (for looking, never compared).
    void Shot(const std::string& name);

    std::filesystem::path root;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ScriptDriver> driver;
    int width_ = 540, height_ = 960;
    std::string language_ = "English";
};

game::CanvasCatPartsPrefab* PrefabOf(engine::GameObject* part);
game::TestInput* EditorOf(engine::GameObject* part);
engine::InputField* FieldOf(engine::GameObject* part);

}  // namespace text_test
