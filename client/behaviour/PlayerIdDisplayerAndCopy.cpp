/*
 * The label is written once at Start, while each press reads the id afresh and copies it without
 * the label's prefix.
 */
#include "client/behaviour/PlayerIdDisplayerAndCopy.hpp"

#include "client/behaviour/CopyWithNotice.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/ui/Text.hpp"

void PlayerIdDisplayerAndCopy::Start() {
    if (textId) textId->text = "ID : " + DataCenter::playerInfo.playfabID;
}

void PlayerIdDisplayerAndCopy::BtnActionCopyCode() {
    behaviour::CopyWithNotice(DataCenter::playerInfo.playfabID, "ID berhasil disalin ke papan klip.");
}
