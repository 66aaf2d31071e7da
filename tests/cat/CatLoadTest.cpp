// Loading the main cat into its layer containers, as the dress-up screen shows it.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "CatFixture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/cat/Drag.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/dressup/DressUpScreen.h"
#include "game/ui/UIInfo.h"

namespace cat_test {
namespace {

using ::testing::ElementsAre;

// One placed item made of two layers, head and upper body, tied together by sharing group 1. The
// positions are relative to the cat, not to the world.
const std::vector<Row> kBasicCat = {
    {1, 2, kCat1, 14, 0.25f, -6.61f},
    {1, 2, kCat1, 22, 0.09f, -10.47f},
};

// With nothing worn, the load must still prepare its structure: one container per layer order 0 to
// 46, and a table for each kind that can be placed, so later picks find somewhere to go.
TEST_F(ScreenTest, EmptyMainCatGivesNoPartsAndAnEmptyTableForEveryListedKind) {
    Open();
    EXPECT_TRUE(CatParts().empty());
    EXPECT_TRUE(BgParts().empty());
    EXPECT_EQ(world().Find("Cat")->childCount(), 47u);

    std::set<int> expected;
    // Five of the 33 kinds get no table, which leaves 28. Kind 7 is the one the skipped-row test
    // further down relies on.
    for (int k = 1; k <= 33; ++k)
        if (k != 1 && k != 7 && k != 16 && k != 17 && k != 19) expected.insert(k);
    std::set<int> kinds;
    for (const auto& [kind, table] : cat().hashtableCatPartsKindPrefab) {
        kinds.insert(kind);
        EXPECT_TRUE(table.empty()) << "kind " << kind;
    }
    EXPECT_EQ(kinds, expected);  // 25 included, though the kind list leaves it out
    EXPECT_TRUE(cat().startCatPartsAnim.empty());
    EXPECT_TRUE(cat().moveCatPartsAnim.empty());
}

TEST_F(ScreenTest, CatStartsRaisedAndContainersSortByLayer) {
    Open();
    // The cat begins 300 canvas units above its resting place, converted to world units by the
    // canvas scale. Tests in this file therefore measure heights from startPosition.y, not from
    // CAT_Y.
    const float raise = game::UIInfo::worldSpaceCanvasScale * 300;
    EXPECT_FLOAT_EQ(cat().startPosition.y, game::DressUpScreen::CAT_Y + raise);
    EXPECT_FLOAT_EQ(cat().endPosition.y, game::DressUpScreen::CAT_Y);
    // The two frames run by Open have not started the descent.
    EXPECT_FLOAT_EQ(world().Find("Cat")->transform().position().y, cat().startPosition.y);
    // The sorting order is the negated layer order, so layer 0 is in front and 46 at the back.
    // First, second and last are checked.
    for (int i : {0, 1, 46}) {
        auto* sub = cat().hashtableCatPartsSubPrefab.at(i);
        EXPECT_EQ(sub->GetComponent<engine::SortingGroup>()->sortingOrder(), -i);
        EXPECT_EQ(sub->parent(), world().Find("Cat"));
    }
    // Layer 0 holds the text parts, which are UI objects and need a Canvas above them to be drawn.
    EXPECT_NE(cat().hashtableCatPartsSubPrefab.at(0)->GetComponent<engine::Canvas>(), nullptr);
}

// Open loads once and the two calls below load again, three loads in all. Each has to drop the
// handlers of the one before; if they piled up, the lists would hold nine entries instead of three
// and would call into destroyed parts.
TEST_F(ScreenTest, LoadingTwiceLeavesOneHandlerPerPicturePart) {
    Wear(kBasicCat);
    Wear({{2, 11, kHat1, 4, 0.9f, -4.81f}, {3, 25, kOverlay1, 38, 1, -2, "Hi"}});
    Open();
    cat().LoadCat();
    cat().LoadCat();
    // No frame runs between the two loads, so the replaced objects get these steps to be cleared
    // away.
    Step(2);

    const auto parts = CatParts();
    ASSERT_EQ(parts.size(), 4u);
    std::vector<game::CatPartsPrefab*> pictures;
    // The text part has no CatPartsPrefab, so four parts yield three pictures.
    for (auto* p : parts)
        if (auto* c = p->GetComponent<game::CatPartsPrefab>()) pictures.push_back(c);
    ASSERT_EQ(pictures.size(), 3u);
    for (auto* list : {&cat().startCatPartsAnim, &cat().endCatPartsAnim})
        EXPECT_EQ(list->size(), 3u);
    EXPECT_EQ(cat().setCatPartsPrefebAnim.size(), 3u);
    EXPECT_EQ(cat().moveCatPartsAnim.size(), 3u);
    for (auto* c : pictures) {
        // The sizes alone would also fit one part registered twice and another missing; counting
        // per part rules that out.
        EXPECT_EQ(cat().startCatPartsAnim.CountOf(c), 1u);
        EXPECT_EQ(cat().moveCatPartsAnim.CountOf(c), 1u);
    }
    // The tables point at the live objects of this load only.
    EXPECT_EQ(cat().GroupOf(2, 1).size(), 2u);
    EXPECT_EQ(cat().GroupOf(11, 2).size(), 1u);
    // Layer:05 is the layer order of sub item type 4, not the type itself. The part's name is made
    // of kind, item number and group.
    EXPECT_EQ(cat().GroupOf(11, 2)[0], world().Find("Cat/Layer:05/Part:11:0001:2"));
    // Loading wrote nothing.
    EXPECT_EQ(MainRows().size(), 4u);
}

TEST_F(ScreenTest, OverlayTextRowLandsInTheTextLayerWithDragAndNoAnimation) {
    Wear(kBasicCat);
    // Type 38 has layer order 0, so both rows go to the text layer. The second holds only spaces,
    // to show what a blank text turns into.
    Wear({{3, 25, kOverlay1, 38, 1.5f, -4, "Meow!"}, {4, 25, kOverlay1, 38, 0, -5, "   "}});
    Open();

    auto* layer0 = cat().hashtableCatPartsSubPrefab.at(0);
    ASSERT_EQ(layer0->childCount(), 2u);
    auto* part = world().Find("Cat/Layer:00/Part:25:0001:3");
    ASSERT_NE(part, nullptr);
    // A text part is moved by Drag and stays out of the picture animation, so it has no
    // CatPartsPrefab and adds nothing to the start list.
    EXPECT_EQ(part->GetComponent<game::CatPartsPrefab>(), nullptr);
    auto* drag = part->GetComponent<game::Drag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->onStartMove && drag->onMove && drag->onEndMove);
    EXPECT_EQ(cat().startCatPartsAnim.size(), 2u);  // the two picture layers only
    EXPECT_EQ(cat().GroupOf(25, 3), std::vector<engine::GameObject*>{part});

