/*
 * Runs the settings popup: three switches, the language list, privacy options and terms. Build
 * lays out the view and connects its buttons, then Show calls InitContent to load the stored
 * values and paint them. A switch tap flips the field, writes the preference and repaints its row.
 * A language tap goes from the row through LanguageContent to the view, which stores and applies
 * it; then the rows repaint and the list hides. Listeners reach their targets through weak
 * handles, so a late tap on a closed view does nothing.
 */
#include "game/shell/SettingViewController.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupContent.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/shell/ConsentForm.h"
#include "game/shell/GameManager.h"
#include "game/shell/LanguageChoice.h"
#include "game/shell/SoundManager.h"
#include "platform/Services.h"

namespace game {

namespace {

// Preference key for the parts animation, shared by InitContent and ToggleCatPartsAnim, which must
// agree on it and on 1 meaning on.
constexpr const char* kCatPartsAnim = "SettingCatPartsAnim";

// One switch row: round icon, label, switch. Returns the icon and the switch images.
void SwitchRow(engine::GameObject* panel, const std::string& name, const std::string& key, float y,
               engine::Image*& icon, engine::Image*& sw, std::function<void()> onTap) {
    engine::GameObject* row = kit::Node(panel, name);
    // y counts from the panel's top edge, so it is negative. The callers step by 170, which leaves
    // a gap of 20 between rows 150 high.
    kit::Place(row, {0.5f, 1}, {0, y}, {800, 150});
    kit::PanelImage(row,
                    [] {
                        PanelLook l;
                        l.width = l.height = 100;
                        l.radius = 36;
                        l.top = {255, 255, 255, 255};
                        l.bottom = {255, 248, 242, 255};
                        l.border = {248, 222, 204, 255};
                        l.borderWidth = 3;
                        return l;
                    }())
        ->SetRaycastTarget(false);

    engine::GameObject* iconGo = kit::Node(row, "Icon");
    kit::Place(iconGo, {0, 0.5f}, {85, 0}, {110, 110});
    icon = iconGo->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);

    auto* label =
        kit::KeyLabel(row, "Label", key, 46, kit::colors::Ink, true, engine::Alignment::MiddleLeft);
    // Positions are centres: 155 is the label's left edge and 200 is half its width. The icon ends
    // at 85 + 55 = 140 and the label at 555, while the switch starts at 800 - 120 - 90 = 590, so a
    // wider label would soon run into it.
    kit::Place(&label->gameObject(), {0, 0.5f}, {155 + 200, 0}, {400, 100});
    kit::FitOneLine(label, 46);

