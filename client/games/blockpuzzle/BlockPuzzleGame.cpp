/*
 * Registers the block-puzzle scene and builds all of its objects in code when the scene builder
 * runs. The build sets the collision rules first, then makes the camera, the match manager, the
 * settings object with its board, the tray with its spawner, and last the match HUD. The manager
 * and the settings object get what they work with through public fields filled here. Every cell is
 * a single object held by three sets, its column, its row and its square. The test reset clears
 * the static handles and flags, which outlive a scene.
 */
#include "client/games/blockpuzzle/BlockPuzzleGame.hpp"

#include <string>

#include "client/brand/BrandTemplates.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockPuzzleTemplates.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchHud.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"

using engine::GameObject;
using namespace blockpuzzle;

namespace {

// A new cell's renderer and the settings object's defaultBoardBlock both use this name, so a cell
// starts out with the board's default look.
constexpr const char* kCellEmpty = "bp_cellEmpty";
constexpr const char* kCellHover = "bp_cellHover";
constexpr const char* kCellMatch = "bp_cellMatch";
constexpr int kLayerCount = 32;

// Switches off every pairing of the three layers, then allows the one that is needed. The order
// matters: run before the loop, the last call would be undone by it.
void SetCollisionMatrix() {
    physics::LayerMask::SetLayerName(kLayerGrid, "Grid");
    physics::LayerMask::SetLayerName(kLayerBlock, "Block");
    physics::LayerMask::SetLayerName(kLayerTouch, "BlockTouch");
    // Set whole, as another game's scene may have changed these layers.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        physics::Physics2D::IgnoreLayerCollision(kLayerGrid, layer);
        physics::Physics2D::IgnoreLayerCollision(kLayerBlock, layer);
        physics::Physics2D::IgnoreLayerCollision(kLayerTouch, layer);
    }
    physics::Physics2D::IgnoreLayerCollision(kLayerGrid, kLayerBlock, false);
}

// The object's name puts the row first, though the column is the first parameter: column 7, row 4
// gives "Cell4_7".
BlockGrid* BuildCell(engine::Transform* board, int column, int row) {
    GameObject* cell = GameObject::Create("Cell" + std::to_string(row) + "_" + std::to_string(column), board);
    cell->layer = kLayerGrid;
    cell->tag = CONSTANT_VARIABLE::TAG_BOX;
    // 4 is the middle index of nine, so columns 0 to 8 lie at -2.0 to 2.0 around the board's
    // centre, with row 0 at the bottom. Another board size needs another middle.
    cell->transform()->localPosition = {(static_cast<float>(column) - 4.0f) * kCell, (static_cast<float>(row) - 4.0f) * kCell, 0.0f};
    cell->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {kCellCollider, kCellCollider}, .isTrigger = true});
    GameObject* art = GameObject::Create("Art", cell->transform());
    // The art is 0.47 wide in a pitch of 0.5, which leaves a thin line of the board showing
    // between cells.
    render::AddSpriteRenderer(art, {.sprite = kCellEmpty, .size = {0.94f * kCell, 0.94f * kCell}, .sortingOrder = 0});
    // Added last, when the cell's collider and art child already exist.
    return cell->AddComponent<BlockGrid>();
}

/// The board: 9 by 9 cells; its sets are the columns, the rows and the nine squares.
void BuildBoard(BlockPuzzleSingleton& settings) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->localPosition = {kBoardCentre.x, kBoardCentre.y, 0.0f};
    // 9 cells of 0.5 plus 0.2 make 4.7, a rim of 0.1 on each side; order -1 keeps the board behind
    // the cells, which draw at 0.
    render::AddSpriteRenderer(board, {.sprite = "bp_board", .color = engine::Color::FromBytes(40, 48, 84),
                                      .size = {kCell * kBoardSize + 0.2f, kCell * kBoardSize + 0.2f}, .sortingOrder = -1});
    // The lists must have their nine empty sets before the loops below index into them.
    settings.verticalBlocks.assign(kBoardSize, {});
    settings.horizontalBlocks.assign(kBoardSize, {});
    settings.squareBlocks.assign(kBoardSize, {});
    const int squaresPerRow = kBoardSize / kSquareSize;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            BlockGrid* cell = BuildCell(board->transform(), column, row);
            settings.verticalBlocks[static_cast<size_t>(column)].blocks.emplace_back(cell);
            settings.horizontalBlocks[static_cast<size_t>(row)].blocks.emplace_back(cell);
            // Integer division numbers the squares from the bottom left, row by row: row 4, column
            // 7 gives (4 / 3) * 3 + 7 / 3 = 3 + 2 = square 5.
            const int square = (row / kSquareSize) * squaresPerRow + column / kSquareSize;
            settings.squareBlocks[static_cast<size_t>(square)].blocks.emplace_back(cell);
        }
    }
}

