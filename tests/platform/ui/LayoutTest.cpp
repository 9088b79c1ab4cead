/*
 * Checks where layout groups and size fitters put their children, using exact rectangles. Each
 * test builds a small tree under a shared canvas, sets a group's options, then runs the layout
 * through Step or at once through ForceRebuild. Rectangles are read in world space, where y grows
 * upwards and a position is the lower left corner, so stacking from the top means subtracting
 * heights. The scale is 1, so sizes given in canvas units can be compared directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UIObject.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "tests/platform/ui/UITestSupport.hpp"

namespace {

using engine::GameObject;
using engine::Rect;

// Each side is checked on its own and none of the checks ends the test, so one failure shows every
// side that is off.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

Rect RectOf(GameObject* go) { return ui::RectTransform::Of(go)->WorldRect(); }

class UiLayout : public ui_test::UITest {
protected:
    // The base fixture is constructed before this member, so the canvas is created after the base
    // is set up and before the test body runs.
    UiLayout() : canvas(ui::CreateCanvas("Canvas")) {}
    // A 400 x 600 panel at the centre: x 160..560, y 340..940.
    GameObject* Panel() { return ui::CreateUIObject("Panel", canvas->transform(), {.sizeDelta = {400, 600}}); }
    GameObject* Child(GameObject* parent, const char* name, float w, float h) {
        return ui::CreateUIObject(name, parent->transform(), {.sizeDelta = {w, h}});
    }
    ui::Canvas* canvas;
};

TEST_F(UiLayout, AColumnStacksItsChildrenFromTheTopEachFrame) {
    GameObject* panel = Panel();
    auto* column = panel->AddComponent<ui::VerticalLayoutGroup>();
    column->padding = {.left = 10, .right = 10, .top = 20, .bottom = 20};
    column->spacing = 5;
    // Heights stay as the children set them, while the width remains under the group's control:
    // the children ask for 50 and get 400 - 10 - 10 = 380.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    GameObject* a = Child(panel, "A", 50, 100);
    GameObject* hidden = Child(panel, "Hidden", 50, 500);
    hidden->SetActive(false);
    GameObject* b = Child(panel, "B", 50, 50);
    GameObject* free = Child(panel, "Free", 30, 30);
    // Left out of the stacking, this child keeps its place at the panel's centre and adds no
    // spacing between B and C.
    free->AddComponent<ui::LayoutElement>()->ignoreLayout = true;
    GameObject* c = Child(panel, "C", 50, 80);
    Step(); // laid out in the late update, without being asked

    // The panel's top is y 940. A starts at 940 - 20 - 100 = 820, B at 820 - 5 - 50 = 765 and C at
    // 765 - 5 - 80 = 680.
    ExpectRect(RectOf(a), {170, 820, 380, 100}, "A: under the top padding, as wide as the padding allows");
    ExpectRect(RectOf(b), {170, 765, 380, 50}, "B: spacing below A; the inactive child takes no room");
    ExpectRect(RectOf(c), {170, 680, 380, 80}, "C");
    ExpectRect(RectOf(free), {345, 625, 30, 30}, "an ignored child stays where it was");
    EXPECT_FLOAT_EQ(column->preferredSize(ui::Axis::Vertical), 20 + 100 + 5 + 50 + 5 + 80 + 20);

    hidden->SetActive(true);
    Step();
    // The shown child takes 500 plus a spacing, so it starts at 820 - 5 - 500 = 315 and B at 315 -
    // 5 - 50 = 260. That is below the panel's bottom at 340: children overflow and are not shrunk.
    ExpectRect(RectOf(hidden), {170, 315, 380, 500}, "shown again, it takes its place");
    ExpectRect(RectOf(b), {170, 260, 380, 50}, "and pushes the others down");
}

TEST_F(UiLayout, ARowSharesItsWidthByFlexibleSize) {
    GameObject* panel = ui::CreateUIObject("Row", canvas->transform(), {.sizeDelta = {300, 100}});
    auto* row = panel->AddComponent<ui::HorizontalLayoutGroup>();
    GameObject* a = Child(panel, "A", 10, 10);
    GameObject* b = Child(panel, "B", 10, 10);
    GameObject* c = Child(panel, "C", 10, 10);
    // A and C get one share each from the forced expansion and B asks for two, so 300 is divided
    // into four shares of 75.
    b->AddComponent<ui::LayoutElement>()->flexibleWidth = 2;
    row->ForceRebuild();
    ExpectRect(RectOf(a), {210, 590, 75, 100}, "A");
    ExpectRect(RectOf(b), {285, 590, 150, 100}, "B takes two shares");
    ExpectRect(RectOf(c), {435, 590, 75, 100}, "C");

    // Preferred sizes first, the surplus after them.
    b->GetComponent<ui::LayoutElement>()->preferredWidth = 120;
    // Without forced expansion A and C have neither a preferred nor a flexible width and shrink to
    // nothing. B gets its 120 and then the remaining 180.
    row->childForceExpandWidth = false;
    row->ForceRebuild();
    EXPECT_NEAR(RectOf(a).width, 0, 1e-3);
    EXPECT_NEAR(RectOf(b).width, 300, 1e-3) << "the only flexible child takes the rest";

    // Fixed-size children, centred as a block.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandHeight = false;
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    row->spacing = 10;
    // The block is 3 x 50 + 2 x 10 = 170 wide, which leaves 65 on either side of it in the 300
    // available. C starts two steps of 60 after A, at 65 + 120 = 185.
    for (GameObject* g : {a, b, c}) ui::RectTransform::Of(g)->sizeDelta = {50, 40};
    row->ForceRebuild();
    ExpectRect(RectOf(a), {210 + 65, 620, 50, 40}, "A centred");
    ExpectRect(RectOf(c), {210 + 185, 620, 50, 40}, "C");
    // The block stays where it is and the order inside it flips, so C gets the place A had.
    row->reverseArrangement = true;
    row->ForceRebuild();
    EXPECT_NEAR(RectOf(c).x, 275, 1e-3) << "reversed, C comes first";
}

TEST_F(UiLayout, GridCellsFillRowsFromTheChosenCorner) {
    GameObject* panel = ui::CreateUIObject("Grid", canvas->transform(), {.sizeDelta = {330, 400}});
    auto* grid = panel->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    std::vector<GameObject*> cells;
    // The children are created as 1 x 1, which shows that the grid imposes its cell size whatever
    // they ask for.
    for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, ("Cell" + std::to_string(i)).c_str(), 1, 1));
    // A fourth column would need 4 x 100 + 3 x 10 = 430, more than the 330 there is, while three
    // need 320.
    grid->ForceRebuild();
    // Three columns fit in 330; the panel spans x 195..525, y 440..840.
    ExpectRect(RectOf(cells[0]), {195, 740, 100, 100}, "first cell, top left");
    ExpectRect(RectOf(cells[2]), {415, 740, 100, 100}, "third cell, end of the first row");
    ExpectRect(RectOf(cells[3]), {195, 630, 100, 100}, "fourth cell starts the second row");

    grid->constraint = ui::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Cells now fill each row from right to left, but the block as a whole is still placed by
    // childAlignment.
    grid->startCorner = ui::GridCorner::UpperRight;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    grid->ForceRebuild();
    // Two columns (210 wide) centred in 330: from x 255.
    ExpectRect(RectOf(cells[0]), {365, 740, 100, 100}, "from the right");
    ExpectRect(RectOf(cells[1]), {255, 740, 100, 100}, "");
    // With two columns the fifth cell opens the third row, two steps of 110 below the first: 740 -
    // 220 = 520.
    ExpectRect(RectOf(cells[4]), {365, 520, 100, 100}, "third row");

    auto* fitter = panel->AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::FitMode::PreferredSize;
    // Five cells in two columns make three rows, so the panel shrinks from 400 to 320; the gap
    // below the last row is not counted.
    fitter->ForceRebuild();
    EXPECT_NEAR(RectOf(panel).height, 3 * 110 - 10, 1e-3);
}

// Runs the usual set-up of a scrolling list: a column measures its rows, the fitter gives the
// content that height, and the scroll view takes its range from the content.
TEST_F(UiLayout, ScrollContentGrowsWithItsRows) {
    GameObject* view = ui::CreateUIObject("View", canvas->transform(), {.sizeDelta = {400, 400}});
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ui::MovementType::Clamped;
    GameObject* content = ui::CreateUIObject(
        "Content", view->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    scroll->content = ui::RectTransform::Of(content);
    auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childForceExpandHeight = false;
    auto* fitter = content->AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::FitMode::PreferredSize;
    for (int i = 0; i < 8; ++i) {
        GameObject* row = Child(content, "Row", 0, 0);
        // The rows have no size of their own; their height comes from this element through the
        // column, which controls child height here.
        row->AddComponent<ui::LayoutElement>()->preferredHeight = 90;
    }
    // One step has to settle both the content's height and the rows' positions.
    Step();
    EXPECT_NEAR(RectOf(content).height, 8 * 90 + 7 * 10, 1e-3);
    // The content hangs from the view's top at y 840, so the last row's lower edge is the
    // content's height of 790 further down.
    EXPECT_NEAR(RectOf(content->transform()->GetChild(7)->gameObject()).y, 840 - 790, 1e-3);
    // Position 0 is the bottom end of the list. The content moves up by the part that does not
    // fit, 790 - 400 = 390.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 790 - 400, 1e-3);

    // Text sizes come from the measurer the desktop installs.
    ui::Text::SetMeasurer([](const ui::Text& t, float) { return engine::Vector2{10.0f * static_cast<float>(t.text.size()), 30}; });
    // The label joins the column as its ninth child, which adds its measured height of 30 and one
    // more gap of 10.
    ui::Text* label = ui::CreateText("Label", content->transform(), {}, {.text = "abc"});
    Step();
    EXPECT_NEAR(RectOf(label->gameObject()).height, 30, 1e-3);
    EXPECT_NEAR(RectOf(content).height, 8 * 90 + 8 * 10 + 30, 1e-3);
}

} // namespace
