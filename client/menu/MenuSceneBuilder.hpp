#pragma once
// "scene_Menu", a scene of the content catalogue: the home tab, the root of
// the canvases the menu creates, the header (profile or back button, currency
// bar) and the footer with its five tabs, under the menu's controller.

/// Builds the menu scene into the scene being loaded.
void BuildMenuScene();