void BuildBlockPuzzle() {
    SetCollisionMatrix();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(22, 26, 48);

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<BlockPuzzleManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_blockpuzzle", 90.0f);

    GameObject* settingsObject = GameObject::Create("GameSingleton");
    // Counts the cleared sets for missions.
    settingsObject->AddComponent<GameTaskTriggerEvent>()->goalId = "strike";
    // Added after the trigger on the same object, because Awake looks that trigger up to report
    // cleared sets; Start looks again if it was not found.
    auto* settings = settingsObject->AddComponent<BlockPuzzleSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    settings->clipPickup = audio::AudioClip::Create("sfx_puzzlePickup", 0.2f);
    settings->clipDrop = audio::AudioClip::Create("sfx_puzzleDrop", 0.3f);
    settings->clipSkip = audio::AudioClip::Create("sfx_puzzleSkip", 0.3f);
    settings->hoverBlock = kCellHover;
    settings->defaultBoardBlock = kCellEmpty;
    settings->MatchBoardBlock = kCellMatch;
    // A bit mask, not a layer number: GridAt tests the bit of the collider's own layer against it.
    settings->gridLayer = 1 << kLayerGrid;
    BuildBoard(*settings);

    // The container slides to its local origin, so its parent holds the tray's place.
    GameObject* trayPlace = GameObject::Create("Tray");
    trayPlace->transform()->localPosition = {0.0f, kTrayY, 0.0f};
    GameObject* tray = GameObject::Create("BlockSelect", trayPlace->transform());
    manager->blockSelectContainer = tray->transform();

    auto* spawner = GameObject::Create("BlockSpawner")->AddComponent<BlockSpawnController>();
    spawner->objExplodeBlock = BurstTemplate();
    // The list is in pattern-code order, so a template's index is its code.
    spawner->_blockGroupList = PieceTemplates();
    for (int art = 0; art < kBlockArts; ++art) spawner->_blockColor.push_back("bp_block" + std::to_string(art));
    // Subtracting 1 centres exactly three points, at x = -1.65, 0 and 1.65. Another kTrayPoints
    // needs a new offset here, or the tray sits off centre.
    for (int point = 0; point < kTrayPoints; ++point) {
        GameObject* at = GameObject::Create("Point" + std::to_string(point), tray->transform());
        at->transform()->localPosition = {(static_cast<float>(point) - 1.0f) * kTrayPointX, 0.0f, 0.0f};
        spawner->_spawnBlocksPoint.emplace_back(at->transform());
    }

    BuildMatchHud(*manager, camera, {720, 1280});
}

} // namespace

// Only registers: the scene's objects come into being when BuildBlockPuzzle is run.
void RegisterBlockPuzzleGame() {
    RegisterBlockPuzzleTemplates();
    content::SceneCatalog::Main().RegisterScene(kBlockPuzzleScene, BuildBlockPuzzle);
    brand::RegisterGameBrandTemplate(kBlockPuzzleScene);
    result_screen::RegisterGameIcon("BlockPuzzle");
}

// These are static members, so without this one test's settings object, spawner or raised flag
// could reach the next.
void ResetBlockPuzzleGameForTests() {
    BlockPuzzleSingleton::Instance.Reset();
    BlockSpawnController::instance.Reset();
    BlockPuzzleManager::IsAllowMoveBlock = false;
    BlockPuzzleManager::IsSpawnBlocksGroup = false;
}
