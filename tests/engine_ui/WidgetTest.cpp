/*
 * Drives text fields, scroll views, labels, filled images and tweens through real engine frames
 * and reads back their state, geometry and recorded draws. Input comes either as events injected
 * into the engine, which take effect in the next Step, or as driver gestures, which run the frames
 * they need. InputFieldTest and ScrollTest put a ready widget on the canvas; the other tests build
 * their own objects on UiTest. Canvas positions count from the centre with y up, while driver
 * points are output pixels from the top left, so a field at (0, 300) is tapped at (540, 960 -
 * 300).
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using uitest::UiTest;

// A text field of 800x140 with a 760x120 label inside it, 300 above the centre. The listeners
// store each value they get, so tests can check how often and in which order the events came.
class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Image* box = Panel("Name", nullptr, {0, 300}, {800, 140});
        field = box->gameObject().AddComponent<engine::InputField>();
        auto* label = Rect("Text", &box->gameObject(), {0, 0}, {760, 120});
        text = label->AddComponent<engine::Text>();
        text->SetFontSize(56);
        field->SetTextComponent(text);
        field->AddValueChangedListener([this](const std::string& v) { changes.push_back(v); });
        field->AddEndEditListener([this](const std::string& v) { ends.push_back(v); });
        Step();
    }
    engine::InputField* field = nullptr;
    engine::Text* text = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypedTextAndCompositionEndUpInTheText) {
    eng->input().InjectText("ignored");  // not focused yet
    Step();
    Tap("Canvas/Name");
    ASSERT_TRUE(field->isFocused());
    eng->input().InjectText("고양");
    Step();
    eng->input().InjectComposition("ㅇ");
    Step();
    // A new composition replaces the one before it; neither is part of the field's own text until
    // it is committed.
    eng->input().InjectComposition("이");
    Step();
    EXPECT_EQ(field->text(), "고양");
    EXPECT_EQ(text->text(), "고양이");  // the composition shows at the caret
    // The finished syllable arrives as text together with an empty composition, so it is not shown
    // twice.
    eng->input().InjectText("이");
    eng->input().InjectComposition("");
    Step();
    EXPECT_EQ(field->text(), "고양이");
    EXPECT_EQ(text->text(), "고양이");
    // Backspace takes a whole character, here three UTF-8 bytes.
    eng->input().InjectKey(engine::KeyCode::Backspace, true);
    eng->input().InjectKey(engine::KeyCode::Backspace, false);
    Step();
    EXPECT_EQ(field->text(), "고양");
    // Two typed texts and the backspace make three changes; the compositions and the text sent
    // before focus add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"고양", "고양이", "고양"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->SetCharacterLimit(5);
    field->ActivateInputField();
    // Eight characters of three bytes each: the limit of 5 keeps the first five, which are 15
    // bytes.
    eng->input().InjectText("ねこねこねこねこ");
    Step();
    EXPECT_EQ(field->text(), "ねこねこね");
    eng->input().InjectText("x");
    Step();
    EXPECT_EQ(field->text(), "ねこねこね");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
}

TEST_F(InputFieldTest, EndOfEditFiresOnReturnOnATapElsewhereAndFromCode) {
    field->ActivateInputField();
    eng->input().InjectText("Mimi");
    // Text and Return come in the same frame, so the text has to be taken in before the edit ends,
    // or the listener would get an empty string.
    eng->input().InjectKey(engine::KeyCode::Return, true);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Mimi"}));
    eng->input().InjectText("more");  // no longer focused
    Step();
    EXPECT_EQ(field->text(), "Mimi");

    Tap("Canvas/Name");
    EXPECT_TRUE(field->isFocused());
    driver->TapAt({540, 1700});  // nothing there
    EXPECT_FALSE(field->isFocused());
    field->ActivateInputField();
    field->DeactivateInputField();
    // One end each for Return, the tap elsewhere and the call from code.
    EXPECT_EQ(ends.size(), 3u);
    field->SetInteractable(false);
    Tap("Canvas/Name");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TheBackKeyWhileTypingOnlyEndsTheEdit) {
    // As a phone's keyboard takes the back key: the screen behind does not see it.
    for (auto key : {engine::KeyCode::Escape, engine::KeyCode::AcBack}) {
        field->ActivateInputField();
        eng->input().InjectKey(key, true);
        Step();
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(eng->input().BackPressed());
        // The release has to come first: without it the key would still be held and the second
        // press would be no new one.
        eng->input().InjectKey(key, false);
        eng->input().InjectKey(key, true);  // with nothing focused it is the back key again
        Step();
        EXPECT_TRUE(eng->input().BackPressed());
        eng->input().InjectKey(key, false);
        Step();
    }
    // One end for each of the two keys; the second press finds no focused field and adds none.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, TapPlacesTheCaretAndDoubleTapSelects) {
    field->SetText("abcdef");
    Tap("Canvas/Name");
    // Lets enough time pass that the next tap does not pair with this one into a double tap.
    Step(30);
    // Tap near the left edge of the label: the caret goes to the start.
    driver->TapAt({540 - 370, 960 - 300});
    // The label starts at 540 - 380 = 160, so the tap at 170 falls 10 pixels inside it.
    EXPECT_EQ(field->caretPosition(), 0u);
    eng->input().InjectText("X");
    Step();
    EXPECT_EQ(field->text(), "Xabcdef");
    driver->TapAt({540, 960 - 300});
    driver->TapAt({540, 960 - 300});
    // The double tap selects the one word of the text, all 7 characters, and the next typed letter
    // replaces them.
    EXPECT_EQ(field->selectionStart(), 0u);
    EXPECT_EQ(field->selectionEnd(), 7u);
    eng->input().InjectText("Z");
    Step();
    EXPECT_EQ(field->text(), "Z");
}

class ScrollTest : public UiTest {
  protected:
    // A 1080-wide view 600 high over a grid of 30 cells in 7 columns (5 rows).
    void SetUp() override {
        UiTest::SetUp();
        auto* view = Rect("Scroll", nullptr, {0, 0}, {1080, 600});
        view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.2f});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollRect>();
        auto* content = Rect("Content", view, {0, 0}, {1080, 0});
        auto* crt = content->rectTransform();
        // Hung from the view's top edge with the pivot at its own top, the content grows downwards
        // when it is fitted, and the zero size delta gives it the view's width.
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({0, 0});
        crt->SetAnchoredPosition({0, 0});
        grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->padding = {20, 20, 20, 20};
        grid->spacing = {20, 20};
        grid->columnCount = 7;
        // Seven cells, six gaps and two paddings fill the width: (1080 - 120 - 40) / 7 = 131.43.
        const float cell = (1080.0f - 20 * 6 - 2 * 20) / 7;
        grid->cellSize = {cell, cell};
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < 30; ++i) Panel("Cell" + std::to_string(i), content, {0, 0}, {10, 10});
        scroll->SetContent(crt);
        Step();
    }
    engine::Vec3 TopLeftOf(const std::string& name) {
        engine::Vec3 c[4];
        eng->world().Find("Scroll/Content/" + name)->rectTransform()->GetWorldCorners(c);
        // Corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right.
        return c[1];
    }
    engine::ScrollRect* scroll = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
};

TEST_F(ScrollTest, GridPlacesSevenColumnsWithSpacingAndPadding) {
    const float cell = (1080.0f - 120 - 40) / 7;  // 131.43
    EXPECT_NEAR(cell, 131.428f, 1e-3);
    auto* content = eng->world().Find("Scroll/Content")->rectTransform();
    // Thirty cells in seven columns need five rows: 20 + 657.14 + 80 + 20 = 777.14.
    EXPECT_NEAR(content->size().y, 20 + 5 * cell + 4 * 20 + 20, 0.01);
    // Offsets from the content's top left corner, with y up, so lower rows are negative. Cell 29
    // is 4 * 7 + 1: row 4, column 1, both counted from zero.
    const std::pair<int, engine::Vec2> cases[] = {
        {0, {20, -20}},
        {6, {20 + 6 * (cell + 20), -20}},
        {7, {20, -20 - (cell + 20)}},
        {29, {20 + 1 * (cell + 20), -20 - 4 * (cell + 20)}},
    };
    engine::Vec3 c[4];
    content->GetWorldCorners(c);
    for (const auto& [i, expected] : cases) {
        engine::Vec3 tl = TopLeftOf("Cell" + std::to_string(i));
        EXPECT_NEAR(tl.x - c[1].x, expected.x, 0.01) << i;
        EXPECT_NEAR(tl.y - c[1].y, expected.y, 0.01) << i;
    }
    // The last column ends at the right padding.
    eng->world().Find("Scroll/Content/Cell6")->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 1060, 0.01);
}

TEST_F(ScrollTest, NormalizedOneShowsTheFirstRowAtTheTop) {
    engine::Vec3 view[4];
    eng->world().Find("Scroll")->rectTransform()->GetWorldCorners(view);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(TopLeftOf("Cell0").y, view[1].y - 20, 0.01);
    scroll->SetVerticalNormalizedPosition(0);
    engine::Vec3 last[4];
    eng->world().Find("Scroll/Content/Cell29")->rectTransform()->GetWorldCorners(last);
    // The last row ends one padding above the view's lower edge.
    EXPECT_NEAR(last[0].y, view[0].y + 20, 0.01);
}

TEST_F(ScrollTest, DragMovesTheContentAndClampsAtTheEnds) {
    scroll->SetVerticalNormalizedPosition(1);
    const float top = TopLeftOf("Cell0").y;
    driver->DragFromTo({540, 1000}, {540, 850});  // finger up: content follows
    // The content follows the finger (and glides a little further after the release).
    EXPECT_GE(TopLeftOf("Cell0").y - top, 149);
    EXPECT_LT(TopLeftOf("Cell0").y - top, 300);
    // The content can travel 777.14 - 600 = 177.14, so a drag of 150 leaves about 0.15, and the
    // glide may not use that up.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0);
    // Far past the end: the content stops with its last row at the bottom, and inertia too.
    driver->DragFromTo({540, 1200}, {540, 300});
    Step(120);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    driver->DragFromTo({540, 700}, {540, 1250});
    Step(120);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(TopLeftOf("Cell0").y, top, 0.01);
}

TEST_F(ScrollTest, ReleasedWhileMovingKeepsGlidingThenStops) {
    scroll->SetVerticalNormalizedPosition(1);
    // Drags 100 of the 177 the content can travel, which leaves room to glide.
    driver->DragFromTo({540, 1050}, {540, 950}, 4);
    const float after = scroll->verticalNormalizedPosition();
    Step(5);
    const float gliding = scroll->verticalNormalizedPosition();
    EXPECT_LT(gliding, after);
    Step(300);
    // The speed has to reach exactly zero, not just fade towards it.
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(UiTest, TextPreferredSizeAndOneRenderPerChange) {
    auto* a = Rect("A", nullptr, {0, 0}, {400, 100})->AddComponent<engine::Text>();
    auto* b = Rect("B", nullptr, {0, 200}, {400, 100})->AddComponent<engine::Text>();
    a->SetText("Hat");
    b->SetText("Scarf");
    Step();
    const float w1 = a->PreferredWidth(), h1 = a->PreferredHeight();
    a->SetText("Hat and a scarf and a bow and a bell");
    EXPECT_GT(a->PreferredWidth(), w1);
    EXPECT_GT(a->PreferredWidth(), 400);         // one line would be wider than the box...
    EXPECT_GT(a->PreferredHeight(), h1 * 1.5f);  // ...so it wraps at 400
    const int rendersB = b->RenderCount();
    Step();
    a->SetColor({1, 0, 0, 1});
    Step(3);
    // One render for the short text and one for the long. Measuring, the colour change and the
    // frames after it add none, and b is left alone.
    EXPECT_EQ(a->RenderCount(), 2);
    EXPECT_EQ(b->RenderCount(), rendersB);
}

TEST_F(UiTest, BoundTextFollowsTheLanguage) {
    auto& loc = engine::Localization::Instance();
    // The localization is shared by the whole process, so it is reset before and after the test.
    loc.Reset();
    ASSERT_TRUE(loc.LoadJson(R"({"languages":["English","Korean"],
        "entries":{"Texts.Ok":{"English":"OK","Korean":"확인"}}})"));
    loc.SetLanguage("English");
    auto* t = Rect("Label", nullptr, {0, 0}, {400, 100})->AddComponent<engine::Text>();
    t->SetLocalizationKey("Texts.Ok");
    EXPECT_EQ(t->text(), "OK");
    loc.SetLanguage("Korean");
    EXPECT_EQ(t->text(), "확인");
    eng->world().Destroy(&t->gameObject());
    Step();
    loc.SetLanguage("English");  // the destroyed label is no longer called
    loc.Reset();
}

TEST_F(UiTest, ScaleFromGrowsWithOvershootAndCompletesOnce) {
    auto* popup = Rect("Popup", nullptr, {0, 0}, {600, 400});
    int done = 0;
    engine::tween::ScaleFrom(*popup, {0, 0, 0}, 0.3f, "easeOutBack", [&] { ++done; });
    // The start value is set inside the call, so no frame shows the popup at full size first.
    EXPECT_EQ(popup->transform().localScale().x, 0);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        peak = std::max(peak, popup->transform().localScale().x);
    }
    // This easing runs past its target before it settles, so the largest scale seen has to exceed
    // 1.
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
    EXPECT_EQ(done, 1);

    // A shake ends where it started; a destroyed object's tween never completes.
    engine::tween::ShakeRotation(*popup, 40, 0.5f, [&] { ++done; });
    Step(5);
    EXPECT_NE(popup->transform().localRotation(), 0);
    Step(40);
    EXPECT_EQ(popup->transform().localRotation(), 0);
    EXPECT_EQ(done, 2);
    engine::tween::ScaleTo(*popup, {0, 0, 0}, 1, engine::Ease::Linear, [&] { ++done; });
    Step(10);
    eng->world().Destroy(popup);
    Step(90);
    EXPECT_EQ(done, 2);
}

}  // namespace

namespace {

using uitest::UiTest;

TEST_F(UiTest, FilledImageShowsItsShareAndClampsTheAmount) {
    engine::Image* bar = Panel("Bar", nullptr, {0, 0}, {400, 40});
    bar->SetSprite(Picture("bar"));
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Draws a frame and looks for the bar by name; an empty record, with an empty name, means it
    // was not drawn.
    auto drawnBar = [&]() -> engine::RecordedDraw {
        Step();
        for (const auto& d : rec->LastFrameDraws())
            if (d.quad.debugName == "Bar") return d;
        return {};
    };
    bar->SetFillAmount(0.25f);
    auto d = drawnBar();
    EXPECT_NEAR(d.quad.dst.w, 100, 1);
    EXPECT_EQ(d.quad.src.w, 16);  // a quarter of the 64-pixel picture
    // The bar runs from 540 - 200 = 340 to 740 and fills from the left, so its left edge stays
    // put.
    EXPECT_NEAR(d.quad.dst.x, 340, 1);
    bar->SetFillAmount(1.7f);
    EXPECT_EQ(bar->fillAmount(), 1);
    EXPECT_NEAR(drawnBar().quad.dst.w, 400, 1);
    bar->SetFillAmount(0);
    EXPECT_TRUE(drawnBar().quad.debugName.empty());  // nothing drawn
    bar->SetFillMethod(engine::Image::FillMethod::Radial360);
    bar->SetFillAmount(0.5f);
    EXPECT_NEAR(drawnBar().quad.dst.w, 400, 1);  // a wedge picture over the whole rectangle
}

TEST_F(ScrollTest, DragStartingOnACellScrollsInsteadOfClicking) {
    int clicks = 0;
    auto* cell = eng->world().Find("Scroll/Content/Cell8");
    cell->AddComponent<engine::Button>()->AddListener([&] { ++clicks; });
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    const engine::RectF r = canvas->ScreenRect(*cell->rectTransform());
    const engine::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    driver->DragFromTo(c, {c.x, c.y - 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    // Once the glide is over, a plain tap has to click, which shows that the zero above was due to
    // the drag and not to a dead button.
    Step(120);
    Tap("Scroll/Content/Cell8");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFieldTest, GrowsWithItsText) {
    // The box keeps the label's 20-unit margins around whatever the text needs.
    field->SetText("Mimi");
    const float shortW = field->PreferredWidth();
    field->SetText("Mimi the magnificent");
    EXPECT_GT(field->PreferredWidth(), shortW);
    // Both margins together: 800 - 760 = 40 across and 140 - 120 = 20 down.
    EXPECT_NEAR(field->PreferredWidth() - text->PreferredWidth(), 40, 0.01);
    EXPECT_NEAR(field->PreferredHeight() - text->PreferredHeight(), 20, 0.01);
}

}  // namespace

namespace {

using uitest::UiTest;

TEST_F(UiTest, HorizontalScrollShowsTheLeftEdgeAtZeroAndClamps) {
    // A strip of 12 cells of 150 in a view 600 wide, laid out by a horizontal group.
    auto* view = Rect("Kinds", nullptr, {0, 0}, {600, 170});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    auto* content = Rect("Content", view, {0, 0}, {0, 170});
    // Anchored and pivoted at the left edge, so the strip grows to the right.
    content->rectTransform()->SetAnchors({0, 0}, {0, 1});
    content->rectTransform()->SetPivot({0, 0.5f});
    content->rectTransform()->SetSizeDelta({0, 0});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // The cells keep their own width of 150, and 12 of them make the 1800 checked below.
    row->childControlWidth = row->childForceExpandWidth = false;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 12; ++i) Panel("Kind" + std::to_string(i), content, {0, 0}, {150, 150});
    scroll->SetContent(content->rectTransform());
    Step();
    EXPECT_NEAR(content->rectTransform()->size().x, 1800, 0.01);
    auto leftOf = [&](const char* name) {
        engine::Vec3 c[4];
        eng->world()
            .Find(std::string("Kinds/Content/") + name)
            ->rectTransform()
            ->GetWorldCorners(c);
        return c[0].x;
    };
    scroll->SetHorizontalNormalizedPosition(0);
    EXPECT_NEAR(leftOf("Kind0"), 540 - 300, 0.01);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(leftOf("Kind11") + 150, 540 + 300, 0.01);
    scroll->SetHorizontalNormalizedPosition(0);
    driver->DragFromTo({700, 960}, {500, 960});  // finger left: content moves left
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0);
    // The strip can travel 1800 - 600 = 1200; three drags of 500 go past that, so it has to stop
    // at the end.
    driver->DragFromTo({800, 960}, {300, 960});
    driver->DragFromTo({800, 960}, {300, 960});
    driver->DragFromTo({800, 960}, {300, 960});
    Step(120);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(leftOf("Kind11") + 150, 840, 0.01);
}

}  // namespace
