#pragma once
// The block-puzzle templates, registered in the content catalogue under these
// keys by RegisterBlockPuzzleGame: one piece template per pattern code and
// the burst a clearing cell shows. Pooled templates are built switched off;
// only their spawn operation switches them on. The board and tray are built
// with the scene (BlockPuzzleGame.cpp) from the layout here.
#include <vector>

#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

namespace blockpuzzle {

/// Followed by the pattern code, from 0.
inline constexpr const char* KEY_PIECE = "prfPuzzle_piece";
inline constexpr const char* KEY_BURST = "prfPuzzle_burst";

// Physics layers: cells and blocks meet each other only; the pieces' touch
// areas meet nothing and only take the finger.
inline constexpr int kLayerGrid = 20;
inline constexpr int kLayerBlock = 21;
inline constexpr int kLayerTouch = 22;

inline constexpr int kBoardSize = 9;   // cells per side
inline constexpr int kSquareSize = 3;  // cells per side of a square
inline constexpr float kCell = 0.5f;   // world units between cell centres
inline constexpr engine::Vector2 kBoardCentre{0.0f, 0.75f};
inline constexpr float kTrayY = -2.7f;
inline constexpr float kTrayPointX = 1.65f;
inline constexpr int kTrayPoints = 3;
inline constexpr int kBlockArts = 5;

// Block detection: a block collider and a cell collider together span less
// than a cell, so a block over the board touches one cell at most.
inline constexpr float kBlockCollider = 0.75f * kCell;
inline constexpr float kCellCollider = 0.2f * kCell;

/// The shape of pattern code `code`: cell offsets from the piece's pivot.
const std::vector<engine::Vector2>& PieceShape(int code);
int PieceTemplateCount();
engine::Prefab PieceTemplate(int code);
std::vector<engine::Prefab> PieceTemplates();
engine::Prefab BurstTemplate();

/// Every template above under its key.
void RegisterBlockPuzzleTemplates();

} // namespace blockpuzzle
