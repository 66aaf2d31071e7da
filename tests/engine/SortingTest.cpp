// Draw order through the recording backend: sorting layers, nested sorting groups, orders,
// depth and creation order.
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace {

using engine::GameObject;
using SpriteDrawTest = testkit::EngineTest;

// One object of a case: a sprite, a sorting group, or a plain object (kind 'o').
struct Node {
    const char* name;
    // A parent must come earlier in the list than its children, because the test looks it up among
    // the objects already made.
    const char* parent;  // "" for a root
    char kind;           // 's' sprite, 'g' group, 'o' plain
    // Layer and order are applied to sprites and groups; for a plain object they are ignored.
    const char* layer;
    int order;
    float z;
};

struct Case {
    const char* what;
    std::vector<Node> nodes;
    // Sprite names from first drawn to last, so the last one ends up on top.
    std::vector<std::string> drawn;
};

// In the first case "bg" is drawn first despite order 100, because its layer decides before the
// order. In the second, G has order 5 and lands between "low" (4) and "mid" (6), while the -1000
// and 1000 of its children count inside G alone. In the third, containers go -2, -1, 0, so the
// 9999 of "ear-g1" cannot lift it above the hats in L1.
const std::vector<Case> kCases = {
    {"layer beats order, order beats depth, depth beats creation",
     {{"front", "", 's', "Front", -100, 0},
      {"parts", "", 's', "Parts", 0, 0},
      {"bg", "", 's', "Bg", 100, 0},
      {"near", "", 's', "Default", 1, -5},
      {"far", "", 's', "Default", 1, 5},
      {"first", "", 's', "Default", 0, 0},
      {"second", "", 's', "Default", 0, 0}},
     {"bg", "first", "second", "far", "near", "parts", "front"}},
    {"a group sorts as one unit; its children never interleave with outsiders",
     {{"G", "", 'g', "Default", 5, 0},
      {"g-low", "G", 's', "Default", -1000, 0},
      {"g-high", "G", 's', "Front", 1000, 0},
      {"mid", "", 's', "Default", 6, 0},
      {"low", "", 's', "Default", 4, 0}},
     {"low", "g-low", "g-high", "mid"}},
    {"cat layers: containers ordered -index, parts by group number, then depth",
     {{"Cat", "", 'o', "Default", 0, 0},
      {"L0", "Cat", 'g', "Default", 0, 0},
      {"L1", "Cat", 'g', "Default", -1, 0},
      {"L2", "Cat", 'g', "Default", -2, 0},
      {"text", "L0", 's', "Default", 0, 0},
      {"P5", "L1", 'g', "Parts", 5, 4.99994f},
      {"hat-g5", "P5", 's', "Default", 0, 4.99994f},
      {"P3", "L1", 'g', "Parts", 3, 4.99996f},
      {"hat-g3", "P3", 's', "Default", 0, 4.99996f},
      {"P1", "L2", 'g', "Parts", 1, 5.99998f},
      {"ear-g1", "P1", 's', "Default", 9999, 5.99998f},
      {"ear-g1-b", "P1", 's', "Default", 0, 5.99998f}},
     {"ear-g1-b", "ear-g1", "hat-g3", "hat-g5", "text"}},
    {"nested groups, deepest inside; an inactive branch draws nothing",
     {{"Outer", "", 'g', "Default", 0, 0},
      {"Inner", "Outer", 'g', "Default", 2, 0},
      {"in-a", "Inner", 's', "Default", 1, 0},
      {"in-b", "Inner", 's', "Default", 0, 0},
      {"out-a", "Outer", 's', "Default", 1, 0},
      {"out-b", "Outer", 's', "Default", 3, 0},
      {"Hidden", "Outer", 'g', "Default", 0, 0},
      {"hidden-s", "Hidden", 's', "Default", 0, 0}},
     {"out-a", "in-b", "in-a", "out-b"}},
};

// The parameter is an index into kCases, so each row runs as a test of its own with a fresh
// engine.
class SortingTest : public testkit::EngineTest,
                    public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SortingTest, DrawOrder) {
    // The list runs from the back layer to the front one. It is set before the nodes are built,
    // since they refer to layers by name.
    engine::SortingLayers::Set({"Bg", "Default", "Parts", "Front"});
    AddCamera();
    const Case& c = kCases[GetParam()];
    SCOPED_TRACE(c.what);
    std::map<std::string, GameObject*> made;
    for (const Node& n : c.nodes) {
        GameObject* parent = *n.parent ? made.at(n.parent) : nullptr;
        GameObject* o = world().Create(n.name, parent);
        // Sets the world position, so the z in the table is the final depth even for a node inside
        // a group.
        o->transform().SetPosition({0, 0, n.z});
        if (n.kind == 's') {
            auto* sr = o->AddComponent<engine::SpriteRenderer>(BlankSprite(10, 10));
            sr->SetSortingLayerName(n.layer);
            sr->SetSortingOrder(n.order);
        } else if (n.kind == 'g') {
            auto* g = o->AddComponent<engine::SortingGroup>();
            g->SetSortingLayerName(n.layer);
            g->SetSortingOrder(n.order);
        }
        // Names serve as keys here, so they must be unique within a case.
        made[n.name] = o;
    }
    // Done once the whole tree exists, so "hidden-s" stays active itself and is left out through
    // its parent. The check matters because indexing a missing name would insert a null pointer.
    if (made.contains("Hidden")) made["Hidden"]->SetActive(false);
    Step();
    std::vector<std::string> drawn;
    for (const auto& d : rec->LastFrameDraws()) drawn.push_back(d.quad.debugName);
    EXPECT_EQ(drawn, c.drawn);
    // The layer list is static and outlives the engine of this test, so it is emptied for the
    // tests that follow.
    engine::SortingLayers::Set({});
}

