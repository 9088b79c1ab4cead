#pragma once
// Budi signed in on the local backend, in the menu, with the FRIENDS tab at
// hand: its paths, the rows of its lists and the pop-up buttons.
#include <string>
#include <vector>

#include "tests/support/client/ClientTest.hpp"

class FriendStatusUnit;
class FriendUnitDisplayer;

namespace menu_test {

inline constexpr const char* kFriendsTab = "CanvasMenuRoot/CanvasRootParent/CanvasFriends";
inline constexpr const char* kFriendsTabButton = "CanvasUpDown/Footer/TglFriends";
inline constexpr const char* kBudiId = "5A1B2C3D4E5F6071";
inline constexpr const char* kSariId = "7C8D9E0F1A2B3C4D";
inline constexpr const char* kRinaId = "9E0F1A2B3C4D5E6F";
inline constexpr const char* kDewiId = "3C4D5E6F708192A3";
inline constexpr const char* kEkaId = "4D5E6F708192A3B4";

class FriendsFixture : public testing_support::ClientTest {
protected:
    /// Signs in as Budi, enters the menu, opens the tab and closes the friend
    /// tutorial; true once the friend list has loaded.
    bool OpenFriendsTab();
    static std::string Tab(const std::string& below) { return std::string(kFriendsTab) + "/" + below; }
    static bool Shown(const std::string& path);
    /// The live rows of the friend list, in order.
    static std::vector<FriendUnitDisplayer*> FriendRows();
    /// The live FriendStatusUnit rows under the panel ("PanelSearchFriend" or "PanelRequestFriend").
    static std::vector<FriendStatusUnit*> StatusRows(const std::string& panel);
    /// "choice", "add", "status" or "" for what a relation row shows.
    static std::string Showing(const FriendStatusUnit& row);
    /// Types the text, picks the category (0 name, 1 id) and searches; true once the search ended.
    bool Search(const std::string& text, int category = 0);
    /// Opens the request panel; true once its list has loaded.
    bool OpenRequests();
    /// Clicks a button of a row found by code (rows share their names).
    bool ClickIn(engine::GameObject* row, const std::string& below);
    void ClosePopUp();
    void AnswerYes();
    /// How many times the client called the cloud function.
    int FunctionCalls(const std::string& name) const;
};

} // namespace menu_test
