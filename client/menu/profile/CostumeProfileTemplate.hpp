#pragma once
// The personalisation editor's template, built in code: the preview, the
// photo and save buttons, and the grids of the demo avatars and frames.
namespace engine {
class Prefab;
}

/// The editor, registered under `key`.
engine::Prefab CostumeProfileTemplate(const char* key);
