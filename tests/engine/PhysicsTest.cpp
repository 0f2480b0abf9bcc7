// Downward ray casts against box colliders: the right cell among many, gaps, hidden cells.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"

using namespace engine;

namespace {

struct CellInfo : Component {
    int index = 0;
    explicit CellInfo(int i) : index(i) {}
};

// Ten cells 630 apart, 600 wide (30-unit gaps), on a strip that can move, like the case strip.
class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        strip = GameObject::Create("Strip", engine.Root());
        strip->SetLocalPosition(0, 200);
        for (int i = 0; i < 10; ++i) {
            auto* cell = GameObject::Create("Cell" + std::to_string(i), strip);
            cell->SetSize(600, 400);
            cell->SetLocalPosition(i * 630.0f - 3150.0f, 0);  // cell 5 centred on the strip
            cell->tag = i % 2 ? "RedCell" : "BlackCell";
            cell->AddComponent<BoxCollider>();
            cell->AddComponent<CellInfo>(i);
            cells.push_back(cell);
        }
        marker = GameObject::Create("Line", engine.Root());
        marker->SetLocalPosition(0, -100);  // above the strip
    }
    Engine engine;
    GameObject* strip = nullptr;
    GameObject* marker = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(RaycastTest, HitsTheCellUnderTheMarkerWhereverTheStripStands) {
    struct Case {
        float stripX;
        int cell;  // -1: the marker is over a gap
    };
    // The marker's canvas x is 540; cell i spans [stripX + 630i - 2910, +600): the left edge
    // counts, the right edge does not.
    for (const Case c : {Case{0, 5}, Case{3150, 0}, Case{2520, 1}, Case{-3000, -1}, Case{2851, 0},
                         Case{2850, -1}, Case{2835, -1}, Case{2820, 1}}) {
        strip->SetLocalX(c.stripX);
        const RaycastHit2D hit = Physics2D::RaycastDown(marker);
        if (c.cell < 0) {
            EXPECT_FALSE(hit) << "strip at " << c.stripX;
            EXPECT_EQ(hit.GetInstanceID(), -1);
            EXPECT_EQ(hit.GetComponent<CellInfo>(), nullptr);
            continue;
        }
        ASSERT_TRUE(hit) << "strip at " << c.stripX;
        EXPECT_EQ(hit.gameObject, cells[c.cell]);
        EXPECT_EQ(hit.GetInstanceID(), cells[c.cell]->GetInstanceID());
        EXPECT_EQ(hit.tag, c.cell % 2 ? "RedCell" : "BlackCell");
        EXPECT_EQ(hit.GetComponent<CellInfo>()->index, c.cell);
        EXPECT_FLOAT_EQ(hit.distance, 100);  // from y 860 down to the cell's top edge at 960
    }
}

TEST_F(RaycastTest, TheNearestBoxBelowWinsAndBoxesAboveDoNot) {
    strip->SetLocalX(0);  // cell 5 under the marker
    auto* above = GameObject::Create("Above", engine.Root());
    above->SetSize(2000, 50);
    above->SetLocalPosition(0, -400);
    above->AddComponent<BoxCollider>();
    auto* nearer = GameObject::Create("Nearer", engine.Root());
    nearer->SetSize(100, 20);
    nearer->SetLocalPosition(0, -20);
    nearer->AddComponent<BoxCollider>();
    EXPECT_EQ(Physics2D::RaycastDown(marker).gameObject, nearer);
    nearer->SetActive(false);
    EXPECT_EQ(Physics2D::RaycastDown(marker).gameObject, cells[5]);
}

TEST_F(RaycastTest, OnlyShownEnabledCollidersCount) {
    strip->SetLocalX(0);
    cells[5]->GetComponent<BoxCollider>()->enabled = false;
    EXPECT_FALSE(Physics2D::RaycastDown(marker));
    cells[5]->GetComponent<BoxCollider>()->enabled = true;
    strip->SetActive(false);
    EXPECT_FALSE(Physics2D::RaycastDown(marker));
    strip->SetActive(true);
    GameObject::Destroy(cells[5]);
    EXPECT_FALSE(Physics2D::RaycastDown(marker));  // detached at once
    engine.RunFrames(1);
    EXPECT_EQ(engine.Physics().Count(), 9);
}

TEST_F(RaycastTest, AColliderFollowsItsParentsScale) {
    strip->SetLocalX(0);
    strip->SetScale(0.5f);   // cells 300 wide, 315 apart: cell 5 spans [390, 690), cell 6 [705, 1005)
    marker->SetLocalX(155);  // canvas x 695, in the gap
    EXPECT_FALSE(Physics2D::RaycastDown(marker));
    marker->SetLocalX(145);
    EXPECT_EQ(Physics2D::RaycastDown(marker).gameObject, cells[5]);
}

}  // namespace
