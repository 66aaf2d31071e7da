#pragma once
// Building blocks of the game's views, in one consistent look: the layout of a rectangle,
// panels, labels that fit their box, buttons with a pressed state, the dimmer behind popups.
// Views are built for the 1080x1920 reference canvas.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "game/popup/PopupArt.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

namespace game {
class PushButton;
}

namespace game::kit {

// The palette of the game's views.
namespace colors {
inline constexpr engine::Color Ink{0.36f, 0.24f, 0.20f, 1};      // titles, body text
inline constexpr engine::Color SoftInk{0.52f, 0.40f, 0.36f, 1};  // secondary text
inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Dim{0.10f, 0.06f, 0.08f, 0.55f};  // behind popups
inline constexpr engine::Color Selected{1.0f, 0.47f, 0.55f, 1};  // selected row text
}  // namespace colors

enum class ButtonStyle { Primary, Secondary, Light, Round };

// A UI object with a rectangle under `parent`.
engine::GameObject* Node(engine::GameObject* parent, const std::string& name);
engine::RectTransform& Rect(engine::GameObject* go);
// Fixed size at a position relative to an anchor point of the parent (pivot at the centre).
void Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// Stretched over the parent with margins.
void Fill(engine::GameObject* go, float left = 0, float right = 0, float top = 0, float bottom = 0);

engine::Image* SolidImage(engine::GameObject* go, engine::Color color);
// A generated rounded panel drawn nine-sliced; `scale` canvas units per picture pixel.
engine::Image* PanelImage(engine::GameObject* go, const PanelLook& look, float scale = 1);
PanelLook CardLook();  // the cream card of every popup
PanelLook ButtonLook(ButtonStyle style, bool pressed);

// A label: fixed text, or (key non-empty) the localized text of a key that follows the
// language. Single-line labels shrink to fit their width.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, bool bold = false,
                    engine::Alignment align = engine::Alignment::MiddleCenter);
engine::Text* KeyLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                       float size, engine::Color color, bool bold = false,
                       engine::Alignment align = engine::Alignment::MiddleCenter);
// Keeps a one-line label inside its width: the font shrinks (not below `minSize`) whenever the
// text or the width changes, a language change included.
void FitOneLine(engine::Text* text, float maxSize, float minSize = 22);

class ShrinkToFit : public engine::Component {
  public:
    float maxSize = 40, minSize = 22;
    void Fit();

  protected:
    void Start() override { Fit(); }
    void LateUpdate() override;

  private:
    std::string fitted_;
    float fittedWidth_ = -1;
};

// A button of a style with a centred one-line label (fixed text, or a key when `key` is true).
PushButton* MakeButton(engine::GameObject* parent, const std::string& name, ButtonStyle style,
                       const std::string& labelOrKey, bool key, float fontSize = 48);
engine::Text* ButtonLabel(PushButton* button);

// Where popups go when the caller names no parent: the top-most screen canvas that is not an
// advert's (a full-screen advert covers the game's popups, as a native one does).
engine::GameObject* PopupParent(engine::GameObject* parent);
inline constexpr const char* ADVERT_LAYER_TAG = "AdvertLayer";

// Shows the sprite, or a paw on a soft card when the picture is missing, so a lost file never
// leaves a blank white box.
void SetPictureOrPlaceholder(engine::Image* image, const engine::Sprite& sprite);

// A full-screen dimmer that also swallows taps meant for what lies below.
engine::GameObject* Dimmer(engine::GameObject* parent);

// The full-screen root of a popup over its dimmer; a closable one is what the back key closes.
engine::GameObject* PopupRoot(engine::GameObject* parent, const std::string& name, bool closable);
// The cream card "Panel" centred in a popup root.
engine::GameObject* Card(engine::GameObject* root, engine::Vec2 size);
// The round cross "CloseButton" in a panel's top-right corner.
PushButton* CornerCloseButton(engine::GameObject* panel);

}  // namespace game::kit