    engine::GameObject* swGo = kit::Node(row, "Switch");
    kit::Place(swGo, {1, 0.5f}, {-120, 0}, {180, 99});
    sw = swGo->AddComponent<engine::Image>();
    // The button sits on the switch image alone, so a tap on the icon or the label does not
    // toggle.
    auto* button = swGo->AddComponent<PushButton>();
    button->AddListener(std::move(onTap));
    swGo->AddComponent<ButtonNormalEffect>();
}

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "SettingView", true);
    auto* c = root->AddComponent<SettingViewController>();
    c->spriteSwitchOn = PopupArt::Switch(true);
    c->spriteSwitchOff = PopupArt::Switch(false);
    c->spriteBgmOn = PopupArt::Icon(PopupArt::Glyph::Music, true);
    c->spriteBgmOff = PopupArt::Icon(PopupArt::Glyph::Music, false);
    c->spriteSoundEffectOn = PopupArt::Icon(PopupArt::Glyph::Sound, true);
    c->spriteSoundEffectOff = PopupArt::Icon(PopupArt::Glyph::Sound, false);
    c->spriteCatPartsAnimOn = PopupArt::Icon(PopupArt::Glyph::Cat, true);
    c->spriteCatPartsAnimOff = PopupArt::Icon(PopupArt::Glyph::Cat, false);
    // The two lists are matched by index: entry 2 is "Korean" here and "한국어" below, so add or move
    // entries in both. These names are what gets stored and passed to Localization, and they must
    // match those of LanguageChoice. The first entry is also InitContent's fallback.
    c->arrayLanguage = {"English", "Japanese",          "Korean", "Portuguese", "Russian",
                        "Spanish", "ChineseTraditional"};
    c->arrayOriginLanguage = {"English", "日本語",  "한국어",  "Português",
                              "Русский", "Español", "繁體中文"};
    engine::Weak<SettingViewController> self(c);
    // Turns a member function into a listener that first checks that the view still exists.
    auto call = [self](void (SettingViewController::*fn)()) {
        return [self, fn] {
            if (auto* v = self.Get()) (v->*fn)();
        };
    };

    engine::GameObject* panel = kit::Card(root, {920, 1360});

    auto* title = kit::KeyLabel(panel, "Title", "UI.Settings", 64, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -100}, {580, 90});
    kit::FitOneLine(title, 64);
    kit::CornerCloseButton(panel)->AddListener(call(&SettingViewController::Dismiss));

    SwitchRow(panel, "BgmRow", "UI.Music", -260, c->imageIconBgm, c->imageButtonBgm,
              call(&SettingViewController::ToggleBgm));
    SwitchRow(panel, "SoundEffectRow", "UI.SoundEffects", -430, c->imageIconSoundEffect,
              c->imageButtonSoundEffect, call(&SettingViewController::ToggleSoundEffect));
    SwitchRow(panel, "CatPartsAnimRow", "UI.PartsAnimation", -600, c->imageIconCatPartsAnim,
              c->imageButtonCatPartsAnim, call(&SettingViewController::ToggleCatPartsAnim));

    // Language: the current language's name on a button that opens the list.
    auto* langLabel =
        kit::KeyLabel(panel, "LanguageLabel", "UI.LanguageTitle", 44, kit::colors::SoftInk, true);
    kit::Place(&langLabel->gameObject(), {0.5f, 1}, {0, -745}, {800, 60});
    kit::FitOneLine(langLabel, 44);
    auto* langButton = kit::MakeButton(panel, "LanguageButton", kit::ButtonStyle::Light, "", false);
    kit::Place(&langButton->gameObject(), {0.5f, 1}, {0, -855}, {800, 130});
    // A plain label without a text key: SettingLanguage fills it, in InitContent and after each
    // choice.
    c->textLanguage =
        kit::Label(&langButton->gameObject(), "Label", "", 48, kit::colors::Ink, true);
    kit::Fill(&c->textLanguage->gameObject(), 40, 40, 6, 16);
    kit::FitOneLine(c->textLanguage, 48);
    langButton->AddListener(call(&SettingViewController::OpenLanguageList));

    // The consent answer can be changed later: the consent service's privacy options.
    auto* privacy = kit::MakeButton(panel, "PrivacyButton", kit::ButtonStyle::Light, "", false);
    kit::Place(&privacy->gameObject(), {0.5f, 0}, {0, 290}, {600, 120});
    auto* privacyLabel = kit::KeyLabel(&privacy->gameObject(), "Label", "UI.PrivacyOptions", 42,
                                       kit::colors::Ink, true);
    kit::Fill(&privacyLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(privacyLabel, 42);
    privacy->AddListener(call(&SettingViewController::OpenPrivacyOptions));

    auto* terms = kit::MakeButton(panel, "TermsButton", kit::ButtonStyle::Secondary, "", false);
    kit::Place(&terms->gameObject(), {0.5f, 0}, {0, 130}, {600, 130});
    auto* termsLabel =
        kit::KeyLabel(&terms->gameObject(), "Label", "UI.TermsOfUse", 44, kit::colors::White, true);
    kit::Fill(&termsLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(termsLabel, 44);
    terms->AddListener(call(&SettingViewController::OpenTermsOfService));

    panel->AddComponent<SettingViewContent>();

    // The language list, over the panel, hidden until the language button opens it.
    engine::GameObject* list = kit::Node(root, "LanguageContent");
    kit::Fill(list);
    kit::SolidImage(list, {0.10f, 0.06f, 0.08f, 0.35f});
    engine::GameObject* listPanel = kit::Node(list, "Panel");
    kit::Place(listPanel, {0.5f, 0.5f}, {0, 0}, {760, 1240});
    kit::PanelImage(listPanel, kit::CardLook());
    engine::GameObject* rows = kit::Node(listPanel, "Rows");
    kit::Fill(rows, 50, 50, 60, 60);
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 16;
    // Rows keep their preferred height of 140 instead of stretching. Seven rows and six gaps take
    // 980 + 96 = 1076 of the 1120 that the 1240 panel leaves between its insets; an eighth row
    // would need 1232 and not fit.
    layout->childForceExpandHeight = false;
    // A tap beside the rows closes the list without a choice.
    engine::Weak<engine::GameObject> listRef(list);
    list->AddComponent<PushButton>()->AddListener([listRef] {
        if (auto* l = listRef.Get()) l->SetActive(false);
    });
    auto* content = list->AddComponent<LanguageContent>();
    // BuildRows does nothing until both of these fields are set.
    content->settingViewController = c;
    content->listParent = rows;
    list->SetActive(false);
    c->goLanguageContent = list;
    return root;
}

}  // namespace

void SettingViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

SettingViewController* SettingViewController::Show(engine::GameObject* parent) {
    auto* c = ShowPopup<SettingViewController>(PREFAB, parent, RegisterPrefab);
    // Build leaves the icons, switches and language name blank, so the values must be loaded
    // before the view is of use. A null result is passed on to the caller.
    if (c) c->InitContent();
    return c;
}

void SettingViewController::InitContent() {
    auto& prefs = engine::Preferences::Instance();
    isOnBgm = SoundManager::IsBgmOn();
    isOnSoundEffect = SoundManager::IsSoundEffectOn();
    // On by default; any stored value other than 1 counts as off.
    isOnCatPartsAnim = prefs.GetInt(kCatPartsAnim, 1) == 1;
    // Decides which row BuildRows marks as selected. With nothing stored it is the first language,
    // or an empty string if the list is empty.
    selectedLanguage =
        prefs.GetString(LanguageChoice::PREF_KEY, arrayLanguage.empty() ? "" : arrayLanguage[0]);
    SettingBgm();
    SettingSoundEffect();
    SettingCatPartsAnim();
    SettingLanguage();
}

static void Show2(engine::Image* icon, engine::Image* sw, bool on, const Picture& iconOn,
                  const Picture& iconOff, const Picture& swOn, const Picture& swOff) {
    // Either image may be null and is then skipped, so repainting is harmless before the row is
    // built.
    if (icon) icon->SetPicture(on ? iconOn : iconOff);
    if (sw) sw->SetPicture(on ? swOn : swOff);
}

void SettingViewController::SettingBgm() {
    Show2(imageIconBgm, imageButtonBgm, isOnBgm, spriteBgmOn, spriteBgmOff, spriteSwitchOn,
          spriteSwitchOff);
}

void SettingViewController::SettingSoundEffect() {
    Show2(imageIconSoundEffect, imageButtonSoundEffect, isOnSoundEffect, spriteSoundEffectOn,
          spriteSoundEffectOff, spriteSwitchOn, spriteSwitchOff);
}

void SettingViewController::SettingCatPartsAnim() {
    Show2(imageIconCatPartsAnim, imageButtonCatPartsAnim, isOnCatPartsAnim, spriteCatPartsAnimOn,
          spriteCatPartsAnimOff, spriteSwitchOn, spriteSwitchOff);
}

void SettingViewController::SettingLanguage() {
    // The name comes from the localization table and not from selectedLanguage, so it is right
    // only once the table has switched language.
    if (textLanguage) textLanguage->SetText(engine::Localization::Instance().Get("Texts.Language"));
}

void SettingViewController::ToggleBgm() {
    isOnBgm = !isOnBgm;
    // The preference is written before BgOnOff, which is given no argument; keep this order so
    // that the new value is already there if it is read.
    engine::Preferences::Instance().SetInt(SoundManager::BGM_KEY, isOnBgm ? 1 : 0);
    if (SoundManager* sound = SoundManager::Instance()) sound->BgOnOff();
    SettingBgm();
}

void SettingViewController::ToggleSoundEffect() {
    isOnSoundEffect = !isOnSoundEffect;
    // Unlike the music switch, this only stores the value and repaints; the sound manager is not
    // called.
    engine::Preferences::Instance().SetInt(SoundManager::SOUND_EFFECT_KEY, isOnSoundEffect ? 1 : 0);
    SettingSoundEffect();
}

void SettingViewController::ToggleCatPartsAnim() {
    isOnCatPartsAnim = !isOnCatPartsAnim;
    engine::Preferences::Instance().SetInt(kCatPartsAnim, isOnCatPartsAnim ? 1 : 0);
    SettingCatPartsAnim();
}

void SettingViewController::SelectLanguage(const std::string& language) {
    selectedLanguage = language;
    engine::Preferences::Instance().SetString(LanguageChoice::PREF_KEY, language);
    // The table must switch before SettingLanguage reads from it, or the button would go on
    // showing the previous language's name.
    engine::Localization::Instance().SetLanguage(language);
    SettingLanguage();
}

void SettingViewController::OpenTermsOfService() {
    const GameManager* gm = GameManager::Instance();
    // With no GameManager, default-constructed settings supply the terms link.
    const std::string terms = gm ? gm->DressUpSettings().Terms() : DressUpSettings{}.Terms();
    platform::Services::Get().Links().Open(terms);
}