    EXPECT_EQ(part->tag(), "CatParts");
    const auto pos = part->transform().position();
    EXPECT_NEAR(pos.x, 1.5f, 1e-4);
    EXPECT_NEAR(pos.y, cat().startPosition.y - 4, 1e-4);
    // Depth for group 3 is 0.99999 - 0.00003, so a text with a higher group lies nearer.
    EXPECT_NEAR(pos.z, 0.99996f, 1e-6);
    EXPECT_EQ(part->FindChild("InputField/Text")->GetComponent<engine::Text>()->text(), "Meow!");
    auto* blank = world().Find("Cat/Layer:00/Part:25:0001:4/InputField/Text");
    // A text of spaces alone is replaced by the default text; otherwise the player would have an
    // invisible part.
    EXPECT_EQ(blank->GetComponent<engine::Text>()->text(), game::CatInfo::OVER_TEXT_DEFAULT);
}

TEST_F(ScreenTest, BackgroundRowsNeverAppearOnTheCat) {
    Wear(kBasicCat);
    // The stored position 3, -2 is away from the centre, so a background that followed its row
    // would be noticed below.
    Wear({{5, 24, kBg1, 37, 3, -2}});
    Open();
    for (auto* p : CatParts()) EXPECT_NE(game::CatPartsOf(p)->catPartsKindSeq, 24) << p->Path();
    // Kind 24 does have a table on the cat, but the background's parts are kept in Bg's own.
    EXPECT_TRUE(cat().hashtableCatPartsKindPrefab.at(24).empty());
    ASSERT_EQ(BgParts().size(), 1u);
    auto* part = BgParts()[0];
    EXPECT_EQ(part->name(), "Part:24:0001:5");
    // Whatever the row stores, a background stands at the centre of the world.
    EXPECT_NEAR(part->transform().position().x, 0, 1e-6);
    EXPECT_NEAR(part->transform().position().y, 0, 1e-6);
    // With no collider, the background cannot be picked up by a touch.
    EXPECT_EQ(part->GetComponent<engine::BoxCollider2D>(), nullptr);
}

TEST_F(ScreenTest, PartsTakeTheirRowPositionsRelativeToTheCat) {
    Wear(kBasicCat);
    Open();
    // Type 14 has layer order 16, which gives the container's name.
    auto* head = world().Find("Cat/Layer:16/Part:2:0001:1");
    ASSERT_NE(head, nullptr);
    const auto p = head->transform().position();
    EXPECT_NEAR(p.x, 0.25f, 1e-5);
    // The row's y is added to the cat's raised height, since the part hangs under the cat.
    EXPECT_NEAR(p.y, cat().startPosition.y - 6.61f, 1e-4);
    auto* prefab = head->GetComponent<game::CatPartsPrefab>();
    EXPECT_TRUE(prefab->isPivot);
    EXPECT_FLOAT_EQ(prefab->rotateAngle, 10);
    EXPECT_FLOAT_EQ(prefab->currentRotateAngle, 5);
    // The head turns about a point 0.8 below its own position, so the pivot has to be worked out
    // after the part is placed.
    EXPECT_NEAR(prefab->rotatePivot.y, p.y - 0.8f, 1e-5);
    auto* sr = head->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->sprite().Rect().w, kPictureW);
    EXPECT_EQ(sr->sprite().Rect().h, kPictureH);
}

