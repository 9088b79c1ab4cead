/*
 * Writes a cell's digit or "?" into its text and keeps the match solely as the marker's active
 * state, which IsMatched reads back, so setting a new digit or hiding it also drops an earlier
 * match.
 */
#include "client/menu/lottery/LotteryNumberDisplayer.hpp"

#include <string>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void LotteryNumberDisplayer::SetNumber(int number) {
    _number = number;
    if (txtNumber) txtNumber->SetText(std::to_string(number));
    if (objMatchNumber) objMatchNumber->SetActive(false);
}

void LotteryNumberDisplayer::InitNumber() {
    _number = 0;
    if (txtNumber) txtNumber->SetText("?");
    if (objMatchNumber) objMatchNumber->SetActive(false);
}

void LotteryNumberDisplayer::SetMatchNumber() {
    if (objMatchNumber) objMatchNumber->SetActive(true);
}

bool LotteryNumberDisplayer::IsMatched() const { return objMatchNumber && objMatchNumber->activeSelf(); }
