#pragma once
// The FRIENDS tab's templates, built in code: the tab canvas with its friend
// list, the search, request and challenge panels, the list rows, the friend
// detail, the challenge invite and battle panels and the friend tutorial.
namespace content {
class ContentCatalog;
class TemplateCatalog;
} // namespace content

namespace friend_keys {
inline constexpr const char* MainCanvas = "prfMenFriend_mainCanvas";
inline constexpr const char* Tutorial = "prfMenFriend_tutorialFriend";
/// The battle panel a challenge row opens to play the challenge.
inline constexpr const char* BattleChallenge = "prfMenFriend_battleChallenge";
} // namespace friend_keys

/// The templates, and the demo games' icons the challenge rows load ("iconGame_" + the game's name without spaces).
void RegisterFriendTemplates(content::TemplateCatalog& templates, content::ContentCatalog& assets);
