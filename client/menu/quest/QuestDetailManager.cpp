/*
 * Builds the rows in Start from the quest table and keeps handles to them for later openings.
 * SetContent sets each new row's clear mark, and OnEnable goes over the kept rows again to catch
 * quests cleared since.
 */
#include "client/menu/quest/QuestDetailManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/quest/QuestContentDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

void QuestDetailManager::Awake() {
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &QuestDetailManager::BtnAction_Close);
}

void QuestDetailManager::OnEnable() {
    for (const auto& row : _rows)
        if (row) row->CheckComplete();
}

void QuestDetailManager::Start() {
    const auto& quests = DataCenter::newbieQuestData;
    size_t index = 0;
    for (const auto& [questId, quest] : quests) {
        // Counts quests, not created rows: with 5 quests only the fifth gets isLast, even when an
        // earlier row could not be created.
        ++index;
        engine::GameObject* created = rowTemplate.Instantiate(rowParent ? rowParent.Get() : transform());
        auto* row = created ? created->GetComponent<QuestContentDisplayer>() : nullptr;
        if (!row) continue;
        row->SetContent(questId, rewardCellTemplate, index == quests.size());
        _rows.emplace_back(row);
    }
}

void QuestDetailManager::ReleaseAllInstance() {
    for (const auto& row : _rows)
        if (row) row->ReleaseAsset();
}

void QuestDetailManager::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}
