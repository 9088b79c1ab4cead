#pragma once
// "scene_Menu", a scene of the content catalogue. Until the menu's screens
// are in, it shows who is signed in and the wallet, under its controller.

/// Registers "scene_Menu" with the main scene catalogue.
void RegisterMenuScene();
