/*
 * Drives the friends tab of the booted client by clicking scene paths and running frames until the
 * loads end. OpenFriendsTab comes first, since the tab's other helpers look up objects below it;
 * Search and OpenRequests then open their panel and wait for its manager to be idle. The row
 * getters walk the managers' list parents anew at each call, so fetch rows again after a list is
 * rebuilt.
 */
#include "tests/client/menu/FriendsFixture.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/friends/FriendListManager.hpp"
#include "client/menu/friends/FriendRequestManager.hpp"
#include "client/menu/friends/FriendSearchManager.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/friends/FriendUnitDisplayer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"

namespace menu_test {

namespace {

// Collects the direct children that carry a T, in sibling order. A destroyed child can stay under
// its parent for a while, so those pending destruction are skipped; otherwise a list just cleared
// would still report its old rows. A null parent gives an empty result.
template <class T>
std::vector<T*> Live(engine::Transform* parent) {
    std::vector<T*> rows;
    if (!parent) return rows;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->isDestroyPending()) continue;
        if (auto* row = child->GetComponent<T>()) rows.push_back(row);
    }
    return rows;
}

} // namespace

bool FriendsFixture::OpenFriendsTab() {
    // The order matters: && stops at the first step that fails, and each step builds on the one
    // before.
    if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
    if (!Click(kFriendsTabButton)) return false;
    // The tutorial appears some frames after the tab is clicked, so its close button has to exist
    // before it can be clicked.
    if (!RunUntil([] { return Find("CanvasMenuRoot/CanvasRootParent/TutorialFriend/Panel/BtnClose") != nullptr; }, 120))
        return false;
    if (!Click("CanvasMenuRoot/CanvasRootParent/TutorialFriend/Panel/BtnClose")) return false;
    return RunUntil([] {
        engine::GameObject* list = Find(Tab("FriendList"));
        return list && !list->GetComponent<FriendListManager>()->IsLoading();
    }, 120);
}

bool FriendsFixture::Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    // A path that finds nothing counts as not shown, so a false result does not tell a hidden
    // object from an absent one.
    return go && go->activeInHierarchy();
}

std::vector<FriendUnitDisplayer*> FriendsFixture::FriendRows() {
    engine::GameObject* list = Find(Tab("FriendList"));
    return list ? Live<FriendUnitDisplayer>(list->GetComponent<FriendListManager>()->listParent.Get())
                : std::vector<FriendUnitDisplayer*>{};
}

std::vector<FriendStatusUnit*> FriendsFixture::StatusRows(const std::string& panel) {
    engine::GameObject* root = Find(Tab(panel));
    if (!root) return {};
    // The manager found on the panel decides which list is read; a panel with neither manager
    // gives no rows.
    if (auto* search = root->GetComponent<FriendSearchManager>()) return Live<FriendStatusUnit>(search->contentParent.Get());
    if (auto* requests = root->GetComponent<FriendRequestManager>()) return Live<FriendStatusUnit>(requests->contentParent.Get());
    return {};
}

std::string FriendsFixture::Showing(const FriendStatusUnit& row) {
    std::string shown;
    if (row.objPanelChoice->activeSelf()) shown += "choice";
    if (row.objButtonAdd->activeSelf()) shown += "add";
    if (row.objStatus->activeSelf()) shown += "status";
    return shown;
}

bool FriendsFixture::Search(const std::string& text, int category) {
    // Opens the panel only when it is not up yet, so one test can search several times in a row.
    if (!Shown(Tab("PanelSearchFriend")) && !Click(Tab("BtnSearch"))) return false;
    engine::GameObject* panel = Find(Tab("PanelSearchFriend"));
    auto* search = panel->GetComponent<FriendSearchManager>();
    search->inputSearchFriend->SetText(text);
    search->dropSearch->SetValue(category);
    if (!Click(Tab("PanelSearchFriend/BtnSearch"))) return false;
    // True means the search is over, not that it found someone: a refused text also ends here, and
    // callers look at the pop-up or the rows to tell.
    return RunUntil([search] { return !search->IsSearching(); }, 120);
}

bool FriendsFixture::OpenRequests() {
    if (!Click(Tab("BtnRequest"))) return false;
    engine::GameObject* panel = Find(Tab("PanelRequestFriend"));
    return panel && RunUntil([panel] { return !panel->GetComponent<FriendRequestManager>()->IsLoading(); }, 120);
}

bool FriendsFixture::ClickIn(engine::GameObject* row, const std::string& below) {
    engine::Transform* target = row ? row->transform()->Find(below) : nullptr;
    if (!target) return false;
    const bool clicked = ui::EventSystem::Click(target->gameObject());
    // One frame runs after the click before the caller looks at its effect.
    Step();
    return clicked;
}

void FriendsFixture::ClosePopUp() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    // Without a button nothing is clicked and nothing is reported, so a test that needs the pop-up
    // checks its text first.
    if (global && global->btnTutupPopUpPortrait) ui::EventSystem::Click(global->btnTutupPopUpPortrait->gameObject());
    Step();
}

void FriendsFixture::AnswerYes() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global && global->btnYesPopUpPortrait) ui::EventSystem::Click(global->btnYesPopUpPortrait->gameObject());
    Step();
}

int FriendsFixture::FunctionCalls(const std::string& name) const {
    int calls = 0;
    for (const auto& request : localBackend()->Requests()) {
        // Cloud functions share the one API name "ExecuteFunction"; which of them was called
        // stands in the request body as functionName.
        if (request.api != "ExecuteFunction") continue;
        const Json parsed = jsonrecord::ParseJson(request.json);
        // value() needs an object, so a body that parsed to something else is passed over.
        if (parsed.is_object() && parsed.value("functionName", "") == name) ++calls;
    }
    return calls;
}

} // namespace menu_test
