#pragma once
// Everything the menu puts in the content catalogue: "scene_Menu", the
// templates of its screens, the demo artwork (event cards, avatars, frames),
// and, until the content manifest lists them under "lb_globalMenuAsset", the
// menu template table's locations of the templates registered here.

/// The app calls it once at start, the client tests with every boot.
void RegisterMenuContent();
/// Resolves AddressLocationMenu for every menu template the catalogue holds
/// (a member stays empty when its template is not there).
void ResolveMenuLocations();
/// Puts the menu's run-wide statics (broadcasts, exit actions, flags) back
/// to their start values.
void ResetMenuForTests();