// The type is padded to two digits in both folder and file name, while the number is used exactly
// as the catalog has it. The result has no extension.
TEST(CatPartsPath, FollowsTheTwoDigitRule) {
    struct Case {
        int sub;
        const char* folder;
        const char* number;
        const char* path;
    } cases[] = {
        {7, "F", "0001", "Dress/07_F/07_F_0001"},
        {5, "F", "0012", "Dress/05_F/05_F_0012"},
        {14, "mainhead", "0003", "Dress/14_mainhead/14_mainhead_0003"},
        {47, "pet", "0100", "Dress/47_pet/47_pet_0100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::CatParts::PicturePath(c.sub, c.folder, c.number), c.path);
}

TEST_F(ScreenTest, UpdateCatPartsLoadsThePictureOfItsPath) {
    // No frames are stepped, because UpdateCatParts is called directly on a bare CatParts and not
    // through the screen.
    Open(540, 960, 0);
    auto kind = std::make_shared<game::CatPartsKind>(18, "kind_18");
    auto item = std::make_shared<game::CatPartsItem>(35, kind, "0001", false, false, false, false,
                                                     0, 0, false, game::CatPartsItemTheme::NONE);
    // In order: type 7, folder F, layer order 19, slot -2, group 4, the item, then x and y.
    // Together with number 0001 this leads to the picture Dress/07_F/07_F_0001 that the fixture
    // wrote.
    game::CatPartsSubItem layer(7, "F", 19, -2, 4, item, 0.5f, -1.5f, std::nullopt, 0, 1, 2);
    game::CatParts parts;
    parts.UpdateCatParts(layer, 1, 1);
    EXPECT_EQ(parts.sp.Rect().w, kPictureW);
    EXPECT_EQ(parts.catPartsKindSeq, 18);
    EXPECT_EQ(parts.catPartsGroup, 4);
    EXPECT_EQ(parts.layerOrder, 19);
    EXPECT_FLOAT_EQ(parts.positionY, -1.5f);

    LogCapture log;
    // No such folder exists. The same CatParts is reused, so an empty sprite shows that the
    // earlier picture is cleared and not kept.
    game::CatPartsSubItem missing(7, "Nowhere", 19, -2, 4, item, 0, 0, std::nullopt, 0, 1, 2);
    parts.UpdateCatParts(missing, 1, 1);
    EXPECT_TRUE(parts.sp.Empty());
}

TEST(CatPartsDepth, TextRuleAndOrderAboveTheFiveDigits) {
    // The whole part is the type and the fraction holds the digits of 99999 - group: group 120
    // gives 99879, so 5.99879. Group -1 gives 100000, whose six digits after the point read as .1,
    // hence 37.1. Group 99999 uses the fraction up and leaves 14.0.
    struct Case {
        int type, group;
        float depth;
    } cases[] = {{14, 1, 14.99998f}, {14, 2, 14.99997f}, {14, 3, 14.99996f},
                 {5, 120, 5.99879f}, {37, -1, 37.1f},    {14, 99999, 14.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game::CatPartsPrefab::Depth(c.type, c.group), c.depth)
            << c.type << "/" << c.group;
    // Past the five digits a later group stays nearer, and never crosses into type 13 (a float
    // may round it onto 13.99999; within a layer the group's sorting order decides anyway).
    float last = game::CatPartsPrefab::Depth(14, 99999);
    // LE and not LT, because a float near 14 moves in steps of about 0.000001 and neighbouring
    // groups may round to the same value.
    for (int g : {100000, 100001, 150000, 2000000000}) {
        const float d = game::CatPartsPrefab::Depth(14, g);
        EXPECT_LE(d, last) << g;
        // Depth(13, 0) is the farthest point of type 13, so staying at or beyond it keeps the
        // types apart however large the group gets.
        EXPECT_GE(d, game::CatPartsPrefab::Depth(13, 0)) << g;
        last = d;
    }
    // Equal values are allowed inside the loop, but the first step past 99999 has to be a real
    // one.
    EXPECT_LT(game::CatPartsPrefab::Depth(14, 100000), game::CatPartsPrefab::Depth(14, 99999));

    // Text parts: "0." and the same digits; a later text lies nearer past the five digits too.
    EXPECT_FLOAT_EQ(game::CanvasCatPartsPrefab::Depth(1), 0.99998f);
    // The same six-digit effect as for pictures: 99999 + 1 written after "0." gives 0.1.
    EXPECT_FLOAT_EQ(game::CanvasCatPartsPrefab::Depth(-1), 0.1f);
    last = game::CanvasCatPartsPrefab::Depth(99999);
    for (int g : {100000, 100001, 150000}) {
        const float d = game::CanvasCatPartsPrefab::Depth(g);
        // Strict this time: each later text must be nearer, with no ties allowed.
        EXPECT_LT(d, last) << g;
        last = d;
    }
}

TEST_F(ScreenTest, DrawOrderFollowsLayerThenGroup) {
    Wear(kBasicCat);
    Wear({{1, 11, kHat1, 4, 0, -4}, {2, 11, kHat2, 4, 0.5f, -4}});
    // Group -1 is the number a newly picked background gets, so this row looks like one stored by
    // the game.
    Wear({{-1, 24, kBg1, 37, 0, 0}});
    Open();

    auto* older = world().Find("Part:11:0001:1");
    auto* newer = world().Find("Part:11:0002:2");
    // The whole part of z is the sub item type, 4, while the container goes by layer order, 5. The
    // two numbers should not be mixed up when either is changed.
    EXPECT_FLOAT_EQ(older->transform().position().z, 4.99998f);
    EXPECT_FLOAT_EQ(newer->transform().position().z, 4.99997f);
    EXPECT_EQ(older->GetComponent<engine::SortingGroup>()->sortingOrder(), 1);
    EXPECT_EQ(newer->GetComponent<engine::SortingGroup>()->sortingOrder(), 2);
    EXPECT_EQ(older->GetComponent<engine::SortingGroup>()->sortingLayerName(), "Parts");

    // Drops what Open's frames recorded, so that the draws examined come from the single step that
    // follows.
    recorder().ResetRecord();
    Step();
    const auto draws = recorder().LastFrameDraws();
    std::vector<std::string> drawn;
    // rfind with position 0 matches only at the start, so this keeps the parts and leaves out
    // buttons and other UI.
    for (const auto& name : draws)
        if (name.quad.debugName.rfind("Part:", 0) == 0) drawn.push_back(name.quad.debugName);
    // Background behind all; upper body (layer 35) behind the head (16) behind both hats (5);
    // the later hat in front of the earlier one.
    EXPECT_THAT(drawn, ElementsAre("Part:24:0001:-1", "Part:2:0001:1", "Part:2:0001:1",
                                   "Part:11:0001:1", "Part:11:0002:2"));
    // The two cat layers: 22 (layer 35) drawn before 14 (layer 16).
    std::vector<const engine::RecordedDraw*> cat;
    // Both layers of the cat carry the same name, so the name list above cannot tell them apart;
    // their height on screen does. The pointers refer into draws, which must stay unchanged while
    // they are used.
    for (const auto& d : draws)
        if (d.quad.debugName == "Part:2:0001:1") cat.push_back(&d);
    ASSERT_EQ(cat.size(), 2u);
    EXPECT_GT(cat[0]->quad.dst.y, cat[1]->quad.dst.y);  // the body is lower on screen
}

TEST_F(ScreenTest, FixedKindsGetNoColliderAndOthersOneFittedToThePicture) {
    Wear(kBasicCat);
    Wear({{2, 11, kHat1, 4, 0, -4}});
    Open();
    // Kind 2 is the cat's own body, which is fixed in place: neither of its layers may catch a
    // touch.
    for (auto* p : cat().GroupOf(2, 1))
        EXPECT_EQ(p->GetComponent<engine::BoxCollider2D>(), nullptr) << p->Path();
    auto* hat = cat().GroupOf(11, 2).at(0);
    auto* box = hat->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // Pictures have 100 pixels per world unit, so 40x30 becomes a box of 0.4 by 0.3.
    EXPECT_NEAR(box->size().x, kPictureW / 100.0f, 1e-5);
    EXPECT_NEAR(box->size().y, kPictureH / 100.0f, 1e-5);
}

TEST_F(ScreenTest, RowsWithoutAPlaceAreSkippedOnceEachAndTheRestLoads) {
    Wear(kBasicCat);
    // Two different reasons to be skipped: kind 7 has no table, and type 47 has layer order 60
    // with containers only up to 46. Both rows sit beside a normal cat, which has to load
    // regardless.
    Wear({{2, 7, kFace1, 9, 0, -7}, {3, 33, kPet1, 47, 0, -8}});
    // Capturing starts before Open because the load, and with it the messages, happens there.
    LogCapture log;
    Open();
    EXPECT_EQ(CatParts().size(), 2u);
    // Exactly one message per skipped row; a repeat would mean that the load ran twice or tried
    // the row again.
    EXPECT_EQ(log.Count("kind 7 has no place"), 1);
    EXPECT_EQ(log.Count("layer order 60"), 1);
    EXPECT_EQ(MainRows().size(), 4u);  // skipped, not deleted
}

}  // namespace
}  // namespace cat_test

namespace cat_test {
namespace {

TEST_F(ScreenTest, BrokenStoreLeavesAnEmptyCatWithItsContainersAndSaysSo) {
    std::filesystem::remove(WorkingCopy());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before Open reads it.
    std::ofstream(WorkingCopy()) << "not a database";
    LogCapture log;
    Open();
    // The containers do not depend on the store, so code that looks up a layer or Bg/Sub still
    // finds it when no kinds could be read.
    EXPECT_EQ(world().Find("Cat")->childCount(), 47u);
    EXPECT_TRUE(CatParts().empty());
    EXPECT_TRUE(world().Find("Bg/Sub"));
    // A lower bound, as more than one reader asks for the kinds and the exact number of attempts
    // is not part of the rule.
    EXPECT_GE(log.Count("could not read the kinds"), 2);
    // The cat still takes the layout's place.
    EXPECT_FLOAT_EQ(world().Find("Cat")->transform().position().y, cat().startPosition.y);
}

}  // namespace
}  // namespace cat_test
