// Scene objects: identity, paths, world placement through parents, reparenting and sibling order.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Label.h"

using namespace engine;

namespace {

// Builds small object trees under an Engine's root and checks what GameObject reports about names,
// placement, order and components. Each test has its own Engine and makes objects through
// GameObject::Create with a parent, keeping plain pointers that it does not delete. The expected
// world positions follow from a root centred at 540, 960, with y growing downwards. Structural
// changes show at once; a frame is run only to finish pending destruction.
TEST(GameObject, IdentitiesAreUniqueAndPathsFindObjects) {
    Engine engine;
    auto* home = GameObject::Create("Home", engine.Root());
    auto* header = GameObject::Create("Header", home);
    auto* money = GameObject::Create("Money", header);
    GameObject::Create("Money", header);  // a second of the same name: Find takes the first
    std::set<int> ids{engine.Root()->GetInstanceID(), home->GetInstanceID(), header->GetInstanceID(),
                      money->GetInstanceID()};
    // A set drops duplicates, so four entries mean four different ids.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(engine.Find("Home/Header/Money"), money);
    // Empty parts from leading, doubled or trailing slashes are skipped.
    EXPECT_EQ(engine.Find("/Home//Header/Money/"), money);
    // Each part must name a direct child; Money lies one level deeper, under Header, and is not
    // searched for.
    EXPECT_EQ(engine.Find("Home/Money"), nullptr);
    EXPECT_EQ(engine.Find(""), nullptr);
    EXPECT_EQ(home->Find("Header/Money"), money);
    EXPECT_EQ(money->Path(), "Home/Header/Money");
    Engine other;  // a second engine in the same process is independent
    EXPECT_EQ(other.Find("Home"), nullptr);
}

TEST(GameObject, WorldPlacementComposesPositionScaleAndRotation) {
    Engine engine;
    auto* pivot = GameObject::Create("Pivot", engine.Root());
    pivot->SetLocalPosition(100, 200);
    pivot->SetScale(2);
    pivot->SetRotation(90);  // clockwise: the child's +x points down the canvas
    auto* arrow = GameObject::Create("Arrow", pivot);
    arrow->SetLocalPosition(50, 0);
    arrow->SetSize(10, 20);
    // The child's 50, 0 is scaled by 2 to 100, 0, turned clockwise to 0, 100 and added to the
    // pivot at 640, 1160, which gives 640, 1260.
    const Placement p = arrow->WorldPlacement();
    EXPECT_NEAR(p.position.x, 640, 1e-3);
    EXPECT_NEAR(p.position.y, 1160 + 100, 1e-3);
    EXPECT_EQ(p.rotation, 90);
    // The width of 10 is scaled to 20 but not swapped with the height, so the rectangle leaves the
    // rotation out.
    EXPECT_EQ(arrow->WorldRect().w, 20);
    // The setter has to undo the parent's placement: 60, -160 from the pivot becomes a local
    // position of -80, -30.
    arrow->SetWorldPosition({700, 1000});
    EXPECT_NEAR(arrow->WorldPosition().x, 700, 1e-3);
    EXPECT_NEAR(arrow->WorldPosition().y, 1000, 1e-3);
}

TEST(GameObject, ReparentingKeepsTheWorldPositionWhenAskedAndRefusesCycles) {
    Engine engine;
    auto* a = GameObject::Create("A", engine.Root());
    a->SetLocalPosition(-300, 0);
    auto* b = GameObject::Create("B", engine.Root());
    b->SetLocalPosition(300, 0);
    auto* item = GameObject::Create("Item", a);
    // Item stands at 540 - 300 = 240. B is at 840, so keeping that place under B needs a local x
    // of 240 - 840 = -600.
    EXPECT_TRUE(item->SetParent(b, true));
    EXPECT_EQ(item->Parent(), b);
    EXPECT_EQ(item->WorldPosition(), (Vec2{240, 960}));
    EXPECT_EQ(item->LocalPosition(), (Vec2{-600, 0}));
    EXPECT_FALSE(b->SetParent(item));  // into its own child
    // A is a descendant of the root, so this would be a cycle too.
    EXPECT_FALSE(engine.Root()->SetParent(a));
    b->SetActive(false);
    // Item was never hidden itself; its state follows its current parents, so moving it back under
    // A shows it again.
    EXPECT_FALSE(item->ActiveInHierarchy());
    EXPECT_TRUE(item->SetParent(a));
    EXPECT_TRUE(item->ActiveInHierarchy());
}

TEST(GameObject, SiblingOrderIsDrawOrder) {
    Engine engine;
    auto* parent = GameObject::Create("P", engine.Root());
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, parent);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < parent->ChildCount(); ++i) s += parent->GetChild(i)->name;
        return s;
    };
    parent->Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "bcda");
    parent->Find("d")->SetAsFirstSibling();
    EXPECT_EQ(names(), "dbca");
    // The index counts after the object has been taken out: without a the order is dbc, and
    // position 1 gives dabc.
    parent->Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "dabc");
    // An index past the end means the last place, where c already is.
    parent->Find("c")->SetSiblingIndex(99);
    EXPECT_EQ(names(), "dabc");
    EXPECT_EQ(parent->Find("b")->GetSiblingIndex(), 2);
}

TEST(GameObject, ComponentLookupSearchesChildrenAndSkipsHiddenOnesUnlessAsked) {
    Engine engine;
    auto* row = GameObject::Create("Row", engine.Root());
    auto* hidden = GameObject::Create("Hidden", row);
    auto* hiddenLabel = hidden->AddComponent<Label>("hidden");
    hidden->SetActive(false);
    auto* shown = GameObject::Create("Shown", row);
    auto* shownLabel = shown->AddComponent<Label>("shown");
    // GetComponent looks at the object itself only, and the row has no label of its own.
    EXPECT_EQ(row->GetComponent<Label>(), nullptr);
    EXPECT_EQ(row->GetComponentInChildren<Label>(), shownLabel);
    // With hidden objects included, child order decides, and Hidden comes before Shown.
    EXPECT_EQ(row->GetComponentInChildren<Label>(true), hiddenLabel);
    EXPECT_EQ(row->GetComponentsInChildren<Label>().size(), 1u);
    EXPECT_EQ(row->GetComponentsInChildren<Label>(true).size(), 2u);
    EXPECT_EQ(shownLabel->GetComponent<Label>(), shownLabel);
}

TEST(GameObject, TemplatesBuildUnderTheGivenParent) {
    Engine engine;
    const Template rowTemplate = [](GameObject* parent) {
        auto* row = GameObject::Create("Row", parent);
        GameObject::Create("Name", row)->AddComponent<Label>("AK");
        return row;
    };
    auto* list = GameObject::Create("List", engine.Root());
    for (int i = 0; i < 3; ++i) rowTemplate(list);
    EXPECT_EQ(list->ChildCount(), 3);
    // The children leave the list at once, while their destruction may wait for the next frame;
    // after it nothing may be pending.
    list->DestroyChildren();
    EXPECT_EQ(list->ChildCount(), 0);
    engine.RunFrames(1);
    EXPECT_EQ(engine.PendingDestroyCount(), 0);
}

}  // namespace