// The range excludes its end, so it covers each valid index, and a new row in kCases is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, SortingTest, ::testing::Range<std::size_t>(0, kCases.size()));

TEST_F(SpriteDrawTest, SpriteQuadSitsOnItsPivotScaledAndRotated) {
    AddCamera();  // 96 px per world unit, origin at the centre of 540x960
    auto* o = world().Create("S");
    o->transform().SetPosition({1, 2, 0});
    o->transform().SetLocalRotation(90);
    o->transform().SetLocalScale({2, 1, 1});
    // 100 x 50 pixels make 1 x 0.5 units. The pivot (0.5, 0) is the bottom centre, with y counted
    // upwards.
    auto* sr = o->AddComponent<engine::SpriteRenderer>(
        engine::Sprite(rec->CreateBlankTexture(100, 50), engine::RectI{0, 0, 100, 50}, 0.5f, 0.0f));
    sr->SetColor({1, 1, 1, 0.5f});
    Step();
    const auto draws = rec->LastFrameDraws();
    ASSERT_EQ(draws.size(), 1u);
    const engine::DrawQuad& q = draws[0].quad;
    EXPECT_FLOAT_EQ(q.dst.w, 2 * 96.0f);  // 1 unit wide, scaled 2
    EXPECT_FLOAT_EQ(q.dst.h, 0.5f * 96.0f);
    // The pivot is measured from the top left of the scaled quad with y downwards: half of 192
    // across, and the full height of 48 down.
    EXPECT_FLOAT_EQ(q.pivotX, 96.0f);  // bottom centre
    EXPECT_FLOAT_EQ(q.pivotY, 0.5f * 96.0f);
    // World (1, 2) maps to screen (366, 288): 96 px right of the centre and 192 px above it. The
    // pivot must land there, not the corner of the quad.
    EXPECT_FLOAT_EQ(q.dst.x + q.pivotX, 270 + 96.0f);
    EXPECT_FLOAT_EQ(q.dst.y + q.pivotY, 480 - 2 * 96.0f);
    EXPECT_FLOAT_EQ(q.angleDeg, -90);  // counter-clockwise in the world, clockwise on screen
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
}

}  // namespace
