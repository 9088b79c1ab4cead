#pragma once
// The FRIENDS tab's templates, built in code: the tab canvas with its friend
// list, the search, request and challenge panels, the list rows, the friend
// detail, the challenge invite and battle panels and the friend tutorial.
namespace content {
class TemplateCatalog;
} // namespace content

namespace friend_keys {
inline constexpr const char* MainCanvas = "prfMenFriend_mainCanvas";
inline constexpr const char* Tutorial = "prfMenFriend_tutorialFriend";
/// The battle panel a challenge row opens to play the challenge.
inline constexpr const char* BattleChallenge = "prfMenFriend_battleChallenge";
} // namespace friend_keys

/// The templates. The challenge rows load a game's icon as "iconGame_" + its name without
/// spaces, which each game registers with itself.
void RegisterFriendTemplates(content::TemplateCatalog& templates);
