#pragma once
// The one-page introductions of the slot machine and the island: a dark
// canvas with the text and a close button, registered as a template.
#include <string>

/// Registers the template `key` whose canvas shows `text`; its button closes it.
void RegisterTutorialCanvas(const std::string& key, std::string text);