void SettingViewController::OpenPrivacyOptions() {
    // The form goes over the whole screen, above this view.
    engine::GameObject* screen = gameObject().parent();
    // A view without a parent hosts the form itself.
    InstallConsentForm(screen ? screen : &gameObject());
    // The callback captures nothing from the view, so it may run after the view is closed. An
    // error is logged and the player sees no message from here.
    platform::Services::Get().Consent().ShowPrivacyOptionsForm(
        [](std::optional<platform::ConsentError> error) {
            if (error) engine::log::Infof("privacy options: {}", error->message);
        });
}

void SettingViewController::OpenLanguageList() {
    if (goLanguageContent) goLanguageContent->SetActive(true);
}

void SettingViewController::Dismiss() {
    // The language list is a child of this object and goes with it.
    engine::GameObject::Destroy(&gameObject());
}

void LanguageContent::BuildRows() {
    SettingViewController* view = settingViewController.Get();
    // Rows are built once. Returning before built_ is set matters: a call that comes too early,
    // without a view or a list parent, leaves a later call free to build them.
    if (built_ || !view || !listParent) return;
    built_ = true;
    const Picture selectedBg = PopupArt::Panel([] {
        PanelLook l;
        l.width = l.height = 100;
        l.radius = 34;
        l.top = {255, 150, 168, 255};
        l.bottom = {250, 118, 144, 255};
        return l;
    }());
    engine::Weak<LanguageContent> self(this);
    for (size_t i = 0; i < view->arrayLanguage.size(); ++i) {
        engine::GameObject* row = kit::Node(listParent, "Language" + std::to_string(i));
        auto* element = row->AddComponent<engine::LayoutElement>();
        element->preferredHeight = 140;
        auto* p = row->AddComponent<LanguagePrefab>();
        p->imageBg = row->AddComponent<engine::Image>();
        p->imageBg->SetType(engine::Image::Type::Sliced);
        // The border of 36 covers the picture's corner radius of 34, so the rounded corners keep
        // their shape and only the middle stretches to the row's width.
        p->imageBg->SetBorder(36, 36, 36, 36, 1);
        p->spriteS = selectedBg;
        p->language = view->arrayLanguage[i];
        // If the native names are fewer than the languages, the row falls back to the stored name.
        const std::string shown =
            i < view->arrayOriginLanguage.size() ? view->arrayOriginLanguage[i] : p->language;
        // Each name in its own script, whatever the current language.
        p->text = kit::Label(row, "Label", shown, 50, p->colorN, true);
        p->text->SetLanguage(p->language);
        kit::FitOneLine(p->text, 50);
        // Paints the row for the current choice; later changes come through the updateLanguage
        // list.
        p->UpdateLanguage(view->selectedLanguage);
        p->selectLanguage = [self](const std::string& lang) {
            if (auto* c = self.Get()) c->SelectLanguage(lang);
        };
        engine::Weak<LanguagePrefab> rowRef(p);
        updateLanguage.push_back([rowRef](const std::string& lang) {
            if (auto* r = rowRef.Get()) r->UpdateLanguage(lang);
        });
        auto* button = row->AddComponent<PushButton>();
        button->AddListener([rowRef] {
            if (auto* r = rowRef.Get()) r->OnClickSelectLanguage();
        });
        row->AddComponent<ButtonNormalEffect>();
    }
}

void LanguageContent::SelectLanguage(const std::string& language) {
    // If the view is gone nothing is stored, but the rows are still repainted and the list still
    // closes.
    if (auto* view = settingViewController.Get()) view->SelectLanguage(language);
    // Every row is told, so the old choice loses its highlight as the new one gains it. The string
    // may be a field of the tapped row, so the rows must not be destroyed during this loop.
    for (auto& row : updateLanguage) row(language);
    gameObject().SetActive(false);
}

void LanguagePrefab::OnClickSelectLanguage() {
    if (selectLanguage) selectLanguage(language);
}

void LanguagePrefab::UpdateLanguage(const std::string& selectLanguage) {
    // The parameter hides the callback field of the same name, so selectLanguage is a language
    // name here. Names are compared exactly, and a stored name that matches no row leaves them all
    // unmarked.
    const bool selected = language == selectLanguage;
    if (text) text->SetColor(selected ? colorS : colorN);
    if (imageBg) {
        if (selected) {
            imageBg->SetPicture(spriteS);
            imageBg->SetColor({1, 1, 1, 1});
        } else {
            imageBg->SetPicture(nullptr);
            imageBg->SetColor({1, 1, 1, 0});  // no picture, still catches the tap
        }
    }
}

}  // namespace game
